#include "core/settings_keys.h"

#include <array>

#include "core/text_int.h"

namespace {

// Where a key's default comes from: a fixed text, or the year after the current one.
enum class DefaultSource { kFixedText, kNextYear };

// What a key holds: free text (names, colours, words) or a number (integers and flags).
enum class ValueForm { kText, kNumber };

// One row of the settings table: a key, its name in the file, its form and its default.
struct KeyDefinition {
    SettingKey key;
    const char* name;  // GBK, as it stands in the file
    ValueForm form;
    DefaultSource source;
    const char* defaultText;  // only for kFixedText
};

using D = DefaultSource;
constexpr ValueForm T = ValueForm::kText;
constexpr ValueForm N = ValueForm::kNumber;

// The faces are the board's own before it has read a file.
constexpr std::array<KeyDefinition, kKeyCount> kTable = {{
    {kTitle, "标题", T, D::kFixedText, "中考"},
    {kTitleFont, "标题字体", T, D::kFixedText, "黑体"},
    {kTitleColour, "主标题色", T, D::kFixedText, "255,255,255"},
    {kYear, "年", N, D::kNextYear, nullptr},
    {kMonth, "月", N, D::kFixedText, "6"},
    {kDay, "日", N, D::kFixedText, "21"},
    {kHour, "时", N, D::kFixedText, "9"},
    {kMinute, "分", N, D::kFixedText, "0"},
    {kSecond, "秒", N, D::kFixedText, "0"},
    {kDisplayFont, "显示区字体", T, D::kFixedText, "黑体"},
    {kDisplayColour, "显示区色", T, D::kFixedText, "255,0,0"},
    {kBoardColour, "显示牌", T, D::kFixedText, "黄色"},
    {kAutoMotto, "自动", N, D::kFixedText, "1"},
    {kRunAtStartup, "启动", N, D::kFixedText, "0"},
    {kOwnMotto, "撰写", T, D::kFixedText, ""},
    {kMottoHeading, "勉励字头", T, D::kFixedText, "勉我自强"},
    {kMottoFont, "勉励字体", T, D::kFixedText, "宋体"},
    {kMottoColour, "勉励色", T, D::kFixedText, "0,255,255"},
    {kSignature, "签名", T, D::kFixedText, ""},
    {kMode, "模式", N, D::kFixedText, "1"},
    {kPlaySound, "播放", N, D::kFixedText, "0"},
    {kSchedule, "定时", T, D::kFixedText, "每天"},
    // The play time defaults are written with leading zeros, unlike every other integer.
    {kSoundHour, "声时", N, D::kFixedText, "06"},
    {kSoundMinute, "声分", N, D::kFixedText, "00"},
    {kSoundSecond, "声秒", N, D::kFixedText, "00"},
    {kSoundFile, "声音文件", T, D::kFixedText, ""},
    {kBoardLeft, "窗口左", N, D::kFixedText, ""},
    {kBoardTop, "窗口上", N, D::kFixedText, ""},
}};

// The table is indexed by key, so the rows must stay in enum order.
constexpr bool TableInKeyOrder()
{
    for (size_t i = 0; i < kTable.size(); ++i) {
        if (kTable[i].key != static_cast<SettingKey>(i)) return false;
    }
    return true;
}
static_assert(TableInKeyOrder(), "settings table rows must follow SettingKey order");

}  // namespace

const char* KeyName(SettingKey key) { return kTable[key].name; }

std::string DefaultValue(SettingKey key, int currentYear)
{
    const KeyDefinition& row = kTable[key];
    if (row.source == D::kNextYear) return FormatInt(currentYear + 1);
    return row.defaultText;
}

bool IsNumberKey(SettingKey key) { return kTable[key].form == ValueForm::kNumber; }

std::string ValueOrDefault(SettingKey key, const std::string& stored, int currentYear)
{
    if (IsNumberKey(key) && !ReadNumber(stored)) return DefaultValue(key, currentYear);
    return stored;
}

std::vector<std::pair<std::string, std::string>> DefaultSettings(int currentYear)
{
    std::vector<std::pair<std::string, std::string>> settings;
    settings.reserve(kSettingCount);
    for (int i = 0; i < kSettingCount; ++i) {
        settings.emplace_back(kTable[i].name, DefaultValue(kTable[i].key, currentYear));
    }
    return settings;
}
