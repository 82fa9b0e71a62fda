/*
 * Shortens a long path for display, stepping through it by whole GBK characters because the second
 * byte of one can equal a backslash.
 */
#include "core/path_shorten.h"

#include "core/gbk_text.h"

namespace {

constexpr std::size_t kLongestWholePath = 20;
constexpr std::size_t kHeadBytes = 3;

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

std::string ShortenedPath(const std::string& path)
{
    if (path.empty()) return "未选择声音...";
    if (path.size() <= kLongestWholePath) return path;
    const std::size_t slash = LastBackslash(path);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // "C:\Windows\Media\ding.wav" becomes "C:\...ding.wav"; the name itself is not cut, so the
    // result can exceed 20 bytes.
    return path.substr(0, WholeCharacterHeadLength(path, kHeadBytes)) + "..." + name;
}
