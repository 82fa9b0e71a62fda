// The file a recording is saved as, and the way a save puts a new recording there.
#pragma once
#include <string>

// In the working directory beside Text.ini.
inline constexpr char kRecordingPath[] = ".\\text.wav";

// One save of a recording as text.wav. The device writes a file of its own beside text.wav;
// only a whole wave with sound in it then takes text.wav's place, in one step, and the save
// counts only when text.wav then holds exactly those bytes. Until then the earlier clip stays
// as it was, and what the device wrote goes again when it is not kept: no save leaves a second
// file. A device's save straight onto text.wav keeps nothing safe: Wine's deletes text.wav
// first, leaves it half-written when the disk fills, makes a read-only one writable, and in a
// folder it cannot write reports success with the old clip still in place.
class RecordingSave {
public:
    enum class Kept { Yes, NoSound, No };

    RecordingSave();
    ~RecordingSave() { Discard(); }
    RecordingSave(const RecordingSave&) = delete;
    RecordingSave& operator=(const RecordingSave&) = delete;

    // Whether text.wav may be replaced: not when it is read-only (the teacher's way of saying
    // "keep this one", as for Text.ini), a folder, or held by another program, nor when a file
    // of an earlier save that cannot go is in the device's way. Nothing is written then.
    bool Prepare() const;
    // Where the device writes.
    const char* DevicePath() const { return m_devicePath.c_str(); }
    // Once the device has written and let go of its file: whether it is now text.wav.
    Kept Keep() const;
    // Removes what the device wrote; false when it is still there (the device holds it).
    bool Discard() const;

private:
    std::string m_devicePath;
};
