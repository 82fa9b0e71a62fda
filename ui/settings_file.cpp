#include "ui/settings_file.h"

#include <windows.h>

#include <io.h>

std::string ReadSetting(SettingKey key)
{
    char buffer[1024] = {};
    ::GetPrivateProfileStringA(kSettingsSection, KeyName(key), "", buffer, sizeof buffer,
                               kSettingsPath);
    return buffer;
}

void WriteSetting(SettingKey key, const std::string& value)
{
    ::WritePrivateProfileStringA(kSettingsSection, KeyName(key), value.c_str(), kSettingsPath);
}

bool SettingsFileExists(const std::string& path) { return _access(path.c_str(), 0) == 0; }
