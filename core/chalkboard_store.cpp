/*
 * Builds and checks the 36-byte header that ties a stored picture to its scale, size and drawing
 * exe. The check parses no field: it rebuilds the header from the caller's values and pixels, then
 * compares every byte. A change to the header's layout therefore makes files written before it
 * fail to match.
 */
#include "core/chalkboard_store.h"

#include <cstring>

namespace {

const char kMagic[4] = {'T', 'V', 'C', 'B'};
const uint32_t kFormat = 1;

void PutWord(uint8_t* at, uint32_t value)
{
    // Lowest byte first on any machine: 192 becomes C0 00 00 00.
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

std::string KeptChalkboardName(int dpi) { return "chalkboard-" + std::to_string(dpi) + "dpi.bin"; }

KeptChalkboardHeader KeptChalkboardHeaderFor(int dpi, int width, int height, const DrawingExe& exe,
                                             const uint32_t* pixels)
{
    KeptChalkboardHeader header{};
    std::memcpy(header.bytes, kMagic, sizeof kMagic);
    // Eight words after the 4 magic bytes fill 4 + 8 * 4 = 36 bytes exactly; another word needs a
    // larger kKeptChalkboardHeaderSize.
    const uint32_t words[] = {kFormat,
                              static_cast<uint32_t>(dpi),
                              static_cast<uint32_t>(width),
                              static_cast<uint32_t>(height),
                              exe.linked,
                              exe.checksum,
                              exe.imageSize,
                              ChalkboardChecksum(pixels, static_cast<size_t>(width) * height)};
    for (size_t i = 0; i < sizeof words / sizeof words[0]; ++i)
        PutWord(header.bytes + 4 + 4 * i, words[i]);
    return header;
}

bool IsKeptChalkboard(const uint8_t* header, int dpi, int width, int height, const DrawingExe& exe,
                      const uint32_t* pixels)
{
    // Must precede the checksum, where a negative size cast to size_t would become a huge pixel
    // count.
    if (width <= 0 || height <= 0) return false;
    const KeptChalkboardHeader expected = KeptChalkboardHeaderFor(dpi, width, height, exe, pixels);
    return std::memcmp(header, expected.bytes, kKeptChalkboardHeaderSize) == 0;
}

// Sums and sums of sums (as Fletcher's) in eight lanes, which the compiler
// can keep in vector registers: reading the picture back must cost far less
// than drawing it.
uint32_t ChalkboardChecksum(const uint32_t* pixels, size_t count)
{
    uint32_t sums[8] = {}, runs[8] = {};
    size_t i = 0;
    for (; i + 8 <= count; i += 8)
        for (int lane = 0; lane < 8; ++lane) {
            sums[lane] += pixels[i + lane];
            // Makes order count: 1 then 2 in a lane gives run 1 + 3 = 4, but 2 then 1 gives 5.
            runs[lane] += sums[lane];
        }
    for (; i < count; ++i) {
        sums[0] += pixels[i];
        runs[0] += sums[0];
    }
    // FNV-1a over the lanes and the count.
    uint32_t hash = 2166136261u;
    const auto mix = [&hash](uint32_t word) {
        for (int b = 0; b < 4; ++b) hash = (hash ^ ((word >> (8 * b)) & 0xFF)) * 16777619u;
    };
    for (int lane = 0; lane < 8; ++lane) {
        mix(sums[lane]);
        mix(runs[lane]);
    }
    // Black pixels of value 0 leave all sums at 0, so only the count tells their lengths apart.
    mix(static_cast<uint32_t>(count));
    return hash;
}
