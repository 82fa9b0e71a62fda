#include "core/chalkboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

uint32_t At(const RgbPicture& picture, int x, int y)
{
    return picture.pixels[static_cast<size_t>(y) * picture.width + x];
}

// The 100 % picture as the board's description of it says: 617 by 302, a
// dark green slate (about 36,66,66) in an orange wooden frame (about
// 212,132,17) about ten pixels wide, and no pure white anywhere.
TEST(Chalkboard, AtNinetySixDpiIsADarkGreenSlateInAnOrangeFrame)
{
    const RgbPicture picture = DrawChalkboard(96);
    ASSERT_EQ(617, picture.width);
    ASSERT_EQ(302, picture.height);
    EXPECT_EQ(picture.pixels.end(),
              std::find(picture.pixels.begin(), picture.pixels.end(), 0xFFFFFFu));
    const auto near = [](uint32_t rgb, int r, int g, int b, int by) {
        return std::abs(static_cast<int>(rgb >> 16) - r) <= by &&
               std::abs(static_cast<int>((rgb >> 8) & 0xFF) - g) <= by &&
               std::abs(static_cast<int>(rgb & 0xFF) - b) <= by;
    };
    struct Case {
        int x, y;
        bool wood;
    };
    const Case cases[] = {
        {5, 150, true},    {611, 150, true},  {300, 4, true},    {300, 297, true},
        {150, 6, true},    {20, 150, false},  {300, 20, false},  {100, 100, false},
        {300, 150, false}, {596, 150, false}, {300, 280, false},
    };
    for (const Case& c : cases) {
        const uint32_t rgb = At(picture, c.x, c.y);
        if (c.wood)
            EXPECT_TRUE(near(rgb, 212, 132, 17, 40)) << c.x << "," << c.y << " " << std::hex << rgb;
        else
            EXPECT_TRUE(near(rgb, 36, 66, 66, 12)) << c.x << "," << c.y << " " << std::hex << rgb;
    }
    // The frame ends about ten pixels in on every side.
    for (int across = 0; across < 20; ++across) {
        const bool wood = across < 10;
        const auto isWood = [](uint32_t rgb) { return (rgb >> 16) > 2 * (rgb & 0xFF); };
        EXPECT_EQ(wood, isWood(At(picture, across, 150))) << "left " << across;
        EXPECT_EQ(wood, isWood(At(picture, 616 - across, 150))) << "right " << across;
        EXPECT_EQ(wood, isWood(At(picture, 300, across))) << "top " << across;
        EXPECT_EQ(wood, isWood(At(picture, 300, 301 - across))) << "bottom " << across;
    }
}

TEST(Chalkboard, AtLargerScalesKeepsItsPartsInTheirPlaces)
{
    struct Case {
        int dpi, width, height;
    };
    for (const Case& c :
         {Case{120, 771, 378}, Case{144, 926, 453}, Case{192, 1234, 604}, Case{288, 1851, 906}}) {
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
// worked out once and each stroke visited only where it can reach; pixel for
// pixel it is the picture with every rule evaluated at every pixel, at the
// drawn scales and between them, the frame's mitred corners included.
TEST(Chalkboard, IsThePictureDrawnPixelByPixelAtEveryScale)
{
    for (int dpi : {96, 97, 110, 120, 144, 150, 192, 200, 288}) {
        const RgbPicture fast = DrawChalkboard(dpi);
        const RgbPicture plain = DrawChalkboardPlainly(dpi);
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
