/*
 * Loads a digit strip from the board's executable into a flat pixel array, then counts the screen
 * pixels that differ from chosen cells.
 */
#include <winsock2.h>

#include "tests/e2e/digit_strip.h"

#include <cstdlib>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/screen_pixels.h"

namespace {

const int kStripWidth = kDigitStripCells * kDigitCellWidth;

}  // namespace

Strip::Strip(int id)
{
    BitmapResourcePixels(std::getenv("TAVIRO_EXE"), id, kStripWidth, kDigitCellHeight, &m_pixels);
}

COLORREF Strip::CellPixel(int cell, int x, int y) const
{
    // Rows are kStripWidth apart, top row first. Red sits in the high byte here but the low byte
    // of a COLORREF, so 0xFF8000 becomes RGB(255, 128, 0).
    const DWORD bgr = m_pixels[y * kStripWidth + cell * kDigitCellWidth + x];
    return RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF);
}

int MismatchedPixels(HWND board, const Strip& strip, const std::vector<int>& cells)
{
    const Capture shot(WindowRectOf(board));
    int wrong = 0;
    // Cell i is expected i cell widths from the window's left edge; an empty list gives 0.
    for (size_t i = 0; i < cells.size(); ++i)
        for (int y = 0; y < kDigitCellHeight; ++y)
            for (int x = 0; x < kDigitCellWidth; ++x)
                wrong += shot.At(static_cast<int>(i) * kDigitCellWidth + x, y) !=
                         strip.CellPixel(cells[i], x, y);
    return wrong;
}
