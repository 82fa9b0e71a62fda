#pragma once

#include <string>
#include <vector>

// Cells of the digit strip: 0 to 9 are the digits, 10 is blank and 11 a minus sign.
inline constexpr int kBlankCell = 10;

// The strip cell for each board cell, left to right. A text that fits is right-aligned with
// blanks in front; a text longer than the board (or empty) leaves every cell blank. Any
// character other than a digit, the minus sign included, is drawn as 0: the minus cell is
// never chosen.
std::vector<int> DigitCells(const std::string& text, int cells);
