#include "core/ini_text.h"

#include <algorithm>
#include <cstddef>

#include "core/gbk_text.h"

namespace {

const char kNewLine[] = "\r\n";

// One line of the text: its content runs from begin to contentEnd, without the line break;
// end is where the next line begins.
struct Line {
    size_t begin;
    size_t contentEnd;
    size_t end;
};

// CR, LF and CR LF each end a line, as they do for the profile functions.
std::vector<Line> SplitLines(const std::string& text)
{
    std::vector<Line> lines;
    size_t begin = 0;
    while (begin < text.size()) {
        const size_t contentEnd = std::min(text.find_first_of("\r\n", begin), text.size());
        size_t end = contentEnd;
        if (end < text.size()) end += text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        lines.push_back({begin, contentEnd, end});
        begin = end;
    }
    return lines;
}

// The line end a new line gets: that of the line it follows, or the file's first one, so a file
// keeps one kind of line end.
std::string LineEndAfter(const std::string& text, const Line& line)
{
    if (line.end > line.contentEnd) return text.substr(line.contentEnd, line.end - line.contentEnd);
    const size_t first = text.find_first_of("\r\n");
    if (first == std::string::npos) return kNewLine;
    return text.compare(first, 2, "\r\n") == 0 ? kNewLine : text.substr(first, 1);
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

std::string Trimmed(const std::string& text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

char AsciiLower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

// Walks whole characters, so the trail byte of a GBK character never matches a letter.
bool SameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    size_t pos = 0;
    while (pos < a.size()) {
        const size_t length = GbkCharLength(a, pos);
        if (length == 1) {
            if (AsciiLower(a[pos]) != AsciiLower(b[pos])) return false;
        } else if (a.compare(pos, length, b, pos, length) != 0) {
            return false;
        }
        pos += length;
    }
    return true;
}

std::string Content(const std::string& text, const Line& line)
{
    return text.substr(line.begin, line.contentEnd - line.begin);
}

// The name of a "[name]" line; false for any other line.
bool SectionNameOf(const std::string& content, std::string* name)
{
    const std::string line = Trimmed(content);
    const size_t closing = line.rfind(']');
    if (line.empty() || line[0] != '[' || closing == std::string::npos) return false;
    // The profile functions find "[ name ]" as "[name]".
    *name = Trimmed(line.substr(1, closing - 1));
    return true;
}

// The key of a "key=value" line; false for a line without "=".
bool KeyNameOf(const std::string& content, std::string* key)
{
    const size_t equals = content.find('=');
    if (equals == std::string::npos) return false;
    *key = Trimmed(content.substr(0, equals));
    return !key->empty();
}

bool IsBlankLine(const std::string& content) { return Trimmed(content).empty(); }

std::string WithNewSection(std::string text, const std::string& section, const std::string& entry)
{
    const std::string lineEnd =
        text.empty() ? std::string(kNewLine) : LineEndAfter(text, SplitLines(text).back());
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += lineEnd;
    return text + "[" + section + "]" + lineEnd + entry + lineEnd;
}

// After the section's last non-blank line, so the blank lines before the next section stay
// where they are.
std::string WithNewKey(std::string text, const Line& after, const std::string& entry)
{
    const std::string lineEnd = LineEndAfter(text, after);
    std::string inserted = entry + lineEnd;
    if (after.end == after.contentEnd) inserted = lineEnd + inserted;  // the file's last line
    return text.insert(after.end, inserted);
}

std::string WithValue(const std::string& text, const std::string& section, const std::string& key,
                      const std::string& value)
{
    const std::vector<Line> lines = SplitLines(text);
    size_t at = 0;
    std::string name;
    while (at < lines.size() &&
           !(SectionNameOf(Content(text, lines[at]), &name) && SameName(name, section)))
        ++at;
    if (at == lines.size()) return WithNewSection(text, section, key + "=" + value);

    size_t lastFilled = at;
    for (size_t i = at + 1; i < lines.size(); ++i) {
        const std::string content = Content(text, lines[i]);
        if (SectionNameOf(content, &name)) break;
        std::string stored;
        if (KeyNameOf(content, &stored) && SameName(stored, key)) {
            std::string changed = text;
            return changed.replace(lines[i].begin, lines[i].contentEnd - lines[i].begin,
                                   stored + "=" + value);
        }
        if (!IsBlankLine(content)) lastFilled = i;
    }
    return WithNewKey(text, lines[lastFilled], key + "=" + value);
}

}  // namespace

// CR and LF are never the trail byte of a GBK character, so the cut never splits one.
std::string OneLineValue(const std::string& value)
{
    return value.substr(0, value.find_first_of("\r\n"));
}

std::string IniTextWith(const std::string& text, const std::string& section,
                        const KeyValueList& values)
{
    std::string result = text;
    for (const auto& [key, value] : values)
        result = WithValue(result, section, key, OneLineValue(value));
    return result;
}

namespace {

std::string WithoutQuotes(const std::string& value)
{
    if (value.size() < 2) return value;
    const char first = value.front();
    if ((first != '"' && first != '\'') || value.back() != first) return value;
    return value.substr(1, value.size() - 2);
}

}  // namespace

std::optional<std::string> SectionValue(const SectionEntries& entries, const std::string& key,
                                        size_t limit)
{
    for (const std::string& entry : entries) {
        std::string name;
        if (!KeyNameOf(entry, &name) || !SameName(name, key)) continue;
        const std::string value = Trimmed(entry.substr(entry.find('=') + 1));
        const std::string unquoted = WithoutQuotes(value);
        // Never half a double-byte character.
        return unquoted.substr(0, WholeCharacterHeadLength(unquoted, limit));
    }
    return std::nullopt;
}

SectionEntries SectionEntriesOf(const std::string& text, const std::string& section)
{
    const std::vector<Line> lines = SplitLines(text);
    SectionEntries entries;
    std::string name;
    size_t at = 0;
    while (at < lines.size() &&
           !(SectionNameOf(Content(text, lines[at]), &name) && SameName(name, section)))
        ++at;
    for (size_t i = at + 1; i < lines.size(); ++i) {
        const std::string content = Content(text, lines[i]);
        if (SectionNameOf(content, &name)) break;
        if (!IsBlankLine(content)) entries.push_back(Trimmed(content));
    }
    return entries;
}

std::vector<std::string> SectionNames(const std::string& text)
{
    std::vector<std::string> names;
    std::string name;
    for (const Line& line : SplitLines(text))
        if (SectionNameOf(Content(text, line), &name)) names.push_back(name);
    return names;
}

bool SameIniName(const std::string& a, const std::string& b) { return SameName(a, b); }
