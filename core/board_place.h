// Where the board goes: the default place, and the place the teacher dropped it.
#pragma once

#include <optional>
#include <vector>

#include "core/display_scale.h"

// The top right corner of the work area, 5 pixels (at 96 dpi) in from its
// top and right edges: the window's rectangle for its size at `dpi`.
PixelRect DefaultBoardRect(const PixelRect& workArea, int width, int height, int dpi);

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

// Where the board goes back to at start: the corner where the teacher last dropped it, as
// long as at least a quarter of a board of this size placed there lies on the monitors' work
// areas (a board dragged mostly off the screen, or onto a monitor that is gone, would be lost).
// Nothing, so the default place is used, otherwise or when no corner is saved.
std::optional<ScreenPoint> SavedPlaceToUse(std::optional<ScreenPoint> saved, int width, int height,
                                           const std::vector<ScreenRect>& workAreas);
