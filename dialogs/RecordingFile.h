// The file a recording is saved as, and the earlier recording kept safe while
// a new one is being saved over it.
#pragma once
#include <string>

// In the working directory beside Text.ini.
inline constexpr char kRecordingPath[] = ".\\text.wav";

// Whether a saved wave file holds any sound.
bool RecordingHasSound(const char* path);

// Moves an earlier recording aside before a save overwrites it, and puts it
// back when the new one is not to be kept. A device's save does not keep its
// target whole when it fails: Wine's deletes text.wav before it moves the new
// recording in, and leaves it half-written when the disk fills.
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
