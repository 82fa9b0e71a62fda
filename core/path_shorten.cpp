#include "core/path_shorten.h"

namespace {

constexpr std::size_t kLongestWholePath = 20;
constexpr std::size_t kHeadBytes = 3;

bool IsGbkLeadByte(char ch)
{
    const auto byte = static_cast<unsigned char>(ch);
    return byte >= 0x81 && byte <= 0xFE;
}

// Position of the last real backslash, or npos.
std::size_t LastBackslash(const std::string& path)
{
    std::size_t found = std::string::npos;
    for (std::size_t pos = 0; pos < path.size(); pos += GbkCharLength(path, pos)) {
        if (path[pos] == '\\') found = pos;
    }
    return found;
}

}  // namespace

std::size_t GbkCharLength(const std::string& text, std::size_t pos)
{
    if (pos + 1 < text.size() && IsGbkLeadByte(text[pos]) && text[pos + 1] != '\0') return 2;
    return 1;
}

std::string ShortenedPath(const std::string& path)
{
    if (path.empty()) return "未选择声音...";
    if (path.size() <= kLongestWholePath) return path;
    const std::size_t slash = LastBackslash(path);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return path.substr(0, WholeCharacterHeadLength(path, kHeadBytes)) + "..." + name;
}

std::size_t WholeCharacterHeadLength(const std::string& text, std::size_t limit)
{
    std::size_t length = 0;
    while (length < text.size()) {
        const std::size_t next = length + GbkCharLength(text, length);
        if (next > limit) break;
        length = next;
    }
    return length;
}
