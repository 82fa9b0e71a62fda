#include "core/board_settings.h"

#include <iterator>

std::string TitleShown(const BoardSettings& settings) { return settings.title + "Taviro"; }

std::string MottoHeadingShown(const BoardSettings& settings) { return settings.mottoHeading + ":"; }

std::optional<ScreenPoint> SavedPlace(const BoardSettings& settings)
{
    if (!settings.boardLeft || !settings.boardTop) return std::nullopt;
    return ScreenPoint{*settings.boardLeft, *settings.boardTop};
}

namespace {

constexpr const char* kColourWords[] = {"蓝色", "红色", "黄色", "绿色"};
constexpr BoardColour kColours[] = {BoardColour::Blue, BoardColour::Red, BoardColour::Yellow,
                                    BoardColour::Green};

}  // namespace

BoardColour BoardColourOf(const BoardSettings& settings)
{
    return BoardColourFromWord(settings.boardColourWord);
}

BoardColour BoardColourFromWord(const std::string& word)
{
    for (size_t i = 0; i < std::size(kColours); ++i)
        if (word == kColourWords[i]) return kColours[i];
    return BoardColour::Green;
}

std::string BoardColourWord(BoardColour colour)
{
    for (size_t i = 0; i < std::size(kColours); ++i)
        if (colour == kColours[i]) return kColourWords[i];
    return kColourWords[3];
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
