#include "ui/settings_file.h"

#include <windows.h>

#include <io.h>

#include <algorithm>
#include <cstdint>

#include "core/local_time.h"
#include "core/save_temporary.h"
#include "core/schedule.h"
#include "core/settings_document.h"
#include "ui/code_page.h"
#include "ui/file_bytes.h"
#include "ui/file_handle.h"
#include "ui/program_paths.h"
#include "ui/save_leftovers.h"

namespace {

// A scanner or a sync tool holds a file for a moment; a few seconds cover that.
const unsigned kReadPatienceMs = 3000;
// The board's tick waits meanwhile: with as long again to spare for a busy PC, it still counts
// as a late tick when it comes.
static_assert(2 * kReadPatienceMs <= kLateTickSeconds * 1000);

CodePages SystemCodePages()
{
    return {[](const std::string& utf8) { return ConvertCodePage(utf8, CP_UTF8, CP_ACP); },
            [](const std::string& ansi) { return ConvertCodePage(ansi, CP_ACP, CP_UTF8); }};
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
    RemoveSaveLeftovers(folder, fileName);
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

int CurrentYear() { return CTime::GetCurrentTime().GetYear(); }

// A file that holds none of the keys (or has gone) gets every default, so the next start finds
// the board a save showed and not only the saved keys.
void FillDefaults(SettingsDocument* document)
{
    if (HoldsAnySetting(document->Reader())) return;
    const int year = CurrentYear();
    for (int i = 0; i < kKeyCount; ++i) {
        const SettingKey key = static_cast<SettingKey>(i);
        document->Set(key, DefaultValue(key, year));
    }
}

bool IsFolder(const char* path)
{
    const DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Another program may hold the file for a moment (a scanner, a sync tool); a folder of that
// name stays one, and a file too large stays so.
FileRead ReadPatiently(std::string* bytes)
{
    const DWORD start = ::GetTickCount();
    for (;;) {
        bytes->clear();
        const FileRead read = ReadWholeFile(kSettingsPath, bytes, kLargestSettingsFile);
        if (read != FileRead::Failed || IsFolder(kSettingsPath) ||
            ::GetTickCount() - start >= kReadPatienceMs)
            return read;
        ::Sleep(50);
    }
}

bool IsUsableRead(FileRead read) { return read == FileRead::Read || read == FileRead::Missing; }

// Room for the longest name the board gives a file in its folder, the save's temporary one,
// and the terminating null.
bool FitsWithLongestName(size_t folderLength)
{
    const size_t longestName = SaveTemporaryName(kSettingsPath, UINT32_MAX).size();
    return folderLength + 1 + longestName < MAX_PATH;
}

}  // namespace

std::string PathTooLongForAnsi()
{
    const std::wstring folder = CurrentFolderWide();
    const std::string folderAnsi = FromWide(folder, CP_ACP);
    if (folder.empty() || !FitsWithLongestName(std::max(folder.size(), folderAnsi.size())))
        return folderAnsi + "\\" + kSettingsPath;
    const std::wstring exe = ExecutablePathWide();
    const std::string exeAnsi = FromWide(exe, CP_ACP);
    if (exe.empty() || std::max(exe.size(), exeAnsi.size()) >= MAX_PATH) return exeAnsi;
    return std::string();
}

LoadedSettings ReadSettingsFile()
{
    const int year = CurrentYear();
    const auto newFile = [year] {
        return ReadBoardSettings([](SettingKey) { return std::nullopt; }, year);
    };
    const std::string longPath = PathTooLongForAnsi();
    if (!longPath.empty()) return {newFile(), SettingsAccess::PathTooLong, longPath};
    std::string bytes;
    const FileRead read = ReadPatiently(&bytes);
    if (!IsUsableRead(read)) return {newFile(), SettingsAccess::Unreadable, std::string()};
    const SettingsDocument document(bytes, SystemCodePages());
    return {ReadBoardSettings(document.Reader(), year), SettingsAccess::Usable, std::string()};
}

SaveResult SaveSettings(const BoardSettings& edited, KeyGroup group, SettingsAccess access)
{
    if (access == SettingsAccess::Unreadable) return SaveResult::FileUnread;
    if (access == SettingsAccess::PathTooLong || !PathTooLongForAnsi().empty())
        return SaveResult::PathTooLong;
    // Replacing the file would go through on some systems; a teacher who marks it read-only
    // means "do not change it".
    if (IsReadOnlyFile(kSettingsPath)) return SaveResult::NotSaved;
    std::string bytes;
    const FileRead read = ReadPatiently(&bytes);
    if (!IsUsableRead(read)) return SaveResult::NotSaved;
    SettingsDocument document(bytes, SystemCodePages());
    if (!document.Writable()) return SaveResult::NotSaved;
    FillDefaults(&document);
    for (const auto& [key, value] : GroupSettings(edited, group)) document.Set(key, value);
    const std::string saved = document.Bytes();
    if (read == FileRead::Read && saved == bytes) return SaveResult::Saved;
    return WriteInOneStep(kSettingsPath, saved, true) ? SaveResult::Saved : SaveResult::NotSaved;
}

SettingsSaver SaverFor(SettingsAccess boardAccess)
{
    return [boardAccess](const BoardSettings& edited, KeyGroup group, SettingsAccess dialogAccess) {
        const bool boardUsable = boardAccess == SettingsAccess::Usable;
        return SaveSettings(edited, group, boardUsable ? dialogAccess : boardAccess);
    };
}

bool CreateSettingsFile(const std::string& path, const KeyValueList& values)
{
    return WriteInOneStep(path, IniTextWith("", kSettingsSection, values), false);
}

bool SettingsFileExists(const std::string& path) { return _access(path.c_str(), 0) == 0; }
