#include "app/NumberCtrl.h"

#include "core/digit_cells.h"
#include "ui/gdi.h"

BOOL CNumberCtrl::AttachBoard(int id, HWND parent, int cells, const DigitStrip& strip)
{
    m_nCells = cells;
    if (!SubclassDlgItem(id, parent)) return FALSE;
    return UseStrip(strip);
}

BOOL CNumberCtrl::UseStrip(const DigitStrip& strip)
{
    m_strip = &strip;
    m_nCellWidth = strip.CellWidth();
    m_nCellHeight = strip.CellHeight();
    if (!m_hWnd) return FALSE;
    RECT rect;
    ::GetWindowRect(m_hWnd, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(m_hWnd), reinterpret_cast<POINT*>(&rect), 2);
    // No repaint here: the board is shown, or repainted whole, after this.
    if (!::MoveWindow(m_hWnd, rect.left, rect.top, m_nCells * m_nCellWidth, m_nCellHeight, FALSE))
        return FALSE;
    // Made like the strip it copies from, without a window context of its own.
    m_picture = std::make_unique<CMemDC>(strip.Get(), m_nCells * m_nCellWidth, m_nCellHeight);
    ComposePicture();
    return TRUE;
}

void CNumberCtrl::ComposePicture()
{
    if (!m_picture) return;
    const std::vector<int> cells = DigitCells(m_strText, m_nCells);
    for (int i = 0; i < m_nCells; ++i)
        ::BitBlt(m_picture->Get(), i * m_nCellWidth, 0, m_nCellWidth, m_nCellHeight, m_strip->Get(),
                 cells[i] * m_nCellWidth, 0, SRCCOPY);
}

// Most ticks change only the seconds; an unchanged text would paint the same
// picture again, which is what an idle board costs.
void CNumberCtrl::SetText(const std::string& text)
{
    if (text == m_strText) return;
    m_strText = text;
    ComposePicture();
    if (m_hWnd) ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

LRESULT CNumberCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        OnPaint();
        return 0;
    }
    return Default(message, wParam, lParam);
}

// The template's "Static" must never show: the text is cleared with redrawing
// off, before painting begins, because a paint context taken while redrawing
// is off has nothing visible to draw on.
void CNumberCtrl::ClearTemplateText()
{
    if (::GetWindowTextLengthA(m_hWnd) == 0) return;
    ::SendMessageA(m_hWnd, WM_SETREDRAW, FALSE, 0);
    ::SetWindowTextA(m_hWnd, "");
    ::SendMessageA(m_hWnd, WM_SETREDRAW, TRUE, 0);
}

void CNumberCtrl::OnPaint()
{
    ClearTemplateText();
    PaintDC paint(m_hWnd);
    if (!m_picture) return;
    // One copy to the screen, so the digits never flicker.
    ::BitBlt(paint.Get(), 0, 0, m_nCells * m_nCellWidth, m_nCellHeight, m_picture->Get(), 0, 0,
             SRCCOPY);
}
