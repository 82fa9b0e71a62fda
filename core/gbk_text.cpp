/*
 * Measures GBK characters and uses those lengths to cut text between characters.
 */
#include "core/gbk_text.h"

namespace {

bool IsGbkLeadByte(char ch)
{
    const auto byte = static_cast<unsigned char>(ch);
    return byte >= 0x81 && byte <= 0xFE;
}

}  // namespace

std::size_t GbkCharLength(const std::string& text, std::size_t pos)
{
    // A lead byte at the end, or before a NUL, counts as one byte, so a walk never steps past the
    // text.
    if (pos + 1 < text.size() && IsGbkLeadByte(text[pos]) && text[pos + 1] != '\0') return 2;
    return 1;
}

std::size_t WholeCharacterHeadLength(const std::string& text, std::size_t limit)
{
    std::size_t length = 0;
    while (length < text.size()) {
        const std::size_t next = length + GbkCharLength(text, length);
        // With two double-byte characters and a limit of 3, the result is 2.
        if (next > limit) break;
        length = next;
    }
    return length;
}
