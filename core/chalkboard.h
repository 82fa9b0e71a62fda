// The board's background at any DPI: a dark green chalkboard with faint
// eraser swipes in an orange wooden frame, with chalk lying on the bottom
// rail. These rules alone draw it: at 96 dpi when the exe is built (the
// picture in its resources, tools/chalkboard_picture), at any other scale in
// the board. A larger scale evaluates them on a finer pixel grid, so the
// board keeps its look and only gets sharper. No pixel is ever pure white,
// the board window's see-through colour.
#pragma once

#include <cstdint>

#include "core/display_scale.h"

// The picture at 96 dpi, in pixels.
inline constexpr int kChalkboardWidth = 617;
inline constexpr int kChalkboardHeight = 302;

// ScaleLength(617, dpi) by ScaleLength(302, dpi) pixels.
RgbPicture DrawChalkboard(int dpi);
// The same into `pixels`: that size, rows from the top.
void DrawChalkboard(int dpi, uint32_t* pixels);

// The same picture with every rule evaluated afresh at every pixel, nothing
// worked out once for a row or a column and nothing skipped: many times
// slower, it is what the drawing's short cuts are held to.
RgbPicture DrawChalkboardPlainly(int dpi);
