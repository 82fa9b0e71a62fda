// The cells of a digit strip: their size, how many a strip holds and which shows what. The
// drawing tool reads this file too (res/tools/digit_strips.py), so the strips it draws and the
// boards that cut them agree. Keep each constant on one line, in the form it has.
#pragma once

#include <string>
#include <vector>

// A cell at 96 dpi, in pixels.
inline constexpr int kDigitCellWidth = 26;
inline constexpr int kDigitCellHeight = 34;
// Cells side by side in a strip: 0 to 9 are the digits, then a blank cell and a minus sign.
inline constexpr int kDigitStripCells = 12;
inline constexpr int kBlankCell = 10;
inline constexpr int kMinusCell = 11;

// A cell at `dpi`, as the board scales every length.
int DigitCellWidth(int dpi);
int DigitCellHeight(int dpi);

// The strip cell for each board cell, left to right. A text that fits is right-aligned with
// blanks in front; a text longer than the board (or empty) leaves every cell blank. Any
// character other than a digit, the minus sign included, is drawn as 0: the minus cell is
// never chosen.
std::vector<int> DigitCells(const std::string& text, int cells);
