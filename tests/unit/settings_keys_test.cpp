#include "core/settings_keys.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

namespace {

// The keys of a new settings file, in the order it holds them.
constexpr const char* kKeysInFileOrder[] = {
    "标题",       "标题字体", "主标题色", "年",   "月",   "日",   "时",       "分",       "秒",
    "显示区字体", "显示区色", "显示牌",   "自动", "启动", "撰写", "勉励字头", "勉励字体", "勉励色",
    "签名",       "模式",     "播放",     "定时", "声时", "声分", "声秒",     "声音文件",
};

TEST(SettingsKeys, DefaultsHoldAllKeysInFileOrder)
{
    const auto defaults = DefaultSettings(2024);
    ASSERT_EQ(defaults.size(), std::size(kKeysInFileOrder));
    for (size_t i = 0; i < defaults.size(); ++i) {
        EXPECT_EQ(defaults[i].first, kKeysInFileOrder[i]) << i;
        EXPECT_STREQ(KeyName(static_cast<SettingKey>(i)), kKeysInFileOrder[i]) << i;
    }
}

TEST(SettingsKeys, KeyNamesAreDistinct)
{
    std::set<std::string> names;
    for (int i = 0; i < kKeyCount; ++i) names.insert(KeyName(static_cast<SettingKey>(i)));
    EXPECT_EQ(names.size(), static_cast<size_t>(kKeyCount));
}

// The place is remembered only once the board was dragged: a new file does not hold it.
TEST(SettingsKeys, ThePlaceKeysAreNotInANewFile)
{
    EXPECT_STREQ(KeyName(kBoardLeft), "窗口左");
    EXPECT_STREQ(KeyName(kBoardTop), "窗口上");
    for (const auto& [name, value] : DefaultSettings(2024)) {
        EXPECT_NE(name, "窗口左");
        EXPECT_NE(name, "窗口上");
    }
}

struct StoredCase {
    const char* name;
    SettingKey key;
    const char* stored;
    const char* read;
};

constexpr StoredCase kStoredCases[] = {
    {"BlankModeIsFull", kMode, "", "1"},
    {"SpacesInTheYearAreNextYear", kYear, "   ", "2025"},
    {"LettersInTheHourAreNine", kHour, "abc", "9"},
    {"BlankWebMottoFlagIsOn", kAutoMotto, "", "1"},
    {"BlankPlayTimeIsTheDefault", kSoundHour, " ", "06"},
    {"ZeroStaysZero", kMode, "0", "0"},
    {"ANumberStaysAsWritten", kSoundHour, "6点", "6点"},
    {"ABlankPlaceStaysBlank", kBoardLeft, "", ""},
    {"ABlankTextStaysBlank", kTitle, "", ""},
    {"TextIsNeverANumber", kTitle, "abc", "abc"},
};

TEST(SettingsKeys, ANumberKeyWithoutANumberReadsAsItsDefault)
{
    for (const StoredCase& c : kStoredCases)
        EXPECT_EQ(ValueOrDefault(c.key, c.stored, 2024), c.read) << c.name;
}

struct DefaultCase {
    SettingKey key;
    const char* value;
};

constexpr DefaultCase kFixedDefaults[] = {
    {kTitle, "中考"},
    {kTitleFont, "黑体"},
    {kTitleColour, "255,255,255"},
    {kMonth, "6"},
    {kDay, "21"},
    {kHour, "9"},
    {kMinute, "0"},
    {kSecond, "0"},
    {kDisplayFont, "黑体"},
    {kDisplayColour, "255,0,0"},
    {kBoardColour, "黄色"},
    {kAutoMotto, "1"},
    {kRunAtStartup, "0"},
    {kOwnMotto, ""},
    {kMottoHeading, "勉我自强"},
    {kMottoFont, "宋体"},
    {kMottoColour, "0,255,255"},
    {kSignature, ""},
    {kMode, "1"},
    {kPlaySound, "0"},
    {kSchedule, "每天"},
    {kSoundHour, "06"},
    {kSoundMinute, "00"},
    {kSoundSecond, "00"},
    {kSoundFile, ""},
};

TEST(SettingsKeys, FixedDefaultsAreTheBoardsStartingValues)
{
    const auto defaults = DefaultSettings(2024);
    for (const DefaultCase& c : kFixedDefaults) {
        EXPECT_EQ(defaults[c.key].second, c.value) << KeyName(c.key);
        EXPECT_EQ(DefaultValue(c.key, 2024), c.value) << KeyName(c.key);
    }
}

TEST(SettingsKeys, YearDefaultsToTheYearAfterTheCurrentOne)
{
    EXPECT_EQ(DefaultSettings(2024)[kYear].second, "2025");
    EXPECT_EQ(DefaultSettings(2099)[kYear].second, "2100");
    EXPECT_EQ(DefaultValue(kYear, 2030), "2031");
}

TEST(SettingsKeys, NamesAreGbkAtRunTime)
{
    // The file is in code page 936: 年 is the two bytes C4 EA, not its three UTF-8 bytes.
    EXPECT_STREQ(KeyName(kYear), "\xC4\xEA");
}

}  // namespace
