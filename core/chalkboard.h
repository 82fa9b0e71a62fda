// The board's background at any DPI: a dark green chalkboard with faint
// eraser swipes in an orange wooden frame, with chalk lying on the bottom
// rail. The rules are those of the drawing tool (res/tools/chalkboard.py),
// which draws the 96-dpi picture; here they are evaluated on the finer pixel
// grid of a larger scale, so the board keeps its look and only gets sharper.
// No pixel is ever pure white, the board window's see-through colour.
#pragma once

#include "core/display_scale.h"

// The picture at 96 dpi, in pixels.
inline constexpr int kChalkboardWidth = 617;
inline constexpr int kChalkboardHeight = 302;

// ScaleLength(617, dpi) by ScaleLength(302, dpi) pixels.
RgbPicture DrawChalkboard(int dpi);
