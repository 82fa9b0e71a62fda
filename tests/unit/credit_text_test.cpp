/*
 * Pins the shape of the credit text: how many lines it splits into, the framed banner at its top,
 * the gaps between the contact lines, and the style each line is given. The tests read the text
 * through CreditLines(), which cuts it at every '|', so a gap is an empty piece between two bars.
 * Line numbers therefore hold only while SplitCreditText keeps empty pieces, the one after the
 * last bar included.
 */
#include "core/credit_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/credit_lines.h"

namespace {

std::vector<std::string> CreditLines() { return SplitCreditText(CreditText(), '|'); }

// Blanks that follow position `from` of `line`.
std::size_t BlanksFrom(const std::string& line, std::size_t from)
{
    // When only blanks remain the search finds nothing, and the run then reaches to the end of the
    // line.
    const std::size_t end = line.find_first_not_of(' ', from);
    return (end == std::string::npos ? line.size() : end) - from;
}

TEST(CreditText, HasTwentySevenLines) { EXPECT_EQ(CreditLines().size(), 27u); }

TEST(CreditText, BannerIsFramedByEqualsSigns)
{
    const std::vector<std::string> lines = CreditLines();
    // Stops the test here if the text is too short, since lines[3] would otherwise be read past
    // the end.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string(24, '='));
    EXPECT_EQ(lines[3], std::string(24, '='));
    struct BannerCase {
        // Refers into `lines`, so that vector must outlive the cases.
        const std::string& line;
        const char* text;
        std::size_t blanksBefore;
        std::size_t blanksAfter;
    };
    const BannerCase cases[] = {
        {lines[1], "学校用Taviro程序", 10, 9},
        {lines[2], "V1.01", 27, 14},
    };
    for (const BannerCase& c : cases) {
        const std::string text = c.text;
        // The two ones are the '=' at either end: the version line is 1 + 27 + 5 + 14 + 1 = 48
        // bytes. Stopping on a wrong length also keeps the substr below within the line.
        ASSERT_EQ(c.line.size(), 1 + c.blanksBefore + text.size() + c.blanksAfter + 1) << c.text;
        EXPECT_EQ(c.line.front(), '=');
        EXPECT_EQ(c.line.back(), '=');
        EXPECT_EQ(BlanksFrom(c.line, 1), c.blanksBefore) << c.text;
        EXPECT_EQ(c.line.substr(1 + c.blanksBefore, text.size()), text);
    }
}

TEST(CreditText, ContactLinesAreSpacedAndTheTextEndsWithFourEmptyLines)
{
    const std::vector<std::string> lines = CreditLines();
    ASSERT_EQ(lines.size(), 27u);
    // Pieces counted from 1, as the credits list them.
    for (int piece : {16, 18, 20, 23}) EXPECT_FALSE(lines[piece - 1].empty()) << "piece " << piece;
    for (int piece : {17, 19, 21, 22, 24, 25, 26, 27})
        EXPECT_TRUE(lines[piece - 1].empty()) << "piece " << piece;
    EXPECT_EQ(CreditText().substr(CreditText().size() - 4), "||||");
}

TEST(CreditText, EveryLineIsBodyTextOrAGap)
{
    constexpr char kMarkers[4] = {'\t', '\n', '\r', '^'};
    for (const std::string& line : CreditLines()) {
        const LineStyle style = ClassifyLine(line, kMarkers).style;
        EXPECT_TRUE(style == LineStyle::Body || style == LineStyle::Empty) << line;
    }
}

}  // namespace
