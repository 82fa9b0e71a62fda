/*
 * Reads a number box in three steps, leading blanks, signed number, trailing blanks, and then
 * checks the range. It also builds the prompt that names the bounds.
 */
#include "core/int_field.h"

#include <climits>
#include <cstddef>

const char kIntegerPrompt[] = "请键入一个整数。";

namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

std::size_t SkipBlanks(const std::string& text, std::size_t pos)
{
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    return pos;
}

// Parses sign and digits at `pos`; false when there is no digit or the
// number does not fit into an int.
bool ParseSignedDecimal(const std::string& text, std::size_t* pos, int* number)
{
    // Works on a copy, so a failed parse leaves the caller's position and number alone.
    std::size_t at = *pos;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // A sign with no digit after it is refused here.
    if (at >= text.size() || !IsDigit(text[at])) return false;
    // Accumulate towards the negative side, which holds one more value.
    long long magnitude = 0;
    // Widened before negating, because -INT_MIN does not fit an int: the limit is 2147483648 for
    // negatives and 2147483647 otherwise.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        magnitude = magnitude * 10 + (text[at] - '0');
        // Checked after each digit, so a long run of digits stops before the long long can
        // overflow.
        if (magnitude > limit) return false;
    }
    *number = static_cast<int>(negative ? -magnitude : magnitude);
    *pos = at;
    return true;
}

std::string ReplaceFirst(std::string text, const std::string& placeholder,
                         const std::string& replacement)
{
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), replacement);
    return text;
}

}  // namespace

IntFieldError ReadIntField(const std::string& text, int minValue, int maxValue, int* value)
{
    std::size_t pos = SkipBlanks(text, 0);
    int number = 0;
    if (!ParseSignedDecimal(text, &pos, &number)) return IntFieldError::NotInteger;
    // Anything left after the trailing blanks refuses the text: "12 " passes, "12 3" does not.
    if (SkipBlanks(text, pos) != text.size()) return IntFieldError::NotInteger;
    // Stored before the range check, so an out-of-range number still reaches the caller.
    if (value != nullptr) *value = number;
    if (number < minValue || number > maxValue) return IntFieldError::OutOfRange;
    return IntFieldError::None;
}

std::string RangePrompt(int minValue, int maxValue)
{
    std::string prompt = "“请填入一个在%1和%2之间的整数。”";
    // The decimal put in for the first mark holds no percent sign, so the second search finds its
    // own mark.
    prompt = ReplaceFirst(prompt, "%1", std::to_string(minValue));
    return ReplaceFirst(prompt, "%2", std::to_string(maxValue));
}
