/*
 * Checks the text form of a colour, such as 255,255,255, in both directions: lenient reading into
 * a packed value, plain decimal writing, and a written text reading back unchanged.
 */
#include "core/rgb_text.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* text;
    int red;
    int green;
    int blue;
};

// A value is cut to its low byte, so 300 becomes 44 and -1 becomes 255. An empty component ends
// the reading and leaves the rest 0, hence "1,,2" has no blue. The three-character limit turns "
// 255" into 2 and "0255" into 25.
constexpr ParseCase kParseCases[] = {
    {"", 0, 0, 0},
    {"255", 255, 0, 0},
    {"1,,2", 1, 0, 0},
    {",255,0", 0, 0, 0},
    {" 12, 34, 56", 12, 34, 56},
    {"300,-1,7", 44, 255, 7},
    {"255,255,255", 255, 255, 255},
    {"0,255,255", 0, 255, 255},
    {"1,2,", 1, 2, 0},
    {"1,2,3,4", 1, 2, 3},
    {"1,2,3 rest", 1, 2, 3},
    {"red,green,blue", 0, 0, 0},
    // A reader holds three characters per component, blanks included.
    {"1234,5678,9999", 123, 567, 999},
    {"  255,0,0", 2, 0, 0},
    {"0255,1,1", 25, 1, 1},
};

TEST(RgbText, ReadsAtoiStyleComponents)
{
    for (const ParseCase& c : kParseCases) {
        // Starts with every bit set, so a component the parser left unwritten would not pass for
        // 0.
        uint32_t colour = 0xFFFFFFFF;
        EXPECT_TRUE(ParseRgbText(c.text, &colour));
        EXPECT_EQ(colour, MakeRgb(c.red, c.green, c.blue)) << '"' << c.text << '"';
    }
}

TEST(RgbText, KeepsRedInLowByteLikeColorref)
{
    const uint32_t colour = MakeRgb(0x12, 0x34, 0x56);
    EXPECT_EQ(colour, 0x563412u);
    EXPECT_EQ(RedOf(colour), 0x12);
    EXPECT_EQ(GreenOf(colour), 0x34);
    EXPECT_EQ(BlueOf(colour), 0x56);
}

struct FormatCase {
    int red;
    int green;
    int blue;
    const char* text;
};

constexpr FormatCase kFormatCases[] = {
    {255, 255, 255, "255,255,255"},
    {0, 255, 255, "0,255,255"},
    {0, 0, 0, "0,0,0"},
    {7, 80, 255, "7,80,255"},
};

TEST(RgbText, WritesDecimalComponentsJoinedByCommas)
{
    for (const FormatCase& c : kFormatCases) {
        std::string text;
        EXPECT_TRUE(FormatRgbText(&text, MakeRgb(c.red, c.green, c.blue)));
        EXPECT_EQ(text, c.text);
    }
}

TEST(RgbText, WrittenTextReadsBackAsTheSameColour)
{
    // Red is the lowest byte here: 0x0000FF is pure red and 0xFFFF00 is written as 0,255,255.
    constexpr uint32_t kColours[] = {0x000000, 0xFFFFFF, 0x0000FF, 0xFFFF00, 0x07A0C8};
    for (uint32_t colour : kColours) {
        std::string text;
        FormatRgbText(&text, colour);
        uint32_t read = 0;
        ParseRgbText(text, &read);
        EXPECT_EQ(read, colour) << text;
    }
}

}  // namespace
