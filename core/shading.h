#pragma once

#include <cstdint>
#include <vector>

// The horizontal shading of the credits control: the reference width is cut
// into 256 bands, each filled with one step of a colour ramp. Colours are
// 0x00BBGGRR.

struct ShadeBand {
    int left;   // first column of the band
    int right;  // column after the band (a band can be empty)
    std::uint32_t colour;
};

// The bands that cover [fillLeft, fillRight) for shading mode 1 (colour to
// black), 2 (colour to white), 3 (black to colour) or 4 (white to colour).
// Any other mode, or a reference width of 0 or less, gives no band.
std::vector<ShadeBand> ShadingBands(unsigned mode, int referenceWidth, int fillLeft, int fillRight,
                                    std::uint32_t colour);
