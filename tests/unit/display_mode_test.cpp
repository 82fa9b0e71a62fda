#include "core/display_mode.h"

#include <gtest/gtest.h>

namespace {

using P = BoardPart;

TEST(DisplayMode, OneAndTwoAreFullAndCompactAnyOtherNumberShowsTheMottoOnly)
{
    const struct {
        int stored;
        DisplayMode mode;
    } cases[] = {{1, DisplayMode::Full},      {2, DisplayMode::Compact},
                 {3, DisplayMode::MottoOnly}, {0, DisplayMode::MottoOnly},
                 {9, DisplayMode::MottoOnly}, {-1, DisplayMode::MottoOnly}};
    for (const auto& c : cases) EXPECT_EQ(c.mode, DisplayModeFrom(c.stored)) << c.stored;
}

TEST(DisplayMode, EachModeHidesItsPartsInOrderAndSaysWhatStandsBehind)
{
    const ModeLook& full = LookOf(DisplayMode::Full);
    EXPECT_TRUE(full.hidden.empty());
    EXPECT_TRUE(full.digitBoards);
    EXPECT_TRUE(full.chalkboard);

    const ModeLook& compact = LookOf(DisplayMode::Compact);
    EXPECT_EQ((std::vector<P>{P::Title, P::Motto, P::MottoHeading}), compact.hidden);
    EXPECT_TRUE(compact.digitBoards);
    EXPECT_FALSE(compact.chalkboard);

    const ModeLook& motto = LookOf(DisplayMode::MottoOnly);
    EXPECT_EQ((std::vector<P>{P::Title, P::DayUnit, P::HourUnit, P::MinuteUnit, P::SecondUnit,
                              P::DaysBoard, P::HoursBoard, P::MinutesBoard, P::SecondsBoard}),
              motto.hidden);
    EXPECT_FALSE(motto.digitBoards);
    EXPECT_FALSE(motto.chalkboard);
}

}  // namespace
