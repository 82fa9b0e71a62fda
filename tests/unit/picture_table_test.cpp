#include "core/picture_table.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>

namespace {

// Programs that read the board's strips by id find them where they always were.
TEST(PictureTable, TheHundredPercentStripsKeepTheirResourceIds)
{
    struct Case {
        BoardColour colour;
        int id;
    };
    for (const Case& c : {Case{BoardColour::Blue, 132}, Case{BoardColour::Red, 131},
                          Case{BoardColour::Yellow, 129}, Case{BoardColour::Green, 135}})
        EXPECT_EQ(c.id, DigitStripId(c.colour, 96)) << static_cast<int>(c.colour);
}

TEST(PictureTable, EveryStripHasAnIdOfItsOwn)
{
    std::set<int> ids = {141, 147};  // the credits' background and the chalkboard
    for (const DigitColour& colour : kDigitColours)
        for (int dpi : kPictureDpis)
            EXPECT_TRUE(ids.insert(DigitStripId(colour.colour, dpi)).second)
                << colour.name << " at " << dpi << " dpi";
}

// The rows come in the order of the board colour index, which the settings
// dialog's list and Text.ini's words follow.
TEST(PictureTable, EachColourIsItsRowAndItsWordPicksIt)
{
    for (size_t row = 0; row < std::size(kDigitColours); ++row) {
        const DigitColour& colour = kDigitColours[row];
        EXPECT_EQ(row, static_cast<size_t>(colour.colour));
        EXPECT_EQ(&colour, &DigitColourOf(colour.colour));
        EXPECT_EQ(colour.colour, BoardColourFromWord(colour.word));
    }
}

}  // namespace
