/*
 * Checks how a typed number is read and which prompts go with a refusal. Reading has three
 * outcomes: accepted, a proper integer outside the bounds, and no integer at all. They differ in
 * what happens to the caller's variable, which is written in the first two and left alone in the
 * third. The prompts are compared character by character.
 */
#include "core/int_field.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct IntFieldCase {
    const char* text;
    int minValue;
    int maxValue;
    IntFieldError error;
    int value;  // the number read; kept also when it is out of range
};

// Both bounds are inclusive. Blanks may surround the number but not split it or follow its sign,
// and leading zeros stay decimal. A number too large for int counts as no integer rather than as
// out of range, even when the upper bound is the largest int. The value column is unused in the
// NotInteger rows. The smallest int is written as a subtraction because 2147483648 does not fit an
// int literal.
constexpr IntFieldCase kIntFieldCases[] = {
    {"2022", 2022, 2099, IntFieldError::None, 2022},
    {"2099", 2022, 2099, IntFieldError::None, 2099},
    {"  \t7", 0, 23, IntFieldError::None, 7},
    {"7   ", 0, 23, IntFieldError::None, 7},
    {"+12", 0, 59, IntFieldError::None, 12},
    {"-3", -5, 5, IntFieldError::None, -3},
    {"007", 0, 23, IntFieldError::None, 7},
    {"-2147483648", -2147483647 - 1, 0, IntFieldError::None, -2147483647 - 1},
    {"2147483647", 0, 2147483647, IntFieldError::None, 2147483647},
    {"2021", 2022, 2099, IntFieldError::OutOfRange, 2021},
    {"2100", 2022, 2099, IntFieldError::OutOfRange, 2100},
    {"24", 0, 23, IntFieldError::OutOfRange, 24},
    {"60", 0, 59, IntFieldError::OutOfRange, 60},
    {"-1", 0, 59, IntFieldError::OutOfRange, -1},
    {"", 0, 23, IntFieldError::NotInteger, 0},
    {"   ", 0, 23, IntFieldError::NotInteger, 0},
    {"abc", 0, 23, IntFieldError::NotInteger, 0},
    {"6点", 0, 23, IntFieldError::NotInteger, 0},
    {"1 2", 0, 23, IntFieldError::NotInteger, 0},
    {"12a", 0, 99, IntFieldError::NotInteger, 0},
    {"+", 0, 23, IntFieldError::NotInteger, 0},
    {"- 1", -5, 5, IntFieldError::NotInteger, 0},
    {"1.5", 0, 23, IntFieldError::NotInteger, 0},
    {"0x10", 0, 99, IntFieldError::NotInteger, 0},
    {"2147483648", 0, 2147483647, IntFieldError::NotInteger, 0},
    {"-2147483649", -2147483647 - 1, 0, IntFieldError::NotInteger, 0},
    {"99999999999999999999", 0, 2147483647, IntFieldError::NotInteger, 0},
};

TEST(IntField, AcceptsIntegersInRangeAndRefusesTheRest)
{
    for (const IntFieldCase& c : kIntFieldCases) {
        // A number no case reads, so a variable left alone can be told from one set to 0.
        int value = -12345;
        EXPECT_EQ(ReadIntField(c.text, c.minValue, c.maxValue, &value), c.error)
            << '"' << c.text << '"';
        // The dialog keeps a number out of range in its member, as typed.
        const int expected = c.error == IntFieldError::NotInteger ? -12345 : c.value;
        EXPECT_EQ(value, expected) << '"' << c.text << "\" sets the value unless it is no integer";
    }
}

struct PromptCase {
    int minValue;
    int maxValue;
    const char* prompt;
};

// The curly quotation marks are part of the expected prompt, and a negative bound keeps its sign.
constexpr PromptCase kPromptCases[] = {
    {2022, 2099, "“请填入一个在2022和2099之间的整数。”"},
    {0, 23, "“请填入一个在0和23之间的整数。”"},
    {-5, 5, "“请填入一个在-5和5之间的整数。”"},
};

TEST(IntField, RangePromptNamesBothBounds)
{
    for (const PromptCase& c : kPromptCases) {
        EXPECT_EQ(RangePrompt(c.minValue, c.maxValue), c.prompt);
    }
}

TEST(IntField, IntegerPromptIsTheFrameworkText)
{
    // Wrapping the constant in a std::string makes this compare characters, where two character
    // pointers would compare addresses.
    EXPECT_EQ(std::string(kIntegerPrompt), "请键入一个整数。");
}

}  // namespace
