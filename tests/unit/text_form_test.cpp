/*
 * Checks that a file's leading byte order mark decides its text form, and that text converts to
 * UTF-8 and back without losing a byte. One sample text is held in UTF-8 and both UTF-16 byte
 * orders, so each form is compared with the same content. Malformed UTF-16 has to be refused.
 */
#include "core/text_form.h"

#include <gtest/gtest.h>

namespace {

// "[a]\r\n中=1" with 中 U+4E2D, and a character beyond the 16-bit range, U+1F600.
const std::string kUtf8Text = "[a]\r\n\xE4\xB8\xAD=1 \xF0\x9F\x98\x80";
// The length is given because the text holds NULs: 2 bytes of mark plus 9 units of 2 bytes make
// 20. The literal is split before "1" so that \0 and 1 are not read as one octal escape. U+1F600
// becomes the surrogate pair D83D DE00, low byte first here.
const std::string kLittleEndian = std::string(
                                      "\xFF\xFE[\0a\0]\0\r\0\n\0\x2D\x4E=\0"
                                      "1\0 \0",
                                      20) +
                                  std::string("\x3D\xD8\x00\xDE", 4);
const std::string kBigEndian = std::string(
                                   "\xFE\xFF\0[\0a\0]\0\r\0\n\x4E\x2D\0=\0"
                                   "1\0 ",
                                   20) +
                               std::string("\xD8\x3D\xDE\x00", 4);

TEST(TextForm, TheMarkTellsTheForm)
{
    EXPECT_EQ(FormOf(""), TextForm::Ansi);
    // Bytes above 0x7F without a mark still count as Ansi.
    EXPECT_EQ(FormOf("[\xC6\xC1]\r\n"), TextForm::Ansi);
    EXPECT_EQ(FormOf("\xEF\xBB\xBF[a]"), TextForm::Utf8);
    EXPECT_EQ(FormOf("\xEF\xBB"), TextForm::Ansi) << "half a mark";
    EXPECT_EQ(FormOf(kLittleEndian), TextForm::Utf16LittleEndian);
    EXPECT_EQ(FormOf(kBigEndian), TextForm::Utf16BigEndian);
}

TEST(TextForm, EachUnicodeFormReadsAsUtf8AndWritesBackTheSameBytes)
{
    const std::pair<TextForm, std::string> files[] = {
        {TextForm::Utf8, "\xEF\xBB\xBF" + kUtf8Text},
        {TextForm::Utf16LittleEndian, kLittleEndian},
        {TextForm::Utf16BigEndian, kBigEndian},
    };
    for (const auto& [form, bytes] : files) {
        std::string text;
        ASSERT_TRUE(UnicodeFileText(bytes, form, &text)) << static_cast<int>(form);
        EXPECT_EQ(text, kUtf8Text) << static_cast<int>(form);
        EXPECT_EQ(UnicodeFileBytes(text, form), bytes) << static_cast<int>(form);
    }
}

TEST(TextForm, BrokenUtf16IsRefused)
{
    std::string text;
    EXPECT_FALSE(UnicodeFileText(std::string("\xFF\xFE"
                                             "a\0b",
                                             5),
                                 TextForm::Utf16LittleEndian, &text))
        << "an odd byte at the end";
    // D83D is followed by the plain unit 0061, not by a low surrogate. The literal is split
    // because "a" would otherwise extend the hex escape.
    EXPECT_FALSE(UnicodeFileText(std::string("\xFF\xFE\x3D\xD8"
                                             "a\0",
                                             6),
                                 TextForm::Utf16LittleEndian, &text))
        << "a high surrogate alone";
    EXPECT_FALSE(
        UnicodeFileText(std::string("\xFF\xFE\x00\xDE", 4), TextForm::Utf16LittleEndian, &text))
        << "a low surrogate alone";
}

}  // namespace
