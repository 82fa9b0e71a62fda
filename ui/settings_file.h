// Text.ini in the working directory: every read of a key and every write of the file.
// The board reads the file itself, in the form it was saved in (GBK, UTF-8 with or without a
// byte order mark, UTF-16 with one), rather than through the system's profile functions,
// which read only GBK.
// A write never changes the file in place: the new text goes to a temporary file in the same
// folder, which then replaces Text.ini in one step. A kill or a power cut at any moment
// leaves the old file or the new one, never less, and a write that fails leaves the old file
// as it was and says so.
#pragma once
#include <functional>
#include <string>

#include "core/board_settings.h"
#include "core/ini_text.h"
#include "core/settings_keys.h"

// Whether the board may write the file it has read.
enum class SettingsAccess {
    Usable,
    // It exists but could not be read (another program held it longer than a reading waits, or
    // it is far too large to be a settings file): writing would put defaults over the teacher's
    // settings.
    Unreadable,
    // The working folder or the exe has a path the ANSI file functions cannot name whole.
    PathTooLong,
};

struct LoadedSettings {
    BoardSettings settings;
    SettingsAccess access = SettingsAccess::Usable;
    std::string longPath;  // with PathTooLong: the path that cannot be named whole
};

// The record as the board uses it, read from the file in one pass: the board's start and each
// opening of a dialog read it alike. A file that another program holds is tried again for a few
// seconds; if it still cannot be read, is far too large (over kLargestSettingsFile), or cannot
// be named, the record is that of a new file.
LoadedSettings ReadSettingsFile();

// Writes every key of `group` as `edited` holds it, in one step; a key whose value already
// reads so keeps its bytes. Every other byte of the file stays, a long value the readers cut
// included, and so do its form, its line ends and its attributes. A file that has gone, or
// holds none of the keys, gets the defaults besides. A reading that found the file
// `Unreadable` writes nothing; NotSaved when nothing changed: the file is read-only, could not
// be read (held, as a reading waits for it, or too large), or the new one could not be written
// or put in its place (a read-only folder, a full disk, a folder named Text.ini).
SaveResult SaveSettings(const BoardSettings& edited, KeyGroup group,
                        SettingsAccess access = SettingsAccess::Usable);

// How the settings and sound dialogs hand their edited record on: stores the keys of the group
// as the record holds them, and says why when nothing was stored. Each dialog passes the
// access its own reading found, so a save never rests on another dialog's reading. The caller
// says where it goes, so no dialog knows the settings file.
using SettingsSaver = std::function<SaveResult(const BoardSettings&, KeyGroup, SettingsAccess)>;
// Reads the record as the file holds it now, the way the board reads it at its start.
using SettingsSource = std::function<LoadedSettings()>;

// A save for the dialogs of a board with that access: a file the board could not use at its
// start is not written either, whatever a dialog's reading found.
SettingsSaver SaverFor(SettingsAccess boardAccess);

// Creates the file at `path` holding these keys in order. It never replaces a file, not even
// one that appeared while this one was being written; false when nothing was created.
bool CreateSettingsFile(const std::string& path, const KeyValueList& values);

bool SettingsFileExists(const std::string& path);

// The path of the settings file or of the exe when one is too long for the ANSI file
// functions (so reading, saving, the logon start and a restart would name a cut path);
// "" when both fit.
std::string PathTooLongForAnsi();
