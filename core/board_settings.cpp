/*
 * Turns stored settings into what the board shows and does; all but the motto setter leave the
 * record unchanged.
 */
#include "core/board_settings.h"

#include "core/picture_table.h"
#include "core/program_name.h"

bool FetchesWebMotto(const BoardSettings& settings) { return settings.autoMotto != 0; }

bool WebMottoTicked(const BoardSettings& settings) { return settings.autoMotto == 1; }

void SetWebMottoTicked(BoardSettings* settings, bool ticked)
{
    settings->autoMotto = ticked ? 1 : 0;
}

std::string TitleShown(const BoardSettings& settings) { return settings.title + kProgramName; }

std::string MottoHeadingShown(const BoardSettings& settings) { return settings.mottoHeading + ":"; }

BoardColour BoardColourOf(const BoardSettings& settings)
{
    return BoardColourFromWord(settings.boardColourWord);
}

BoardColour BoardColourFromWord(const std::string& word)
{
    // Matching is exact, so a word differing by a space falls through to green.
    for (const DigitColour& known : kDigitColours)
        if (word == known.word) return known.colour;
    return BoardColour::Green;
}

std::string ComposeMotto(const std::string& body, const std::string& signature)
{
    // Only the body's first line gets the tab; an empty signature still leaves a line of five
    // tabs.
    return "\t" + body + "\r\n\t\t\t\t\t" + signature;
}
