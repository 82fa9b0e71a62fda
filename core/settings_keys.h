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
    kSoundFile,
    // Where the teacher last dropped the board: its top-left corner in screen pixels. A new
    // file does not hold them; they appear with the first drag.
    kBoardLeft,
    kBoardTop
};

// The keys a new settings file holds, and every key the board knows.
inline constexpr int kSettingCount = kSoundFile + 1;
inline constexpr int kKeyCount = kBoardTop + 1;

// The table of keys holds what every reader and writer needs: a key's name in the file and its
// default, which the defaults writer writes. Each reader still reads its keys one by one, because
// each turns them into values of its own (the title followed by "Taviro", a colour word into a
// strip, the typed motto only while the web one is off, raw text into a dialog's boxes).

// The name of a key, GBK, as it stands in the file.
const char* KeyName(SettingKey key);

// The value a new settings file gets for a key; only the year depends on the date. The board's
// place has none: "" stands for "top right".
std::string DefaultValue(SettingKey key, int currentYear);

// Whether the key holds a number (an integer or a flag) rather than text.
bool IsNumberKey(SettingKey key);

// A stored value as the readers take it: a number key whose value holds no number (blank,
// spaces, letters) reads as its default, as if the key were missing; everything else as stored,
// 0 included.
std::string ValueOrDefault(SettingKey key, const std::string& stored, int currentYear);

// The 26 keys with the values a new settings file gets, in table order (no place).
std::vector<std::pair<std::string, std::string>> DefaultSettings(int currentYear);
