// The digit pictures of one board colour, loaded once for all the boards of
// the window: cell n of the strip shows digit n.
#pragma once
#include <windows.h>

#include "ui/gdi.h"

class DigitStrip {
public:
    DigitStrip(int stripId, HDC compatibleWith)
        : m_bitmap(LoadBitmapResource(stripId)), m_dc(compatibleWith)
    {
        m_dc.Select(m_bitmap.Get());
    }
    DigitStrip(const DigitStrip&) = delete;
    DigitStrip& operator=(const DigitStrip&) = delete;

    HDC Get() const { return m_dc.Get(); }

private:
    // In this order, so the context lets go of the bitmap before it is deleted.
    Bitmap m_bitmap;
    MemoryDC m_dc;
};
