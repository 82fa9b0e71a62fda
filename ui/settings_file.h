// Text.ini in the working directory, one key at a time, as every reader and
// writer of the program uses it.
#pragma once
#include <string>

#include "core/settings_keys.h"

std::string ReadSetting(SettingKey key);
void WriteSetting(SettingKey key, const std::string& value);
bool SettingsFileExists(const std::string& path);
