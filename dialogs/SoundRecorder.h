// The recording side of the sound dialog: one MCI "waveaudio" device at a
// time, closed by its owner, and the earlier recording file kept safe while a
// new one is being saved over it.
#pragma once
#include <windows.h>
#include <mmsystem.h>

#include <string>

// The file a recording is saved as, in the working directory beside Text.ini.
inline constexpr char kRecordingPath[] = ".\\text.wav";

// Owns an open recording device. Whatever is still open is closed when the
// owner goes, and, should the program exit from deep inside a dialog, at exit.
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

// Whether a saved wave file holds any sound.
bool RecordingHasSound(const char* path);

// Moves an earlier recording aside before a save overwrites it, and puts it
// back when the new one is not to be kept.
class EarlierRecording {
public:
    explicit EarlierRecording(const char* path);
    // The new file was no good: it goes, and the earlier one (if any) returns.
    void PutBack();
    // The new file stays; the earlier one is dropped.
    void Forget();

private:
    enum class Before { NoFile, SetAside, CouldNotMove };

    std::string m_path;
    std::string m_asidePath;
    Before m_before;
};
