#pragma once

#include "core/local_time.h"

// The target moment of the settings file as a local date and time. Hour, minute, second and
// a day past the month's end carry over as mktime normalises them (hour 24 is 00:00 of the
// next day, 31 June is 1 July).
//
// The board needs a valid moment even from a hand-edited or incomplete file, so the settings
// fall back to the default target when:
// - the month as stored is outside 1 to 12, or the day as stored is outside 1 to 31;
// - the C library cannot build the moment;
// - the year after normalisation is before 1970 or after 3000 (the range Windows' C library
//   can hold, so the board behaves alike everywhere).
// A file with all six keys missing reads as zeros and so gets the default target too.
CTime TargetMoment(int year, int month, int day, int hour, int minute, int second, CTime now);

// The target a new settings file holds (09:00:00 on 21 June of the year after now's year).
CTime DefaultTargetMoment(CTime now);
