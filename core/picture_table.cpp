/*
 * Works out a digit strip's resource id from the places of its colour and DPI in the tables.
 */
#include "core/picture_table.h"

#include <algorithm>
#include <iterator>

int DigitStripId(BoardColour colour, int madeDpi)
{
    const DigitColour& colourRow = DigitColourOf(colour);
    const int row = static_cast<int>(&colourRow - std::begin(kDigitColours));
    const int place =
        static_cast<int>(std::find(std::begin(kPictureDpis), std::end(kPictureDpis), madeDpi) -
                         std::begin(kPictureDpis));
    // Red at 144 dpi is row 1, place 2, so 412; at 96 dpi it is 131.
    return place == 0 ? colourRow.bitmap : kScaledStripIds + 10 * row + place;
}
