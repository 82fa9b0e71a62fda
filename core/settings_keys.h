#pragma once

#include <string>
#include <utility>
#include <vector>

// Every setting of the board lives in one section of one INI file in the working directory.
inline constexpr const char kSettingsPath[] = "./Text.ini";
inline constexpr const char kSettingsSection[] = "屏幕计时器";

// The keys in the order the defaults writer writes them.
enum SettingKey {
    kTitle,
    kTitleFont,
    kTitleColour,
    kYear,
    kMonth,
    kDay,
    kHour,
    kMinute,
    kSecond,
    kDisplayFont,
    kDisplayColour,
    kBoardColour,
    kAutoMotto,
    kRunAtStartup,
    kOwnMotto,
    kMottoHeading,
    kMottoFont,
    kMottoColour,
    kSignature,
    kMode,
    kPlaySound,
    kSchedule,
    kSoundHour,
    kSoundMinute,
    kSoundSecond,
    kSoundFile
};

inline constexpr int kSettingCount = kSoundFile + 1;

// The table of keys holds what every reader and writer needs: a key's name in the file and its
// default, which the defaults writer writes. Each reader still reads its keys one by one, because
// each turns them into values of its own (the title followed by "Taviro", a colour word into a
// strip, the typed motto only while the web one is off, raw text into a dialog's boxes).

// The name of a key, GBK, as it stands in the file.
const char* KeyName(SettingKey key);

// The value a new settings file gets for a key; only the year depends on the date.
std::string DefaultValue(SettingKey key, int currentYear);

// The 26 keys with the values a new settings file gets, in table order.
std::vector<std::pair<std::string, std::string>> DefaultSettings(int currentYear);
