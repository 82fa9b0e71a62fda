// The chalkboard drawn at a display scale, kept between starts in the user's
// local application data ("Taviro" there), so a board started again at that
// scale reads it instead of drawing it.
#pragma once
#include <cstdint>

// Fills `pixels` (width by height, rows from the top) with the picture kept
// for `dpi` by this exe; false when none is kept whole, and `pixels` are
// then to be drawn.
bool ReadKeptChalkboard(int dpi, int width, int height, uint32_t* pixels);

// Keeps the picture for the next start. A write that fails leaves the kept
// picture as it was, or none; false then.
bool KeepChalkboard(int dpi, int width, int height, const uint32_t* pixels);
