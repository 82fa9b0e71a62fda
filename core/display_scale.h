// The board at a display scale: lengths of the 100 % board (96 dpi) scaled
// to a window's DPI, and which of the pictures made for fixed scales to draw
// from.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr int kBaseDpi = 96;

// `length` pixels at 96 dpi, at `dpi`: rounded to the nearest pixel, halves
// away from zero, so every edge lies within half a pixel of its exact place.
int ScaleLength(int length, int dpi);

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PixelRect& other) const
    {
        return left == other.left && top == other.top && right == other.right &&
               bottom == other.bottom;
    }
};

// Each edge scaled on its own, so neighbouring rectangles stay neighbours.
PixelRect ScaleRect(const PixelRect& rect, int dpi);

// The strip to draw from at `dpi`: the one made for it, else the nearest
// larger one (to be scaled down), else the largest.
int StripDpiFor(int dpi);

// Pixels as 0xRRGGBB, row by row from the top.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// `source` made smaller by averaging the area each new pixel covers, so thin
// lines stay visible instead of dropping out. A picture that is not smaller
// in both directions is returned unchanged.
RgbPicture ScaleDownSmoothly(const RgbPicture& source, int width, int height);
