// The recording side of the sound dialog: one MCI "waveaudio" device at a
// time, closed by its owner.
#pragma once
#include <windows.h>
#include <mmsystem.h>

#include <string>

// Owns an open recording device; whatever is still open is closed when the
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
    void Record();
    void Pause() const;
    // Goes on recording; a device a failed save has stopped starts again.
    void Resume();
    // Stops the recording and writes it; 0 or the MCI error. After an error
    // the device is stopped, and Record or Resume goes on with the recording.
    MCIERROR Save(const char* path);
    void Close();

private:
    void Stop();

    MCIDEVICEID m_wDeviceID = 0;
    bool m_bRecording = false;  // the driver's record thread may be running
};

// The system's words for an MCI error.
std::string MciErrorText(MCIERROR error);
