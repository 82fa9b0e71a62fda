// The board's timers: the end of the start, and the one-second tick with the remaining time on
// the boards, the midnight restart and the timed bell.
#include <windows.h>
#include <vfw.h>

#include "app/TaviroDlg.h"
#include "core/remaining_time.h"
#include "core/text_int.h"
#include "ui/late_calls.h"

namespace {

const UINT_PTR kClockTimer = 1;

}  // namespace

// The digit boards stay blank until the first tick, a second after the start.
void CTaviroDlg::StartClock()
{
    m_schedule = std::make_unique<TickSchedule>(m_tmTarget.Seconds(), m_settings.playSound,
                                                m_settings.schedule, m_settings.soundHour,
                                                m_settings.soundMinute, m_settings.soundSecond);
    ::SetTimer(m_hWnd, kClockTimer, 1000, nullptr);
}

void CTaviroDlg::OnTimer(UINT_PTR)
{
    const CTime now = CTime::GetCurrentTime();
    ShowRemainingTime(now);
    if (!m_schedule) return;
    const TickEvents events = m_schedule->OnTick(now.Seconds());
    // Nobody is there at midnight to read why a restart failed (a board too deep said so at its
    // start): the board just keeps counting.
    if (events.restart) RestartBoard();
    if (events.play) PlaySoundFile();
}

// After the target the boards stay at 0 until a new target is set.
void CTaviroDlg::ShowRemainingTime(CTime now)
{
    if (!m_look.Mode().digitBoards) return;
    const RemainingTime left = ShownRemaining(m_tmTarget - now);
    m_boardDays.SetText(FormatInt(static_cast<int>(left.days)));
    m_boardHours.SetText(FormatInt(static_cast<int>(left.hours)));
    m_boardMinutes.SetText(FormatInt(static_cast<int>(left.minutes)));
    m_boardSeconds.SetText(FormatInt(static_cast<int>(left.seconds)));
}

void CTaviroDlg::PlaySoundFile()
{
    // The window is a hidden child of the board and dies with it; each bell
    // gets its own, so bells may overlap as they always have.
    HWND player = late::MCIWndCreateA(m_hWnd, ::GetModuleHandleA(nullptr),
                                      WS_CHILD | MCIWNDF_NOMENU | MCIWNDF_NOTIFYMODE,
                                      m_settings.soundFile.c_str());
    if (player) MCIWndPlay(player);
}
