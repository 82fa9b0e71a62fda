/*
 * Checks the arithmetic that fits the board to a screen's DPI, with 96 as the scale of one.
 * Lengths and rectangles are scaled by rounding, a picture strip is chosen from a fixed set of
 * DPIs, and a picture is shrunk by averaging areas. The expected pixels are exact, so a change in
 * rounding or weighting shows up as a failure.
 */
#include "core/display_scale.h"

#include <gtest/gtest.h>

namespace {

TEST(ScaleLength, RoundsToTheNearestPixelWithHalvesAwayFromZero)
{
    struct Case {
        int length, dpi, scaled;
    };
    // The result is length * dpi / 96: 26 at 120 is 32.5 and gives 33, while -26 gives -33, so a
    // length and its negative keep the same size.
    const Case cases[] = {
        {624, 96, 624},   {624, 120, 780}, {412, 120, 515},
        {624, 192, 1248}, {0, 144, 0},     {26, 120, 33},  // 32.5
        {34, 120, 43},                                     // 42.5
        {5, 144, 8},                                       // 7.5
        {617, 144, 926},                                   // 925.5
        {1, 110, 1},                                       // 1.15
        {7, 110, 8},                                       // 8.02
        {-5, 144, -8},    {-26, 120, -33}, {302, 288, 906},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.scaled, ScaleLength(c.length, c.dpi)) << c.length << " at " << c.dpi;
}

TEST(ScaleRect, ScalesEachEdgeSoNeighboursStayNeighbours)
{
    // The two share the edge at 13, which scales to 16.25 and so to 16 in both. Scaling widths
    // instead would turn the left one's 6 into 7.5 and then 8, and from 9 it would reach 17, one
    // pixel into its neighbour.
    const PixelRect left{7, 3, 13, 9};
    const PixelRect right{13, 3, 21, 9};
    const PixelRect scaledLeft = ScaleRect(left, 120);
    const PixelRect scaledRight = ScaleRect(right, 120);
    EXPECT_EQ((PixelRect{9, 4, 16, 11}), scaledLeft);  // 8.75, 3.75, 16.25, 11.25
    EXPECT_EQ(scaledLeft.right, scaledRight.left);
    EXPECT_EQ((PixelRect{7, 3, 13, 9}), ScaleRect(left, 96));
}

TEST(StripDpiFor, TakesTheStripMadeForTheScaleElseTheNearestLargerOne)
{
    struct Case {
        int dpi, strip;
    };
    // Going up to the next strip means a picture is shrunk rather than enlarged: 97 already takes
    // 120. Only above 288 is there no larger strip to take.
    const Case cases[] = {
        {72, 96},   {96, 96},   {97, 120},  {120, 120}, {121, 144}, {144, 144},
        {168, 192}, {192, 192}, {240, 288}, {288, 288}, {384, 288},  // beyond the largest: the
                                                                     // largest
    };
    for (const Case& c : cases) EXPECT_EQ(c.strip, StripDpiFor(c.dpi)) << c.dpi;
}

// Pixels are 0xRRGGBB, row by row, and there must be width * height of them.
RgbPicture Picture(int width, int height, std::vector<uint32_t> pixels)
{
    return {width, height, std::move(pixels)};
}

TEST(ScaleDownSmoothly, AveragesTheAreaEachNewPixelCovers)
{
    // Halving: each new pixel is the mean of a 2 by 2 block.
    const RgbPicture halved =
        ScaleDownSmoothly(Picture(2, 2, {0xFF0000, 0x000000, 0x00FF00, 0x0000FF}), 1, 1);
    // Each channel is 255 in just one of the four pixels: 255 / 4 = 63.75, rounded to 64, or 0x40.
    EXPECT_EQ((std::vector<uint32_t>{0x404040}), halved.pixels);

    // Three to two: the middle source pixel is shared half and half.
    const RgbPicture thirds =
        ScaleDownSmoothly(Picture(3, 1, {0xC0C0C0, 0x000000, 0x606060}), 2, 1);
    // Each new pixel covers 1.5 old ones: 0xC0 / 1.5 = 0x80 on the left and 0x60 / 1.5 = 0x40 on
    // the right.
    EXPECT_EQ((std::vector<uint32_t>{0x808080, 0x404040}), thirds.pixels);
}

TEST(ScaleDownSmoothly, KeepsASinglePixelLineVisible)
{
    // A one-pixel white column in black, four to three wide: it is spread,
    // never dropped.
    const RgbPicture shrunk =
        ScaleDownSmoothly(Picture(4, 1, {0x000000, 0xFFFFFF, 0x000000, 0x000000}), 3, 1);
    // Each new pixel covers 4/3 of an old one: the line gives it 1/3 and 2/3.
    EXPECT_EQ((std::vector<uint32_t>{0x404040, 0x808080, 0x000000}), shrunk.pixels);
}

TEST(ScaleDownSmoothly, AUniformColourStaysExactlyThatColour)
{
    // 5 by 4 does not divide evenly into 3 by 3, so the weights are fractions both ways. Their
    // rounding must not turn 255 into 254.
    const RgbPicture source = Picture(5, 4, std::vector<uint32_t>(20, 0xFFFFFF));
    const RgbPicture shrunk = ScaleDownSmoothly(source, 3, 3);
    EXPECT_EQ(3, shrunk.width);
    EXPECT_EQ(3, shrunk.height);
    EXPECT_EQ(std::vector<uint32_t>(9, 0xFFFFFF), shrunk.pixels);
}

TEST(ScaleDownSmoothly, NeverEnlarges)
{
    // One larger side is enough to get the source back unchanged, and so is an equal size.
    const RgbPicture source = Picture(2, 2, {1, 2, 3, 4});
    EXPECT_EQ(source.pixels, ScaleDownSmoothly(source, 3, 2).pixels);
    EXPECT_EQ(source.pixels, ScaleDownSmoothly(source, 2, 2).pixels);
}

}  // namespace
