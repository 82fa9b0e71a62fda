#include "dialogs/RecordingDevice.h"

#include "ui/late_calls.h"

namespace {

// Wine's wave driver answers a stop once its recording thread has left its
// loop, but the thread still hands back its buffers and closes the wave input
// for a moment after; a close in that moment frees what the thread is using,
// and the board dies. A save stops Wine's recording the same way. Every close
// gets that moment.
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

void RecordingDevice::Record() const
{
    MCI_RECORD_PARMS record{};
    late::mciSendCommandA(m_wDeviceID, MCI_RECORD, 0, reinterpret_cast<DWORD_PTR>(&record));
}

void RecordingDevice::Pause() const { late::mciSendCommandA(m_wDeviceID, MCI_PAUSE, 0, 0); }

void RecordingDevice::Resume() const { late::mciSendCommandA(m_wDeviceID, MCI_RESUME, 0, 0); }

MCIERROR RecordingDevice::Save(const char* path) const
{
    MCI_SAVE_PARMSA save{};
    save.lpfilename = path;
    return late::mciSendCommandA(m_wDeviceID, MCI_SAVE, MCI_SAVE_FILE | MCI_WAIT,
                                 reinterpret_cast<DWORD_PTR>(&save));
}

void RecordingDevice::Close()
{
    if (!m_wDeviceID) return;
    late::mciSendCommandA(m_wDeviceID, MCI_STOP, MCI_WAIT, 0);
    ::Sleep(kDriverSettleMs);
    late::mciSendCommandA(m_wDeviceID, MCI_CLOSE, 0, 0);
    m_wDeviceID = 0;
}

std::string MciErrorText(MCIERROR error)
{
    char text[256] = {};
    late::mciGetErrorStringA(error, text, sizeof text);
    return text;
}
