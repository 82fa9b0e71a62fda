/*
 * Checks reading an int from text and writing it back. Reading skips leading white space, takes
 * one optional sign and stops at the first character that is not a digit; text without a leading
 * number gives 0.
 */
#include "core/text_int.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>

namespace {

struct ReadCase {
    const char* text;
    int expected;
};

// Values out of range stop at the nearest limit: 2147483648 gives INT_MAX. In "- 1" the space
// after the sign ends the number before any digit, so it gives 0.
constexpr ReadCase kReadCases[] = {
    {"", 0},
    {"0", 0},
    {"6", 6},
    {"06", 6},
    {"6点", 6},
    {"  \t\n\v\f\r42", 42},
    {"+7", 7},
    {"-1", -1},
    {"- 1", 0},
    {"+-1", 0},
    {"abc", 0},
    {"12abc34", 12},
    {"1 2", 1},
    {"2147483647", INT_MAX},
    {"-2147483648", INT_MIN},
    {"2147483648", INT_MAX},
    {"-2147483649", INT_MIN},
    {"99999999999999999999999", INT_MAX},
    {"-99999999999999999999999", INT_MIN},
};

TEST(TextInt, ReadsAtoiStyleAndSaturates)
{
    for (const ReadCase& c : kReadCases) {
        EXPECT_EQ(ReadInt(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(TextInt, FormatsWithoutLeadingZeros)
{
    constexpr int kValues[] = {0, 6, -1, 2025, INT_MAX, INT_MIN};
    constexpr const char* kTexts[] = {"0", "6", "-1", "2025", "2147483647", "-2147483648"};
    for (size_t i = 0; i < std::size(kValues); ++i) EXPECT_EQ(FormatInt(kValues[i]), kTexts[i]);
}

TEST(TextInt, FormattedTextReadsBack)
{
    constexpr int kValues[] = {0, 1, -1, 59, 3000, INT_MAX, INT_MIN};
    for (int value : kValues) EXPECT_EQ(ReadInt(FormatInt(value)), value);
}

}  // namespace
