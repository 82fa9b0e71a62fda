/*
 * Checks which font faces are offered, judged by the first character of the name.
 */
#include "core/font_filter.h"

#include <gtest/gtest.h>

namespace {

struct FontCase {
    const char* faceName;
    bool listed;
};

// Names starting anywhere from '@' to 'z' in ASCII order are dropped. Those before it, such as
// digits, '?' and a blank, and those after it, such as '{' and Chinese characters, stay, as does
// an empty name.
const FontCase kFontCases[] = {
    {"宋体", true},   {"微软雅黑", true}, {"@宋体", false},     {"Arial", false}, {"arial", false},
    {"Zapf", false},  {"z", false},       {"[Bracket]", false}, {"`Tick", false}, {"{Brace}", true},
    {"~Tilde", true}, {"?Query", true},   {"8514oem", true},    {" Blank", true}, {"", true},
};

TEST(FontFilter, ListsFacesBelowAtOrAboveSmallZ)
{
    for (const FontCase& c : kFontCases) {
        EXPECT_EQ(AcceptFontName(c.faceName), c.listed) << '"' << c.faceName << '"';
    }
}

TEST(FontFilter, DropsAMissingName) { EXPECT_FALSE(AcceptFontName(nullptr)); }

}  // namespace
