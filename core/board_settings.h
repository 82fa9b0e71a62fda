#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/board_place.h"
#include "core/settings_keys.h"

// How much of the board shows. The file stores 1 and 2; every other number is motto-only, which
// the settings dialog writes as 3.
enum class DisplayMode { Full = 1, Compact = 2, MottoOnly = 3 };

// The colour of the digit strips, picked by the stored word.
enum class BoardColour { Blue, Red, Yellow, Green };

// What the board takes from the settings file at start, already turned into its own values.
struct BoardSettings {
    std::string title;  // the title keyword followed by "Taviro"
    std::string titleFont;
    std::string displayFont;
    std::string mottoHeading;  // the heading followed by ":"
    std::string mottoFont;
    // The target moment as stored; TargetMoment turns it into a moment.
    int targetYear = 0;
    int targetMonth = 0;
    int targetDay = 0;
    int targetHour = 0;
    int targetMinute = 0;
    int targetSecond = 0;
    std::string dayUnit;
    std::string hourUnit;
    std::string minuteUnit;
    std::string secondUnit;
    BoardColour boardColour = BoardColour::Green;
    bool autoMotto = false;  // any non-zero value fetches the web motto
    std::string ownMotto;    // read only when the web motto is off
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
    // Where the teacher last dropped the board; nothing when the file holds no such corner.
    std::optional<ScreenPoint> savedPlace;
};

// Reads the board's 25 keys and its place through `read`, which returns a key's stored value or ""
// when it is missing. The typed motto (kOwnMotto) is not read while the web motto is on.
BoardSettings ReadBoardSettings(const std::function<std::string(SettingKey)>& read);

// A key's value as the file holds it; nothing when the file does not hold the key.
using StoredSetting = std::function<std::optional<std::string>(SettingKey)>;

// The board's reader: a key the file holds reads as stored, even when its value is empty; a
// key it lacks, and a number key whose value holds no number, reads as that key's default, so
// an empty, foreign-encoded or damaged file shows the default board instead of an invisible
// one. The file itself is left as it is.
std::function<std::string(SettingKey)> StoredOrDefault(StoredSetting stored, int currentYear);

// "蓝色", "红色" and "黄色" pick their colour; every other word, "绿色" and "" included, is green.
BoardColour BoardColourFromWord(const std::string& word);

DisplayMode DisplayModeFrom(int stored);

// The motto block: the body on a tab-indented first line, the signature pushed right on the
// last.
std::string ComposeMotto(const std::string& body, const std::string& signature);
