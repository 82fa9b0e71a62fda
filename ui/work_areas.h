// The part of each monitor that the taskbar and docked bars leave free.
#pragma once
#include <vector>

#include "core/board_place.h"

std::vector<ScreenRect> WorkAreas();
