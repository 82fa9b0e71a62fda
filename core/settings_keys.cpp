#include "core/settings_keys.h"

#include <array>
#include <cstdint>
#include <variant>

#include "core/board_settings.h"
#include "core/ini_text.h"
#include "core/rgb_text.h"
#include "core/text_int.h"

namespace {

// What a key holds, and so how a value that is missing, blank or unreadable reads:
//   Text   free text; blank stays blank (the title "Taviro" alone is still a board).
//   Face   a font name; blank reads as the default face, whose glyphs are known to be Chinese.
//   Colour "r,g,b"; a value without a digit reads as the default, not as black on black.
//   Number an integer; a value without a number reads as the default.
//   Flag   an integer switch; a value without a number reads as the default.
//   Word   one of a few words; any other word, blank included, reads as the last choice.
enum class Form { Text, Face, Colour, Number, Flag, Word };

// A flag is on for any non-zero number, or only for 1.
enum class FlagOn { NonZero, OnlyOne };

using Field = std::variant<std::string BoardSettings::*, int BoardSettings::*,
                           bool BoardSettings::*, uint32_t BoardSettings::*,
                           BoardColour BoardSettings::*, DisplayMode BoardSettings::*>;

struct KeyDefinition {
    SettingKey key;
    const char* name;  // GBK, as it stands in the file
    Form form;
    const char* defaultText;  // nullptr: the year after the current one
    KeyGroup group;
    Field field;
    FlagOn flagOn = FlagOn::NonZero;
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

// The faces are the board's own before it has read a file. The play time defaults are written
// with leading zeros, unlike every other integer.
constexpr std::array<KeyDefinition, kKeyCount> kTable = {{
    {kTitle, "标题", T, "中考", S, &B::title},
    {kTitleFont, "标题字体", F, "黑体", S, &B::titleFont},
    {kTitleColour, "主标题色", C, "255,255,255", S, &B::titleColour},
    {kYear, "年", N, nullptr, S, &B::targetYear},
    {kMonth, "月", N, "6", S, &B::targetMonth},
    {kDay, "日", N, "21", S, &B::targetDay},
    {kHour, "时", N, "9", S, &B::targetHour},
    {kMinute, "分", N, "0", S, &B::targetMinute},
    {kSecond, "秒", N, "0", S, &B::targetSecond},
    {kDisplayFont, "显示区字体", F, "黑体", S, &B::displayFont},
    {kDisplayColour, "显示区色", C, "255,0,0", S, &B::displayColour},
    {kBoardColour, "显示牌", W, "黄色", S, &B::boardColour},
    {kAutoMotto, "自动", L, "1", S, &B::autoMotto},
    {kRunAtStartup, "启动", L, "0", S, &B::runAtStartup, FlagOn::OnlyOne},
    {kOwnMotto, "撰写", T, "", S, &B::ownMotto},
    {kMottoHeading, "勉励字头", T, "勉我自强", S, &B::mottoHeading},
    {kMottoFont, "勉励字体", F, "宋体", S, &B::mottoFont},
    {kMottoColour, "勉励色", C, "0,255,255", S, &B::mottoColour},
    {kSignature, "签名", T, "", S, &B::signature},
    {kMode, "模式", N, "1", S, &B::mode},
    {kPlaySound, "播放", L, "0", G::SoundDialog, &B::playSound, FlagOn::OnlyOne},
    {kSchedule, "定时", T, "每天", G::SoundDialog, &B::schedule},
    {kSoundHour, "声时", N, "06", G::SoundDialog, &B::soundHour},
    {kSoundMinute, "声分", N, "00", G::SoundDialog, &B::soundMinute},
    {kSoundSecond, "声秒", N, "00", G::SoundDialog, &B::soundSecond},
    {kSoundFile, "声音文件", T, "", G::SoundDialog, &B::soundFile},
}};

const KeyDefinition& Row(SettingKey key) { return kTable[key]; }

bool HasDigit(const std::string& text) { return text.find_first_of("0123456789") != text.npos; }

// Whether a stored value reads as itself rather than as the key's default.
bool ReadsAsStored(Form form, const std::string& value)
{
    switch (form) {
    case Form::Text:
    case Form::Word:
        return true;
    case Form::Face:
        return !value.empty();
    case Form::Colour:
        return HasDigit(value);
    case Form::Number:
    case Form::Flag:
        break;
    }
    return ReadNumber(value).has_value();
}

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
                   [&](bool B::*field) {
                       const int number = ReadInt(text);
                       s.*field = row.flagOn == FlagOn::OnlyOne ? number == 1 : number != 0;
                   },
                   [&](uint32_t B::*field) { ParseRgbText(text, &(s.*field)); },
                   [&](BoardColour B::*field) { s.*field = BoardColourFromWord(text); },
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
            [&](BoardColour B::*field) { return BoardColourWord(s.*field); },
            [&](DisplayMode B::*field) { return FormatInt(static_cast<int>(s.*field)); },
        },
        row.field);
}

bool Alike(const KeyDefinition& row, const BoardSettings& a, const BoardSettings& b)
{
    return std::visit([&](auto field) { return a.*field == b.*field; }, row.field);
}

const char* BlankReadsText(const KeyDefinition& row)
{
    switch (row.form) {
    case Form::Text:
        return "stays blank";
    case Form::Word:
        return "绿色 (also any other word)";
    case Form::Face:
        return "the default";
    case Form::Colour:
        return "the default (also a value without a digit)";
    case Form::Number:
    case Form::Flag:
        break;
    }
    return "the default (also a value without a number)";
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
        return row.flagOn == FlagOn::OnlyOne ? "flag (on for 1 only)" : "flag (on but for 0)";
    case Form::Number:
        break;
    }
    return "number";
}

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

BoardSettings ReadBoardSettings(const StoredSetting& stored, int currentYear)
{
    BoardSettings settings;
    for (const KeyDefinition& row : kTable) {
        const std::string value = stored(row.key).value_or(std::string());
        const bool asStored = ReadsAsStored(row.form, value);
        Fill(row, asStored ? value : DefaultValue(row.key, currentYear), &settings);
    }
    return settings;
}

BoardSettings ReadSettingsText(const std::string& text, int currentYear)
{
    const SectionEntries entries = SectionEntriesOf(text, kSettingsSection);
    return ReadBoardSettings(
        [&entries](SettingKey key) { return SectionValue(entries, KeyName(key), kLongestValue); },
        currentYear);
}

std::string StoredText(SettingKey key, const BoardSettings& settings)
{
    return Stored(Row(key), settings);
}

bool ReadsAlike(SettingKey key, const BoardSettings& a, const BoardSettings& b)
{
    return Alike(Row(key), a, b);
}

std::vector<std::pair<std::string, std::string>> ChangedSettings(const BoardSettings& current,
                                                                 const BoardSettings& edited,
                                                                 KeyGroup group)
{
    std::vector<std::pair<std::string, std::string>> changed;
    for (const KeyDefinition& row : kTable) {
        if (row.group != group || Alike(row, current, edited)) continue;
        changed.emplace_back(row.name, Stored(row, edited));
    }
    return changed;
}

std::vector<KeyDescription> DescribeKeys()
{
    std::vector<KeyDescription> keys;
    for (const KeyDefinition& row : kTable) {
        std::string fallback = row.defaultText ? row.defaultText : "next year";
        if (fallback.empty()) fallback = "(blank)";
        keys.push_back({row.name, FormText(row), fallback, BlankReadsText(row)});
    }
    return keys;
}
