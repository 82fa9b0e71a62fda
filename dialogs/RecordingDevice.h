// The recording side of the sound dialog: one MCI "waveaudio" device at a
// time, closed by its owner.
#pragma once
#include <windows.h>
#include <mmsystem.h>

#include <string>

// Owns an open recording device; whatever is still open is dropped when the
// owner goes.
class RecordingDevice {
public:
    RecordingDevice() = default;
    ~RecordingDevice() { Close(); }
    RecordingDevice(const RecordingDevice&) = delete;
    RecordingDevice& operator=(const RecordingDevice&) = delete;

    // A new, unnamed recording; 0 or the MCI error. An open device is closed
    // first.
    MCIERROR Open();
    // These return at once; the device records until told otherwise.
    void Record() const;
    void Pause() const;
    void Resume() const;
    // Writes the recording, recording or paused as it is; 0 or the MCI error.
    MCIERROR Save(const char* path) const;
    // Stops the device, then closes it: after a save (which has let go of
    // the recording), or to end a recording nobody saved.
    void Close();

private:
    MCIDEVICEID m_wDeviceID = 0;
};

// The system's words for an MCI error.
std::string MciErrorText(MCIERROR error);
