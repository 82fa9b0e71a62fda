// The board's digit strips as its own bitmaps hold them, and what a digit board on screen shows.
#pragma once
#include <windows.h>

#include <vector>

#include "core/digit_cells.h"

// One 96-dpi strip bitmap of the board's resources, cell by cell (core/digit_cells.h).
class Strip {
public:
    explicit Strip(int id);
    COLORREF CellPixel(int cell, int x, int y) const;

private:
    std::vector<DWORD> m_pixels;
};

// How many pixels of the board on screen differ from the strip cells given.
int MismatchedPixels(HWND board, const Strip& strip, const std::vector<int>& cells);
