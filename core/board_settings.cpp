#include "core/board_settings.h"

#include <utility>

#include "core/rgb_text.h"
#include "core/text_int.h"

namespace {

uint32_t ReadColour(const std::string& text)
{
    uint32_t colour = 0;
    ParseRgbText(text, &colour);
    return colour;
}

void ReadTexts(const std::function<std::string(SettingKey)>& read, BoardSettings* settings)
{
    settings->title = read(kTitle) + "Taviro";
    settings->titleFont = read(kTitleFont);
    settings->displayFont = read(kDisplayFont);
    settings->mottoHeading = read(kMottoHeading) + ":";
    settings->mottoFont = read(kMottoFont);
}

void ReadTarget(const std::function<std::string(SettingKey)>& read, BoardSettings* settings)
{
    settings->targetYear = ReadInt(read(kYear));
    settings->targetMonth = ReadInt(read(kMonth));
    settings->targetDay = ReadInt(read(kDay));
    settings->targetHour = ReadInt(read(kHour));
    settings->targetMinute = ReadInt(read(kMinute));
    settings->targetSecond = ReadInt(read(kSecond));
}

void SetUnitLabels(BoardSettings* settings)
{
    settings->dayUnit = "天";
    settings->hourUnit = "时";
    settings->minuteUnit = "分";
    settings->secondUnit = "秒";
}

void ReadMotto(const std::function<std::string(SettingKey)>& read, BoardSettings* settings)
{
    settings->autoMotto = ReadInt(read(kAutoMotto)) != 0;
    if (!settings->autoMotto) settings->ownMotto = read(kOwnMotto);
    settings->signature = read(kSignature);
}

void ReadPlayback(const std::function<std::string(SettingKey)>& read, BoardSettings* settings)
{
    settings->playSound = ReadInt(read(kPlaySound)) == 1;
    settings->schedule = read(kSchedule);
    settings->soundHour = ReadInt(read(kSoundHour));
    settings->soundMinute = ReadInt(read(kSoundMinute));
    settings->soundSecond = ReadInt(read(kSoundSecond));
    settings->soundFile = read(kSoundFile);
}

// Both numbers or no corner: half a corner cannot place the board.
std::optional<ScreenPoint> ReadSavedPlace(const std::function<std::string(SettingKey)>& read)
{
    const std::optional<int> left = ReadNumber(read(kBoardLeft));
    const std::optional<int> top = ReadNumber(read(kBoardTop));
    if (!left || !top) return std::nullopt;
    return ScreenPoint{*left, *top};
}

}  // namespace

BoardSettings ReadBoardSettings(const std::function<std::string(SettingKey)>& read)
{
    BoardSettings settings;
    ReadTexts(read, &settings);
    ReadTarget(read, &settings);
    SetUnitLabels(&settings);
    settings.boardColour = BoardColourFromWord(read(kBoardColour));
    ReadMotto(read, &settings);
    settings.titleColour = ReadColour(read(kTitleColour));
    settings.displayColour = ReadColour(read(kDisplayColour));
    settings.mottoColour = ReadColour(read(kMottoColour));
    settings.mode = DisplayModeFrom(ReadInt(read(kMode)));
    ReadPlayback(read, &settings);
    settings.savedPlace = ReadSavedPlace(read);
    return settings;
}

std::function<std::string(SettingKey)> StoredOrDefault(StoredSetting stored, int currentYear)
{
    return [stored = std::move(stored), currentYear](SettingKey key) {
        std::optional<std::string> value = stored(key);
        return value ? ValueOrDefault(key, *value, currentYear) : DefaultValue(key, currentYear);
    };
}

BoardColour BoardColourFromWord(const std::string& word)
{
    if (word == "蓝色") return BoardColour::Blue;
    if (word == "红色") return BoardColour::Red;
    if (word == "黄色") return BoardColour::Yellow;
    return BoardColour::Green;
}

DisplayMode DisplayModeFrom(int stored)
{
    if (stored == 1) return DisplayMode::Full;
    if (stored == 2) return DisplayMode::Compact;
    return DisplayMode::MottoOnly;
}

std::string ComposeMotto(const std::string& body, const std::string& signature)
{
    return "\t" + body + "\r\n\t\t\t\t\t" + signature;
}
