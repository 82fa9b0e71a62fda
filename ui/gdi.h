// Owners for GDI handles and device contexts: each frees what it holds.
#pragma once
#include <windows.h>

#include <utility>

template <typename Handle>
class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(Handle handle) : m_handle(handle) {}
    ~GdiObject() { Reset(); }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    GdiObject(GdiObject&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept
    {
        if (this != &other) Reset(std::exchange(other.m_handle, nullptr));
        return *this;
    }

    void Reset(Handle handle = nullptr)
    {
        if (m_handle) ::DeleteObject(m_handle);
        m_handle = handle;
    }
    Handle Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

private:
    Handle m_handle = nullptr;
};

using Bitmap = GdiObject<HBITMAP>;
using Font = GdiObject<HFONT>;
using Brush = GdiObject<HBRUSH>;
using Palette = GdiObject<HPALETTE>;

// A memory context; selections made through Select are undone before it is
// deleted. Given a size, it draws on a bitmap of its own in the format of the
// context it is compatible with; the bitmap is freed after the context has
// let go of it.
class CMemDC {
public:
    explicit CMemDC(HDC compatibleWith) : m_dc(::CreateCompatibleDC(compatibleWith)) {}
    CMemDC(HDC compatibleWith, int width, int height)
        : m_ownBitmap(::CreateCompatibleBitmap(compatibleWith, width, height)),
          m_dc(::CreateCompatibleDC(compatibleWith))
    {
        Select(m_ownBitmap.Get());
    }
    ~CMemDC()
    {
        RestoreSelections();
        if (m_dc) ::DeleteDC(m_dc);
    }
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

    HDC Get() const { return m_dc; }
    void Select(HGDIOBJ object)
    {
        HGDIOBJ previous = ::SelectObject(m_dc, object);
        if (object && ::GetObjectType(object) == OBJ_BITMAP && !m_oldBitmap) m_oldBitmap = previous;
        if (object && ::GetObjectType(object) == OBJ_FONT && !m_oldFont) m_oldFont = previous;
    }
    void RestoreSelections()
    {
        if (m_oldBitmap) ::SelectObject(m_dc, m_oldBitmap);
        if (m_oldFont) ::SelectObject(m_dc, m_oldFont);
        m_oldBitmap = m_oldFont = nullptr;
    }

private:
    Bitmap m_ownBitmap;  // declared first: deleted after the context
    HDC m_dc;
    HGDIOBJ m_oldBitmap = nullptr;
    HGDIOBJ m_oldFont = nullptr;
};

// GetDC / ReleaseDC.
class WindowDC {
public:
    explicit WindowDC(HWND hWnd) : m_hWnd(hWnd), m_dc(::GetDC(hWnd)) {}
    ~WindowDC()
    {
        if (m_dc) ::ReleaseDC(m_hWnd, m_dc);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC Get() const { return m_dc; }

private:
    HWND m_hWnd;
    HDC m_dc;
};

// BeginPaint / EndPaint.
class PaintDC {
public:
    explicit PaintDC(HWND hWnd) : m_hWnd(hWnd) { m_dc = ::BeginPaint(hWnd, &m_paint); }
    ~PaintDC() { ::EndPaint(m_hWnd, &m_paint); }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    HDC Get() const { return m_dc; }

private:
    HWND m_hWnd;
    HDC m_dc;
    PAINTSTRUCT m_paint{};
};

// Selects an object into a context for one scope.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : m_dc(dc), m_old(::SelectObject(dc, object)) {}
    ~SelectedObject()
    {
        if (m_old) ::SelectObject(m_dc, m_old);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

inline HBITMAP LoadBitmapResource(int id)
{
    return static_cast<HBITMAP>(
        ::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, 0));
}
