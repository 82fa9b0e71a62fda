#include "core/shading.h"

namespace {

constexpr int kBandCount = 256;

// A 32-bit x87 build keeps floats in wider registers; a store rounds each
// step to single precision, so every build gives the same bands.
float Single(float value)
{
    volatile float stored = value;
    return stored;
}

int Component(std::uint32_t colour, int shift)
{
    return static_cast<int>((colour >> shift) & 0xFF);
}

float Step(unsigned mode, int component)
{
    const bool towardsWhite = mode == 2 || mode == 4;
    return Single(static_cast<float>(towardsWhite ? 255 - component : component) / 255.0f);
}

// One component of band `band`, truncated toward zero and kept to its low
// byte, as a colour component takes it.
std::uint32_t BandComponent(unsigned mode, int component, float step, int band)
{
    const float ramp = Single(static_cast<float>(band) * step);
    int value = 0;
    switch (mode) {
    case 1:
        value = static_cast<int>(Single(static_cast<float>(component) - ramp));
        break;
    case 2:
        value = static_cast<int>(Single(static_cast<float>(component) + ramp));
        break;
    case 3:
        value = static_cast<int>(ramp);
        break;
    default:
        value = 255 - static_cast<int>(ramp);
        break;
    }
    return static_cast<std::uint32_t>(value) & 0xFF;
}

std::uint32_t BandColour(unsigned mode, std::uint32_t colour, int band)
{
    std::uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int component = Component(colour, shift);
        result |= BandComponent(mode, component, Step(mode, component), band) << shift;
    }
    return result;
}

}  // namespace

std::vector<ShadeBand> ShadingBands(unsigned mode, int referenceWidth, int fillLeft, int fillRight,
                                    std::uint32_t colour)
{
    std::vector<ShadeBand> bands;
    if (mode < 1 || mode > 4 || referenceWidth <= 0) return bands;
    const float width = Single(static_cast<float>(referenceWidth) / static_cast<float>(kBandCount));
    for (int band = fillLeft * kBandCount / referenceWidth; band < kBandCount; ++band) {
        const int left = static_cast<int>(Single(static_cast<float>(band) * width));
        if (left >= fillRight) break;
        const int right = static_cast<int>(Single(static_cast<float>(band + 1) * width));
        bands.push_back({left, right, BandColour(mode, colour, band)});
    }
    return bands;
}
