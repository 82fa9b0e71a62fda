#include "core/motto_text.h"

namespace {

bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// The first position of `marker` in `text` that starts on a character; npos when none.
size_t FindOnCharacter(const std::string& text, const std::string& marker) {
    size_t pos = 0;
    while (pos < text.size()) {
        if (text.compare(pos, marker.size(), marker) == 0) return pos;
        const bool doubleByte =
            IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size();
        pos += doubleByte ? 2 : 1;
    }
    return std::string::npos;
}

// The text that starts `skip` bytes after `key`, cut before the first `end`. Empty when the
// key or the end is missing.
std::string ValueAfter(const std::string& reply, const std::string& key, size_t skip,
                       const std::string& end) {
    const size_t keyPos = FindOnCharacter(reply, key);
    if (keyPos == std::string::npos || keyPos + skip > reply.size()) return "";
    const std::string rest = reply.substr(keyPos + skip);
    const size_t endPos = FindOnCharacter(rest, end);
    if (endPos == std::string::npos) return "";
    return rest.substr(0, endPos);
}

}  // namespace

std::string ExtractMottoText(const std::string& reply) {
    // Each value starts after its key, the colon and the opening quote.
    const std::string note = ValueAfter(reply, "\"note\":", 8, "\"");
    const std::string content = ValueAfter(reply, "\"content\":", 11, "\",\"note\"");
    return note + "\r\n\t" + content;
}
