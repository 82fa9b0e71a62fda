// Text.ini in the working directory: every read of a key and every write of the file.
// The board reads the file itself, whatever its form (GBK, or UTF-8 or UTF-16 with a byte
// order mark), rather than through the system's profile functions, which not every Windows
// reads the same way.
// A write never changes the file in place: the new text goes to a temporary file in the same
// folder, which then replaces Text.ini in one step. A kill or a power cut at any moment
// leaves the old file or the new one, never less, and a write that fails leaves the old file
// as it was and says so.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/board_settings.h"
#include "core/ini_text.h"
#include "core/settings_keys.h"

// Every key as the file holds it, read in one pass; nothing when the key or the file is
// missing. A value is cut, at a whole character, to what the readers have always shown.
StoredSetting ReadStoredSettings();

// What a dialog reads when it opens, read in one pass.
class SavedSettings {
public:
    SavedSettings();
    // A key's value; "" when the key or the file is missing, the default for a number key
    // whose value holds no number.
    std::string Value(SettingKey key) const;

private:
    StoredSetting m_stored;
    int m_currentYear;
};

using SettingValues = std::vector<std::pair<SettingKey, std::string>>;

// What a dialog tells the user when SaveSettings has failed.
inline constexpr char kSettingsNotSavedNotice[] = "设置未能保存，\r\n请检查Text.ini。";

// Sets these keys in Text.ini in one step. Only a value that differs from what the file holds
// is written; every other byte of the file, a long value the readers cut included, stays, and
// so does the file's form. False when nothing changed: the file is read-only, could not be
// read, or the new one could not be written or put in its place (a read-only folder, a full
// disk, a folder named Text.ini).
bool SaveSettings(const SettingValues& values);

// Creates the file at `path` holding these keys in order. It never replaces a file, not even
// one that appeared while this one was being written; false when nothing was created.
bool CreateSettingsFile(const std::string& path, const KeyValueList& values);

bool SettingsFileExists(const std::string& path);
