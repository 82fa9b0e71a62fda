// The board window's mouse and menu, its messages from the system, and the commands that open
// the dialogs, restart the board or close it.
#include "app/TaviroDlg.h"

#include "app/AboutDlg.h"
#include "credits/Abort.h"
#include "dialogs/Setting.h"
#include "dialogs/SettingsNotices.h"
#include "resource.h"
#include "ui/executable.h"
#include "ui/menu.h"
#include "ui/settings_file.h"

namespace {

// The display or the work area has changed.
const UINT WM_SCREEN_CHANGED = WM_APP + 2;

}  // namespace

INT_PTR CTaviroDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    handled = true;
    switch (message) {
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) != IDM_ABOUTBOX) break;
        OnSysCommand(wParam, lParam);
        return 0;
    case WM_QUERYDRAGICON:
        return reinterpret_cast<INT_PTR>(Icon());
    case WM_RBUTTONDOWN: {
        RECT window;
        ::GetWindowRect(m_hWnd, &window);
        POINT at{window.left + static_cast<short>(LOWORD(lParam)),
                 window.top + static_cast<short>(HIWORD(lParam))};
        TrackBoardMenu(at, TPM_RIGHTBUTTON);
        break;
    }
    // The system drags the borderless board from any point of it; where it is dropped lasts
    // for this run only.
    case WM_LBUTTONDOWN:
        ::SendMessageA(m_hWnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
        break;
    // The system may still be updating the monitors when it tells: looked at once it is done.
    case WM_DISPLAYCHANGE:
        ::PostMessageA(m_hWnd, WM_SCREEN_CHANGED, 0, 0);
        return 0;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETWORKAREA) ::PostMessageA(m_hWnd, WM_SCREEN_CHANGED, 0, 0);
        break;
    case WM_SCREEN_CHANGED:
        OnDisplayChange();
        return 0;
    case WM_DPICHANGED:
        if (lParam) OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    }
    handled = false;
    return 0;
}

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

bool CTaviroDlg::OnCommand(int id, int notifyCode, HWND control)
{
    switch (id) {
    case ID_MENU_CLOSE:
        OnMenuClose();
        return true;
    case ID_MENU_SETTINGS:
        OnMenuSettings();
        return true;
    case ID_MENU_ABOUT:
        OnMenuAbout();
        return true;
    case ID_MENU_RESTART:
        OnMenuRestart();
        return true;
    }
    return DialogBase::OnCommand(id, notifyCode, control);
}

void CTaviroDlg::OnMenuSettings()
{
    // The dialog shows the file as it is now, which may differ from what the board read at start.
    // A file this board or this opening could not read is not written.
    const LoadedSettings file = ReadSettingsFile();
    const SettingsAccess access =
        m_settingsAccess != SettingsAccess::Usable ? m_settingsAccess : file.access;
    CSetting settings(
        file.settings, m_settings.playSound, [] { return ReadSettingsFile().settings; },
        SaverFor(access));
    settings.DoModal();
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

void CTaviroDlg::OnMenuRestart()
{
    // A cut path would start nothing, and the board would be gone.
    if (RefuseRestart(m_settingsAccess)) return;
    const std::string path = ExecutablePath();
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // Quoted, so that a path with blanks does not reach the successor as an argument.
    std::string commandLine = "\"" + path + "\"";
    if (::CreateProcessA(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE,
                         NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, &process)) {
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    ::PostQuitMessage(0);
}

void CTaviroDlg::OnDestroy() { m_notifyIcon.Remove(); }
