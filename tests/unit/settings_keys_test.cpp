/*
 * Pins how settings pass between the text of a settings file and the BoardSettings record. A
 * StoredSetting callback plays the file: ReadBoardSettings asks it for keys, and StoredText or
 * GroupSettings turns the record back into the text a save would write. Comparing those texts
 * shows what a file holds after a save, including how blank or odd input settles. A SettingKey's
 * number is also its index in the default list, so the order of the enum and the order of a new
 * file have to agree.
 */
#include "core/settings_keys.h"

#include "core/board_settings.h"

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
    // Asserted before the loop, which indexes the expected names by the size of the defaults.
    ASSERT_EQ(defaults.size(), std::size(kKeysInFileOrder));
    for (size_t i = 0; i < defaults.size(); ++i) {
        EXPECT_EQ(defaults[i].first, kKeysInFileOrder[i]) << i;
        // The enum is checked against the same index because later tests look up defaults[c.key];
        // a key added in one place only would shift every default after it.
        EXPECT_STREQ(KeyName(static_cast<SettingKey>(i)), kKeysInFileOrder[i]) << i;
    }
}

TEST(SettingsKeys, KeyNamesAreDistinct)
{
    std::set<std::string> names;
    // The set drops a repeated name, so two keys sharing one would leave it smaller than
    // kKeyCount.
    for (int i = 0; i < kKeyCount; ++i) names.insert(KeyName(static_cast<SettingKey>(i)));
    EXPECT_EQ(names.size(), static_cast<size_t>(kKeyCount));
}

// A file holding only `stored` for `key`.
StoredSetting OnlyKey(SettingKey key, const std::string& stored)
{
    // Captured by value, because the callback can outlive its arguments: the files array further
    // down keeps callbacks whose temporary strings are already gone.
    return [key, stored](SettingKey asked) -> std::optional<std::string> {
        // No value means the file lacks the key, which is a different case from an empty string, a
        // key with nothing after it.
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

// Numbers read as their leading digits, or 0 without any, and some keys then map the result: mode
// 0 is written back as 3, and a startup flag of 2 as 0. Each part of a colour keeps its low byte,
// so 300 becomes 300 - 256 = 44 and -1 becomes 255.
constexpr ReadingCase kReadings[] = {
    {"BlankModeIsZeroSoMottoOnly", kMode, "", "3"},
    {"SpacesInTheYearAreZero", kYear, "   ", "0"},
    {"LettersInTheHourAreZero", kHour, "abc", "0"},
    {"BlankWebMottoFlagIsTheTypedMotto", kAutoMotto, "", "0"},
    {"BlankPlayTimeIsZero", kSoundHour, " ", "0"},
    {"ZeroStaysZero", kMode, "0", "3"},
    {"ANumberIsItsLeadingDigits", kSoundHour, "6点", "6"},
    {"ALeadingZeroIsDropped", kSoundMinute, "05", "5"},
    {"ABlankTitleStaysBlank", kTitle, "", ""},
    {"TextIsNeverANumber", kTitle, "abc", "abc"},
    {"ABlankColourIsBlack", kTitleColour, "", "0,0,0"},
    {"AColourWithoutDigitsIsBlack", kMottoColour, "abc", "0,0,0"},
    {"AColourKeepsItsLowBytes", kMottoColour, "300,-1,7", "44,255,7"},
    {"ABlankFaceStaysBlank", kTitleFont, "", ""},
    {"AnyFaceIsKept", kTitleFont, "楷体", "楷体"},
    {"AnUnknownStripWordIsKept", kBoardColour, "紫色", "紫色"},
    {"ABlankStripWordStaysBlank", kBoardColour, "", ""},
    {"ABlankScheduleStaysBlank", kSchedule, "", ""},
    {"OnlyOneStartsAtLogon", kRunAtStartup, "2", "0"},
    {"AnyWebMottoNumberIsKept", kAutoMotto, "2", "2"},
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
    // A file without keys, one with every key blank, and two with a single key. The colour has a
    // part above 255 and lacks its third number, so the first read cannot keep it as it stands;
    // the test asks only that a second read gives the same record.
    const StoredSetting files[] = {
        [](SettingKey) { return std::optional<std::string>(); },
        [](SettingKey) { return std::optional<std::string>(""); },
        OnlyKey(kTitle, "高考"),
        OnlyKey(kMottoColour, "1234,5"),
    };
    for (const StoredSetting& file : files) {
        const BoardSettings read = ReadBoardSettings(file, 2024);
        // This second file answers for every key, as one does after both dialogs have saved, so a
        // value that was missing at first is now read from its written form.
        const BoardSettings again = ReadBoardSettings(
            [&](SettingKey key) { return std::optional<std::string>(StoredText(key, read)); },
            2024);
        for (int i = 0; i < kKeyCount; ++i) {
            const SettingKey key = static_cast<SettingKey>(i);
            EXPECT_TRUE(ReadsAlike(key, read, again)) << KeyName(key);
        }
    }
}

// Each dialog writes every key of its own, numbers as "%d", whatever changed.
TEST(SettingsKeys, ASaveWritesEveryKeyOfItsGroup)
{
    const BoardSettings read = ReadBoardSettings(OnlyKey(kSoundMinute, "05"), 2024);
    const auto settings = GroupSettings(read, KeyGroup::SettingsDialog);
    const auto sound = GroupSettings(read, KeyGroup::SoundDialog);
    // 20 and 6 make the 26 keys of a new file. With the set of all saved keys reaching kKeyCount
    // below, no key can belong to both dialogs or to neither.
    EXPECT_EQ(settings.size(), 20u);
    ASSERT_EQ(sound.size(), 6u);
    EXPECT_EQ(sound[0], std::make_pair(kPlaySound, std::string("0")));
    // The file lacks this key and it reads as blank, not as the 每天 that a new file starts with:
    // one stored key is enough for the others not to take their defaults.
    EXPECT_EQ(sound[1], std::make_pair(kSchedule, std::string("")));
    EXPECT_EQ(sound[3], std::make_pair(kSoundMinute, std::string("5")));
    std::set<SettingKey> saved;
    for (KeyGroup group : {KeyGroup::SettingsDialog, KeyGroup::SoundDialog})
        for (const auto& [key, value] : GroupSettings(read, group)) saved.insert(key);
    EXPECT_EQ(saved.size(), static_cast<size_t>(kKeyCount)) << "every key of a new file";
}

struct RangeCase {
    SettingKey key;
    int lowest;
    int highest;
};

constexpr RangeCase kRanges[] = {
    {kYear, 2022, 2099}, {kMonth, 1, 12},       {kDay, 1, 31},
    {kHour, 0, 23},      {kMinute, 0, 59},      {kSecond, 0, 59},
    {kSoundHour, 0, 23}, {kSoundMinute, 0, 59}, {kSoundSecond, 0, 59},
};

// The dialogs check what is typed against these; the board reads any number.
TEST(SettingsKeys, TheDialogsAcceptTheirRanges)
{
    for (const RangeCase& c : kRanges) {
        EXPECT_EQ(DialogRange(c.key).lowest, c.lowest) << KeyName(c.key);
        EXPECT_EQ(DialogRange(c.key).highest, c.highest) << KeyName(c.key);
    }
    // 99 is far above the dialog's highest hour, yet it reaches the record unclamped, so code
    // using targetHour cannot count on 0 to 23.
    const BoardSettings read = ReadBoardSettings(OnlyKey(kHour, "99"), 2024);
    EXPECT_EQ(read.targetHour, 99);
}

struct DefaultCase {
    SettingKey key;
    const char* value;
};

// Every key but the year, which depends on the current one. The sound times are compared as text
// because their two digits matter: a new file holds "06" and "00", while a save writes such
// numbers without the leading zero.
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
        // The list and the single lookup are both checked, so neither can drift from the other.
        EXPECT_EQ(defaults[c.key].second, c.value) << KeyName(c.key);
        EXPECT_EQ(DefaultValue(c.key, 2024), c.value) << KeyName(c.key);
    }
}

TEST(SettingsKeys, YearDefaultsToTheYearAfterTheCurrentOne)
{
    EXPECT_EQ(DefaultSettings(2024)[kYear].second, "2025");
    // The default is the next year even where that passes 2099, the highest the dialog accepts.
    EXPECT_EQ(DefaultSettings(2099)[kYear].second, "2100");
    EXPECT_EQ(DefaultValue(kYear, 2030), "2031");
}

// The tests above compare KeyName with literals of this file, and both would change together under
// another execution character set. Bytes written out as numbers do not.
TEST(SettingsKeys, NamesAreGbkAtRunTime)
{
    // The file is in code page 936: 年 is the two bytes C4 EA, not its three UTF-8 bytes.
    EXPECT_STREQ(KeyName(kYear), "\xC4\xEA");
}

}  // namespace
