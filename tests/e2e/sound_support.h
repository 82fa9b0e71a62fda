// Drives the sound settings dialog of a running board: opening it through the
// settings dialog, reading its notices, watching the recorder's boxes, taking
// the capture device away, and finding the board's MCI player windows.
#pragma once
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/settings_support.h"

#include <string>
#include <vector>

namespace sound_e2e {

using settings_e2e::IniEntries;

inline constexpr char kSoundCaption[] = " 声音设置";
inline constexpr char kRecording[] = ".\\text.wav";

// A fresh folder holding a Text.ini with these entries.
std::string FolderWith(const std::string& name, const IniEntries& entries);

// Opens the settings dialog from the menu and the sound dialog from its
// button; nullptr on time-out.
struct OpenedDialogs {
    HWND settings = nullptr;
    HWND sound = nullptr;
};
OpenedDialogs OpenSoundDialog(const Board& board);
HWND ReopenSoundDialog(const Board& board, HWND settings);

// Waits for the program's notice, returns its text and closes it; "" with a
// test failure when none came.
std::string TakeNotice(const Board& board);
// The same for the framework's prompt box.
std::string TakePrompt(const Board& board);

// Waits until the control shows the text; false on time-out.
bool WaitForText(HWND dialog, int id, const std::string& text, DWORD timeoutMs = 5000);
// The texts the control shows, each change once, until it shows `last`.
std::vector<std::string> TextsUntil(HWND dialog, int id, const std::string& last,
                                    DWORD timeoutMs = 8000);
// The items of a combo box in another process.
std::vector<std::string> ComboTexts(HWND comboBox);
// The icon a button shows.
HANDLE ButtonIcon(HWND dialog, int id);

// The system's open-file dialog shown by the board; nullptr on time-out.
HWND WaitForFileChooser(const Board& board);
std::vector<std::string> FileTypesOffered(HWND chooser);
void TypeFileName(HWND chooser, const std::string& path);

// Whether the text is one of the system's MCI error messages.
bool IsMciErrorText(const std::string& text);

// Keeps a file open with no sharing, so nobody else can replace or move it.
class FileLock {
public:
    explicit FileLock(const std::string& path);
    ~FileLock() { Release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    void Release();

private:
    HANDLE m_file;
};

// While it lives, the file or folder is immutable, as `chattr +i` makes it (on a file system
// that allows it): nobody, root included, can change, rename or delete it, nor create anything
// in the folder.
class Immutable {
public:
    explicit Immutable(const std::string& path);
    ~Immutable();
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    // False when it could not be made immutable.
    bool Active() const { return m_active; }

private:
    std::string m_path;
    std::string m_unixPath;
    bool m_active = false;
};

// Whether the bytes are a RIFF/WAVE file that holds sound.
bool IsWaveWithSound(const std::string& bytes);
// A small wave file of real sound, for an earlier recording.
std::string SampleWave();

// While it lives, boards started afterwards find no sound device: the
// session's ALSA configuration (read by every new Wine process) points at a
// card that does not exist. Wine passes its own HOME to every process it
// starts, so the device cannot be taken away per process by environment.
class NoSoundDevices {
public:
    NoSoundDevices();
    ~NoSoundDevices();
    NoSoundDevices(const NoSoundDevices&) = delete;
    NoSoundDevices& operator=(const NoSoundDevices&) = delete;
    // False when not running under Wine's ALSA driver.
    bool Active() const { return m_active; }

private:
    std::string m_path;
    std::string m_saved;
    bool m_active = false;
};

// The MCI player windows among the board's children.
std::vector<HWND> MciWindowsOf(HWND board);
// The file an MCI player window opened, read from the board's process.
std::string MciFileName(const Board& board, HWND player);

}  // namespace sound_e2e
