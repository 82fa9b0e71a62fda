#include <gtest/gtest.h>

#include <algorithm>

#include "core/chalkboard.h"

namespace {

size_t PixelsUnlike(const RgbPicture& a, const RgbPicture& b)
{
    size_t unlike = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) unlike += a.pixels[i] != b.pixels[i];
    return unlike;
}

}  // namespace

// At the scales the exe keeps corrections for, and at one it does not, the
// sketch put right is the picture, and it needs few corrections: the exe
// carries them.
TEST(ChalkboardSketch, CorrectedIsThePictureFromFewCorrections)
{
    ASSERT_TRUE(CanSketchChalkboard());
    for (int dpi : {120, 144, 192, 168}) {
        const RgbPicture picture = DrawChalkboard(dpi);
        const RgbPicture sketch = SketchChalkboard(dpi);
        ASSERT_EQ(picture.width, sketch.width);
        ASSERT_EQ(picture.pixels.size(), sketch.pixels.size());
        EXPECT_LT(PixelsUnlike(picture, sketch), picture.pixels.size() / 100) << dpi;
        const std::vector<uint8_t> corrections = ChalkboardCorrections(picture, sketch);
        EXPECT_EQ(picture.pixels,
                  DrawChalkboard(dpi, corrections.data(), corrections.size()).pixels)
            << dpi;
    }
}

// A processor without AVX2 sketches four pixels at a time instead of
// eight: it must make the very same sketch, or the corrections the exe
// carries would not fit it and the board would draw in full there.
TEST(ChalkboardSketch, IsTheSameFourOrEightPixelsAtATime)
{
    for (int dpi : {120, 144, 192, 101})
        EXPECT_EQ(SketchChalkboard(dpi).pixels, SketchChalkboardInFourLanes(dpi).pixels) << dpi;
}

// The corrections are what is drawn: made for a picture with one pixel
// changed, they give that picture, not the one drawn in full.
TEST(ChalkboardSketch, CorrectionsGiveThePictureTheyWereMadeFor)
{
    const int dpi = 120;
    RgbPicture changed = DrawChalkboard(dpi);
    changed.pixels[1000] ^= 0x010101;
    const std::vector<uint8_t> corrections = ChalkboardCorrections(changed, SketchChalkboard(dpi));
    EXPECT_EQ(changed.pixels, DrawChalkboard(dpi, corrections.data(), corrections.size()).pixels);
}

// Corrections that are damaged, cut short or made for another scale never
// show a wrong picture: the board is drawn in full instead.
TEST(ChalkboardSketch, DamagedCorrectionsDrawThePictureInFull)
{
    const int dpi = 144;
    const RgbPicture picture = DrawChalkboard(dpi);
    const std::vector<uint8_t> good = ChalkboardCorrections(picture, SketchChalkboard(dpi));
    const std::vector<uint8_t> otherScale =
        ChalkboardCorrections(DrawChalkboard(120), SketchChalkboard(120));
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"none", {}},
        {"only the tag", {good.begin(), good.begin() + 4}},
        {"cut short", {good.begin(), good.end() - 2}},
        {"one more byte", good},
        {"a colour changed", good},
        {"a place changed", good},
        {"another scale's", otherScale},
    };
    cases[3].bytes.push_back(0);
    cases[4].bytes[cases[4].bytes.size() - 1] ^= 0x40;
    cases[5].bytes[16] ^= 0x01;
    for (const Case& c : cases) {
        RgbPicture sketch = SketchChalkboard(dpi);
        EXPECT_FALSE(CorrectChalkboard(c.bytes.data(), c.bytes.size(), &sketch)) << c.what;
        EXPECT_EQ(picture.pixels, DrawChalkboard(dpi, c.bytes.data(), c.bytes.size()).pixels)
            << c.what;
    }
}
