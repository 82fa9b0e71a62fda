// Pictures moved between GDI bitmaps and plain 0xRRGGBB pixels.
#pragma once
#include <windows.h>

#include "core/display_scale.h"

// How GDI is asked for 32-bit pixels, top row first: in memory each is
// 0x00RRGGBB.
BITMAPINFO TopDownBitmapInfo(int width, int height);

// The bitmap's pixels; false (and an empty picture) when it cannot be read.
bool ReadBitmapPixels(HBITMAP bitmap, RgbPicture* picture);

// A new 32-bit bitmap holding the picture; nullptr when it cannot be made.
HBITMAP BitmapFromPixels(const RgbPicture& picture);

// A new 32-bit top-down bitmap whose pixels the caller fills through *bits
// (each 0x00RRGGBB), calling GdiFlush before drawing it; nullptr when it
// cannot be made.
HBITMAP NewTopDownBitmap(int width, int height, uint32_t** bits);
