// The chalkboard drawn the plain way, one pixel at a time with nothing
// worked out ahead, for the unit tests to hold the board's drawing against.
#pragma once

#include "core/chalkboard.h"

RgbPicture ReferenceChalkboard(int dpi);
