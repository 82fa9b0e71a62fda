/*
 * Checks the shortened form of a path, in which a text over 20 bytes becomes its first bytes,
 * three dots and the file name.
 */
#include "core/path_shorten.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "錦" is 0xE5 0x5C in GBK: its trail byte is a backslash.
constexpr char kTrailBackslashChar[] = "錦";

TEST(ShortenedPath, TestTextReallyHoldsATrailByteBackslash)
{
    const std::string ch = kTrailBackslashChar;
    ASSERT_EQ(ch.size(), 2u);
    EXPECT_EQ(ch[1], '\\');
}

struct ShortenCase {
    const char* path;
    const char* shown;
};

// The head is up to three bytes but never half a character: a音 fills three, while ab音 and 音乐 stop
// at two. A name without a backslash follows its own head in full, and the trail byte of 錦 doesn't
// count as a separator.
const ShortenCase kShortenCases[] = {
    {"", "未选择声音..."},
    {".\\text.wav", ".\\text.wav"},
    {"C:\\Music\\bell123.mp3", "C:\\Music\\bell123.mp3"},  // 20 bytes
    {"C:\\Music\\bell1234.mp3", "C:\\...bell1234.mp3"},    // 21 bytes
    {"C:\\Users\\teacher\\Music\\bell.mp3", "C:\\...bell.mp3"},
    {"a_long_file_name_without_slash.mp3", "a_l...a_long_file_name_without_slash.mp3"},
    {"音乐文件夹\\铃声\\下课铃.mp3", "音...下课铃.mp3"},
    {"a音乐文件夹\\铃声\\下课.mp3", "a音...下课.mp3"},
    {"ab音乐文件夹\\铃声\\下课.mp3", "ab...下课.mp3"},
    {"D:\\声音\\錦江中学下课铃.wav", "D:\\...錦江中学下课铃.wav"},
    {"D:\\声音\\新錦.wav\\錦錦錦錦.mp3", "D:\\...錦錦錦錦.mp3"},
    {"錦江中学的铃声文件夹里的下课铃.wav", "錦...錦江中学的铃声文件夹里的下课铃.wav"},
};

TEST(ShortenedPath, ShowsShortPathsWholeAndLongOnesAsHeadAndName)
{
    for (const ShortenCase& c : kShortenCases) {
        EXPECT_EQ(ShortenedPath(c.path), c.shown) << c.path;
    }
}

}  // namespace
