// A memory context with a bitmap of its own, for the intermediate images of
// the credits control.
#pragma once
#include <windows.h>

#include "ui/gdi.h"

class ScratchDC {
public:
    // The bitmap has the format of `like` and the given size.
    ScratchDC(HDC like, int width, int height)
        : m_bits(::CreateCompatibleBitmap(like, width, height)), m_dc(like)
    {
        m_dc.Select(m_bits.Get());
    }
    HDC Get() const { return m_dc.Get(); }

private:
    Bitmap m_bits;  // declared first so that it is deleted after the context lets go of it
    MemoryDC m_dc;
};
