#include "dialogs/RecordingDevice.h"

#include "ui/late_calls.h"

namespace {

// The driver records on a thread of its own. A stop returns once that thread
// has left its loop, but the thread still hands back its buffers and closes
// the wave input for a moment after; a close or save in that moment frees
// what it is using (under Wine: a crash, or a division by zero in the next
// recording). A short pause after the stop lets it finish.
const DWORD kDriverSettleMs = 200;

}  // namespace

MCIERROR RecordingDevice::Open()
{
    Close();
    MCI_OPEN_PARMSA open{};
    open.lpstrDeviceType = "waveaudio";
    open.lpstrElementName = "";  // a new, unnamed recording
    const MCIERROR error =
        late::mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_WAIT,
                              reinterpret_cast<DWORD_PTR>(&open));
    if (error) return error;
    m_wDeviceID = open.wDeviceID;
    return 0;
}

void RecordingDevice::Record()
{
    MCI_RECORD_PARMS record{};
    late::mciSendCommandA(m_wDeviceID, MCI_RECORD, 0, reinterpret_cast<DWORD_PTR>(&record));
    m_bRecording = true;
}

void RecordingDevice::Pause() const { late::mciSendCommandA(m_wDeviceID, MCI_PAUSE, 0, 0); }

void RecordingDevice::Resume()
{
    if (!m_bRecording) {
        Record();
        return;
    }
    late::mciSendCommandA(m_wDeviceID, MCI_RESUME, 0, 0);
}

void RecordingDevice::Stop()
{
    if (!m_bRecording) return;
    late::mciSendCommandA(m_wDeviceID, MCI_STOP, MCI_WAIT, 0);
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
    return late::mciSendCommandA(m_wDeviceID, MCI_SAVE, MCI_SAVE_FILE | MCI_WAIT,
                                 reinterpret_cast<DWORD_PTR>(&save));
}

void RecordingDevice::Close()
{
    if (!m_wDeviceID) return;
    Stop();
    late::mciSendCommandA(m_wDeviceID, MCI_CLOSE, MCI_WAIT, 0);
    m_wDeviceID = 0;
}

std::string MciErrorText(MCIERROR error)
{
    char text[256] = {};
    late::mciGetErrorStringA(error, text, sizeof text);
    return text;
}
