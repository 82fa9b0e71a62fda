#include "core/run_key.h"

#include <cstddef>

#include "core/gbk_text.h"

namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

std::size_t SkipBlanks(const std::string& text, std::size_t pos)
{
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    return pos;
}

// Length of `folder` without its trailing backslashes; a GBK trail byte
// 0x5C at the end is part of a character and stays.
std::size_t LengthWithoutTrailingBackslashes(const std::string& folder)
{
    std::size_t kept = 0;
    for (std::size_t pos = 0; pos < folder.size(); pos += GbkCharLength(folder, pos)) {
        if (folder[pos] != '\\') kept = pos + GbkCharLength(folder, pos);
    }
    return kept;
}

std::string FolderForCommandLine(const std::string& folder)
{
    const std::size_t kept = LengthWithoutTrailingBackslashes(folder);
    if (kept == folder.size()) return folder;
    std::string trimmed = folder.substr(0, kept);
    // "C:" alone would mean the drive's current folder, not its root.
    if (trimmed.empty() || trimmed.back() == ':') trimmed += "\\.";
    return trimmed;
}

// Index just past the program path at the start of the command line.
std::size_t SkipProgramPath(const std::string& commandLine)
{
    std::size_t pos = SkipBlanks(commandLine, 0);
    if (pos < commandLine.size() && commandLine[pos] == '"') {
        const std::size_t closing = commandLine.find('"', pos + 1);
        return closing == std::string::npos ? commandLine.size() : closing + 1;
    }
    while (pos < commandLine.size() && !IsBlank(commandLine[pos])) ++pos;
    return pos;
}

// Reads one argument at `pos` into `argument`; false for an unterminated
// quote or a quote inside an unquoted argument.
bool ReadArgument(const std::string& commandLine, std::size_t* pos, std::string* argument)
{
    std::size_t at = *pos;
    if (commandLine[at] == '"') {
        const std::size_t closing = commandLine.find('"', at + 1);
        if (closing == std::string::npos) return false;
        *argument = commandLine.substr(at + 1, closing - at - 1);
        *pos = closing + 1;
        return true;
    }
    while (at < commandLine.size() && !IsBlank(commandLine[at])) {
        if (commandLine[at] == '"') return false;
        ++at;
    }
    *argument = commandLine.substr(*pos, at - *pos);
    *pos = at;
    return true;
}

}  // namespace

RunKeyAction DecideRunKey(const std::optional<std::string>& stored, bool wanted,
                          const std::string& command)
{
    if (wanted) return stored == command ? RunKeyAction::Keep : RunKeyAction::Write;
    return stored ? RunKeyAction::Delete : RunKeyAction::Keep;
}

std::string RunCommand(const std::string& exePath, const std::string& settingsFolder)
{
    return "\"" + exePath + "\" \"" + FolderForCommandLine(settingsFolder) + "\"";
}

bool SettingsFolderFromCommandLine(const std::string& commandLine, std::string* folder)
{
    std::size_t pos = SkipBlanks(commandLine, SkipProgramPath(commandLine));
    if (pos == commandLine.size()) return false;
    std::string argument;
    if (!ReadArgument(commandLine, &pos, &argument) || argument.empty()) return false;
    if (SkipBlanks(commandLine, pos) != commandLine.size()) return false;
    if (folder != nullptr) *folder = argument;
    return true;
}
