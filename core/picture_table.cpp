#include "core/picture_table.h"

#include <iterator>

namespace {

int RowOf(BoardColour colour)
{
    int row = 0;
    while (row + 1 < static_cast<int>(std::size(kDigitColours)) &&
           kDigitColours[row].colour != colour)
        ++row;
    return row;
}

}  // namespace

const DigitColour& DigitColourOf(BoardColour colour) { return kDigitColours[RowOf(colour)]; }

int DigitStripId(BoardColour colour, int dpiIndex)
{
    const int row = RowOf(colour);
    return dpiIndex == 0 ? kDigitColours[row].bitmap : kScaledStripIds + 10 * row + dpiIndex;
}
