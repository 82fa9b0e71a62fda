/*
 * Holds a drawn chalkboard bitmap for scaled displays and loads the resource at 96 dpi, where
 * nothing is held.
 */
#include "app/ChalkboardSource.h"

#include "core/chalkboard.h"
#include "resource.h"
#include "ui/gdi_pixels.h"

void ChalkboardSource::MakeFor(int dpi)
{
    // An empty m_picture is normal at 96 dpi; at another DPI it means the bitmap could not be
    // made, so it is tried again.
    if (dpi == m_dpi && (m_picture || dpi == kBaseDpi)) return;
    m_dpi = dpi;
    m_picture.Reset();
    if (dpi == kBaseDpi) return;
    const int width = ScaleLength(kChalkboardWidth, dpi);
    const int height = ScaleLength(kChalkboardHeight, dpi);
    uint32_t* pixels = nullptr;
    m_picture.Reset(NewTopDownBitmap(width, height, &pixels));
    if (!pixels) return;
    DrawChalkboard(dpi, pixels);
    ::GdiFlush();
}

ChalkboardSource::Picture ChalkboardSource::PictureFor(int dpi)
{
    MakeFor(dpi);
    if (dpi == kBaseDpi) return Picture(Bitmap(LoadBitmapResource(IDB_CHALKBOARD)));
    return Picture(m_picture.Get());
}
