// Writes the 100 % chalkboard the exe carries (bitmap 147) as a 24-bit BMP,
// drawn by the board's own rules (core/chalkboard.h). Built for and run on
// the machine that builds the exe, so the build runs nothing of Windows.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/chalkboard.h"

namespace {

void PutLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A bottom-up 24-bit BMP: file header, info header, rows padded to four bytes.
std::vector<uint8_t> BmpBytes(const RgbPicture& picture)
{
    const uint32_t stride = (static_cast<uint32_t>(picture.width) * 3 + 3) / 4 * 4;
    const uint32_t imageSize = stride * static_cast<uint32_t>(picture.height);
    const uint32_t offset = 14 + 40;
    const uint32_t pixelsPerMetre = 2835;  // 72 dpi, what paint programs write
    std::vector<uint8_t> bytes = {'B', 'M'};
    PutLittleEndian(bytes, offset + imageSize, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, offset, 4);
    PutLittleEndian(bytes, 40, 4);
    PutLittleEndian(bytes, static_cast<uint32_t>(picture.width), 4);
    PutLittleEndian(bytes, static_cast<uint32_t>(picture.height), 4);
    PutLittleEndian(bytes, 1, 2);   // planes
    PutLittleEndian(bytes, 24, 2);  // bits per pixel
    PutLittleEndian(bytes, 0, 4);   // not compressed
    PutLittleEndian(bytes, imageSize, 4);
    PutLittleEndian(bytes, pixelsPerMetre, 4);
    PutLittleEndian(bytes, pixelsPerMetre, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, 0, 4);
    for (int y = picture.height - 1; y >= 0; --y) {
        const size_t rowStart = bytes.size();
        for (int x = 0; x < picture.width; ++x)
            PutLittleEndian(bytes, picture.pixels[static_cast<size_t>(y) * picture.width + x], 3);
        bytes.resize(rowStart + stride);
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: chalkboard_picture <file.bmp>\n");
        return 2;
    }
    const std::vector<uint8_t> bytes = BmpBytes(DrawChalkboard(kBaseDpi));
    FILE* file = std::fopen(argv[1], "wb");
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
