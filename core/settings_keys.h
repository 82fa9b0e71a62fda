#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct BoardSettings;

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

// Every key the board knows; a new settings file holds them all.
inline constexpr int kKeyCount = kSoundFile + 1;

// Who changes a key: each save writes only the keys of its own group, so a save from one
// place never undoes what another saved since the board read the file.
enum class KeyGroup { SettingsDialog, SoundDialog };

// One table describes every key: its name, its form, its default, how a missing, blank or
// unreadable value reads and the field of BoardSettings it fills. Every reader and writer below
// is a loop over it, so a new key is a row of the table and a field of the record.

// The name of a key, GBK, as it stands in the file.
const char* KeyName(SettingKey key);

// The value a new settings file gets for a key; only the year depends on the date.
std::string DefaultValue(SettingKey key, int currentYear);

// The 26 keys with the values a new settings file gets, in table order.
std::vector<std::pair<std::string, std::string>> DefaultSettings(int currentYear);

// A key's value as the file holds it; nothing when the file does not hold the key.
using StoredSetting = std::function<std::optional<std::string>(SettingKey)>;

// The whole record as the board uses it. A missing key reads exactly as the same key present
// and blank.
BoardSettings ReadBoardSettings(const StoredSetting& stored, int currentYear);

// What the readers have always shown of a value: the profile functions' 1024-byte buffer.
inline constexpr size_t kLongestValue = 1023;

// The record from the whole text of a settings file (in the ANSI code page), read the way the
// profile functions read it.
BoardSettings ReadSettingsText(const std::string& text, int currentYear);

// A key as the file would store the record's field.
std::string StoredText(SettingKey key, const BoardSettings& settings);

// Whether the key reads alike in both records.
bool ReadsAlike(SettingKey key, const BoardSettings& a, const BoardSettings& b);

// The keys of `group` that `edited` holds otherwise than `current` (the file as read now),
// as "name=value" pairs to write. A value the file holds in another spelling of the same
// reading (声时=06 for 6, 显示牌=紫色 for green) is left as it stands.
std::vector<std::pair<std::string, std::string>> ChangedSettings(const BoardSettings& current,
                                                                 const BoardSettings& edited,
                                                                 KeyGroup group);

// One line of the table in words, for the teacher: key, form, default, how blank or missing
// reads.
struct KeyDescription {
    std::string name;
    std::string form;
    std::string defaultText;
    std::string blankReads;
};
std::vector<KeyDescription> DescribeKeys();
