#include "dialogs/RecordingFile.h"

#include <windows.h>

#include <cstdint>
#include <string>

#include "core/recorder_state.h"
#include "ui/file_bytes.h"

namespace {

bool FileExists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

bool RecordingHasSound(const char* path)
{
    std::string bytes;
    if (ReadWholeFile(path, &bytes) != FileRead::Read) return false;
    return WaveHasSound(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

EarlierRecording::EarlierRecording(const char* path)
    : m_path(path), m_asidePath(m_path + ".previous"), m_before(Before::NoFile)
{
    if (!FileExists(m_path)) return;
    const BOOL moved =
        ::MoveFileExA(m_path.c_str(), m_asidePath.c_str(), MOVEFILE_REPLACE_EXISTING);
    m_before = moved ? Before::SetAside : Before::CouldNotMove;
}

void EarlierRecording::PutBack()
{
    // A file that could not be moved aside may still be the earlier one.
    if (m_before == Before::CouldNotMove) return;
    ::DeleteFileA(m_path.c_str());
    if (m_before == Before::SetAside) ::MoveFileA(m_asidePath.c_str(), m_path.c_str());
}

void EarlierRecording::Forget()
{
    if (m_before == Before::SetAside) ::DeleteFileA(m_asidePath.c_str());
}
