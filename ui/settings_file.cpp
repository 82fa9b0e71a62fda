#include "ui/settings_file.h"

#include <windows.h>

#include <io.h>

#include <cstring>

#include "ui/file_bytes.h"
#include "ui/file_handle.h"

namespace {

// A Text.ini saved as Unicode carries this mark; the profile functions read such a file too,
// so a save keeps it in that form.
const char kUtf16Mark[] = "\xFF\xFE";
const char kUtf16BigEndianMark[] = "\xFE\xFF";

const DWORD kValueBufferBytes = 1024;
const size_t kLargestSection = 64 * 1024 * 1024;

// The section reader gives size - 2 when its buffer was too small; a hand-made file may hold
// any number of lines, so the buffer grows until the whole section fits.
SectionEntries ReadSectionEntries()
{
    std::vector<char> buffer(16 * 1024);
    DWORD length = 0;
    for (;;) {
        length = ::GetPrivateProfileSectionA(kSettingsSection, buffer.data(),
                                             static_cast<DWORD>(buffer.size()), kSettingsPath);
        if (length + 2 < buffer.size() || buffer.size() >= kLargestSection) break;
        buffer.resize(buffer.size() * 2);
    }
    SectionEntries entries;
    for (const char* entry = buffer.data(); entry < buffer.data() + length && *entry;
         entry += std::strlen(entry) + 1)
        entries.emplace_back(entry);
    return entries;
}

bool StartsWith(const std::string& bytes, const char* mark)
{
    return bytes.compare(0, std::strlen(mark), mark) == 0;
}

// The file's text in the ANSI code page. False for a text that would not come back the same.
bool ToAnsiText(const std::string& bytes, bool* unicode, std::string* text)
{
    *unicode = StartsWith(bytes, kUtf16Mark);
    if (StartsWith(bytes, kUtf16BigEndianMark)) return false;
    if (!*unicode) {
        *text = bytes;
        return true;
    }
    const int units = static_cast<int>((bytes.size() - 2) / 2);
    if (units == 0) return true;
    std::wstring wide(units, L'\0');
    std::memcpy(&wide[0], bytes.data() + 2, units * sizeof(wchar_t));
    BOOL lossy = FALSE;
    const int length = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), units,
                                             nullptr, 0, nullptr, &lossy);
    if (length <= 0 || lossy) return false;
    text->assign(length, '\0');
    ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), units, &(*text)[0], length,
                          nullptr, nullptr);
    return true;
}

std::string FromAnsiText(const std::string& text, bool unicode)
{
    if (!unicode) return text;
    const int length = static_cast<int>(text.size());
    const int units = ::MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    std::wstring wide(units, L'\0');
    if (units > 0) ::MultiByteToWideChar(CP_ACP, 0, text.data(), length, &wide[0], units);
    return kUtf16Mark +
           std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The new bytes in a file of their own in the target's folder, on the disk before they are
// put in place; false, with nothing left behind, when any of it failed.
bool WriteTemporaryFile(const std::string& folder, const std::string& bytes, std::string* path)
{
    char name[MAX_PATH] = {};
    if (!::GetTempFileNameA(folder.c_str(), "Tav", 0, name)) return false;
    *path = name;
    FileHandle file(::CreateFileA(name, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    const DWORD size = static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    const bool complete = file.Valid() &&
                          ::WriteFile(file.Get(), bytes.data(), size, &written, nullptr) &&
                          written == size && ::FlushFileBuffers(file.Get());
    if (file.Close() && complete) return true;
    ::DeleteFileA(name);
    return false;
}

bool WriteInOneStep(const std::string& path, const std::string& bytes, bool replace)
{
    std::string temporary;
    if (!WriteTemporaryFile(FolderOf(path), bytes, &temporary)) return false;
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (::MoveFileExA(temporary.c_str(), path.c_str(), flags)) return true;
    ::DeleteFileA(temporary.c_str());
    return false;
}

}  // namespace

std::string ReadSetting(SettingKey key)
{
    char buffer[kValueBufferBytes] = {};
    ::GetPrivateProfileStringA(kSettingsSection, KeyName(key), "", buffer, sizeof buffer,
                               kSettingsPath);
    return buffer;
}

StoredSetting ReadStoredSettings()
{
    SectionEntries entries = ReadSectionEntries();
    return [entries = std::move(entries)](SettingKey key) {
        return SectionValue(entries, KeyName(key), kValueBufferBytes - 1);
    };
}

bool SaveSettings(const SettingValues& values)
{
    std::string bytes;
    if (ReadWholeFile(kSettingsPath, &bytes) == FileRead::Failed) return false;
    bool unicode = false;
    std::string text;
    if (!ToAnsiText(bytes, &unicode, &text)) return false;
    KeyValueList named;
    for (const auto& [key, value] : values) named.emplace_back(KeyName(key), value);
    const std::string saved = IniTextWith(text, kSettingsSection, named);
    return WriteInOneStep(kSettingsPath, FromAnsiText(saved, unicode), true);
}

bool CreateSettingsFile(const std::string& path, const KeyValueList& values)
{
    return WriteInOneStep(path, IniTextWith("", kSettingsSection, values), false);
}

bool SettingsFileExists(const std::string& path) { return _access(path.c_str(), 0) == 0; }
