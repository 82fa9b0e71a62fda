// The board stays on the screen the teacher has: after a display or work-area change (a
// projector switched to mirroring, a monitor unplugged), when it comes back from its icon, and
// when a second start asks it forward. Such a move is not the teacher's: the remembered place
// stays as it was.
#include <windows.h>

#include "app/TaviroDlg.h"
#include "core/board_place.h"
#include "ui/work_areas.h"

void CTaviroDlg::OnDisplayChange()
{
    // A minimised board is put right when it is shown again.
    if (::IsIconic(m_hWnd)) return;
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    const bool inDefaultPlace =
        m_defaultPlace && m_defaultPlace->x == window.left && m_defaultPlace->y == window.top;
    if (inDefaultPlace)
        PlaceTopRight();
    else
        KeepOnScreen();
}

// A board the teacher dragged stays where it is while the start rule would keep it there (a
// quarter of it on a work area); otherwise it goes to the default place.
void CTaviroDlg::KeepOnScreen()
{
    if (::IsIconic(m_hWnd)) return;
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    if (!MoveIfSeenAt(ScreenPoint{window.left, window.top})) PlaceTopRight();
}

// Restored, not only shown: a board minimised before the shell lost its icon must come back.
void CTaviroDlg::ShowFromIcon()
{
    ::ShowWindow(m_hWnd, ::IsIconic(m_hWnd) ? SW_RESTORE : SW_SHOW);
    m_bMinimized = 0;
    KeepOnScreen();
}

// A second start in this folder: the teacher is looking for this board.
void CTaviroDlg::ComeForward()
{
    ShowFromIcon();
    ::SetForegroundWindow(m_hWnd);
    m_notifyIcon.Readd();
}
