#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct BoardSettings;

// Every setting of the board lives in one section of one INI file in the working directory,
// named alone so that every file function finds it there.
inline constexpr const char kSettingsPath[] = "Text.ini";
inline constexpr const char kSettingsSection[] = "屏幕计时器";

// The largest file read as a settings file: far above any real one (26 keys of a line each),
// far below what a 32-bit board can hold in memory. A larger one is not read, nor written over.
inline constexpr size_t kLargestSettingsFile = 16 * 1024 * 1024;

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

// Who changes a key: each dialog writes every key of its own group on every save.
enum class KeyGroup { SettingsDialog, SoundDialog };

// What a save came to: written, or why nothing was. FileUnread: the board could not read the
// file at its start, so its values are not the teacher's. PathTooLong: the file or the exe
// cannot be named whole.
enum class SaveResult { Saved, NotSaved, FileUnread, PathTooLong };

// One table describes every key: its name, its form, its default, the numbers the dialogs
// accept and the field of BoardSettings it fills. Every reader and writer below is a loop over
// it, so a new key is a row of the table and a field of the record.

// The name of a key in the ANSI code page (GBK); a UTF-8 or UTF-16 file holds it converted.
const char* KeyName(SettingKey key);

// The value a new settings file gets for a key; only the year depends on the date.
std::string DefaultValue(SettingKey key, int currentYear);

// Every key with the value a new settings file gets, in table order.
std::vector<std::pair<std::string, std::string>> DefaultSettings(int currentYear);

// A key's value as the file holds it; nothing when the file does not hold the key.
using StoredSetting = std::function<std::optional<std::string>(SettingKey)>;

// Whether the file holds at least one of the keys.
bool HoldsAnySetting(const StoredSetting& stored);

// The whole record as the board uses it. A missing key reads exactly as the same key present
// and blank: text as it stands, a number or flag as atoi reads it (blank is 0), a colour as
// RGB text (blank is black). A file that holds none of the keys (empty, without the
// section, or in a form the board cannot read) reads as a new file would.
BoardSettings ReadBoardSettings(const StoredSetting& stored, int currentYear);

// What the readers have always shown of a value: the profile functions' 1024-byte buffer.
inline constexpr size_t kLongestValue = 1023;

// A key as the file would store the record's field: numbers as "%d", a colour as RGB text.
std::string StoredText(SettingKey key, const BoardSettings& settings);

// Whether the key reads alike in both records.
bool ReadsAlike(SettingKey key, const BoardSettings& a, const BoardSettings& b);

// Every key of `group` with the text a save writes for it, in the order the dialog writes them.
std::vector<std::pair<SettingKey, std::string>> GroupSettings(const BoardSettings& edited,
                                                              KeyGroup group);

// The numbers a dialog accepts for a key; they check what the teacher types, while the board
// reads whatever a file holds. Only the target moment and the play time have one.
struct NumberRange {
    int lowest;
    int highest;
};
NumberRange DialogRange(SettingKey key);

// One line of the table in words, for the teacher: key, form, default, how blank or missing
// reads, what a dialog accepts.
struct KeyDescription {
    std::string name;
    std::string form;
    std::string defaultText;
    std::string blankReads;
    std::string dialogAccepts;
};
std::vector<KeyDescription> DescribeKeys();
