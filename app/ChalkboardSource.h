// Where the board's chalkboard comes from at a display scale: at 96 dpi the
// picture in the exe, at any other one drawn at this start.
#pragma once
#include <windows.h>

#include <utility>

#include "ui/gdi.h"

class ChalkboardSource {
public:
    // The picture for one paint: the one made for the DPI and held, or at
    // 96 dpi the exe's own, loaded for this paint alone (held between paints
    // it would cost the board 0.7 MB of memory for a picture seldom painted).
    class Picture {
    public:
        explicit Picture(HBITMAP held) : m_held(held) {}
        explicit Picture(Bitmap loaded) : m_loaded(std::move(loaded)) {}
        HBITMAP Get() const { return m_loaded ? m_loaded.Get() : m_held; }

    private:
        HBITMAP m_held = nullptr;
        Bitmap m_loaded;
    };

    // Draws the picture for `dpi` unless it is held already, so that the
    // first paint at that scale is quick and whole.
    void MakeFor(int dpi);

    // The picture for `dpi`, made first when the one held is for another
    // DPI; nullptr within when no bitmap can be made.
    Picture PictureFor(int dpi);

private:
    int m_dpi = 0;
    Bitmap m_picture;  // at any DPI but 96
};
