/*
 * Checks how credit text becomes timed, styled lines: splitting at a separator byte, choosing a
 * style from a line's last byte, and counting ticks between fetches. The first two are tables of
 * input and expected result. The pacer tests run a CreditPacer to its next request with
 * TicksUntilFetch, then report the fetched line's height through LineStyled, which sets the
 * following wait.
 */
#include "core/credit_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SplitCase {
    const char* text;
    char separator;
    std::vector<std::string> lines;
};

// A text with n separators gives n + 1 lines, so "a|b|" ends in an empty third line and empty text
// still gives one.
const SplitCase kSplitCases[] = {
    {"a|b|", '|', {"a", "b", ""}},
    {"", '|', {""}},
    {"a|b", '|', {"a", "b"}},
    {"||", '|', {"", "", ""}},
    {"no separator", '|', {"no separator"}},
    {"a;b|c", ';', {"a", "b|c"}},
    // "錦" is 0xE5 0x5C: a backslash separator cuts it in two.
    {"x錦y", '\\', {"x\xE5", "y"}},
};

TEST(CreditLines, SplitsAtEverySeparatorByte)
{
    for (const SplitCase& c : kSplitCases) {
        EXPECT_EQ(SplitCreditText(c.text, c.separator), c.lines) << '"' << c.text << '"';
    }
}

// In the order large, medium, small, picture; the first three positions equal the styleIndex
// expected for those headings.
constexpr char kDefaultMarkers[4] = {'\t', '\n', '\r', '^'};

struct ClassifyCase {
    const char* line;
    LineStyle style;
    const char* shown;
    int styleIndex;
};

// Only the final byte is removed: "two\t\n" is a medium heading that still ends in a tab, and a
// lone "\n" is a heading without text, not an empty line.
const ClassifyCase kClassifyCases[] = {
    {"", LineStyle::Empty, "", -1},
    {"感谢使用！", LineStyle::Body, "感谢使用！", 3},
    {"Credits\t", LineStyle::LargeHeading, "Credits", 0},
    {"Credits\n", LineStyle::MediumHeading, "Credits", 1},
    {"Credits\r", LineStyle::SmallHeading, "Credits", 2},
    {"#141^", LineStyle::Picture, "#141", -1},
    {"\n", LineStyle::MediumHeading, "", 1},
    {"\tmid\tline", LineStyle::Body, "\tmid\tline", 3},
    {"two\t\n", LineStyle::MediumHeading, "two\t", 1},
    // "颺" is 0xEF 0x5E in GBK: its trail byte is "^".
    {"新年颺", LineStyle::Picture, "新年\xEF", -1},
};

TEST(CreditLines, LastByteMarksTheStyle)
{
    for (const ClassifyCase& c : kClassifyCases) {
        const LineFormat format = ClassifyLine(c.line, kDefaultMarkers);
        EXPECT_EQ(format.style, c.style) << '"' << c.line << '"';
        EXPECT_EQ(format.shown, c.shown) << '"' << c.line << '"';
        EXPECT_EQ(format.styleIndex, c.styleIndex) << '"' << c.line << '"';
    }
}

TEST(CreditLines, MarkersAreTriedMediumSmallLargePicture)
{
    struct OrderCase {
        char markers[4];
        LineStyle style;
    };
    // Each row takes the previous winner out: '*' in all four places means medium, then changing
    // places 1, 2 and 0 in turn lets small, large and picture win.
    const OrderCase cases[] = {
        {{'*', '*', '*', '*'}, LineStyle::MediumHeading},
        {{'*', '+', '*', '*'}, LineStyle::SmallHeading},
        {{'*', '+', '-', '*'}, LineStyle::LargeHeading},
        {{'+', '+', '-', '*'}, LineStyle::Picture},
    };
    for (const OrderCase& c : cases) {
        EXPECT_EQ(ClassifyLine("line*", c.markers).style, c.style);
    }
}

// Ticks until the pacer asks for a line, at most `limit`.
int TicksUntilFetch(CreditPacer* pacer, int limit = 1000)
{
    // The count includes the fetching tick, so a second call measures the full gap between two
    // fetches.
    for (int tick = 1; tick <= limit; ++tick) {
        if (pacer->Tick(false)) return tick;
    }
    return -1;
}

TEST(CreditPacer, FirstLineComesOnTick15)
{
    CreditPacer pacer;
    EXPECT_EQ(TicksUntilFetch(&pacer), 15);
}

struct PaceCase {
    int styledHeight;  // 0: the fetched line was empty and styled nothing
    int ticksToNext;
};

constexpr PaceCase kPaceCases[] = {
    {19, 19}, {21, 21}, {17, 17}, {15, 15}, {0, 15},
};

TEST(CreditPacer, NextLineFollowsTheHeightOfTheLastStyledLine)
{
    for (const PaceCase& c : kPaceCases) {
        CreditPacer pacer;
        TicksUntilFetch(&pacer);
        if (c.styledHeight > 0) pacer.LineStyled(c.styledHeight);
        EXPECT_EQ(TicksUntilFetch(&pacer), c.ticksToNext) << "height " << c.styledHeight;
    }
}

TEST(CreditPacer, EmptyLineKeepsThePaceOfTheLineBefore)
{
    CreditPacer pacer;
    TicksUntilFetch(&pacer);
    pacer.LineStyled(21);
    TicksUntilFetch(&pacer);  // fetches an empty line, which styles nothing
    EXPECT_EQ(TicksUntilFetch(&pacer), 21);
}

TEST(CreditPacer, PicturePausesFetchingUntilItHasEntered)
{
    CreditPacer pacer;
    TicksUntilFetch(&pacer);  // fetches a heading
    pacer.LineStyled(19);
    TicksUntilFetch(&pacer);  // fetches the picture line, which styles no text
    for (int tick = 0; tick < 100; ++tick) {
        ASSERT_FALSE(pacer.Tick(true)) << "no line while the picture enters";
    }
    pacer.PictureEntered();
    // The 100 paused ticks do not shorten the wait: the full 19 still pass after the picture has
    // entered.
    EXPECT_EQ(TicksUntilFetch(&pacer), 19);
}

TEST(CreditPacer, RestartBeginsTheCountAgain)
{
    CreditPacer pacer;
    for (int tick = 0; tick < 10; ++tick) pacer.Tick(false);
    pacer.Restart();
    // Without the restart 5 more ticks would do, since 10 of the first 15 have passed.
    EXPECT_EQ(TicksUntilFetch(&pacer), 15);
}

}  // namespace
