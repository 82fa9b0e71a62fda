#include "dialogs/MyMessage.h"

#include "app/Taviro.h"
#include "resource.h"
#include "ui/data_exchange.h"

CMyMessage::CMyMessage() : DialogBase(IDD_MESSAGE) {}

void CMyMessage::DoDataExchange(DataExchange& dx) { dx.Text(IDC_MSG_TEXT, m_strMessage); }

BOOL CMyMessage::OnInitDialog()
{
    DialogBase::OnInitDialog();
    m_strMessage = g_strMessage;
    UpdateData(FALSE);
    return TRUE;
}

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
    return brush;
}

void ShowNotice(CMyMessage& notice, const std::string& text)
{
    g_strMessage = text;
    notice.DoModal();
}
