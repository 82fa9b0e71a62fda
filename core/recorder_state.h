#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The voice recorder of the sound dialog without its device: which button
// does what, and what the elapsed box shows. The dialog sends the device
// commands that the returned actions name.

enum class PauseAction { NoRecording, Pause, Resume };
enum class SaveAction { NoRecording, Save };
// How a save ended, as the dialog found text.wav afterwards.
enum class SaveOutcome {
    // Nothing was written: the device refused, or text.wav may not be replaced. The recording
    // stays open for another save.
    NotSaved,
    // The recording ended without becoming text.wav: it held no sound, or what the device wrote
    // was not kept whole.
    Discarded,
    // text.wav holds the new recording.
    Saved,
};

class RecorderState {
public:
    // A start while a recording is open closes that device first, so that no
    // device is left open behind the dialog's back.
    bool MustCloseBeforeStart() const { return m_bRecording; }

    // The start button, after the earlier device (if any) was closed and a
    // new one opened. A start over an open recording counts from 0 again.
    void StartPressed(bool openSucceeded);

    // The pause button; toggles between pause and resume while recording.
    PauseAction PausePressed();

    // The save button; changes nothing until the save has finished.
    SaveAction SavePressed() const;

    // The end of a save, once the teacher has been told: the count runs on
    // behind "保存成功！" and stops only after it. A recording that ended,
    // saved or not, counts from 0 at the next start.
    void SaveFinished(SaveOutcome outcome);

    // The text of the elapsed box for one timer tick: the saved or paused
    // word, else the count, which then moves on.
    std::string ShowElapsed();

    // A new showing of the dialog: only the count starts again.
    void DialogOpened() { m_nSeconds = 0; }

    // The dialog closes: an open recording is closed without saving.
    bool MustCloseOnDialogEnd() const { return m_bRecording; }
    void DialogClosed() { m_bRecording = false; }

    bool Recording() const { return m_bRecording; }
    bool Paused() const { return m_bPaused; }
    bool Saved() const { return m_bSaved; }
    int Seconds() const { return m_nSeconds; }

private:
    bool m_bPaused = false;
    bool m_bSaved = false;
    bool m_bRecording = false;
    int m_nSeconds = 0;
};

// Whether a RIFF/WAVE file holds sound: a "data" chunk with at least one
// byte present in the file. Safe on truncated or foreign input.
bool WaveHasSound(const std::uint8_t* bytes, std::size_t size);
bool WaveHasSound(const std::vector<std::uint8_t>& fileBytes);

// Whether a RIFF/WAVE file holds all it declares: every byte of its RIFF
// chunk and of its "data" chunk. A save cut short (a full disk) is not.
bool WaveIsWhole(const std::uint8_t* bytes, std::size_t size);
bool WaveIsWhole(const std::vector<std::uint8_t>& fileBytes);
