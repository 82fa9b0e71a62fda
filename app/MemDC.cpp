/*
 * Pairs a memory context with a bitmap matching the target's format for the object's lifetime.
 */
#include "app/MemDC.h"

CMemDC::CMemDC(HDC target, const RECT& rect)
    : m_hDC(::CreateCompatibleDC(target)),
      m_pBitmap(::CreateCompatibleBitmap(target, rect.right - rect.left, rect.bottom - rect.top)),
      m_pOldBitmap(::SelectObject(m_hDC, m_pBitmap)),
      m_pDC(target),
      m_rect(rect)
{
}

CMemDC::~CMemDC()
{
    ::BitBlt(m_pDC, m_rect.left, m_rect.top, m_rect.right - m_rect.left,
             m_rect.bottom - m_rect.top, m_hDC, m_rect.left, m_rect.top, SRCCOPY);
    ::SelectObject(m_hDC, m_pOldBitmap);
    // A bitmap still selected cannot be deleted, so the old one goes back first.
    if (m_pBitmap) ::DeleteObject(m_pBitmap);
    ::DeleteDC(m_hDC);
}
