/*
 * Applies one DPI and one display mode to the board window: its size, control places, background
 * and digit strip. Start sets the state the other methods work from, so it comes first; ChangeDpi
 * repeats the layout for a new DPI.
 */
#include "app/BoardLook.h"

#include <algorithm>
#include <utility>

#include "core/chalkboard.h"
#include "resource.h"
#include "ui/gdi.h"

namespace {

// CTaviroDlg sets the same white as the window's colour key, so the two must stay equal for these
// areas to vanish.
const COLORREF kSeeThrough = RGB(255, 255, 255);

}  // namespace

void BoardLook::Start(HWND board, int dpi, DisplayMode mode, BoardColour colour)
{
    m_mode = mode;
    m_colour = colour;
    m_dpi = dpi;
    if (m_dpi != kBaseDpi) LayOut(board);
}

std::unique_ptr<DigitStrip> BoardLook::ChangeDpi(HWND board, int dpi)
{
    m_dpi = dpi;
    LayOut(board);
    // Moving the strip out leaves m_strip empty, so the next Strip call makes one at the new DPI.
    return std::move(m_strip);
}

// Sizes the window and moves every control to its place at the DPI. The digit boards then take
// whole cells of their strip from their corners.
void BoardLook::LayOut(HWND board)
{
    if (Mode().chalkboard) m_chalkboard.MakeFor(m_dpi);
    if (!m_layout.IsRead()) m_layout.Read(IDD_TAVIRO_DIALOG);
    if (!m_layout.IsRead()) return;  // the dialog manager's places stay
    m_layout.PlaceControls(board, m_dpi);
    const SIZE size = m_layout.WindowSize(m_dpi);
    RECT window;
    ::GetWindowRect(board, &window);
    ::MoveWindow(board, window.left, window.top, size.cx, size.cy, FALSE);
}

const DigitStrip& BoardLook::Strip(HWND board)
{
    if (!m_strip) {
        const WindowDC screen(board);
        m_strip = std::make_unique<DigitStrip>(m_colour, m_dpi, screen.Get());
    }
    return *m_strip;
}

void BoardLook::PaintBackground(HDC dc, const RECT& client)
{
    Brush white(::CreateSolidBrush(kSeeThrough));
    if (!Mode().chalkboard) {
        ::FillRect(dc, &client, white.Get());
        return;
    }
    const ChalkboardSource::Picture picture = m_chalkboard.PictureFor(m_dpi);
    // Declared after the picture, so the context ends before a bitmap loaded for this paint is
    // deleted.
    CMemDC pictureDC(dc);
    pictureDC.Select(picture.Get());
    const int pictureWidth = ScaleLength(kChalkboardWidth, m_dpi);
    const int pictureHeight = ScaleLength(kChalkboardHeight, m_dpi);
    const int width = std::min<int>(client.right - client.left, pictureWidth);
    const int height = std::min<int>(client.bottom - client.top, pictureHeight);
    ::BitBlt(dc, 0, 0, width, height, pictureDC.Get(), 0, 0, SRCCOPY);
    // The areas right of and below the picture overlap in the lower right corner; one that is
    // empty is skipped.
    RECT right = {pictureWidth, 0, client.right, client.bottom};
    RECT below = {0, pictureHeight, client.right, client.bottom};
    if (right.left < right.right) ::FillRect(dc, &right, white.Get());
    if (below.top < below.bottom) ::FillRect(dc, &below, white.Get());
}
