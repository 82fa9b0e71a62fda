#pragma once

#include <cstdint>
#include <string>

#include "core/settings_keys.h"

// How much of the board shows. The file stores 1 and 2; every other number is motto-only, which
// the settings dialog writes as 3.
enum class DisplayMode { Full = 1, Compact = 2, MottoOnly = 3 };

// The colour of the digit strips, picked by the stored word.
enum class BoardColour { Blue, Red, Yellow, Green };

// Every setting as the board uses it, one field per key of the settings table. The board reads
// it at start; the settings and sound dialogs take it in and hand the edited record back.
struct BoardSettings {
    std::string title;  // the keyword before "Taviro"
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
    int autoMotto = 0;  // as stored: the board fetches for any non-zero, the dialog ticks only 1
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

// The texts the board shows around the stored ones.
std::string TitleShown(const BoardSettings& settings);
std::string MottoHeadingShown(const BoardSettings& settings);

BoardColour BoardColourOf(const BoardSettings& settings);

// "蓝色", "红色" and "黄色" pick their colour; every other word, "绿色" and "" included, is green.
BoardColour BoardColourFromWord(const std::string& word);
std::string BoardColourWord(BoardColour colour);

DisplayMode DisplayModeFrom(int stored);

// The motto block: the body on a tab-indented first line, the signature pushed right on the
// last.
std::string ComposeMotto(const std::string& body, const std::string& signature);
