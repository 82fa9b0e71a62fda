#include "core/settings_keys.h"

#include <array>

#include "core/text_int.h"

namespace {

using F = ValueForm;
using D = DefaultSource;

constexpr std::array<SettingSpec, kSettingCount> kTable = {{
    {kTitle, "标题", F::kFreeText, D::kFixedText, "中考"},
    {kTitleFont, "标题字体", F::kFaceName, D::kTitleFace, nullptr},
    {kTitleColour, "主标题色", F::kRgbText, D::kFixedText, "255,255,255"},
    {kYear, "年", F::kInteger, D::kNextYear, nullptr},
    {kMonth, "月", F::kInteger, D::kFixedText, "6"},
    {kDay, "日", F::kInteger, D::kFixedText, "21"},
    {kHour, "时", F::kInteger, D::kFixedText, "9"},
    {kMinute, "分", F::kInteger, D::kFixedText, "0"},
    {kSecond, "秒", F::kInteger, D::kFixedText, "0"},
    {kDisplayFont, "显示区字体", F::kFaceName, D::kDisplayFace, nullptr},
    {kDisplayColour, "显示区色", F::kRgbText, D::kFixedText, "255,0,0"},
    {kBoardColour, "显示牌", F::kWord, D::kFixedText, "黄色"},
    {kAutoMotto, "自动", F::kFlag, D::kFixedText, "1"},
    {kRunAtStartup, "启动", F::kFlag, D::kFixedText, "0"},
    {kOwnMotto, "撰写", F::kFreeText, D::kFixedText, ""},
    {kMottoHeading, "勉励字头", F::kFreeText, D::kFixedText, "勉我自强"},
    {kMottoFont, "勉励字体", F::kFaceName, D::kMottoFace, nullptr},
    {kMottoColour, "勉励色", F::kRgbText, D::kFixedText, "0,255,255"},
    {kSignature, "签名", F::kFreeText, D::kFixedText, ""},
    {kMode, "模式", F::kInteger, D::kFixedText, "1"},
    {kPlaySound, "播放", F::kFlag, D::kFixedText, "0"},
    {kSchedule, "定时", F::kWord, D::kFixedText, "每天"},
    // The play time defaults are written with leading zeros, unlike every other integer.
    {kSoundHour, "声时", F::kInteger, D::kFixedText, "06"},
    {kSoundMinute, "声分", F::kInteger, D::kFixedText, "00"},
    {kSoundSecond, "声秒", F::kInteger, D::kFixedText, "00"},
    {kSoundFile, "声音文件", F::kFreeText, D::kFixedText, ""},
}};

// SettingAt indexes the table by key, so the rows must stay in enum order.
constexpr bool TableInKeyOrder() {
    for (size_t i = 0; i < kTable.size(); ++i) {
        if (kTable[i].key != static_cast<SettingKey>(i)) return false;
    }
    return true;
}
static_assert(TableInKeyOrder(), "settings table rows must follow SettingKey order");

std::string RowDefault(const SettingSpec& row, int currentYear, const FaceNames& faces) {
    switch (row.source) {
        case D::kNextYear:
            return FormatInt(currentYear + 1);
        case D::kTitleFace:
            return faces.title;
        case D::kDisplayFace:
            return faces.display;
        case D::kMottoFace:
            return faces.motto;
        case D::kFixedText:
            break;
    }
    return row.defaultText;
}

}  // namespace

const SettingSpec& SettingAt(SettingKey key) { return kTable[key]; }

const char* KeyName(SettingKey key) { return kTable[key].name; }

std::string DefaultValue(SettingKey key, int currentYear, const FaceNames& faces) {
    return RowDefault(kTable[key], currentYear, faces);
}

std::vector<std::pair<std::string, std::string>> DefaultSettings(int currentYear,
                                                                 const FaceNames& faces) {
    std::vector<std::pair<std::string, std::string>> settings;
    settings.reserve(kTable.size());
    for (const SettingSpec& row : kTable) {
        settings.emplace_back(row.name, RowDefault(row, currentYear, faces));
    }
    return settings;
}
