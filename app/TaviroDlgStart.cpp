// The board window's start-up: from the template to a running clock, all before it shows.
#include "app/TaviroDlg.h"

#include "core/settings_keys.h"
#include "resource.h"
#include "ui/data_exchange.h"
#include "ui/display_dpi.h"
#include "ui/library.h"
#include "ui/main_window.h"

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
    m_dpi = WindowDpi(m_hWnd);
    AddAboutItem();
    SetWindowIcons();
    WriteDefaultSettings(kSettingsPath);
    LoadSettings();
    CreateFonts();
    // At 96 dpi the dialog manager has put everything in its place already;
    // the template is read only for another scale.
    if (m_dpi != kBaseDpi) LayOutForDpi();
    PlaceTopRight();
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
    static const int kCompactHidden[] = {IDC_TITLE, IDC_MOTTO, IDC_MOTTO_HEADING};
    static const int kMottoOnlyHidden[] = {IDC_TITLE,       IDC_DAY_UNIT,      IDC_HOUR_UNIT,
                                           IDC_MINUTE_UNIT, IDC_SECOND_UNIT,   IDC_BOARD_DAYS,
                                           IDC_BOARD_HOURS, IDC_BOARD_MINUTES, IDC_BOARD_SECONDS};
    if (m_settings.mode == DisplayMode::Compact) {
        for (int id : kCompactHidden) ::ShowWindow(GetDlgItem(id), SW_HIDE);
    } else if (m_settings.mode == DisplayMode::MottoOnly) {
        for (int id : kMottoOnlyHidden) ::ShowWindow(GetDlgItem(id), SW_HIDE);
        return;
    }
    MakeDigitStrip();
    m_boardDays.AttachBoard(IDC_BOARD_DAYS, m_hWnd, 3, *m_digitStrip);
    m_boardHours.AttachBoard(IDC_BOARD_HOURS, m_hWnd, 2, *m_digitStrip);
    m_boardMinutes.AttachBoard(IDC_BOARD_MINUTES, m_hWnd, 2, *m_digitStrip);
    m_boardSeconds.AttachBoard(IDC_BOARD_SECONDS, m_hWnd, 2, *m_digitStrip);
}
