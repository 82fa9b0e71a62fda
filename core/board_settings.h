#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/settings_keys.h"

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
    int boardColour = 3;
    bool autoMotto = false;  // any non-zero value fetches the web motto
    std::string ownMotto;    // read only when the web motto is off
    std::string signature;
    uint32_t titleColour = 0;
    uint32_t displayColour = 0;
    uint32_t mottoColour = 0;
    int mode = 0;
    bool playSound = false;  // only 1 switches timed playback on
    std::string schedule;
    int soundHour = 0;
    int soundMinute = 0;
    int soundSecond = 0;
    std::string soundFile;
};

// Reads the board's 25 keys through `read`, which returns a key's stored value or "" when it
// is missing. The typed motto (kOwnMotto) is not read while the web motto is on.
BoardSettings ReadBoardSettings(const std::function<std::string(SettingKey)>& read);

// A key's value as the file holds it; nothing when the file does not hold the key.
using StoredSetting = std::function<std::optional<std::string>(SettingKey)>;

// The board's reader: a key the file holds reads as stored, even when its value is empty; a
// key it lacks reads as that key's default, so an empty, foreign-encoded or damaged file
// shows the default board instead of an invisible one. The file itself is left as it is.
std::function<std::string(SettingKey)> StoredOrDefault(StoredSetting stored, int currentYear,
                                                       FaceNames faces);

// 0 blue, 1 red, 2 yellow; every other word, "绿色" and "" included, is 3 (green).
int BoardColourIndex(const std::string& word);

// The motto block: the body on a tab-indented first line, the signature pushed right on the
// last.
std::string ComposeMotto(const std::string& body, const std::string& signature);
