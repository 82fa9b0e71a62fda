// Where the board goes when nothing says otherwise.
#pragma once

#include "core/display_scale.h"

// The top right corner of the work area, 5 pixels (at 96 dpi) in from its
// top and right edges: the window's rectangle for its size at `dpi`.
PixelRect DefaultBoardRect(const PixelRect& workArea, int width, int height, int dpi);
