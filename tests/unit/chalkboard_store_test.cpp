/*
 * Checks that a stored picture is accepted only while its header, pixels, scale, size and exe
 * identity all agree. KeptPicture builds a matching set, each case alters at most one thing in a
 * fresh copy, and IsKeptChalkboard must then give the expected answer. The header is computed
 * before the alteration, so a changed pixel, scale, size or exe is compared with the values it was
 * made from.
 */
#include "core/chalkboard_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// What a board reading a kept picture back may find: the file as stored, or
// with one thing changed since.
struct Kept {
    int dpi = 192, width = 40, height = 12;
    DrawingExe exe{0x676A1B2Du, 0x001E2B9Eu, 0x001D8000u};
    std::vector<uint32_t> pixels;
    KeptChalkboardHeader header{};
};

Kept KeptPicture()
{
    Kept kept;
    // The colours repeat every 7 pixels while a row holds 40, so row 1 starts at 40 % 7 = 5 and
    // differs from row 0; with equal rows the swap case would change nothing.
    for (int i = 0; i < kept.width * kept.height; ++i)
        kept.pixels.push_back(0x244242u + static_cast<uint32_t>(i % 7) * 0x010101u);
    kept.header =
        KeptChalkboardHeaderFor(kept.dpi, kept.width, kept.height, kept.exe, kept.pixels.data());
    return kept;
}

TEST(KeptChalkboard, IsUsedOnlyWhenItIsWholeAndFromThisExeForThisScale)
{
    const struct {
        const char* what;
        std::function<void(Kept&)> change;
        bool used;
    } cases[] = {
        {"as stored", [](Kept&) {}, true},
        {"one pixel changed", [](Kept& k) { k.pixels[123] ^= 0x000100u; }, false},
        {"two rows swapped",
         [](Kept& k) {
             // The same pixel values remain in another order, so a check that merely added them up
             // would miss this.
             std::swap_ranges(k.pixels.begin(), k.pixels.begin() + k.width,
                              k.pixels.begin() + k.width);
         },
         false},
        {"the last pixel zeroed, as a file cut short", [](Kept& k) { k.pixels.back() = 0; }, false},
        {"another scale", [](Kept& k) { k.dpi = 144; }, false},
        {"another size", [](Kept& k) { std::swap(k.width, k.height); }, false},
        {"drawn by an exe linked at another time", [](Kept& k) { k.exe.linked += 1; }, false},
        {"drawn by an exe of another checksum", [](Kept& k) { k.exe.checksum ^= 1; }, false},
        {"drawn by an exe of another size", [](Kept& k) { k.exe.imageSize += 0x1000; }, false},
        {"a damaged header", [](Kept& k) { k.header.bytes[0] = 'X'; }, false},
        {"another format", [](Kept& k) { k.header.bytes[4] = 2; }, false},
        {"an empty header", [](Kept& k) { k.header = KeptChalkboardHeader{}; }, false},
    };
    for (const auto& c : cases) {
        Kept kept = KeptPicture();
        c.change(kept);
        EXPECT_EQ(c.used, IsKeptChalkboard(kept.header.bytes, kept.dpi, kept.width, kept.height,
                                           kept.exe, kept.pixels.data()))
            << c.what;
    }
}

}  // namespace
