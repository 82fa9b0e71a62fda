#include "core/file_filter.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

// A literal with its embedded NULs kept.
template <std::size_t N>
std::string Bytes(const char (&literal)[N])
{
    return std::string(literal, N - 1);
}

struct FilterCase {
    std::string readable;
    std::string expected;
};

const FilterCase kFilterCases[] = {
    {"声音文件(*.mp3)|*.mp3|声音文件(*.wav)|*.wav||",
     Bytes("声音文件(*.mp3)\0*.mp3\0声音文件(*.wav)\0*.wav\0\0")},
    {"", ""},
    {"||", Bytes("\0\0")},
    // 0x81 0x7C is one GBK character whose second byte reads as "|".
    {"\x81\x7c|*.txt||", Bytes("\x81\x7c\0*.txt\0\0")},
};

TEST(FileDialogFilter, TurnsBarsIntoNulsButNotTrailBytes)
{
    for (const FilterCase& c : kFilterCases) {
        EXPECT_EQ(FileDialogFilter(c.readable), c.expected) << c.readable;
    }
}

}  // namespace
