#include "credits/Abort.h"

#include "core/credit_text.h"
#include "resource.h"

CAbort::CAbort() : DialogBase(IDD_ABORT) {}

BOOL CAbort::OnInitDialog()
{
    DialogBase::OnInitDialog();
    m_credits.SubclassDlgItem(IDC_CREDITS, m_hWnd);
    // An all-black tile: with light grey see-through, the text shows on black.
    m_credits.LoadBackground(IDB_CREDITS_BACK);
    m_credits.SetCreditText(CreditText().c_str(), '|');
    m_credits.SelectSpeed(1, 0);
    m_credits.SetColourSlot(0, RGB(0, 0, 0));
    m_credits.SetSeeThrough(TRUE);
    m_credits.StartScroll();
    return TRUE;
}
