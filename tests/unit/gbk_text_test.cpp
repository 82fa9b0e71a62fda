#include "core/gbk_text.h"

#include <gtest/gtest.h>

namespace {

struct CharLengthCase {
    const char* text;
    std::size_t pos;
    std::size_t length;
};

const CharLengthCase kCharLengthCases[] = {
    {"a", 0, 1},   {"\\", 0, 1},   {"錦", 0, 2},
    {"x錦", 1, 2}, {"\xB1", 0, 1},  // a lead byte cut off at the end stands alone
};

TEST(GbkText, CharLengthCountsLeadAndTrailTogether)
{
    for (const CharLengthCase& c : kCharLengthCases) {
        EXPECT_EQ(GbkCharLength(c.text, c.pos), c.length) << c.text << " at " << c.pos;
    }
}

}  // namespace
