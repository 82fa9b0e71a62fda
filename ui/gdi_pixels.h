// Pictures moved between GDI bitmaps and plain 0xRRGGBB pixels.
#pragma once
#include <windows.h>

#include "core/display_scale.h"

// The bitmap's pixels; false (and an empty picture) when it cannot be read.
bool ReadBitmapPixels(HBITMAP bitmap, RgbPicture* picture);

// A new 32-bit bitmap holding the picture; nullptr when it cannot be made.
HBITMAP BitmapFromPixels(const RgbPicture& picture);
