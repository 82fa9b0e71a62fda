#include "dialogs/SoundRecorder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/recorder_state.h"

namespace {

// The driver records on a thread of its own. A stop returns once that thread
// has left its loop, but the thread still hands back its buffers and closes
// the wave input for a moment after; a close or save in that moment frees
// what it is using (under Wine: a crash, or a division by zero in the next
// recording). A short pause after the stop lets it finish.
const DWORD kDriverSettleMs = 200;

// Owners of an open device. The close command of the board ends the program
// with exit() while a sound dialog may still be recording; this list lets an
// exit handler close what no destructor will.
std::vector<RecordingDevice*>& OpenDevices()
{
    static std::vector<RecordingDevice*> devices;
    return devices;
}

void CloseDevicesLeftOpen()
{
    while (!OpenDevices().empty()) OpenDevices().back()->Close();
}

void Remember(RecordingDevice* device)
{
    // The list exists before the handler is registered, so it is destroyed
    // only after the handler has run.
    auto& devices = OpenDevices();
    static const bool registered = std::atexit(CloseDevicesLeftOpen) == 0;
    (void)registered;
    devices.push_back(device);
}

void Forget(RecordingDevice* device)
{
    auto& devices = OpenDevices();
    devices.erase(std::remove(devices.begin(), devices.end(), device), devices.end());
}

bool FileExists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

MCIERROR RecordingDevice::Open()
{
    Close();
    MCI_OPEN_PARMSA open{};
    open.lpstrDeviceType = "waveaudio";
    open.lpstrElementName = "";  // a new, unnamed recording
    const MCIERROR error =
        ::mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_WAIT,
                          reinterpret_cast<DWORD_PTR>(&open));
    if (error) return error;
    m_wDeviceID = open.wDeviceID;
    Remember(this);
    return 0;
}

void RecordingDevice::Record()
{
    MCI_RECORD_PARMS record{};
    ::mciSendCommandA(m_wDeviceID, MCI_RECORD, 0, reinterpret_cast<DWORD_PTR>(&record));
    m_bRecording = true;
}

void RecordingDevice::Pause() const { ::mciSendCommandA(m_wDeviceID, MCI_PAUSE, 0, 0); }

void RecordingDevice::Resume()
{
    if (!m_bRecording) {
        Record();
        return;
    }
    ::mciSendCommandA(m_wDeviceID, MCI_RESUME, 0, 0);
}

void RecordingDevice::Stop()
{
    if (!m_bRecording) return;
    ::mciSendCommandA(m_wDeviceID, MCI_STOP, MCI_WAIT, 0);
    ::Sleep(kDriverSettleMs);
    m_bRecording = false;
}

// Stopped first, so the file holds everything up to the press and the driver
// is no longer writing while it is saved.
MCIERROR RecordingDevice::Save(const char* path)
{
    Stop();
    MCI_SAVE_PARMSA save{};
    save.lpfilename = path;
    return ::mciSendCommandA(m_wDeviceID, MCI_SAVE, MCI_SAVE_FILE | MCI_WAIT,
                             reinterpret_cast<DWORD_PTR>(&save));
}

void RecordingDevice::Close()
{
    if (!m_wDeviceID) return;
    Stop();
    ::mciSendCommandA(m_wDeviceID, MCI_CLOSE, MCI_WAIT, 0);
    Forget(this);
    m_wDeviceID = 0;
}

std::string MciErrorText(MCIERROR error)
{
    char text[256] = {};
    ::mciGetErrorStringA(error, text, sizeof text);
    return text;
}

bool RecordingHasSound(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    return WaveHasSound(bytes);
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
