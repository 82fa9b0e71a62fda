#include "core/recorder_state.h"

#include <cstdio>
#include <cstring>

void RecorderState::StartPressed(bool openSucceeded)
{
    m_bSaved = false;
    m_bPaused = false;
    // Over an open recording the earlier device has been closed, and its
    // seconds went with it.
    if (m_bRecording) m_nSeconds = 0;
    m_bRecording = openSucceeded;
}

PauseAction RecorderState::PausePressed()
{
    if (!m_bRecording) return PauseAction::NoRecording;
    m_bPaused = !m_bPaused;
    return m_bPaused ? PauseAction::Pause : PauseAction::Resume;
}

SaveAction RecorderState::SavePressed() const
{
    return m_bRecording ? SaveAction::Save : SaveAction::NoRecording;
}

SaveOutcome RecorderState::SaveFinished(bool deviceSucceeded, bool hasSound)
{
    if (!deviceSucceeded) return SaveOutcome::DeviceFailed;
    m_nSeconds = 0;
    m_bRecording = false;
    if (!hasSound) return SaveOutcome::NoSound;
    m_bSaved = true;
    return SaveOutcome::Saved;
}

std::string RecorderState::ShowElapsed()
{
    if (m_bSaved) return "保存";
    if (m_bPaused) return "暂停";
    char text[32];
    std::snprintf(text, sizeof text, "%3d秒", m_nSeconds);
    ++m_nSeconds;
    return text;
}

namespace {

constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;

bool TagIs(const std::uint8_t* at, const char* tag) { return std::memcmp(at, tag, 4) == 0; }

std::uint32_t ReadLittleEndian32(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

}  // namespace

bool WaveHasSound(const std::uint8_t* bytes, std::size_t size)
{
    if (bytes == nullptr || size < kRiffHeaderSize) return false;
    if (!TagIs(bytes, "RIFF") || !TagIs(bytes + 8, "WAVE")) return false;
    std::size_t pos = kRiffHeaderSize;
    while (size - pos >= kChunkHeaderSize) {
        const std::uint32_t declared = ReadLittleEndian32(bytes + pos + 4);
        const std::size_t present = size - pos - kChunkHeaderSize;
        if (TagIs(bytes + pos, "data")) return declared > 0 && present > 0;
        // Chunks are padded to an even length.
        const std::uint64_t skip = static_cast<std::uint64_t>(declared) + (declared & 1u);
        if (skip >= present) return false;
        pos += kChunkHeaderSize + static_cast<std::size_t>(skip);
    }
    return false;
}

bool WaveHasSound(const std::vector<std::uint8_t>& fileBytes)
{
    return WaveHasSound(fileBytes.data(), fileBytes.size());
}
