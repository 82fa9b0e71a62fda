// The board's digit strips as its own bitmaps hold them, and what a digit board on screen shows.
#pragma once
#include <windows.h>

#include <vector>

// One strip bitmap of the board's resources: 12 cells of 26 x 34 pixels (0 to 9, blank, colon).
class Strip {
public:
    explicit Strip(int id);
    COLORREF CellPixel(int cell, int x, int y) const;

private:
    std::vector<DWORD> m_pixels;
};

// How many pixels of the board on screen differ from the strip cells given.
int MismatchedPixels(HWND board, const Strip& strip, const std::vector<int>& cells);

// The cell of a blank digit.
inline constexpr int kBlankCell = 10;
