// Where the board's chalkboard comes from at a display scale: at 96 dpi the
// picture in the exe, at any other the picture kept from an earlier start at
// that scale, and failing that one drawn now, which is kept for the next
// start once the board has painted.
#pragma once
#include <windows.h>

#include "ui/gdi.h"

class ChalkboardSource {
public:
    // The picture for `dpi`, made when the one held is for another DPI;
    // nullptr when no bitmap can be made.
    HBITMAP PictureFor(int dpi);

    // Keeps a picture drawn at this start for the next start at its scale;
    // nothing when the picture was read. Writing it costs the start nothing
    // the teacher sees when it waits until the board has painted.
    void KeepIfDrawn();

private:
    void Make(int dpi);

    int m_dpi = 0;
    Bitmap m_picture;
    bool m_drawnHere = false;  // drawn at this start, not read from an earlier one
};
