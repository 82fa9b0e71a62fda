// The board window: its start-up in order, from the template to a running clock, all before it
// shows, and its message switch.
#include "app/TaviroDlg.h"

#include <iterator>

#include "core/settings_keys.h"
#include "resource.h"
#include "ui/data_exchange.h"
#include "ui/display_dpi.h"
#include "ui/library.h"
#include "ui/main_window.h"

namespace {

// The display or the work area has changed.
const UINT WM_SCREEN_CHANGED = WM_APP + 2;

}  // namespace

CTaviroDlg::CTaviroDlg()
    : DialogBase(IDD_TAVIRO_DIALOG),
      m_icon(IDR_MAINFRAME),
      m_notifyIcon(
          [this](WPARAM id, LPARAM mouseMessage) { return OnNotifyIcon(id, mouseMessage); })
{
}

CTaviroDlg::~CTaviroDlg() = default;

// The board only ever shows these: what the file holds with the board's own words around it.
void CTaviroDlg::DoDataExchange(DataExchange& dx)
{
    std::string title = TitleShown(m_settings);
    std::string heading = MottoHeadingShown(m_settings);
    std::string units[] = {"天", "时", "分", "秒"};
    dx.Text(IDC_TITLE, title);
    dx.Text(IDC_MOTTO, m_strMotto);
    dx.Text(IDC_BOARD_DAYS, m_strBoardText[0]);
    dx.Text(IDC_BOARD_HOURS, m_strBoardText[1]);
    dx.Text(IDC_BOARD_MINUTES, m_strBoardText[2]);
    dx.Text(IDC_BOARD_SECONDS, m_strBoardText[3]);
    dx.Text(IDC_MOTTO_HEADING, heading);
    dx.Text(IDC_DAY_UNIT, units[0]);
    dx.Text(IDC_HOUR_UNIT, units[1]);
    dx.Text(IDC_MINUTE_UNIT, units[2]);
    dx.Text(IDC_SECOND_UNIT, units[3]);
}

BOOL CTaviroDlg::OnInitDialog()
{
    // The texts are pushed into the controls once, by LoadSettings when it
    // has read them; the empty ones of the base class's push would only cost
    // the start a round of window updates.
    SetMainWindow(m_hWnd);
    KeepOwnLayoutOnDpiChange(m_hWnd);
    AddAboutItem();
    SetWindowIcons();
    WriteDefaultSettings(kSettingsPath);
    LoadSettings();
    m_look.Start(m_hWnd, WindowDpi(m_hWnd), m_settings.mode, BoardColourOf(m_settings));
    CreateFonts();
    m_place.PutTopRight(m_hWnd, m_look.Dpi());
    MakeColourKeyed();
    LayOutByMode();
    StartClock();
    LONG exStyle = ::GetWindowLongA(m_hWnd, GWL_EXSTYLE);
    ::SetWindowLongA(m_hWnd, GWL_EXSTYLE, (exStyle & ~WS_EX_APPWINDOW) | WS_EX_TOOLWINDOW);
    AddNotifyIcon();
    return TRUE;
}

void CTaviroDlg::MakeColourKeyed()
{
    ::SetWindowLongA(m_hWnd, GWL_EXSTYLE, ::GetWindowLongA(m_hWnd, GWL_EXSTYLE) | WS_EX_LAYERED);
    using SetLayered = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
    LoadedLibrary user32("User32.DLL");
    const auto setLayered = user32.Find<SetLayered>("SetLayeredWindowAttributes");
    if (setLayered) setLayered(m_hWnd, RGB(255, 255, 255), 255, LWA_COLORKEY);
}

void CTaviroDlg::LayOutByMode()
{
    // The control of each part a mode may hide.
    static const int kPartControls[] = {IDC_TITLE,         IDC_MOTTO,        IDC_MOTTO_HEADING,
                                        IDC_DAY_UNIT,      IDC_HOUR_UNIT,    IDC_MINUTE_UNIT,
                                        IDC_SECOND_UNIT,   IDC_BOARD_DAYS,   IDC_BOARD_HOURS,
                                        IDC_BOARD_MINUTES, IDC_BOARD_SECONDS};
    static_assert(std::size(kPartControls) == static_cast<size_t>(BoardPart::SecondsBoard) + 1);
    const ModeLook& look = m_look.Mode();
    for (BoardPart part : look.hidden)
        ::ShowWindow(GetDlgItem(kPartControls[static_cast<int>(part)]), SW_HIDE);
    if (!look.digitBoards) return;
    const DigitStrip& strip = m_look.Strip(m_hWnd);
    m_boardDays.AttachBoard(IDC_BOARD_DAYS, m_hWnd, 3, strip);
    m_boardHours.AttachBoard(IDC_BOARD_HOURS, m_hWnd, 2, strip);
    m_boardMinutes.AttachBoard(IDC_BOARD_MINUTES, m_hWnd, 2, strip);
    m_boardSeconds.AttachBoard(IDC_BOARD_SECONDS, m_hWnd, 2, strip);
}

// The clicks and a setting change go on to the dialog manager after the board's own handling.
DialogBase::MessageResult CTaviroDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SYSCOMMAND:
        // Only the About item is the board's; moving, closing and the rest are the system's.
        if ((wParam & 0xFFF0) != IDM_ABOUTBOX) return PassedOn();
        OnSysCommand(wParam, lParam);
        return Handled();
    case WM_QUERYDRAGICON:
        return Handled(reinterpret_cast<INT_PTR>(OnQueryDragIcon()));
    case WM_RBUTTONDOWN:
        OnRButtonDown(
            POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return PassedOn();
    case WM_LBUTTONDOWN:
        OnLButtonDown();
        return PassedOn();
    // The system may still be updating the monitors when it tells: looked at once it is done.
    case WM_DISPLAYCHANGE:
        ::PostMessageA(m_hWnd, WM_SCREEN_CHANGED, 0, 0);
        return Handled();
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETWORKAREA) ::PostMessageA(m_hWnd, WM_SCREEN_CHANGED, 0, 0);
        return PassedOn();
    case WM_SCREEN_CHANGED:
        OnDisplayChange();
        return Handled();
    case WM_DPICHANGED:
        if (lParam) OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return Handled();
    }
    return PassedOn();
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
