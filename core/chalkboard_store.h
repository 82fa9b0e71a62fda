// A chalkboard drawn at a display scale, kept in a file so the next start at
// that scale reads it instead of drawing it again. The file says which exe
// drew it, for which DPI, and a checksum of its pixels; anything that does
// not match to the last pixel is not used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Which exe drew a picture: its link time and image checksum and size, as
// its headers give them. A rebuilt exe may draw another picture.
struct DrawingExe {
    uint32_t linked = 0;
    uint32_t checksum = 0;
    uint32_t imageSize = 0;
};

inline constexpr size_t kKeptChalkboardHeaderSize = 36;

// The file's name for `dpi`, "chalkboard-192dpi.bin" for 200 %.
std::string KeptChalkboardName(int dpi);

// The bytes that go before the picture's pixels (`width` by `height`, rows
// from the top, each 0x00RRGGBB) in its file.
struct KeptChalkboardHeader {
    uint8_t bytes[kKeptChalkboardHeaderSize];
};
KeptChalkboardHeader KeptChalkboardHeaderFor(int dpi, int width, int height, const DrawingExe& exe,
                                             const uint32_t* pixels);

// Whether `header` and the pixels read after it are the picture `exe`
// draws at `dpi`, `width` by `height`, whole.
bool IsKeptChalkboard(const uint8_t* header, int dpi, int width, int height, const DrawingExe& exe,
                      const uint32_t* pixels);

// A checksum of the pixels that changes with any pixel changed or moved.
uint32_t ChalkboardChecksum(const uint32_t* pixels, size_t count);
