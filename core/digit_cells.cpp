#include "core/digit_cells.h"

namespace {

int CellOf(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

}  // namespace

std::vector<int> DigitCells(const std::string& text, int cells)
{
    if (cells <= 0) return {};
    std::vector<int> strip(static_cast<size_t>(cells), kBlankCell);
    const size_t length = text.size();
    if (length == 0 || length > strip.size()) return strip;
    const size_t first = strip.size() - length;
    for (size_t j = 0; j < length; ++j) strip[first + j] = CellOf(text[j]);
    return strip;
}
