// The board window's start-up: from the template to a running clock.
#include "app/TaviroDlg.h"

#include "core/board_place.h"
#include "core/settings_keys.h"
#include "resource.h"
#include "ui/board_instance.h"
#include "ui/data_exchange.h"
#include "ui/display_dpi.h"
#include "ui/library.h"
#include "ui/main_window.h"
#include "ui/work_areas.h"

namespace {

const int kBoardTimer = 1;
const char kIconTip[] = "学校用Taviro\r\n窗口右键设置\r\n双击隐藏/显示";

}  // namespace

CTaviroDlg::CTaviroDlg(BoardInstance* instance)
    : DialogBase(IDD_TAVIRO_DIALOG), m_instance(instance)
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
    if (m_instance) m_instance->Publish(m_hWnd);
    KeepOwnLayoutOnDpiChange(m_hWnd);
    m_dpi = WindowDpi(m_hWnd);
    WriteDefaultSettings(kSettingsPath);
    LoadSettings();
    CreateFonts();
    // At 96 dpi the dialog manager has put everything in its place already;
    // the template is read only for another scale.
    if (m_dpi != kBaseDpi) LayOutForDpi();
    if (!PlaceWhereDropped()) PlaceTopRight();
    MakeColourKeyed();
    LayOutByMode();
    // The first paint shows the digits; the first tick is a second away.
    ShowRemainingTime(CTime::GetCurrentTime());
    ::SetTimer(m_hWnd, kBoardTimer, 1000, nullptr);
    LONG exStyle = ::GetWindowLongA(m_hWnd, GWL_EXSTYLE);
    ::SetWindowLongA(m_hWnd, GWL_EXSTYLE, (exStyle & ~WS_EX_APPWINDOW) | WS_EX_TOOLWINDOW);
    // Nothing shows the system menu's About item or the window icons before
    // the board is up, and adding the notification icon waits on the shell:
    // they come after the first paint (a timer is only seen after it).
    ::SetTimer(m_hWnd, kShownTimer, USER_TIMER_MINIMUM, nullptr);
    return TRUE;
}

void CTaviroDlg::FinishStart()
{
    ::KillTimer(m_hWnd, kShownTimer);
    // Loading the icon costs the start a few milliseconds, and nothing shows
    // it before this.
    m_icon = std::make_unique<IconResource>(IDR_MAINFRAME);
    AddAboutItem();
    ::SendMessageA(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Icon()));
    ::SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Icon()));
    AddNotifyIcon();
    m_chalkboard.KeepIfDrawn();
    // The board shows and ticks at once; the sentence fills the motto when it arrives.
    if (m_settings.autoMotto) StartMottoFetch();
}

void CTaviroDlg::AddAboutItem()
{
    HMENU systemMenu = ::GetSystemMenu(m_hWnd, FALSE);
    if (!systemMenu) return;
    char text[128] = {};
    if (::LoadStringA(::GetModuleHandleA(nullptr), IDS_ABOUTBOX, text, sizeof text) <= 0) return;
    ::AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuA(systemMenu, MF_STRING, IDM_ABOUTBOX, text);
}

void CTaviroDlg::CreateFonts()
{
    // Point sizes in tenths, at the window's DPI: the same size on the glass
    // at every display scale.
    auto pointFont = [this](int tenths, const std::string& face) {
        LOGFONTA font{};
        font.lfCharSet = DEFAULT_CHARSET;
        font.lfHeight = -::MulDiv(m_dpi, tenths, 720);
        lstrcpynA(font.lfFaceName, face.c_str(), LF_FACESIZE);
        return ::CreateFontIndirectA(&font);
    };
    // The controls let go of the old fonts before these are deleted.
    Font title(pointFont(400, m_settings.titleFont));
    Font display(pointFont(280, m_settings.displayFont));
    Font motto(pointFont(120, m_settings.mottoFont));
    std::swap(m_fontTitle, title);
    std::swap(m_fontDisplay, display);
    std::swap(m_fontMotto, motto);
    // Some static controls select their own font after the colour request, so
    // hand them the fonts as well.
    auto setFont = [this](int id, const Font& font) {
        ::SendMessageA(GetDlgItem(id), WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
    };
    setFont(IDC_TITLE, m_fontTitle);
    for (int id : {IDC_DAY_UNIT, IDC_HOUR_UNIT, IDC_MINUTE_UNIT, IDC_SECOND_UNIT})
        setFont(id, m_fontDisplay);
    setFont(IDC_MOTTO, m_fontMotto);
    setFont(IDC_MOTTO_HEADING, m_fontMotto);
}

void CTaviroDlg::PlaceTopRight()
{
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    const PixelRect place = DefaultBoardRect(PrimaryWorkArea(), client.right - client.left,
                                             client.bottom - client.top, m_dpi);
    ::MoveWindow(m_hWnd, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 TRUE);
    m_defaultPlace = POINT{place.left, place.top};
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

void CTaviroDlg::AddNotifyIcon()
{
    m_notifyIcon.Add(m_hWnd, IDR_MAINFRAME, WM_NOTIFYICON_CALLBACK, Icon(), kIconTip);
}
