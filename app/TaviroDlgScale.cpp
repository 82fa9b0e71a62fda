// The board at the display's scale: the template's 96-dpi layout scaled as
// one picture, with digits and chalkboard drawn for that scale, and again
// when Windows moves the board to a display of another scale.
#include "app/TaviroDlg.h"

#include <utility>

#include "app/KeptChalkboard.h"

#include "core/chalkboard.h"
#include "resource.h"
#include "ui/gdi_pixels.h"
#include "ui/resource_bytes.h"

namespace {

// The strips of a colour for each DPI of StripDpis().
const int* DigitStripsFor(BoardColour colour)
{
    static const int kBlue[] = {IDB_DIGITS_BLUE, IDB_DIGITS_BLUE_120, IDB_DIGITS_BLUE_144,
                                IDB_DIGITS_BLUE_192, IDB_DIGITS_BLUE_288};
    static const int kRed[] = {IDB_DIGITS_RED, IDB_DIGITS_RED_120, IDB_DIGITS_RED_144,
                               IDB_DIGITS_RED_192, IDB_DIGITS_RED_288};
    static const int kYellow[] = {IDB_DIGITS_YELLOW, IDB_DIGITS_YELLOW_120, IDB_DIGITS_YELLOW_144,
                                  IDB_DIGITS_YELLOW_192, IDB_DIGITS_YELLOW_288};
    static const int kGreen[] = {IDB_DIGITS_GREEN, IDB_DIGITS_GREEN_120, IDB_DIGITS_GREEN_144,
                                 IDB_DIGITS_GREEN_192, IDB_DIGITS_GREEN_288};
    switch (colour) {
    case BoardColour::Blue:
        return kBlue;
    case BoardColour::Red:
        return kRed;
    case BoardColour::Yellow:
        return kYellow;
    case BoardColour::Green:
        break;
    }
    return kGreen;
}

// The corrections of the chalkboard sketch kept for `dpi`, or 0.
int ChalkboardCorrectionsFor(int dpi)
{
    switch (dpi) {
    case 120:
        return IDR_CHALKBOARD_120;
    case 144:
        return IDR_CHALKBOARD_144;
    case 192:
        return IDR_CHALKBOARD_192;
    default:
        return 0;
    }
}

}  // namespace

// Sizes the window and moves every control to its place at m_dpi. The
// digit boards then take whole cells of their strip from their corners.
void CTaviroDlg::LayOutForDpi()
{
    MakeChalkboard();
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
    m_digitStrip = std::make_unique<DigitStrip>(DigitStripsFor(BoardColourOf(m_settings)), m_dpi,
                                                screen.Get());
}

// Only the full mode shows the chalkboard; at 96 dpi it is the picture in
// the resources. At another scale it is the picture kept from an earlier
// start at that scale; failing that it is drawn (at the common larger scales
// a quick sketch corrected by what the exe keeps for it, at any other in
// full) and kept once the board shows.
void CTaviroDlg::MakeChalkboard()
{
    m_chalkboard.Reset();
    m_chalkboardToKeep = false;
    if (m_settings.mode != DisplayMode::Full || m_dpi == kBaseDpi) return;
    const int width = ScaleLength(kChalkboardWidth, m_dpi);
    const int height = ScaleLength(kChalkboardHeight, m_dpi);
    uint32_t* pixels = nullptr;
    m_chalkboard.Reset(NewTopDownBitmap(width, height, &pixels));
    if (!pixels) return;
    if (!ReadKeptChalkboard(m_dpi, width, height, pixels)) {
        const int kept = ChalkboardCorrectionsFor(m_dpi);
        const ResourceBytes corrections =
            kept ? FindResourceBytes(::GetModuleHandleA(nullptr), kept, RT_RCDATA)
                 : ResourceBytes{};
        DrawChalkboard(m_dpi, corrections.bytes, corrections.size, pixels);
        m_chalkboardToKeep = true;
    }
    ::GdiFlush();
}

// Writing the picture costs a start nothing it shows: it waits until the
// board has been painted.
void CTaviroDlg::KeepDrawnChalkboard()
{
    if (!std::exchange(m_chalkboardToKeep, false) || !m_chalkboard) return;
    DIBSECTION section{};
    if (::GetObjectA(m_chalkboard.Get(), sizeof section, &section) != sizeof section ||
        !section.dsBm.bmBits)
        return;
    KeepChalkboard(m_dpi, section.dsBm.bmWidth, section.dsBm.bmHeight,
                   static_cast<const uint32_t*>(section.dsBm.bmBits));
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
    KeepDrawnChalkboard();
}
