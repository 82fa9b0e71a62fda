// Text.ini in the working directory: every read of a key and every write of the file.
// The board reads the file itself, whatever its form (GBK, or UTF-8 or UTF-16 with a byte
// order mark), rather than through the system's profile functions, which not every Windows
// reads the same way.
// A write never changes the file in place: the new text goes to a temporary file in the same
// folder, which then replaces Text.ini in one step. A kill or a power cut at any moment
// leaves the old file or the new one, never less, and a write that fails leaves the old file
// as it was and says so.
#pragma once
#include <string>

#include "core/board_settings.h"
#include "core/ini_text.h"
#include "core/settings_keys.h"

// The record as the board uses it, read from the file in one pass: every key the file lacks, or
// holds blank or unreadable, reads as the settings table says.
BoardSettings ReadSettingsFile();

// Writes the keys of `group` that `edited` holds otherwise than the file reads now, in one step.
// Every other byte of the file stays, a long value the readers cut included, and so do its
// form, its line ends and its attributes. A file that has gone is written whole: the defaults
// with the edited values. False when nothing changed: the file is read-only, could not be read,
// or the new one could not be written or put in its place (a read-only folder, a full disk, a
// folder named Text.ini).
bool SaveSettings(const BoardSettings& edited, KeyGroup group);

// Creates the file at `path` holding these keys in order. It never replaces a file, not even
// one that appeared while this one was being written; false when nothing was created.
bool CreateSettingsFile(const std::string& path, const KeyValueList& values);

bool SettingsFileExists(const std::string& path);
