#include "core/chalkboard.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "chalkboard_reference.h"

namespace {

uint32_t At(const RgbPicture& picture, int x, int y)
{
    return picture.pixels[static_cast<size_t>(y) * picture.width + x];
}

// Pixels of the 96-dpi picture as the drawing tool (res/tools/chalkboard.py)
// draws it: frame corner, bevel, slate, eraser haze, chalk sticks, the frame's
// inner edge and the rail.
TEST(Chalkboard, AtNinetySixDpiIsThePictureTheDrawingToolDraws)
{
    struct Case {
        int x, y;
        uint32_t rgb;
    };
    const Case cases[] = {
        {0, 0, 0x694208},     {5, 5, 0xB9730F},     {100, 100, 0x254242}, {150, 120, 0x234141},
        {300, 150, 0x244242}, {480, 296, 0xDAD8CF}, {510, 296, 0xDDC764}, {616, 301, 0x513307},
        {9, 150, 0x704609},   {10, 150, 0x152727},  {300, 291, 0x1D3535}, {300, 292, 0x84520B},
    };
    const RgbPicture picture = DrawChalkboard(96);
    ASSERT_EQ(617, picture.width);
    ASSERT_EQ(302, picture.height);
    for (const Case& c : cases) EXPECT_EQ(c.rgb, At(picture, c.x, c.y)) << c.x << "," << c.y;
}

TEST(Chalkboard, AtLargerScalesKeepsItsPartsInTheirPlaces)
{
    struct Case {
        int dpi, width, height;
    };
    for (const Case& c : {Case{120, 771, 378}, Case{144, 926, 453}, Case{192, 1234, 604}}) {
        const RgbPicture picture = DrawChalkboard(c.dpi);
        ASSERT_EQ(c.width, picture.width) << c.dpi;
        ASSERT_EQ(c.height, picture.height) << c.dpi;
        // Never the see-through white.
        EXPECT_EQ(picture.pixels.end(),
                  std::find(picture.pixels.begin(), picture.pixels.end(), 0xFFFFFFu))
            << c.dpi;
        // Wood all round, slate inside, the chalk on the rail where it was.
        const auto scaled = [&](int length) { return ScaleLength(length, c.dpi); };
        const auto isWood = [](uint32_t rgb) { return (rgb >> 16) > 2 * (rgb & 0xFF); };
        for (int y : {0, scaled(5), c.height - 1}) EXPECT_TRUE(isWood(At(picture, c.width / 2, y)));
        EXPECT_TRUE(isWood(At(picture, scaled(5), c.height / 2)));
        EXPECT_FALSE(isWood(At(picture, scaled(100), scaled(100))));
        EXPECT_GT(At(picture, scaled(488), scaled(296)) & 0xFF, 0xB0u) << "a white chalk stick";
    }
}

// The board draws the picture with what depends on a row or a column alone
// worked out once; pixel for pixel it is the picture drawn the plain way, at
// the drawn scales and between them, the frame's mitred corners included.
TEST(Chalkboard, IsThePictureDrawnPixelByPixelAtEveryScale)
{
    for (int dpi : {96, 97, 110, 120, 144, 150, 192, 200}) {
        const RgbPicture fast = DrawChalkboard(dpi);
        const RgbPicture plain = ReferenceChalkboard(dpi);
        ASSERT_EQ(plain.width, fast.width) << dpi;
        ASSERT_EQ(plain.height, fast.height) << dpi;
        ASSERT_EQ(plain.pixels.size(), fast.pixels.size()) << dpi;
        size_t unlike = 0, first = plain.pixels.size();
        for (size_t i = 0; i < plain.pixels.size(); ++i)
            if (plain.pixels[i] != fast.pixels[i]) {
                ++unlike;
                first = std::min(first, i);
            }
        EXPECT_EQ(0u, unlike) << dpi << " dpi, first at (" << first % plain.width << ", "
                              << first / plain.width << ")";
    }
}

}  // namespace
