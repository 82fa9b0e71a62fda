/*
 * Builds one bitmap with the digit cells side by side at the size for a DPI and keeps it selected
 * in a memory context for copying. StripAt loads the strip resource for the DPI that StripDpiFor
 * picks; when that is not the one wanted, CellAt resizes each cell and the results are joined into
 * a new strip.
 */
#include "app/DigitStrip.h"

#include <algorithm>
#include <vector>

#include "core/digit_cells.h"
#include "core/display_scale.h"
#include "core/picture_table.h"
#include "ui/gdi_pixels.h"

namespace {

// One cell of the strip brought to the cell size of another DPI. Beyond the
// largest strip made (above 300 %) nothing larger exists: its pixels are
// repeated, which keeps the edges hard.
RgbPicture CellAt(const RgbPicture& strip, int cell, int cellWidth, int width, int height)
{
    RgbPicture source{cellWidth, strip.height, {}};
    for (int y = 0; y < strip.height; ++y) {
        const auto row = strip.pixels.begin() + static_cast<size_t>(y) * strip.width;
        source.pixels.insert(source.pixels.end(), row + cell * cellWidth,
                             row + (cell + 1) * cellWidth);
    }
    // Smoothing serves only when neither side grows; if one does, both are resized by repeating
    // pixels.
    if (width <= source.width && height <= source.height)
        return ScaleDownSmoothly(source, width, height);
    RgbPicture repeated{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    // Integer division picks the source pixel and stays within the row: from 10 columns to 15, x =
    // 0 to 4 read columns 0, 0, 1, 2, 2, and x = 14 reads 9.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            repeated.pixels[static_cast<size_t>(y) * width + x] =
                source.pixels[static_cast<size_t>(y * source.height / height) * source.width +
                              x * source.width / width];
    return repeated;
}

HBITMAP StripAt(BoardColour colour, int dpi)
{
    const int madeDpi = StripDpiFor(dpi);
    HBITMAP loaded = LoadBitmapResource(DigitStripId(colour, madeDpi));
    // The loaded bitmap passes to the caller here; otherwise it is deleted once its pixels are
    // read, and the caller gets a new one.
    if (madeDpi == dpi) return loaded;
    RgbPicture strip;
    const bool read = ReadBitmapPixels(loaded, &strip);
    ::DeleteObject(loaded);
    if (!read) return nullptr;
    const int width = DigitCellWidth(dpi), height = DigitCellHeight(dpi);
    RgbPicture scaled{
        width * kDigitStripCells, height,
        std::vector<uint32_t>(static_cast<size_t>(width) * kDigitStripCells * height)};
    // Each cell is scaled alone, so smoothing cannot mix the edges of neighbouring digits.
    for (int cell = 0; cell < kDigitStripCells; ++cell) {
        const RgbPicture one = CellAt(strip, cell, DigitCellWidth(madeDpi), width, height);
        for (int y = 0; y < height; ++y)
            std::copy_n(
                one.pixels.begin() + static_cast<size_t>(y) * width, width,
                scaled.pixels.begin() + static_cast<size_t>(y) * scaled.width + cell * width);
    }
    return BitmapFromPixels(scaled);
}

}  // namespace

DigitStrip::DigitStrip(BoardColour colour, int dpi, HDC compatibleWith)
    : m_cellWidth(DigitCellWidth(dpi)),
      m_cellHeight(DigitCellHeight(dpi)),
      m_bitmap(StripAt(colour, dpi)),
      m_dc(compatibleWith)
{
    m_dc.Select(m_bitmap.Get());
}
