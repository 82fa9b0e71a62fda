// The pictures the exe carries for fixed display scales and the colours of
// the digit boards, each written here once. The C++ sources read these
// tables; when the exe is built the drawing tool reads this file too
// (res/tools/picture_table.py) and draws the strips, and writes the
// resource script's lines and CMake's list of files, from it. Keep each
// entry on one line, in the form it has.
#pragma once

#include <cstdint>
#include <iterator>

#include "core/board_settings.h"

// The DPIs the digit strips are drawn for (100, 125, 150, 200 and 300 %),
// smallest first.
inline constexpr int kPictureDpis[] = {96, 120, 144, 192, 288};

struct DigitColour {
    BoardColour colour;
    const char* word;          // what 显示牌 holds for it
    const char* name;          // its strips' files: digits_<name>.bmp, digits_<name>_<dpi>.bmp
    int bitmap;                // the resource id of its 96-dpi strip
    uint8_t red, green, blue;  // the lit segments
};

// In the order of BoardColour (the settings dialog lists them so).
inline constexpr DigitColour kDigitColours[] = {
    {BoardColour::Blue, "蓝色", "blue", 132, 0, 0, 255},
    {BoardColour::Red, "红色", "red", 131, 255, 0, 0},
    {BoardColour::Yellow, "黄色", "yellow", 129, 255, 255, 0},
    {BoardColour::Green, "绿色", "green", 135, 0, 255, 0},
};

// The strips for the other DPIs: kScaledStripIds + 10 × the colour's row +
// the DPI's place in kPictureDpis.
inline constexpr int kScaledStripIds = 400;

// The row of `colour`; written here so that a constant (a default) can read the table.
constexpr const DigitColour& DigitColourOf(BoardColour colour)
{
    for (const DigitColour& row : kDigitColours)
        if (row.colour == colour) return row;
    return std::end(kDigitColours)[-1];
}

// The resource id of the strip of `colour` made for `madeDpi`, one of kPictureDpis.
int DigitStripId(BoardColour colour, int madeDpi);
