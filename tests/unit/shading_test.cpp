/*
 * Checks how ShadingBands splits a fill into at most 256 coloured strips. Modes 1 and 2 run from
 * the colour to black and to white, modes 3 and 4 from black and from white to the colour. The
 * reference width sets where the bands lie, and the fill's edges choose which of them are
 * returned.
 */
#include "core/shading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Red sits in the lowest byte and blue in the third, so Rgb(255, 0, 0) is 0x0000FF. Parts must
// stay within 0 to 255, or they spill into the next one.
constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return r | g << 8 | b << 16;
}

struct BandColourCase {
    unsigned mode;
    std::uint32_t colour;
    int band;
    std::uint32_t shown;
};

// With a reference width of 256 every band is one pixel wide, so band i is
// column i. Expected values: e.g. mode 1, band 128 of 200: 200 - 128 * 200 / 255
// = 99.6, truncated to 99.
constexpr BandColourCase kBandColourCases[] = {
    {1, Rgb(255, 0, 0), 0, Rgb(255, 0, 0)},          {1, Rgb(255, 0, 0), 128, Rgb(127, 0, 0)},
    {1, Rgb(255, 0, 0), 255, Rgb(0, 0, 0)},          {1, Rgb(200, 100, 50), 1, Rgb(199, 99, 49)},
    {1, Rgb(200, 100, 50), 128, Rgb(99, 49, 24)},    {2, Rgb(0, 0, 0), 100, Rgb(100, 100, 100)},
    {2, Rgb(200, 100, 50), 0, Rgb(200, 100, 50)},    {2, Rgb(200, 100, 50), 64, Rgb(213, 138, 101)},
    {2, Rgb(200, 100, 50), 255, Rgb(255, 255, 255)}, {3, Rgb(200, 100, 50), 0, Rgb(0, 0, 0)},
    {3, Rgb(200, 100, 50), 128, Rgb(100, 50, 25)},   {3, Rgb(200, 100, 50), 255, Rgb(200, 100, 50)},
    {4, Rgb(0, 0, 255), 0, Rgb(255, 255, 255)},      {4, Rgb(0, 0, 255), 128, Rgb(127, 127, 255)},
    {4, Rgb(200, 100, 50), 64, Rgb(242, 217, 204)},  {4, Rgb(200, 100, 50), 255, Rgb(200, 100, 50)},
};

TEST(Shading, BandColoursFollowTheModesRamp)
{
    for (const BandColourCase& c : kBandColourCases) {
        const std::vector<ShadeBand> bands = ShadingBands(c.mode, 256, 0, 256, c.colour);
        // Stops the test before c.band, which goes up to 255, can index past a shorter list.
        ASSERT_EQ(bands.size(), 256u);
        EXPECT_EQ(bands[c.band].left, c.band);
        // Rounding differs between the modes. In mode 4, band 64 of 200 is 255 - 64 * 55 / 255
        // with the quotient cut to 13 first, giving 242; cutting the final 241.2 would give 241.
        EXPECT_EQ(bands[c.band].colour, c.shown) << "mode " << c.mode << ", band " << c.band
                                                 << std::hex << ", got 0x" << bands[c.band].colour;
    }
}

struct GeometryCase {
    int referenceWidth;
    int fillLeft;
    int fillRight;
    std::size_t count;
    // Can lie left of the fill, as whole bands are returned: for width 100 and fill 30 to 40, 30 *
    // 256 / 100 falls in band 76, which starts at 76 * 100 / 256 = 29.
    int firstLeft;
    int lastRight;
};

constexpr GeometryCase kGeometryCases[] = {
    {512, 0, 512, 256, 0, 512},  {512, 100, 110, 5, 100, 110},  // bands 50 to 54, two pixels each
    {100, 0, 100, 256, 0, 100},                                 // bands narrower than a pixel
    {100, 30, 40, 27, 29, 40},                                  // bands 76 to 102
    {256, 0, 1000, 256, 0, 256},                                // never more than 256 bands
};

TEST(Shading, BandsCoverTheFillWithoutGaps)
{
    for (const GeometryCase& c : kGeometryCases) {
        const std::vector<ShadeBand> bands =
            ShadingBands(1, c.referenceWidth, c.fillLeft, c.fillRight, Rgb(9, 9, 9));
        ASSERT_EQ(bands.size(), c.count) << "width " << c.referenceWidth << ", fill " << c.fillLeft;
        EXPECT_EQ(bands.front().left, c.firstLeft);
        EXPECT_EQ(bands.back().right, c.lastRight);
        // Only the joins are checked, not the widths: 256 bands over 100 pixels cannot all be a
        // pixel wide.
        for (std::size_t index = 1; index < bands.size(); ++index) {
            EXPECT_EQ(bands[index].left, bands[index - 1].right) << "band " << index;
        }
    }
}

struct NoBandCase {
    unsigned mode;
    int referenceWidth;
};

// Modes 0 and 5 lie just outside 1 to 4. The fill stays 256 wide throughout, so an empty result
// comes from the mode or the width alone.
constexpr NoBandCase kNoBandCases[] = {{0, 256}, {5, 256}, {1, 0}, {2, -10}};

TEST(Shading, NoBandsWithoutModeOrWidth)
{
    for (const NoBandCase& c : kNoBandCases) {
        EXPECT_TRUE(ShadingBands(c.mode, c.referenceWidth, 0, 256, Rgb(255, 0, 0)).empty())
            << "mode " << c.mode << ", width " << c.referenceWidth;
    }
}

}  // namespace
