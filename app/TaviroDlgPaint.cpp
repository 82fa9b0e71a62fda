// How the board paints: its background (its look's), its picture while minimised, and the
// texts in their fonts and colours.
#include <windows.h>

#include <utility>

#include "app/TaviroDlg.h"
#include "resource.h"
#include "ui/gdi.h"

void CTaviroDlg::CreateFonts()
{
    // Point sizes in tenths, at the window's DPI: the same size on the glass
    // at every display scale.
    auto pointFont = [this](int tenths, const std::string& face) {
        LOGFONTA font{};
        font.lfCharSet = DEFAULT_CHARSET;
        font.lfHeight = -::MulDiv(m_look.Dpi(), tenths, 720);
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

bool CTaviroDlg::OnPaint()
{
    if (::IsIconic(m_hWnd)) {
        PaintMinimised();
        return true;
    }
    PaintDC paint(m_hWnd);
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    m_look.PaintBackground(paint.Get(), client);
    return true;
}

void CTaviroDlg::PaintMinimised()
{
    PaintDC paint(m_hWnd);
    ::SendMessageA(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(paint.Get()), 0);
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    const int x = (client.right - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.bottom - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
    ::DrawIcon(paint.Get(), x, y, Icon());
}

HBRUSH CTaviroDlg::OnCtlColor(HDC dc, HWND control, UINT)
{
    const HBRUSH hollow = static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    switch (::GetDlgCtrlID(control)) {
    case IDC_TITLE:
        ::SetTextColor(dc, m_settings.titleColour);
        ::SelectObject(dc, m_fontTitle.Get());
        break;
    case IDC_DAY_UNIT:
    case IDC_HOUR_UNIT:
    case IDC_MINUTE_UNIT:
    case IDC_SECOND_UNIT:
        ::SetTextColor(dc, m_settings.displayColour);
        ::SelectObject(dc, m_fontDisplay.Get());
        break;
    case IDC_MOTTO:
    case IDC_MOTTO_HEADING:
        ::SetTextColor(dc, m_settings.mottoColour);
        ::SelectObject(dc, m_fontMotto.Get());
        break;
    default:
        return hollow;
    }
    ::SetBkMode(dc, TRANSPARENT);
    return hollow;
}
