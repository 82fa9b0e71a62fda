// The pixels where a sketch of the chalkboard differs from the picture,
// kept in the exe for the common scales: a header (a tag, the size, a
// checksum of the picture, the count) and for each such pixel how many
// pixels lie between it and the one before, then its red, green and blue.
// The checksum holds the corrected sketch to the picture the corrections
// were made from, so a sketch that came out otherwise is never shown.
#include <algorithm>
#include <cstring>

#include "core/chalkboard.h"

namespace {

constexpr char kTag[4] = {'T', 'C', 'B', '1'};
constexpr size_t kHeaderSize = 16;

// FNV-1a in four interleaved streams, so the multiplications do not wait
// on each other, then folded into one.
uint32_t Checksum(const uint32_t* pixels, size_t count)
{
    uint32_t sums[4] = {2166136261u, 2166136261u, 2166136261u, 2166136261u};
    size_t i = 0;
    for (; i + 4 <= count; i += 4)
        for (int lane = 0; lane < 4; ++lane)
            sums[lane] = (sums[lane] ^ pixels[i + lane]) * 16777619u;
    for (; i < count; ++i) sums[0] = (sums[0] ^ pixels[i]) * 16777619u;
    uint32_t sum = 2166136261u;
    for (uint32_t lane : sums) sum = (sum ^ lane) * 16777619u;
    return sum;
}

void PutNumber(std::vector<uint8_t>* out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out->push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint32_t GetNumber(const uint8_t* in, int bytes)
{
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | in[i];
    return value;
}

void PutCount(std::vector<uint8_t>* out, uint32_t value)
{
    while (value >= 0x80) {
        out->push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    out->push_back(static_cast<uint8_t>(value));
}

bool GetCount(const uint8_t*& in, const uint8_t* end, uint32_t* value)
{
    *value = 0;
    for (int shift = 0; shift < 35 && in < end; shift += 7) {
        const uint8_t byte = *in++;
        *value |= static_cast<uint32_t>(byte & 0x7f) << shift;
        if (!(byte & 0x80)) return true;
    }
    return false;
}

// Puts right the sketch in `pixels`, width by height; false if the
// corrections do not fit it.
bool CorrectPixels(const uint8_t* data, size_t size, int width, int height, uint32_t* pixels)
{
    if (!data || size < kHeaderSize || std::memcmp(data, kTag, sizeof kTag) != 0) return false;
    if (static_cast<int>(GetNumber(data + 4, 2)) != width ||
        static_cast<int>(GetNumber(data + 6, 2)) != height)
        return false;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    const uint32_t checksum = GetNumber(data + 8, 4);
    const uint32_t records = GetNumber(data + 12, 4);
    const uint8_t* in = data + kHeaderSize;
    const uint8_t* end = data + size;
    size_t at = 0;
    for (uint32_t i = 0; i < records; ++i) {
        uint32_t skip = 0;
        if (!GetCount(in, end, &skip) || end - in < 3) return false;
        at += skip;
        if (at >= count) return false;
        // Red first, as the pixel reads.
        pixels[at++] = (uint32_t{in[0]} << 16) | (uint32_t{in[1]} << 8) | in[2];
        in += 3;
    }
    return in == end && Checksum(pixels, count) == checksum;
}

}  // namespace

bool CorrectChalkboard(const uint8_t* data, size_t size, RgbPicture* sketch)
{
    return sketch->pixels.size() == static_cast<size_t>(sketch->width) * sketch->height &&
           CorrectPixels(data, size, sketch->width, sketch->height, sketch->pixels.data());
}

const std::vector<int>& KeptChalkboardDpis()
{
    static const std::vector<int> dpis = {120, 144, 192};
    return dpis;
}

std::vector<uint8_t> ChalkboardCorrections(const RgbPicture& picture, const RgbPicture& sketch)
{
    std::vector<uint8_t> out(kTag, kTag + sizeof kTag);
    PutNumber(&out, static_cast<uint32_t>(picture.width), 2);
    PutNumber(&out, static_cast<uint32_t>(picture.height), 2);
    PutNumber(&out, Checksum(picture.pixels.data(), picture.pixels.size()), 4);
    PutNumber(&out, 0, 4);  // the count, once known
    uint32_t records = 0;
    size_t next = 0;
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        if (i < sketch.pixels.size() && sketch.pixels[i] == picture.pixels[i]) continue;
        PutCount(&out, static_cast<uint32_t>(i - next));
        const uint32_t pixel = picture.pixels[i];
        for (int shift : {16, 8, 0}) out.push_back(static_cast<uint8_t>(pixel >> shift));
        next = i + 1;
        ++records;
    }
    for (int i = 0; i < 4; ++i) out[12 + i] = static_cast<uint8_t>(records >> (8 * i));
    return out;
}

void DrawChalkboard(int dpi, const uint8_t* corrections, size_t size, uint32_t* pixels)
{
    const int width = ScaleLength(kChalkboardWidth, dpi);
    const int height = ScaleLength(kChalkboardHeight, dpi);
    if (corrections && size > 0 && CanSketchChalkboard()) {
        SketchChalkboard(dpi, pixels);
        if (CorrectPixels(corrections, size, width, height, pixels)) return;
    }
    const RgbPicture picture = DrawChalkboard(dpi);
    std::copy(picture.pixels.begin(), picture.pixels.end(), pixels);
}

RgbPicture DrawChalkboard(int dpi, const uint8_t* corrections, size_t size)
{
    RgbPicture picture = BlankChalkboard(dpi);
    DrawChalkboard(dpi, corrections, size, picture.pixels.data());
    return picture;
}
