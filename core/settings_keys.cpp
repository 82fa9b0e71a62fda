#include "core/settings_keys.h"

#include <array>
#include <cstdint>
#include <variant>

#include "core/board_settings.h"
#include "core/picture_table.h"
#include "core/rgb_text.h"
#include "core/schedule.h"
#include "core/text_int.h"

namespace {

// What a key holds, and so how its value reads (blank and missing alike):
//   Text   free text, as it stands.
//   Face   a font name, as it stands; blank leaves the choice to the font mapper.
//   Colour "r,g,b" as RGB text; blank is black.
//   Number an integer as atoi reads it; blank is 0.
//   Flag   an integer switch read the same way.
//   Word   one of a few words, kept as it stands; the board maps any other word.
enum class Form { Text, Face, Colour, Number, Flag, Word };

using Field =
    std::variant<std::string BoardSettings::*, int BoardSettings::*, bool BoardSettings::*,
                 uint32_t BoardSettings::*, DisplayMode BoardSettings::*>;

constexpr NumberRange kAny = {0, -1};

struct KeyDefinition {
    SettingKey key;
    const char* name;  // in the ANSI code page; a UTF-8 or UTF-16 file holds it converted
    Form form;
    const char* defaultText;  // nullptr: the year after the current one
    KeyGroup group;
    Field field;
    NumberRange dialogRange = kAny;  // empty for keys a dialog does not type as a number
};

using B = BoardSettings;
using G = KeyGroup;
constexpr Form T = Form::Text;
constexpr Form F = Form::Face;
constexpr Form C = Form::Colour;
constexpr Form N = Form::Number;
constexpr Form L = Form::Flag;
constexpr Form W = Form::Word;
constexpr G S = G::SettingsDialog;
constexpr G D = G::SoundDialog;

// The faces are the board's own before it has read a file. The play time defaults are written
// with leading zeros, unlike every other integer.
constexpr std::array<KeyDefinition, kKeyCount> kTable = {{
    {kTitle, "标题", T, "中考", S, &B::title},
    {kTitleFont, "标题字体", F, "黑体", S, &B::titleFont},
    {kTitleColour, "主标题色", C, "255,255,255", S, &B::titleColour},
    {kYear, "年", N, nullptr, S, &B::targetYear, {2022, 2099}},
    {kMonth, "月", N, "6", S, &B::targetMonth, {1, 12}},
    {kDay, "日", N, "21", S, &B::targetDay, {1, 31}},
    {kHour, "时", N, "9", S, &B::targetHour, {0, 23}},
    {kMinute, "分", N, "0", S, &B::targetMinute, {0, 59}},
    {kSecond, "秒", N, "0", S, &B::targetSecond, {0, 59}},
    {kDisplayFont, "显示区字体", F, "黑体", S, &B::displayFont},
    {kDisplayColour, "显示区色", C, "255,0,0", S, &B::displayColour},
    {kBoardColour, "显示牌", W, DigitColourOf(BoardColour::Yellow).word, S, &B::boardColourWord},
    {kAutoMotto, "自动", N, "1", S, &B::autoMotto},
    {kRunAtStartup, "启动", L, "0", S, &B::runAtStartup},
    {kOwnMotto, "撰写", T, "", S, &B::ownMotto},
    {kMottoHeading, "勉励字头", T, "勉我自强", S, &B::mottoHeading},
    {kMottoFont, "勉励字体", F, "宋体", S, &B::mottoFont},
    {kMottoColour, "勉励色", C, "0,255,255", S, &B::mottoColour},
    {kSignature, "签名", T, "", S, &B::signature},
    {kMode, "模式", N, "1", S, &B::mode},
    {kPlaySound, "播放", L, "0", D, &B::playSound},
    {kSchedule, "定时", W, kScheduleWords[0].word, D, &B::schedule},
    {kSoundHour, "声时", N, "06", D, &B::soundHour, {0, 23}},
    {kSoundMinute, "声分", N, "00", D, &B::soundMinute, {0, 59}},
    {kSoundSecond, "声秒", N, "00", D, &B::soundSecond, {0, 59}},
    {kSoundFile, "声音文件", T, "", D, &B::soundFile},
}};

const KeyDefinition& Row(SettingKey key) { return kTable[key]; }

// The order each dialog writes its keys in; keys the file lacks are added at the end of its
// section in this order.
constexpr SettingKey kSettingsDialogOrder[] = {
    kTitle,       kBoardColour,  kYear,      kMonth,       kDay,       kHour,        kMinute,
    kSecond,      kRunAtStartup, kAutoMotto, kOwnMotto,    kSignature, kTitleColour, kDisplayColour,
    kMottoColour, kMode,         kTitleFont, kDisplayFont, kMottoFont, kMottoHeading};
constexpr SettingKey kSoundDialogOrder[] = {kPlaySound,   kSchedule,    kSoundHour,
                                            kSoundMinute, kSoundSecond, kSoundFile};

// Each order names every key of its group once, and no other.
template <size_t N>
constexpr bool NamesItsGroupOnce(const SettingKey (&order)[N], KeyGroup group)
{
    for (const KeyDefinition& row : kTable) {
        size_t seen = 0;
        for (SettingKey key : order)
            if (key == row.key) ++seen;
        if (seen != (row.group == group ? 1u : 0u)) return false;
    }
    return true;
}
static_assert(NamesItsGroupOnce(kSettingsDialogOrder, G::SettingsDialog),
              "the settings dialog's order must name each of its keys once");
static_assert(NamesItsGroupOnce(kSoundDialogOrder, G::SoundDialog),
              "the sound dialog's order must name each of its keys once");

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

void Fill(const KeyDefinition& row, const std::string& text, BoardSettings* settings)
{
    auto& s = *settings;
    std::visit(Overloaded{
                   [&](std::string B::*field) { s.*field = text; },
                   [&](int B::*field) { s.*field = ReadInt(text); },
                   [&](bool B::*field) { s.*field = ReadInt(text) == 1; },
                   [&](uint32_t B::*field) { ParseRgbText(text, &(s.*field)); },
                   [&](DisplayMode B::*field) { s.*field = DisplayModeFrom(ReadInt(text)); },
               },
               row.field);
}

std::string Stored(const KeyDefinition& row, const BoardSettings& s)
{
    return std::visit(
        Overloaded{
            [&](std::string B::*field) { return s.*field; },
            [&](int B::*field) { return FormatInt(s.*field); },
            [&](bool B::*field) { return std::string(s.*field ? "1" : "0"); },
            [&](uint32_t B::*field) {
                std::string text;
                FormatRgbText(&text, s.*field);
                return text;
            },
            [&](DisplayMode B::*field) { return FormatInt(static_cast<int>(s.*field)); },
        },
        row.field);
}

template <size_t N>
std::vector<std::pair<SettingKey, std::string>> InOrder(const SettingKey (&order)[N],
                                                        const BoardSettings& edited)
{
    std::vector<std::pair<SettingKey, std::string>> values;
    values.reserve(N);
    for (SettingKey key : order) values.emplace_back(key, Stored(Row(key), edited));
    return values;
}

bool Alike(const KeyDefinition& row, const BoardSettings& a, const BoardSettings& b)
{
    return std::visit([&](auto field) { return a.*field == b.*field; }, row.field);
}

const char* BlankReadsText(const KeyDefinition& row)
{
    switch (row.form) {
    case Form::Text:
    case Form::Face:
        return "stays blank";
    case Form::Word:
        return row.key == kBoardColour ? "stays blank: the green board (so does any other word)"
                                       : "stays blank: no scheduled play (so does any other text)";
    case Form::Colour:
        return "black";
    case Form::Number:
    case Form::Flag:
        break;
    }
    return "0";
}

const char* FormText(const KeyDefinition& row)
{
    switch (row.form) {
    case Form::Text:
        return "text";
    case Form::Face:
        return "face";
    case Form::Colour:
        return "colour";
    case Form::Word:
        return "word";
    case Form::Flag:
        return "flag (on for 1 only)";
    case Form::Number:
        break;
    }
    return "number";
}

bool HasRange(const NumberRange& range) { return range.lowest <= range.highest; }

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

const char* KeyName(SettingKey key) { return Row(key).name; }

std::string DefaultValue(SettingKey key, int currentYear)
{
    const KeyDefinition& row = Row(key);
    return row.defaultText ? row.defaultText : FormatInt(currentYear + 1);
}

std::vector<std::pair<std::string, std::string>> DefaultSettings(int currentYear)
{
    std::vector<std::pair<std::string, std::string>> settings;
    settings.reserve(kKeyCount);
    for (int i = 0; i < kKeyCount; ++i) {
        settings.emplace_back(kTable[i].name, DefaultValue(kTable[i].key, currentYear));
    }
    return settings;
}

bool HoldsAnySetting(const StoredSetting& stored)
{
    for (int i = 0; i < kKeyCount; ++i)
        if (stored(kTable[i].key)) return true;
    return false;
}

BoardSettings ReadBoardSettings(const StoredSetting& stored, int currentYear)
{
    const bool asNewFile = !HoldsAnySetting(stored);
    BoardSettings settings;
    for (const KeyDefinition& row : kTable) {
        const std::string value = asNewFile ? DefaultValue(row.key, currentYear)
                                            : stored(row.key).value_or(std::string());
        Fill(row, value, &settings);
    }
    return settings;
}

std::string StoredText(SettingKey key, const BoardSettings& settings)
{
    return Stored(Row(key), settings);
}

bool ReadsAlike(SettingKey key, const BoardSettings& a, const BoardSettings& b)
{
    return Alike(Row(key), a, b);
}

std::vector<std::pair<SettingKey, std::string>> GroupSettings(const BoardSettings& edited,
                                                              KeyGroup group)
{
    return group == G::SettingsDialog ? InOrder(kSettingsDialogOrder, edited)
                                      : InOrder(kSoundDialogOrder, edited);
}

NumberRange DialogRange(SettingKey key) { return Row(key).dialogRange; }

std::vector<KeyDescription> DescribeKeys()
{
    std::vector<KeyDescription> keys;
    for (const KeyDefinition& row : kTable) {
        std::string fallback = row.defaultText ? row.defaultText : "next year";
        if (fallback.empty()) fallback = "(blank)";
        const NumberRange range = row.dialogRange;
        const std::string accepts =
            HasRange(range) ? FormatInt(range.lowest) + " to " + FormatInt(range.highest) : "-";
        keys.push_back({row.name, FormText(row), fallback, BlankReadsText(row), accepts});
    }
    return keys;
}
