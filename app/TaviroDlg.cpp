#include "app/TaviroDlg.h"

#include <cstdlib>

#include "app/AboutDlg.h"
#include "app/Taviro.h"
#include "core/settings_keys.h"
#include "credits/Abort.h"
#include "dialogs/Setting.h"
#include "resource.h"
#include "ui/data_exchange.h"

namespace {
const int kBoardTimer = 1;
const char kIconTip[] = "学校用Taviro\r\n窗口右键设置\r\n双击隐藏/显示";
}  // namespace

CTaviroDlg::CTaviroDlg() : DialogBase(IDD_TAVIRO_DIALOG), m_hIcon(theApp.LoadIcon(IDR_MAINFRAME)) {}

CTaviroDlg::~CTaviroDlg() = default;

void CTaviroDlg::DoDataExchange(DataExchange& dx)
{
    dx.Text(IDC_TITLE, m_strTitle);
    dx.Text(IDC_MOTTO, m_strMotto);
    dx.Text(IDC_BOARD_DAYS, m_strBoardText[0]);
    dx.Text(IDC_BOARD_HOURS, m_strBoardText[1]);
    dx.Text(IDC_BOARD_MINUTES, m_strBoardText[2]);
    dx.Text(IDC_BOARD_SECONDS, m_strBoardText[3]);
    dx.Text(IDC_MOTTO_HEADING, m_strMottoHeading);
    dx.Text(IDC_DAY_UNIT, m_strDayUnit);
    dx.Text(IDC_HOUR_UNIT, m_strHourUnit);
    dx.Text(IDC_MINUTE_UNIT, m_strMinuteUnit);
    dx.Text(IDC_SECOND_UNIT, m_strSecondUnit);
}

BOOL CTaviroDlg::OnInitDialog()
{
    DialogBase::OnInitDialog();
    SetMainWindow(m_hWnd);
    AddAboutItem();
    ::SendMessageA(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    ::SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    WriteDefaultSettings(kSettingsPath);
    LoadSettings();
    CreateFonts();
    PlaceTopRight();
    MakeColourKeyed();
    LayOutByMode();
    ::SetTimer(m_hWnd, kBoardTimer, 1000, nullptr);
    LONG exStyle = ::GetWindowLongA(m_hWnd, GWL_EXSTYLE);
    ::SetWindowLongA(m_hWnd, GWL_EXSTYLE, (exStyle & ~WS_EX_APPWINDOW) | WS_EX_TOOLWINDOW);
    // Adding the icon waits on the shell; the board shows and paints first
    // (a timer comes after the first paint).
    ::SetTimer(m_hWnd, kNotifyIconTimer, USER_TIMER_MINIMUM, nullptr);
    return TRUE;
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
    // Point sizes in tenths, on the screen's resolution.
    auto pointFont = [](int tenths, const std::string& face) {
        WindowDC screen(nullptr);
        LOGFONTA font{};
        font.lfCharSet = DEFAULT_CHARSET;
        POINT size{0, ::MulDiv(::GetDeviceCaps(screen.Get(), LOGPIXELSY), tenths, 720)};
        font.lfHeight = -size.y;
        lstrcpynA(font.lfFaceName, face.c_str(), LF_FACESIZE);
        return ::CreateFontIndirectA(&font);
    };
    m_fontTitle.Reset(pointFont(400, m_strTitleFont));
    m_fontDisplay.Reset(pointFont(280, m_strDisplayFont));
    m_fontMotto.Reset(pointFont(120, m_strMottoFont));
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
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    ::MoveWindow(m_hWnd, screenWidth - 5 - width, 5, width, height, TRUE);
}

void CTaviroDlg::MakeColourKeyed()
{
    ::SetWindowLongA(m_hWnd, GWL_EXSTYLE, ::GetWindowLongA(m_hWnd, GWL_EXSTYLE) | WS_EX_LAYERED);
    HMODULE user32 = ::LoadLibraryA("User32.DLL");
    if (!user32) return;
    using SetLayered = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
    auto setLayered = reinterpret_cast<SetLayered>(
        reinterpret_cast<void*>(::GetProcAddress(user32, "SetLayeredWindowAttributes")));
    if (setLayered) setLayered(m_hWnd, RGB(255, 255, 255), 255, LWA_COLORKEY);
    ::FreeLibrary(user32);
}

void CTaviroDlg::LayOutByMode()
{
    static const int kCompactHidden[] = {IDC_TITLE, IDC_MOTTO, IDC_MOTTO_HEADING};
    static const int kMottoOnlyHidden[] = {IDC_TITLE,        IDC_DAY_UNIT,      IDC_HOUR_UNIT,
                                           IDC_MINUTE_UNIT,  IDC_SECOND_UNIT,   IDC_BOARD_DAYS,
                                           IDC_BOARD_HOURS,  IDC_BOARD_MINUTES, IDC_BOARD_SECONDS};
    if (m_nMode == 2) {
        for (int id : kCompactHidden) ::ShowWindow(GetDlgItem(id), SW_HIDE);
    } else if (m_nMode != 1) {
        for (int id : kMottoOnlyHidden) ::ShowWindow(GetDlgItem(id), SW_HIDE);
        return;
    }
    m_boardDays.AttachBoard(IDC_BOARD_DAYS, m_hWnd, 3);
    m_boardHours.AttachBoard(IDC_BOARD_HOURS, m_hWnd, 2);
    m_boardMinutes.AttachBoard(IDC_BOARD_MINUTES, m_hWnd, 2);
    m_boardSeconds.AttachBoard(IDC_BOARD_SECONDS, m_hWnd, 2);
}

void CTaviroDlg::AddNotifyIcon()
{
    ZeroMemory(&m_nid, sizeof m_nid);
    m_nid.cbSize = NOTIFYICONDATAA_V1_SIZE;
    m_nid.hWnd = m_hWnd;
    m_nid.uID = IDR_MAINFRAME;
    m_nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    m_nid.uCallbackMessage = WM_NOTIFYICON_CALLBACK;
    m_nid.hIcon = theApp.LoadIcon(IDR_MAINFRAME);
    lstrcpynA(m_nid.szTip, kIconTip, 64);
    ::Shell_NotifyIconA(NIM_ADD, &m_nid);
    m_bIconAdded = true;
}

INT_PTR CTaviroDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    handled = true;
    switch (message) {
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) != IDM_ABOUTBOX) break;
        OnSysCommand(wParam, lParam);
        return 0;
    case WM_QUERYDRAGICON:
        return reinterpret_cast<INT_PTR>(m_hIcon);
    case WM_RBUTTONDOWN: {
        RECT window;
        ::GetWindowRect(m_hWnd, &window);
        POINT at{window.left + static_cast<short>(LOWORD(lParam)), window.top + static_cast<short>(HIWORD(lParam))};
        TrackBoardMenu(at, TPM_RIGHTBUTTON);
        break;
    }
    case WM_LBUTTONDOWN:
        // Drag the borderless board from any point of it.
        ::SendMessageA(m_hWnd, WM_SYSCOMMAND, 0xF012, 0);
        break;
    case WM_NOTIFYICON_CALLBACK:
        return OnNotifyIcon(wParam, lParam);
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
    HMENU menu = ::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_BOARD_MENU));
    if (!menu) return;
    ::TrackPopupMenu(::GetSubMenu(menu, 0), flags, screenPoint.x, screenPoint.y, 0, m_hWnd,
                     nullptr);
    ::DestroyMenu(menu);
}

LRESULT CTaviroDlg::OnNotifyIcon(WPARAM wParam, LPARAM lParam)
{
    if (wParam != IDR_MAINFRAME) return 1;
    switch (lParam) {
    case WM_LBUTTONDOWN:
        ::ShowWindow(m_hWnd, SW_SHOW);
        break;
    case WM_LBUTTONDBLCLK:
        ::ShowWindow(m_hWnd, m_bMinimized == 1 ? SW_SHOWNORMAL : SW_MINIMIZE);
        m_bMinimized = m_bMinimized == 1 ? 0 : 1;
        break;
    case WM_RBUTTONDOWN: {
        POINT cursor;
        ::GetCursorPos(&cursor);
        // The menu must close when the user clicks elsewhere.
        ::SetForegroundWindow(m_hWnd);
        TrackBoardMenu(cursor, TPM_LEFTALIGN);
        break;
    }
    }
    return 0;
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
    CSetting settings;
    settings.DoModal();
}

void CTaviroDlg::OnMenuAbout()
{
    CAbort credits;
    credits.DoModal();
}

void CTaviroDlg::OnMenuClose()
{
    OnDestroy();
    std::exit(0);
}

void CTaviroDlg::OnMenuRestart()
{
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (::CreateProcessA(path, nullptr, nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr,
                         nullptr, &startup, &process)) {
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    ::PostMessageA(m_hWnd, WM_QUIT, 0, 0);
}

void CTaviroDlg::OnDestroy()
{
    if (!m_bIconAdded) return;
    ::Shell_NotifyIconA(NIM_DELETE, &m_nid);
    m_bIconAdded = false;
}
