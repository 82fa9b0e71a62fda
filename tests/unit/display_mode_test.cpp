/*
 * Pins how a stored number selects a display mode and what each mode's look contains. A look
 * combines a list of hidden parts with two flags, one for the chalkboard and one for the digit
 * boards, and nothing in the data itself keeps them in step. The tests therefore loop over the
 * modes and compare list and flags against each other, so changing one without the other fails.
 */
#include "core/display_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

using P = BoardPart;

// The loops below cover just the modes named here, so a new mode needs an entry to be checked.
constexpr DisplayMode kModes[] = {DisplayMode::Full, DisplayMode::Compact, DisplayMode::MottoOnly};

// A part counts as shown when it is missing from the hidden list, so a part left out by mistake
// appears on the board.
bool Hides(const ModeLook& look, BoardPart part)
{
    return std::find(look.hidden.begin(), look.hidden.end(), part) != look.hidden.end();
}

TEST(DisplayMode, OneAndTwoAreFullAndCompactAnyOtherNumberShowsTheMottoOnly)
{
    // 3 gets no treatment of its own: it falls to the motto-only board just as 0, 9 and -1 do, so
    // a damaged setting still gives a usable mode.
    const struct {
        int stored;
        DisplayMode mode;
    } cases[] = {{1, DisplayMode::Full},      {2, DisplayMode::Compact},
                 {3, DisplayMode::MottoOnly}, {0, DisplayMode::MottoOnly},
                 {9, DisplayMode::MottoOnly}, {-1, DisplayMode::MottoOnly}};
    for (const auto& c : cases) EXPECT_EQ(c.mode, DisplayModeFrom(c.stored)) << c.stored;
}

// Each unit label stands beside its digit board: the two go together, and the boards count
// exactly when they show.
TEST(DisplayMode, TheUnitLabelsAreHiddenExactlyWhenTheDigitBoardsAre)
{
    const std::pair<P, P> labelled[] = {{P::DayUnit, P::DaysBoard},
                                        {P::HourUnit, P::HoursBoard},
                                        {P::MinuteUnit, P::MinutesBoard},
                                        {P::SecondUnit, P::SecondsBoard}};
    for (DisplayMode mode : kModes) {
        const ModeLook& look = LookOf(mode);
        for (const auto& [unit, board] : labelled) {
            // Comparing the two answers covers both directions: a label without its board fails,
            // and so does a board without its label.
            EXPECT_EQ(Hides(look, unit), Hides(look, board)) << static_cast<int>(mode);
            EXPECT_EQ(!Hides(look, board), look.digitBoards) << static_cast<int>(mode);
        }
    }
}

TEST(DisplayMode, TheHeadingIsHiddenExactlyWhenTheMottoIs)
{
    for (DisplayMode mode : kModes) {
        const ModeLook& look = LookOf(mode);
        EXPECT_EQ(Hides(look, P::MottoHeading), Hides(look, P::Motto)) << static_cast<int>(mode);
    }
}

TEST(DisplayMode, OnlyTheFullBoardStandsOnTheChalkboardAndShowsEveryPart)
{
    for (DisplayMode mode : kModes) {
        const ModeLook& look = LookOf(mode);
        EXPECT_EQ(mode == DisplayMode::Full, look.chalkboard) << static_cast<int>(mode);
        EXPECT_EQ(mode == DisplayMode::Full, look.hidden.empty()) << static_cast<int>(mode);
        // The title belongs to the full board alone, so both smaller modes must list it as hidden.
        EXPECT_EQ(mode == DisplayMode::Full, !Hides(look, P::Title)) << static_cast<int>(mode);
    }
}

// Each of the two small boards keeps one of the full board's halves.
TEST(DisplayMode, TheCompactBoardShowsTheDigitsAloneTheMottoOnlyBoardTheMottoAlone)
{
    // Only the boards and the motto are checked here. The pairing tests above carry the result
    // over to the unit labels and the heading.
    const ModeLook& compact = LookOf(DisplayMode::Compact);
    EXPECT_TRUE(compact.digitBoards);
    EXPECT_TRUE(Hides(compact, P::Motto));

    const ModeLook& motto = LookOf(DisplayMode::MottoOnly);
    EXPECT_FALSE(motto.digitBoards);
    EXPECT_FALSE(Hides(motto, P::Motto));
}

// The board hides its parts in the order they stand in BoardPart, each once.
TEST(DisplayMode, EachModeListsItsHiddenPartsInOrderOnce)
{
    for (DisplayMode mode : kModes) {
        const std::vector<P>& hidden = LookOf(mode).hidden;
        // Sorting goes by the order of the enumerators, so reordering BoardPart means reordering
        // the lists. is_sorted accepts equal neighbours, which is why the next check looks for
        // them; in a sorted list any duplicates stand side by side.
        EXPECT_TRUE(std::is_sorted(hidden.begin(), hidden.end())) << static_cast<int>(mode);
        EXPECT_EQ(hidden.end(), std::adjacent_find(hidden.begin(), hidden.end()))
            << static_cast<int>(mode);
    }
}

}  // namespace
