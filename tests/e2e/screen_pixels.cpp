/*
 * Copies pixels out of GDI into plain vectors, from a screen rectangle through a memory bitmap or
 * from an exe's bitmap resource, and releases each GDI handle and module before returning.
 */
#include "tests/e2e/screen_pixels.h"

#include "ui/gdi_pixels.h"

namespace {

// A 32-bit DIB pixel is blue, green, red and an unused byte: 0x00RRGGBB.
void KeepColourBytes(std::vector<DWORD>* pixels)
{
    for (DWORD& pixel : *pixels) pixel &= 0xFFFFFF;
}

}  // namespace

std::vector<DWORD> ScreenPixels(const RECT& screenRect)
{
    const int width = screenRect.right - screenRect.left;
    const int height = screenRect.bottom - screenRect.top;
    // Sized and zeroed first, so a failed CreateDIBSection still yields a black picture of the
    // right size.
    std::vector<DWORD> pixels(static_cast<size_t>(width) * height);
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    BITMAPINFO info = TopDownBitmapInfo(width, height);
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, screen, screenRect.left, screenRect.top, SRCCOPY);
    ::GdiFlush();
    // GDI may batch the BitBlt, so bits is read only after GdiFlush, and before DeleteObject frees
    // its memory.
    if (bits)
        pixels.assign(static_cast<const DWORD*>(bits),
                      static_cast<const DWORD*>(bits) + pixels.size());
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    // The unused byte may hold anything after a blit; clearing it lets equal colours compare
    // equal.
    KeepColourBytes(&pixels);
    return pixels;
}

bool BitmapResourcePixels(const char* exePath, int id, int width, int height,
                          std::vector<DWORD>* pixels)
{
    pixels->assign(static_cast<size_t>(width) * height, 0);
    HMODULE module =
        exePath ? ::LoadLibraryExA(exePath, nullptr, LOAD_LIBRARY_AS_DATAFILE) : nullptr;
    // Size 0, 0 without LR_DEFAULTSIZE loads the resource at its own size, so the check below sees
    // its real dimensions.
    HBITMAP bitmap =
        module ? static_cast<HBITMAP>(::LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0,
                                                   LR_CREATEDIBSECTION))
               : nullptr;
    RgbPicture picture;
    // Both sides must match: 20 by 30 is refused for 30 by 20, though both hold 600 pixels.
    const bool read =
        ReadBitmapPixels(bitmap, &picture) && picture.width == width && picture.height == height;
    if (read) pixels->assign(picture.pixels.begin(), picture.pixels.end());
    if (bitmap) ::DeleteObject(bitmap);
    if (module) ::FreeLibrary(module);
    return read;
}
