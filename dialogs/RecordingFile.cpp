#include "dialogs/RecordingFile.h"

#include <windows.h>

#include <cstdint>

#include "core/recorder_state.h"
#include "core/save_temporary.h"
#include "ui/file_bytes.h"
#include "ui/file_handle.h"
#include "ui/save_leftovers.h"

namespace {

const char kRecordingFolder[] = ".";
const char kRecordingName[] = "text.wav";

bool FileExists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// No file is replaceable; so is a file that is not read-only and that nobody holds without
// sharing its deletion (another program, or this one's bell playing it).
bool IsReplaceable(const char* path)
{
    const DWORD attributes = ::GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return ::GetLastError() == ERROR_FILE_NOT_FOUND;
    if (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) return false;
    const FileHandle probe(::CreateFileA(path, DELETE,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                         nullptr, OPEN_EXISTING, 0, nullptr));
    return probe.Valid();
}

const std::uint8_t* BytesOf(const std::string& bytes)
{
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

}  // namespace

RecordingSave::RecordingSave()
    : m_devicePath(std::string(kRecordingFolder) + "\\" +
                   SaveTemporaryName(kRecordingName, ::GetCurrentProcessId()))
{
}

bool RecordingSave::Prepare() const
{
    RemoveSaveLeftovers(kRecordingFolder, kRecordingName);
    // One that stayed would pass for what the device writes.
    if (FileExists(m_devicePath)) return false;
    return IsReplaceable(kRecordingPath);
}

RecordingSave::Kept RecordingSave::Keep() const
{
    std::string recorded;
    // A device may report a save that wrote nothing (Wine's, in a folder it cannot write).
    if (ReadWholeFile(m_devicePath, &recorded) != FileRead::Read ||
        !WaveIsWhole(BytesOf(recorded), recorded.size())) {
        Discard();
        return Kept::No;
    }
    if (!WaveHasSound(BytesOf(recorded), recorded.size())) {
        Discard();
        return Kept::NoSound;
    }
    if (!::MoveFileExA(m_devicePath.c_str(), kRecordingPath,
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        Discard();
        return Kept::No;
    }
    std::string kept;
    const bool isNew = ReadWholeFile(kRecordingPath, &kept) == FileRead::Read && kept == recorded;
    return isNew ? Kept::Yes : Kept::No;
}

bool RecordingSave::Discard() const
{
    ::DeleteFileA(m_devicePath.c_str());
    return !FileExists(m_devicePath);
}
