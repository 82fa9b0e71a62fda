#include "core/board_settings.h"

#include "core/picture_table.h"

std::string TitleShown(const BoardSettings& settings) { return settings.title + "Taviro"; }

std::string MottoHeadingShown(const BoardSettings& settings) { return settings.mottoHeading + ":"; }

BoardColour BoardColourOf(const BoardSettings& settings)
{
    return BoardColourFromWord(settings.boardColourWord);
}

BoardColour BoardColourFromWord(const std::string& word)
{
    for (const DigitColour& known : kDigitColours)
        if (word == known.word) return known.colour;
    return BoardColour::Green;
}

std::string ComposeMotto(const std::string& body, const std::string& signature)
{
    return "\t" + body + "\r\n\t\t\t\t\t" + signature;
}
