/*
 * Moves pixels out of and into GDI bitmaps with the same BITMAPINFO both ways, so row order and
 * layout agree. The caller owns a returned HBITMAP and frees it with DeleteObject.
 */
#include "ui/gdi_pixels.h"

#include <cstring>

#include "ui/gdi.h"

BITMAPINFO TopDownBitmapInfo(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // Negative, because a positive height would mean bottom row first.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

bool ReadBitmapPixels(HBITMAP bitmap, RgbPicture* picture)
{
    *picture = RgbPicture{};
    BITMAP header{};
    if (!bitmap || !::GetObjectA(bitmap, sizeof header, &header)) return false;
    RgbPicture read{header.bmWidth, header.bmHeight,
                    std::vector<uint32_t>(static_cast<size_t>(header.bmWidth) * header.bmHeight)};
    BITMAPINFO info = TopDownBitmapInfo(read.width, read.height);
    const WindowDC screen(nullptr);
    // GetDIBits returns the number of rows copied, so a partial read counts as failure too. The
    // bitmap must not be selected into a context here.
    if (::GetDIBits(screen.Get(), bitmap, 0, read.height, read.pixels.data(), &info,
                    DIB_RGB_COLORS) != read.height)
        return false;
    for (uint32_t& pixel : read.pixels) pixel &= 0xFFFFFF;
    *picture = std::move(read);
    return true;
}

HBITMAP BitmapFromPixels(const RgbPicture& picture)
{
    uint32_t* bits = nullptr;
    HBITMAP bitmap = NewTopDownBitmap(picture.width, picture.height, &bits);
    if (!bits) return bitmap;
    // Rows of 32-bit pixels need no padding, so one copy fits; picture.pixels must hold no more
    // than width * height entries.
    std::memcpy(bits, picture.pixels.data(), picture.pixels.size() * sizeof(uint32_t));
    ::GdiFlush();
    return bitmap;
}

HBITMAP NewTopDownBitmap(int width, int height, uint32_t** bits)
{
    BITMAPINFO info = TopDownBitmapInfo(width, height);
    void* memory = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
    *bits = bitmap ? static_cast<uint32_t*>(memory) : nullptr;
    return bitmap;
}
