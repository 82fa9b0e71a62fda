/*
 * Stores the text before running the modal dialog that shows it, then colours two controls as they
 * ask for their brush.
 */
#include "dialogs/MyMessage.h"

#include "resource.h"
#include "ui/data_exchange.h"

CMyMessage::CMyMessage() : DialogBase(IDD_MESSAGE) {}

void CMyMessage::Show(const std::string& text)
{
    m_strMessage = text;
    DoModal();
}

void CMyMessage::DoDataExchange(DataExchange& dx) { dx.Text(IDC_MSG_TEXT, m_strMessage); }

HBRUSH CMyMessage::OnCtlColor(HDC dc, HWND control, UINT type)
{
    HBRUSH brush = DefaultCtlColor(dc, control, type);
    switch (::GetDlgCtrlID(control)) {
    case IDC_MSG_TEXT:
        ::SetTextColor(dc, RGB(55, 55, 200));
        break;
    case IDC_MSG_HEADING:
        ::SetTextColor(dc, RGB(200, 55, 55));
        break;
    }
    // The cases change only the text colour, so every control keeps its default brush.
    return brush;
}
