// The board at the display's scale: the template's 96-dpi layout scaled as
// one picture, with digits and chalkboard made for that scale, and again
// when Windows moves the board to a display of another scale.
#include "app/TaviroDlg.h"

#include <iterator>
#include <utility>
#include <vector>

#include "core/picture_table.h"
#include "resource.h"

namespace {

// The strips of a colour for each DPI of StripDpis().
std::vector<int> DigitStripsFor(BoardColour colour)
{
    std::vector<int> ids;
    for (size_t i = 0; i < std::size(kPictureDpis); ++i)
        ids.push_back(DigitStripId(colour, static_cast<int>(i)));
    return ids;
}

}  // namespace

// Sizes the window and moves every control to its place at m_dpi. The
// digit boards then take whole cells of their strip from their corners.
void CTaviroDlg::LayOutForDpi()
{
    // Made before the board shows, so that its first paint is whole.
    if (m_settings.mode == DisplayMode::Full) m_chalkboard.MakeFor(m_dpi);
    if (!m_layout.IsRead()) m_layout.Read(IDD_TAVIRO_DIALOG);
    if (!m_layout.IsRead()) return;  // the dialog manager's places stay
    m_layout.PlaceControls(m_hWnd, m_dpi);
    const SIZE size = m_layout.WindowSize(m_dpi);
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    ::MoveWindow(m_hWnd, window.left, window.top, size.cx, size.cy, FALSE);
}

void CTaviroDlg::MakeDigitStrip()
{
    const WindowDC screen(m_hWnd);
    m_digitStrip = std::make_unique<DigitStrip>(DigitStripsFor(BoardColourOf(m_settings)).data(),
                                                m_dpi, screen.Get());
}

// The board moved to a display of another scale (or the scale changed):
// everything is made again for the new DPI, and the window takes the place
// Windows suggests.
void CTaviroDlg::OnDpiChanged(int dpi, const RECT& suggested)
{
    if (dpi <= 0) return;
    m_dpi = dpi;
    CreateFonts();
    LayOutForDpi();
    if (m_settings.mode != DisplayMode::MottoOnly) {
        // The boards let go of the old strip before it goes.
        std::unique_ptr<DigitStrip> old = std::move(m_digitStrip);
        MakeDigitStrip();
        for (CNumberCtrl* board : {&m_boardDays, &m_boardHours, &m_boardMinutes, &m_boardSeconds})
            board->UseStrip(*m_digitStrip);
    }
    ::SetWindowPos(m_hWnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    ::RedrawWindow(m_hWnd, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
