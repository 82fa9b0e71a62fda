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

enum class ValueForm { kInteger, kFlag, kRgbText, kFaceName, kWord, kFreeText };

// Where a key's default comes from: most are fixed texts, the year and the faces are not.
enum class DefaultSource { kFixedText, kNextYear, kTitleFace, kDisplayFace, kMottoFace };

struct SettingSpec {
    SettingKey key;
    const char* name;  // GBK, as it stands in the file
    ValueForm form;
    DefaultSource source;
    const char* defaultText;  // only for kFixedText
};

// The board's face names before it has read the file; they are also the defaults of a new file.
struct FaceNames {
    std::string title = "黑体";
    std::string display = "黑体";
    std::string motto = "宋体";
};

const SettingSpec& SettingAt(SettingKey key);
const char* KeyName(SettingKey key);

// The value a new settings file gets for one key.
std::string DefaultValue(SettingKey key, int currentYear, const FaceNames& faces);

// The 26 keys with the values a new settings file gets, in table order.
std::vector<std::pair<std::string, std::string>> DefaultSettings(int currentYear,
                                                                 const FaceNames& faces);
