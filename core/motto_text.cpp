#include "core/motto_text.h"

#include "core/gbk_text.h"

namespace {

// The first position of `marker` in `text` that starts on a character; npos when none.
size_t FindOnCharacter(const std::string& text, const std::string& marker)
{
    size_t pos = 0;
    while (pos < text.size()) {
        if (text.compare(pos, marker.size(), marker) == 0) return pos;
        pos += GbkCharLength(text, pos);
    }
    return std::string::npos;
}

// The text that starts `skip` bytes after `key`, cut before the first `end`. False when the
// key or the end is missing.
bool FindValue(const std::string& reply, const std::string& key, size_t skip,
               const std::string& end, std::string* value)
{
    const size_t keyPos = FindOnCharacter(reply, key);
    if (keyPos == std::string::npos || keyPos + skip > reply.size()) return false;
    const std::string rest = reply.substr(keyPos + skip);
    const size_t endPos = FindOnCharacter(rest, end);
    if (endPos == std::string::npos) return false;
    *value = rest.substr(0, endPos);
    return true;
}

// Each value starts after its key, the colon and the opening quote.
bool FindNote(const std::string& reply, std::string* note)
{
    return FindValue(reply, "\"note\":", 8, "\"", note);
}

bool FindContent(const std::string& reply, std::string* content)
{
    return FindValue(reply, "\"content\":", 11, "\",\"note\"", content);
}

}  // namespace

std::string ExtractMottoText(const std::string& reply)
{
    std::string note;
    std::string content;
    FindNote(reply, &note);
    FindContent(reply, &content);
    return note + "\r\n\t" + content;
}

bool HoldsSentence(const std::string& reply)
{
    std::string note;
    std::string content;
    FindNote(reply, &note);
    FindContent(reply, &content);
    return !note.empty() || !content.empty();
}

bool SentenceArrived(const std::string& replyStart)
{
    std::string note;
    std::string content;
    return FindNote(replyStart, &note) && FindContent(replyStart, &content);
}
