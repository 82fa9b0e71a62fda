// The board window's mouse and menu: the drag, the right-click menu, the About item, the
// commands that open the dialogs, restart the board or close it, and its end.
#include "app/TaviroDlg.h"

#include "app/AboutDlg.h"
#include "credits/Abort.h"
#include "dialogs/Setting.h"
#include "dialogs/SettingsNotices.h"
#include "resource.h"
#include "ui/menu.h"
#include "ui/settings_file.h"
#include "ui/successor.h"

HICON CTaviroDlg::OnQueryDragIcon() const { return Icon(); }

// The menu opens where the mouse was pressed.
void CTaviroDlg::OnRButtonDown(POINT client)
{
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    TrackBoardMenu(POINT{window.left + client.x, window.top + client.y}, TPM_RIGHTBUTTON);
}

// The system drags the borderless board from any point of it; where it is dropped lasts for
// this run only.
void CTaviroDlg::OnLButtonDown() { ::SendMessageA(m_hWnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0); }

void CTaviroDlg::OnSysCommand(WPARAM, LPARAM)
{
    CAboutDlg about;
    about.DoModal(m_hWnd);
}

void CTaviroDlg::TrackBoardMenu(POINT screenPoint, UINT flags)
{
    MenuResource menu(IDR_BOARD_MENU);
    if (!menu.Get()) return;
    ::TrackPopupMenu(menu.Popup(0), flags, screenPoint.x, screenPoint.y, 0, m_hWnd, nullptr);
}

// One settings dialog at a time: the icon's menu still works while one is open, and of two,
// the later save would put back what the earlier one saved. 设置 then brings the open one (or
// the dialog it has open in turn) to the front.
void CTaviroDlg::OnMenuSettings()
{
    if (m_openSettings) {
        ::SetForegroundWindow(::GetLastActivePopup(m_openSettings->GetSafeHwnd()));
        return;
    }
    // Each dialog reads the file as it opens; a file this board could not read is not written.
    CSetting settings(m_settings.playSound, ReadSettingsFile, SaverFor(m_settingsAccess));
    m_openSettings = &settings;
    settings.DoModal();
    m_openSettings = nullptr;
}

void CTaviroDlg::OnMenuAbout()
{
    CAbort credits;
    credits.DoModal();
}

// The icon goes at once; the board then ends the way every other end does,
// through the quit message, which also closes any dialog still open above it.
void CTaviroDlg::OnMenuClose()
{
    m_notifyIcon.Remove();
    ::PostQuitMessage(0);
}

void CTaviroDlg::OnMenuRestart() { TellRestartRefusal(RestartBoard()); }

// The board ends only once its successor has started; without one it would leave the classroom
// with no board at all, so it keeps counting instead.
SuccessorStart CTaviroDlg::RestartBoard()
{
    const SuccessorStart start = StartSuccessor();
    if (start == SuccessorStart::Started) ::PostQuitMessage(0);
    return start;
}

void CTaviroDlg::OnDestroy() { m_notifyIcon.Remove(); }
