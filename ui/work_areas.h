// The part of each monitor that the taskbar and docked bars leave free.
#pragma once
#include <vector>

#include "core/board_place.h"

std::vector<ScreenRect> WorkAreas();

// The primary monitor's work area, as the monitor reports it now: right after a display change
// the system-wide setting may still hold the old one.
PixelRect PrimaryWorkArea();
