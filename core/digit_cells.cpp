/*
 * Turns a number's text into strip cell indexes and scales the cell size to the display.
 */
#include "core/digit_cells.h"

#include "core/display_scale.h"

namespace {

int CellOf(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

}  // namespace

int DigitCellWidth(int dpi) { return ScaleLength(kDigitCellWidth, dpi); }
int DigitCellHeight(int dpi) { return ScaleLength(kDigitCellHeight, dpi); }

std::vector<int> DigitCells(const std::string& text, int cells)
{
    // A negative count must not reach the cast to size_t below.
    if (cells <= 0) return {};
    std::vector<int> strip(static_cast<size_t>(cells), kBlankCell);
    const size_t length = text.size();
    if (length == 0 || length > strip.size()) return strip;
    // "42" on four cells starts at 2, giving 10, 10, 4, 2.
    const size_t first = strip.size() - length;
    for (size_t j = 0; j < length; ++j) strip[first + j] = CellOf(text[j]);
    return strip;
}
