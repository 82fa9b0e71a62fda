// Pixels read back from the screen and from the board's own bitmaps, as
// 0xRRGGBB, row by row from the top. Shared by the end-to-end tests and the
// guide's picture driver (scripts/lib/screenshot_driver.cpp).
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

std::vector<DWORD> ScreenPixels(const RECT& screenRect);

// Bitmap resource `id` of the exe at `exePath`, read as `width` x `height`
// pixels. `pixels` always gets that many (black where nothing could be read);
// false when the bitmap could not be read.
bool BitmapResourcePixels(const char* exePath, int id, int width, int height,
                          std::vector<DWORD>* pixels);
