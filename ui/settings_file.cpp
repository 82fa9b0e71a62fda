#include "ui/settings_file.h"

#include <windows.h>

#include <io.h>

#include "core/local_time.h"
#include "core/save_temporary.h"
#include "core/text_form.h"
#include "ui/code_page.h"
#include "ui/file_bytes.h"
#include "ui/file_handle.h"

namespace {

// Characters GBK cannot hold read as "?".
std::string AnsiFromUtf8(const std::string& utf8) { return ConvertCodePage(utf8, CP_UTF8, CP_ACP); }
std::string Utf8FromAnsi(const std::string& ansi) { return ConvertCodePage(ansi, CP_ACP, CP_UTF8); }

// The file as the board edits it: GBK as it is, a Unicode file as UTF-8. False when the file
// could not be read, or is UTF-16 that would not come back the same.
bool ReadEditableText(std::string* text, TextForm* form, bool* missing = nullptr)
{
    std::string bytes;
    const FileRead read = ReadWholeFile(kSettingsPath, &bytes);
    if (read == FileRead::Failed) return false;
    if (missing) *missing = read == FileRead::Missing;
    *form = FormOf(bytes);
    if (*form == TextForm::Ansi) {
        *text = bytes;
        return true;
    }
    return UnicodeFileText(bytes, *form, text);
}

// The file's text in the ANSI code page; "" when it cannot be read.
std::string ReadableText()
{
    std::string text;
    TextForm form = TextForm::Ansi;
    if (!ReadEditableText(&text, &form)) return std::string();
    return form == TextForm::Ansi ? text : AnsiFromUtf8(text);
}

bool IsReadOnlyFile(const char* path)
{
    const DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
           !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string FileNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A process that cannot be opened for want of rights still runs.
bool IsProcessRunning(DWORD id)
{
    HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, id);
    if (!process) return ::GetLastError() != ERROR_INVALID_PARAMETER;
    const bool running = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return running;
}

// The temporary files of saves that were killed half-way: only files named as a save names
// them, and only those whose process has ended (or is this one, which saves one at a time), so
// a save under way in another board keeps its file.
void RemoveLeftovers(const std::string& folder, const std::string& fileName)
{
    WIN32_FIND_DATAA found{};
    HANDLE search =
        ::FindFirstFileA((folder + "\\" + SaveTemporaryPattern(fileName)).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    const DWORD self = ::GetCurrentProcessId();
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        const std::optional<uint32_t> owner = SaveTemporaryOwner(fileName, found.cFileName);
        if (!owner || (*owner != self && IsProcessRunning(*owner))) continue;
        ::DeleteFileA((folder + "\\" + found.cFileName).c_str());
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
}

// The attributes the teacher set on the file (hidden, system, archive), which the new file
// takes over; a missing file has none.
DWORD TakenOverAttributes(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    const DWORD takenOver = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & takenOver))
        return FILE_ATTRIBUTE_NORMAL;
    return attributes & takenOver;
}

// The new bytes in a file of their own beside the target, on the disk before they are put in
// place; false, with nothing left behind, when any of it failed.
bool WriteTemporaryFile(const std::string& path, const std::string& bytes, DWORD attributes)
{
    FileHandle file(
        ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, attributes, nullptr));
    if (!file.Valid()) return false;
    const DWORD size = static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    const bool complete = ::WriteFile(file.Get(), bytes.data(), size, &written, nullptr) &&
                          written == size && ::FlushFileBuffers(file.Get());
    if (file.Close() && complete) return true;
    ::DeleteFileA(path.c_str());
    return false;
}

bool WriteInOneStep(const std::string& path, const std::string& bytes, bool replace)
{
    const std::string folder = FolderOf(path);
    const std::string fileName = FileNameOf(path);
    RemoveLeftovers(folder, fileName);
    const std::string temporary =
        folder + "\\" + SaveTemporaryName(fileName, ::GetCurrentProcessId());
    if (!WriteTemporaryFile(temporary, bytes, TakenOverAttributes(path))) return false;
    // Replacing keeps what the file carries beyond its bytes (its permissions, where the system
    // keeps them); a plain move is the way when there is nothing to replace or replacing fails.
    if (replace && ::ReplaceFileA(path.c_str(), temporary.c_str(), nullptr,
                                  REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        return true;
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (::MoveFileExA(temporary.c_str(), path.c_str(), flags)) return true;
    ::DeleteFileA(temporary.c_str());
    return false;
}

KeyValueList InUtf8(const KeyValueList& values)
{
    KeyValueList converted;
    for (const auto& [key, value] : values)
        converted.emplace_back(Utf8FromAnsi(key), Utf8FromAnsi(value));
    return converted;
}

int CurrentYear() { return CTime::GetCurrentTime().GetYear(); }

// The file the board's start writes when there is none.
std::string DefaultFileText()
{
    return IniTextWith("", kSettingsSection, DefaultSettings(CurrentYear()));
}

// The text a save edits: the file as it is, or the whole default file when it has gone, so the
// next start finds every key and not only the saved ones.
bool TextToEdit(std::string* text, TextForm* form, bool* missing)
{
    if (!ReadEditableText(text, form, missing)) return false;
    if (*missing) *text = DefaultFileText();
    return true;
}

}  // namespace

// A file that has gone reads as the one a save would write.
BoardSettings ReadSettingsFile()
{
    const std::string text = SettingsFileExists(kSettingsPath) ? ReadableText() : DefaultFileText();
    return ReadSettingsText(text, CurrentYear());
}

bool SaveSettings(const BoardSettings& edited, KeyGroup group)
{
    // Replacing the file would go through on some systems; a teacher who marks it read-only
    // means "do not change it".
    if (IsReadOnlyFile(kSettingsPath)) return false;
    std::string text;
    TextForm form = TextForm::Ansi;
    bool missing = false;
    if (!TextToEdit(&text, &form, &missing)) return false;
    const bool ansi = form == TextForm::Ansi;
    const BoardSettings current = ReadSettingsText(ansi ? text : AnsiFromUtf8(text), CurrentYear());
    const KeyValueList changed = ChangedSettings(current, edited, group);
    if (changed.empty() && !missing) return true;
    if (ansi)
        return WriteInOneStep(kSettingsPath, IniTextWith(text, kSettingsSection, changed), true);
    const std::string edits = IniTextWith(text, Utf8FromAnsi(kSettingsSection), InUtf8(changed));
    return WriteInOneStep(kSettingsPath, UnicodeFileBytes(edits, form), true);
}

bool CreateSettingsFile(const std::string& path, const KeyValueList& values)
{
    return WriteInOneStep(path, IniTextWith("", kSettingsSection, values), false);
}

bool SettingsFileExists(const std::string& path) { return _access(path.c_str(), 0) == 0; }
