// The board when the screen changes under it: a display or work-area change, and a move to a
// display of another scale.
#include "app/TaviroDlg.h"

void CTaviroDlg::OnDisplayChange() { m_place.OnScreenChanged(m_hWnd, m_look.Dpi()); }

// Everything is made again for the new DPI, and the window takes the place Windows suggests.
void CTaviroDlg::OnDpiChanged(int dpi, const RECT& suggested)
{
    if (dpi <= 0) return;
    const std::unique_ptr<DigitStrip> old = m_look.ChangeDpi(m_hWnd, dpi);
    CreateFonts();
    if (m_look.Mode().digitBoards) {
        const DigitStrip& strip = m_look.Strip(m_hWnd);
        for (CNumberCtrl* board : {&m_boardDays, &m_boardHours, &m_boardMinutes, &m_boardSeconds})
            board->UseStrip(strip);
    }
    ::SetWindowPos(m_hWnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    ::RedrawWindow(m_hWnd, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
