// Where the board goes: the default place, and whether a place keeps enough of it on screen.
#pragma once

#include <vector>

#include "core/display_scale.h"

// The top right corner of the primary screen, 5 pixels (at 96 dpi) in from its top and right
// edges: the window's rectangle for its size at `dpi`.
PixelRect DefaultBoardRect(int screenWidth, int width, int height, int dpi);

// Screen positions in pixels, as the system gives them; a second monitor may lie at negative
// coordinates.
struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// Left and top inside, right and bottom just outside.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Whether a board of this size with its top-left corner at `corner` lies at least a quarter on
// the monitors' work areas: less of it (a board dragged mostly off the screen, or left on a
// monitor that is gone) and the teacher would lose it.
bool EnoughOnScreen(ScreenPoint corner, int width, int height,
                    const std::vector<ScreenRect>& workAreas);
