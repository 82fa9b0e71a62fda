/*
 * Maps the stored number to a mode and the mode to one of three fixed looks, which callers share
 * by reference.
 */
#include "core/display_mode.h"

namespace {

using P = BoardPart;

const ModeLook kFull{{}, true, true};
const ModeLook kCompact{{P::Title, P::Motto, P::MottoHeading}, true, false};
const ModeLook kMottoOnly{{P::Title, P::DayUnit, P::HourUnit, P::MinuteUnit, P::SecondUnit,
                           P::DaysBoard, P::HoursBoard, P::MinutesBoard, P::SecondsBoard},
                          false,
                          false};

}  // namespace

DisplayMode DisplayModeFrom(int stored)
{
    if (stored == 1) return DisplayMode::Full;
    if (stored == 2) return DisplayMode::Compact;
    return DisplayMode::MottoOnly;
}

const ModeLook& LookOf(DisplayMode mode)
{
    switch (mode) {
    case DisplayMode::Full:
        return kFull;
    case DisplayMode::Compact:
        return kCompact;
    case DisplayMode::MottoOnly:
        // Leaves the switch for the shared return, so a value outside the enum also gets the motto
        // look.
        break;
    }
    return kMottoOnly;
}
