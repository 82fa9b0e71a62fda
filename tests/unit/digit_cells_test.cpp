/*
 * Checks which digit picture goes into each cell of a board and how large a cell is at a given
 * DPI. The strips are written left to right as the board shows them, with B for a blank cell.
 */
#include "core/digit_cells.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int B = kBlankCell;

struct CellsCase {
    const char* text;
    int cells;
    std::vector<int> strip;
};

// "1000" on three cells blanks the whole board instead of losing a digit. The sign takes a cell
// too, so "-12" needs three. Letters are drawn as 0, like the minus sign.
const CellsCase kCellsCases[] = {
    {"", 2, {B, B}},
    {"", 3, {B, B, B}},
    {"0", 2, {B, 0}},
    {"7", 2, {B, 7}},
    {"7", 3, {B, B, 7}},
    {"59", 2, {5, 9}},
    {"123", 3, {1, 2, 3}},
    {"1000", 3, {B, B, B}},
    // The minus sign is drawn as 0; a text longer than the board leaves it blank.
    {"-5", 2, {0, 5}},
    {"-5", 3, {B, 0, 5}},
    {"-12", 2, {B, B}},
    {"-12", 3, {0, 1, 2}},
    {"a1", 2, {0, 1}},
};

TEST(DigitCells, RightAlignsTextThatFitsAndBlanksTheRest)
{
    for (const CellsCase& c : kCellsCases) {
        EXPECT_EQ(DigitCells(c.text, c.cells), c.strip) << '"' << c.text << "\" on " << c.cells;
    }
}

TEST(DigitCells, BoardWithoutCellsHasNothingToDraw) { EXPECT_TRUE(DigitCells("5", 0).empty()); }

TEST(DigitCell, IsTwentySixByThirtyFourAtNinetySixDpiAndScalesWithIt)
{
    // Sizes grow in proportion to 96 DPI: 144 is one and a half times, so 26 becomes 39 and 34
    // becomes 51.
    EXPECT_EQ(26, DigitCellWidth(96));
    EXPECT_EQ(34, DigitCellHeight(96));
    EXPECT_EQ(39, DigitCellWidth(144));
    EXPECT_EQ(51, DigitCellHeight(144));
    EXPECT_EQ(78, DigitCellWidth(288));
    EXPECT_EQ(102, DigitCellHeight(288));
}

}  // namespace
