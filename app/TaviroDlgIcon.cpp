// The board's icons: its window icons, the About item of its system menu, and the notification
// icon with what the teacher does on it.
#include "app/TaviroDlg.h"

#include "resource.h"

namespace {

const char kIconTip[] = "学校用Taviro\r\n窗口右键设置\r\n双击隐藏/显示";

}  // namespace

void CTaviroDlg::SetWindowIcons()
{
    ::SendMessageA(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Icon()));
    ::SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Icon()));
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

void CTaviroDlg::AddNotifyIcon()
{
    m_notifyIcon.Add(IDR_MAINFRAME, WM_NOTIFYICON_CALLBACK, Icon(), kIconTip);
}

// The shell reports a double click as a button-down, a button-up, the double click and a
// button-up: the button-down only shows the board, the double click hides or restores it.
LRESULT CTaviroDlg::OnNotifyIcon(WPARAM id, LPARAM mouseMessage)
{
    if (id != IDR_MAINFRAME) return 1;
    switch (mouseMessage) {
    case WM_LBUTTONDOWN:
        ::ShowWindow(m_hWnd, SW_SHOW);
        break;
    case WM_LBUTTONDBLCLK:
        ::ShowWindow(m_hWnd, m_bMinimized == 1 ? SW_SHOWNORMAL : SW_MINIMIZE);
        m_bMinimized = m_bMinimized == 1 ? 0 : 1;
        if (m_bMinimized == 0) m_place.OnRestored(m_hWnd, m_look.Dpi());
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
