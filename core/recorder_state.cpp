/*
 * Keeps the recorder's flags and second count in step with the buttons, and judges from a wave
 * file's bytes whether it holds sound and is complete. Pause and save presses return an action for
 * the dialog to carry out; the outcome of a start or a save comes back through StartPressed() and
 * SaveFinished(). ShowElapsed() counts its own calls, so they must come once a second. The wave
 * checks share FindDataChunk(), which stays within the given size.
 */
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

void RecorderState::SaveFinished(SaveOutcome outcome)
{
    // The flags and the count stay as they are, so a paused recording is still paused and can be
    // saved again.
    if (outcome == SaveOutcome::NotSaved) return;
    m_nSeconds = 0;
    m_bRecording = false;
    m_bSaved = outcome == SaveOutcome::Saved;
}

std::string RecorderState::ShowElapsed()
{
    // Tested before the pause, because SaveFinished() leaves m_bPaused set when a paused recording
    // is saved. Either word returns before the count moves.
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

// Joins single bytes, so `at` needs no alignment and the host's byte order does not matter.
std::uint32_t ReadLittleEndian32(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

bool IsRiffWave(const std::uint8_t* bytes, std::size_t size)
{
    return bytes != nullptr && size >= kRiffHeaderSize && TagIs(bytes, "RIFF") &&
           TagIs(bytes + 8, "WAVE");
}

struct DataChunk {
    bool found = false;
    std::uint32_t declared = 0;  // the length its header gives
    std::size_t present = 0;     // the bytes after its header that the file has
};

// The first "data" chunk, found by walking the chunks as far as the file goes.
DataChunk FindDataChunk(const std::uint8_t* bytes, std::size_t size)
{
    DataChunk data;
    if (!IsRiffWave(bytes, size)) return data;
    std::size_t pos = kRiffHeaderSize;
    // pos never exceeds size, so the unsigned subtraction cannot wrap: the header check ensures 12
    // bytes, and the test on skip keeps each later pos inside the file.
    while (size - pos >= kChunkHeaderSize) {
        const std::uint32_t declared = ReadLittleEndian32(bytes + pos + 4);
        const std::size_t present = size - pos - kChunkHeaderSize;
        if (TagIs(bytes + pos, "data")) {
            data.found = true;
            data.declared = declared;
            data.present = present;
            return data;
        }
        // Chunks are padded to an even length.
        const std::uint64_t skip = static_cast<std::uint64_t>(declared) + (declared & 1u);
        // The 64-bit sum matters here: a declared 0xFFFFFFFF plus its padding is 0x100000000,
        // where 32 bits would wrap to 0.
        if (skip >= present) return data;
        pos += kChunkHeaderSize + static_cast<std::size_t>(skip);
    }
    return data;
}

}  // namespace

bool WaveHasSound(const std::uint8_t* bytes, std::size_t size)
{
    const DataChunk data = FindDataChunk(bytes, size);
    return data.found && data.declared > 0 && data.present > 0;
}

bool WaveHasSound(const std::vector<std::uint8_t>& fileBytes)
{
    return WaveHasSound(fileBytes.data(), fileBytes.size());
}

bool WaveIsWhole(const std::uint8_t* bytes, std::size_t size)
{
    if (!IsRiffWave(bytes, size)) return false;
    // The RIFF length leaves out its own 8-byte header: a file of 1044 bytes declares 1036. Bytes
    // beyond that end are allowed.
    const std::uint64_t riffEnd =
        static_cast<std::uint64_t>(ReadLittleEndian32(bytes + 4)) + kChunkHeaderSize;
    if (riffEnd > size) return false;
    const DataChunk data = FindDataChunk(bytes, size);
    return data.found && data.declared <= data.present;
}

bool WaveIsWhole(const std::vector<std::uint8_t>& fileBytes)
{
    return WaveIsWhole(fileBytes.data(), fileBytes.size());
}
