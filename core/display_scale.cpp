/*
 * Scales lengths and rectangles from 96 dpi, picks the picture strip for a display, and shrinks
 * pictures by area averaging. The averaging uses whole numbers throughout, with each pixel's
 * weight being the exact area it shares with the new pixel.
 */
#include "core/display_scale.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "core/picture_table.h"

int ScaleLength(int length, int dpi)
{
    // The sign is set aside so halves round away from zero: -1 at 144 dpi is (144 + 48) / 96 = 2,
    // then -2.
    const long long scaled = static_cast<long long>(std::abs(length)) * dpi;
    const int rounded = static_cast<int>((scaled + kBaseDpi / 2) / kBaseDpi);
    return length < 0 ? -rounded : rounded;
}

PixelRect ScaleRect(const PixelRect& rect, int dpi)
{
    return {ScaleLength(rect.left, dpi), ScaleLength(rect.top, dpi), ScaleLength(rect.right, dpi),
            ScaleLength(rect.bottom, dpi)};
}

int StripDpiFor(int dpi)
{
    // The first match is the nearest larger one only while the table is in ascending order; the
    // fallback likewise takes its last entry as the largest.
    for (int made : kPictureDpis)
        if (made >= dpi) return made;
    return std::end(kPictureDpis)[-1];
}

namespace {

// How much of source pixel `i` (of `from`) the target pixel `j` (of `to`)
// covers, in units of 1/from of a target pixel: both run over from * to.
long long Overlap(int i, int j, int from, int to)
{
    // Shrinking 3 pixels to 2 uses a line of 6 units: source pixel 1 covers 2 to 4 and target
    // pixel 0 covers 0 to 3, so they share 1.
    const long long sourceStart = static_cast<long long>(i) * to;
    const long long targetStart = static_cast<long long>(j) * from;
    const long long start = std::max(sourceStart, targetStart);
    const long long end = std::min(sourceStart + to, targetStart + from);
    return end > start ? end - start : 0;
}

}  // namespace

RgbPicture ScaleDownSmoothly(const RgbPicture& source, int width, int height)
{
    if (width <= 0 || height <= 0 || width > source.width || height > source.height ||
        (width == source.width && height == source.height))
        return source;
    RgbPicture target{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    // The weights for one target pixel add up to this, which makes it the divisor for the average.
    const long long area = static_cast<long long>(source.width) * source.height;
    for (int ty = 0; ty < height; ++ty) {
        const int yFrom = ty * source.height / height;
        // The start rounds down and the end up, so partly covered rows count: from 3 rows to 2,
        // the targets read rows 0 to 1 and 1 to 2.
        const int yTo = std::min(source.height, ((ty + 1) * source.height + height - 1) / height);
        for (int tx = 0; tx < width; ++tx) {
            const int xFrom = tx * source.width / width;
            const int xTo = std::min(source.width, ((tx + 1) * source.width + width - 1) / width);
            long long sum[3] = {0, 0, 0};
            for (int sy = yFrom; sy < yTo; ++sy) {
                const long long wy = Overlap(sy, ty, source.height, height);
                for (int sx = xFrom; sx < xTo; ++sx) {
                    const long long weight = wy * Overlap(sx, tx, source.width, width);
                    const uint32_t pixel =
                        source.pixels[static_cast<size_t>(sy) * source.width + sx];
                    sum[0] += weight * ((pixel >> 16) & 0xFF);
                    sum[1] += weight * ((pixel >> 8) & 0xFF);
                    sum[2] += weight * (pixel & 0xFF);
                }
            }
            uint32_t pixel = 0;
            // Red goes in first and ends up highest. An average cannot exceed 255, so no channel
            // spills into the next.
            for (long long channel : sum)
                pixel = (pixel << 8) | static_cast<uint32_t>((channel + area / 2) / area);
            target.pixels[static_cast<size_t>(ty) * width + tx] = pixel;
        }
    }
    return target;
}
