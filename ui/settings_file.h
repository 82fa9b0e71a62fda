// Text.ini in the working directory: every read of a key and every write of the file.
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

// A key's value; "" when the key or the file is missing.
std::string ReadSetting(SettingKey key);
// Every key as the file holds it, read in one pass: the board reads all its keys at start,
// and each single-key read opens the file again. A key reads as ReadSetting would read it;
// nothing when the key or the file is missing.
StoredSetting ReadStoredSettings();

using SettingValues = std::vector<std::pair<SettingKey, std::string>>;

// What a dialog tells the user when SaveSettings has failed.
inline constexpr char kSettingsNotSavedNotice[] = "设置未能保存，\r\n请检查Text.ini。";

// Sets these keys in Text.ini in one step, keeping every other byte of the file. False when
// nothing changed: the file could not be read, or the new one could not be written or put in
// its place (a read-only file or folder, a full disk, a folder named Text.ini).
bool SaveSettings(const SettingValues& values);

// Creates the file at `path` holding these keys in order. It never replaces a file, not even
// one that appeared while this one was being written; false when nothing was created.
bool CreateSettingsFile(const std::string& path, const KeyValueList& values);

bool SettingsFileExists(const std::string& path);
