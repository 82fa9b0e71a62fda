#include "core/settings_keys.h"

#include "core/board_settings.h"
#include "core/ini_text.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

// A file holding only `stored` for `key`.
StoredSetting OnlyKey(SettingKey key, const std::string& stored)
{
    return [key, stored](SettingKey asked) -> std::optional<std::string> {
        if (asked != key) return std::nullopt;
        return stored;
    };
}

struct ReadingCase {
    const char* name;
    SettingKey key;
    const char* stored;
    const char* read;  // as a save would write what the board uses
};

constexpr ReadingCase kReadings[] = {
    {"BlankModeIsFull", kMode, "", "1"},
    {"SpacesInTheYearAreNextYear", kYear, "   ", "2025"},
    {"LettersInTheHourAreNine", kHour, "abc", "9"},
    {"BlankWebMottoFlagIsOn", kAutoMotto, "", "1"},
    {"BlankPlayTimeIsTheDefault", kSoundHour, " ", "6"},
    {"ZeroStaysZero", kMode, "0", "3"},
    {"ANumberIsItsLeadingDigits", kSoundHour, "6点", "6"},
    {"ABlankTitleStaysBlank", kTitle, "", ""},
    {"TextIsNeverANumber", kTitle, "abc", "abc"},
    {"ABlankColourIsTheDefault", kTitleColour, "", "255,255,255"},
    {"AColourWithoutDigitsIsTheDefault", kMottoColour, "abc", "0,255,255"},
    {"AColourKeepsItsLowBytes", kMottoColour, "300,-1,7", "44,255,7"},
    {"ABlankFaceIsTheDefault", kTitleFont, "", "黑体"},
    {"AnyFaceIsKept", kTitleFont, "楷体", "楷体"},
    {"AnUnknownStripWordIsGreen", kBoardColour, "紫色", "绿色"},
    {"ABlankStripWordIsGreen", kBoardColour, "", "绿色"},
    {"OnlyOneStartsAtLogon", kRunAtStartup, "2", "0"},
    {"AnyNumberButZeroFetches", kAutoMotto, "2", "1"},
};

TEST(SettingsKeys, EachFormReadsAMissingBlankOrOddValueAsDocumented)
{
    for (const ReadingCase& c : kReadings) {
        const BoardSettings s = ReadBoardSettings(OnlyKey(c.key, c.stored), 2024);
        EXPECT_EQ(StoredText(c.key, s), c.read) << c.name;
    }
}

// What a save writes reads back as the same record, key by key.
TEST(SettingsKeys, WhatASaveWritesReadsBackAlike)
{
    const StoredSetting files[] = {
        [](SettingKey) { return std::optional<std::string>(); },
        [](SettingKey) { return std::optional<std::string>(""); },
        OnlyKey(kTitle, "高考"),
        OnlyKey(kMottoColour, "1234,5"),
    };
    for (const StoredSetting& file : files) {
        const BoardSettings read = ReadBoardSettings(file, 2024);
        const BoardSettings again = ReadBoardSettings(
            [&](SettingKey key) { return std::optional<std::string>(StoredText(key, read)); },
            2024);
        for (int i = 0; i < kKeyCount; ++i) {
            const SettingKey key = static_cast<SettingKey>(i);
            EXPECT_TRUE(ReadsAlike(key, read, again)) << KeyName(key);
        }
    }
}

// An untouched record writes nothing; a changed field writes its key, and only in its own group.
TEST(SettingsKeys, ASaveWritesOnlyWhatChangedInItsGroup)
{
    const BoardSettings read = ReadBoardSettings(OnlyKey(kSoundHour, "06"), 2024);
    for (KeyGroup group : {KeyGroup::SettingsDialog, KeyGroup::SoundDialog})
        EXPECT_TRUE(ChangedSettings(read, read, group).empty());

    BoardSettings edited = read;
    edited.targetMonth = 7;
    edited.soundHour = 7;
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(ChangedSettings(read, edited, KeyGroup::SettingsDialog), (Pairs{{"月", "7"}}));
    EXPECT_EQ(ChangedSettings(read, edited, KeyGroup::SoundDialog), (Pairs{{"声时", "7"}}));
}

// A value that reads as the record holds it stays as it stands in the file, however long,
// quoted or spaced, or spelt with a leading zero; only the changed key is written.
TEST(SettingsKeys, ASaveKeepsEveryValueThatReadsTheSame)
{
    std::string longMotto;
    while (longMotto.size() < 10000) longMotto += "勤";
    const std::string file =
        "[屏幕计时器]\r\n撰写=" + longMotto + "\r\n标题 = \"高考\" \r\n声时=06\r\n签名=\r\n";
    const BoardSettings read = ReadSettingsText(file, 2024);
    EXPECT_EQ(read.ownMotto.size(), 1022u) << "cut at a whole character";
    EXPECT_EQ(read.title, "高考");
    BoardSettings edited = read;
    edited.mode = DisplayMode::Compact;
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    const Pairs changed = ChangedSettings(read, edited, KeyGroup::SettingsDialog);
    EXPECT_EQ(changed, (Pairs{{"模式", "2"}}));
    EXPECT_EQ(IniTextWith(file, kSettingsSection, changed), file + "模式=2\r\n");
    edited.ownMotto += "!";
    EXPECT_EQ(ChangedSettings(read, edited, KeyGroup::SettingsDialog).front().first, "撰写")
        << "a change to a cut value is the user's";
}

// Every key belongs to one of the two dialogs, so each is shown and saved.
TEST(SettingsKeys, TheDialogsTogetherSaveEveryKeyOfANewFile)
{
    const BoardSettings read = ReadBoardSettings(OnlyKey(kTitle, ""), 2024);
    BoardSettings other = ReadBoardSettings(OnlyKey(kTitle, ""), 2023);
    other.title = "x";
    other.titleFont = "x";
    other.displayFont = "x";
    other.mottoFont = "x";
    other.mottoHeading = "x";
    other.ownMotto = "x";
    other.signature = "x";
    other.schedule = "x";
    other.soundFile = "x";
    other.targetMonth = other.targetDay = other.targetHour = other.targetMinute = 1;
    other.targetSecond = other.soundHour = other.soundMinute = other.soundSecond = 1;
    other.boardColour = BoardColour::Red;
    other.autoMotto = false;
    other.runAtStartup = true;
    other.playSound = true;
    other.titleColour = other.displayColour = other.mottoColour = 1;
    other.mode = DisplayMode::Compact;
    std::set<std::string> saved;
    for (KeyGroup group : {KeyGroup::SettingsDialog, KeyGroup::SoundDialog})
        for (const auto& [name, value] : ChangedSettings(read, other, group)) saved.insert(name);
    EXPECT_EQ(saved.size(), static_cast<size_t>(kKeyCount));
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
