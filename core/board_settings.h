#pragma once

#include <cstdint>
#include <string>

#include "core/display_mode.h"
#include "core/settings_keys.h"

// The colour of the digit strips, picked by the stored word.
enum class BoardColour { Blue, Red, Yellow, Green };

// Every setting as the board uses it, one field per key of the settings table. The board reads
// it at start; the settings and sound dialogs take it in and hand the edited record back.
struct BoardSettings {
    std::string title;  // the keyword before the program's name
    std::string titleFont;
    std::string displayFont;
    std::string mottoHeading;  // the heading before ":"
    std::string mottoFont;
    // The target moment as stored; TargetMoment turns it into a moment.
    int targetYear = 0;
    int targetMonth = 0;
    int targetDay = 0;
    int targetHour = 0;
    int targetMinute = 0;
    int targetSecond = 0;
    std::string boardColourWord;  // as stored; see BoardColourOf
    int autoMotto = 0;            // as stored; see FetchesWebMotto
    bool runAtStartup = false;
    std::string ownMotto;  // used only while the web motto is off
    std::string signature;
    uint32_t titleColour = 0;
    uint32_t displayColour = 0;
    uint32_t mottoColour = 0;
    DisplayMode mode = DisplayMode::Full;
    bool playSound = false;  // only 1 switches timed playback on
    std::string schedule;
    int soundHour = 0;
    int soundMinute = 0;
    int soundSecond = 0;
    std::string soundFile;
};

// 自动 is a number, not a flag, and is read two ways: the board fetches the daily sentence for
// any number but 0, while the settings dialog ticks its box for 1 only and its save writes 1 or
// 0, so a number the teacher typed by hand fetches until the dialog saves over it.
bool FetchesWebMotto(const BoardSettings& settings);
bool WebMottoTicked(const BoardSettings& settings);
void SetWebMottoTicked(BoardSettings* settings, bool ticked);

// The texts the board shows around the stored ones.
std::string TitleShown(const BoardSettings& settings);
std::string MottoHeadingShown(const BoardSettings& settings);

BoardColour BoardColourOf(const BoardSettings& settings);

// The words of the digit colours (core/picture_table.h) pick their colour; any other word,
// "" included, is green.
BoardColour BoardColourFromWord(const std::string& word);

// The motto block: the body on a tab-indented first line, the signature pushed right on the
// last.
std::string ComposeMotto(const std::string& body, const std::string& signature);
