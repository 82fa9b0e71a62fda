// The board's three display modes: what the stored 模式 number means, and what each mode shows.
#pragma once

#include <vector>

enum class DisplayMode { Full = 1, Compact = 2, MottoOnly = 3 };

// 1 is the full board, 2 the compact one; every other number shows the motto only, which the
// settings dialog writes as 3.
DisplayMode DisplayModeFrom(int stored);

// The parts of the board a mode can hide.
enum class BoardPart {
    Title,
    Motto,
    MottoHeading,
    DayUnit,
    HourUnit,
    MinuteUnit,
    SecondUnit,
    DaysBoard,
    HoursBoard,
    MinutesBoard,
    SecondsBoard,
};

struct ModeLook {
    std::vector<BoardPart> hidden;  // hidden at start, in this order
    bool digitBoards;               // the four digit boards are attached and count
    bool chalkboard;                // the chalkboard behind; otherwise see-through white
};

// What a mode shows: the unit labels go with the digit boards, the heading with the motto.
const ModeLook& LookOf(DisplayMode mode);
