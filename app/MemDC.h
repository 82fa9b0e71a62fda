// An off-screen copy of part of a target context: drawing goes into the
// buffer, and the buffer reaches the target in one copy when this ends, so
// nothing flickers.
#pragma once
#include <windows.h>

class CMemDC {
public:
    CMemDC(HDC target, const RECT& rect);
    ~CMemDC();
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

    HDC Get() const { return m_hDC; }

private:
    HDC m_hDC;            // the memory context
    HBITMAP m_pBitmap;    // the off-screen bitmap, owned
    HGDIOBJ m_pOldBitmap; // what was selected before it
    HDC m_pDC;            // the target, not owned
    RECT m_rect;          // the area of the target the buffer covers
};
