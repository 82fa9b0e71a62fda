/*
 * Tells a settings file's encoding from its first bytes and converts the Unicode forms to UTF-8
 * and back. FormOf looks at the mark alone, so it gives Ansi for UTF-8 without a mark, and a
 * caller that means Utf8WithoutMark has to pass it itself. UnicodeFileText drops the mark and
 * joins surrogate pairs; UnicodeFileBytes puts the mark back and splits them again. Nothing is
 * kept between calls.
 */
#include "core/text_form.h"

#include <cstdint>

namespace {

const char kUtf8Mark[] = "\xEF\xBB\xBF";
const char kUtf16LittleEndianMark[] = "\xFF\xFE";
const char kUtf16BigEndianMark[] = "\xFE\xFF";

bool StartsWith(const std::string& bytes, const std::string& mark)
{
    // compare clips the range to the bytes there are, so a file shorter than the mark is simply
    // unequal.
    return bytes.compare(0, mark.size(), mark) == 0;
}

// Needs two bytes at `at`. The casts to unsigned char keep bytes from 0x80 up from being
// sign-extended into the high bits.
uint32_t UnitAt(const std::string& bytes, size_t at, bool bigEndian)
{
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return bigEndian ? (first << 8) | second : (second << 8) | first;
}

void AppendUtf8(uint32_t code, std::string* out)
{
    if (code < 0x80) {
        *out += static_cast<char>(code);
    } else if (code < 0x800) {
        *out += static_cast<char>(0xC0 | (code >> 6));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out += static_cast<char>(0xE0 | (code >> 12));
        *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out += static_cast<char>(0xF0 | (code >> 18));
        *out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void AppendUnit(uint32_t unit, bool bigEndian, std::string* out)
{
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    *out += bigEndian ? high : low;
    *out += bigEndian ? low : high;
}

void AppendUtf16(uint32_t code, bool bigEndian, std::string* out)
{
    if (code < 0x10000) return AppendUnit(code, bigEndian, out);
    // U+1F600 leaves 0xF600: the top ten bits 0x3D give 0xD83D, the low ten 0x200 give 0xDE00.
    code -= 0x10000;
    AppendUnit(0xD800 | (code >> 10), bigEndian, out);
    AppendUnit(0xDC00 | (code & 0x3FF), bigEndian, out);
}

// The character at `at` of well-formed UTF-8, moving past it; U+FFFD for a byte that starts
// none.
uint32_t NextCode(const std::string& utf8, size_t* at)
{
    const auto lead = static_cast<unsigned char>(utf8[*at]);
    // Length 0 marks a continuation byte (0x80 to 0xBF), which cannot start a character.
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || *at + length > utf8.size()) {
        ++*at;
        return 0xFFFD;
    }
    // The shift leaves the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[*at + i]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is skipped, so the byte that broke the sequence is read again as a
            // possible start.
            ++*at;
            return 0xFFFD;
        }
        code = (code << 6) | (next & 0x3F);
    }
    *at += length;
    return code;
}

}  // namespace

TextForm FormOf(const std::string& bytes)
{
    if (StartsWith(bytes, kUtf8Mark)) return TextForm::Utf8;
    if (StartsWith(bytes, kUtf16LittleEndianMark)) return TextForm::Utf16LittleEndian;
    if (StartsWith(bytes, kUtf16BigEndianMark)) return TextForm::Utf16BigEndian;
    return TextForm::Ansi;
}

// The output is cleared first; when false comes back it may hold the characters decoded before the
// fault, so use it only on true.
bool UnicodeFileText(const std::string& bytes, TextForm form, std::string* utf8)
{
    utf8->clear();
    if (form == TextForm::Utf8WithoutMark) {
        *utf8 = bytes;
        return true;
    }
    if (form == TextForm::Utf8) {
        *utf8 = bytes.substr(3);
        return true;
    }
    if (form == TextForm::Ansi || bytes.size() % 2 != 0) return false;
    const bool bigEndian = form == TextForm::Utf16BigEndian;
    // Starts behind the two-byte mark, which is taken for granted here.
    for (size_t at = 2; at < bytes.size(); at += 2) {
        uint32_t code = UnitAt(bytes, at, bigEndian);
        // A low half is valid only behind a high one, and the pair branch below consumes those.
        if (code >= 0xDC00 && code <= 0xDFFF) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (at + 4 > bytes.size()) return false;
            const uint32_t low = UnitAt(bytes, at + 2, bigEndian);
            if (low < 0xDC00 || low > 0xDFFF) return false;
            // 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            at += 2;
        }
        AppendUtf8(code, utf8);
    }
    return true;
}

// For the Unicode forms only: any form not named here is written as little-endian UTF-16.
std::string UnicodeFileBytes(const std::string& utf8, TextForm form)
{
    if (form == TextForm::Utf8WithoutMark) return utf8;
    if (form == TextForm::Utf8) return kUtf8Mark + utf8;
    const bool bigEndian = form == TextForm::Utf16BigEndian;
    std::string bytes = bigEndian ? kUtf16BigEndianMark : kUtf16LittleEndianMark;
    // NextCode moves `at` by at least one byte, so the loop ends on malformed text too.
    for (size_t at = 0; at < utf8.size();) AppendUtf16(NextCode(utf8, &at), bigEndian, &bytes);
    return bytes;
}
