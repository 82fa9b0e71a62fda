// The digit pictures of one board colour at one DPI, loaded once for all the
// boards of the window: cell n of the strip shows digit n.
#pragma once
#include <windows.h>

#include "core/board_settings.h"
#include "ui/gdi.h"

class DigitStrip {
public:
    // The strip made for `dpi` is used as it is; between the DPIs made, the
    // nearest larger one is scaled down smoothly.
    DigitStrip(BoardColour colour, int dpi, HDC compatibleWith);
    DigitStrip(const DigitStrip&) = delete;
    DigitStrip& operator=(const DigitStrip&) = delete;

    HDC Get() const { return m_dc.Get(); }
    int CellWidth() const { return m_cellWidth; }
    int CellHeight() const { return m_cellHeight; }

private:
    int m_cellWidth;
    int m_cellHeight;
    // In this order, so the context lets go of the bitmap before it is deleted.
    Bitmap m_bitmap;
    CMemDC m_dc;
};
