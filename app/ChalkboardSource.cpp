#include "app/ChalkboardSource.h"

#include <utility>

#include "app/KeptChalkboard.h"
#include "core/chalkboard.h"
#include "resource.h"
#include "ui/gdi_pixels.h"

void ChalkboardSource::MakeFor(int dpi)
{
    if (dpi == m_dpi && (m_picture || dpi == kBaseDpi)) return;
    m_dpi = dpi;
    m_drawnHere = false;
    m_picture.Reset();
    if (dpi == kBaseDpi) return;
    const int width = ScaleLength(kChalkboardWidth, dpi);
    const int height = ScaleLength(kChalkboardHeight, dpi);
    uint32_t* pixels = nullptr;
    m_picture.Reset(NewTopDownBitmap(width, height, &pixels));
    if (!pixels) return;
    if (!ReadKeptChalkboard(dpi, width, height, pixels)) {
        DrawChalkboard(dpi, pixels);
        m_drawnHere = true;
    }
    ::GdiFlush();
}

ChalkboardSource::Picture ChalkboardSource::PictureFor(int dpi)
{
    MakeFor(dpi);
    if (dpi == kBaseDpi) return Picture(Bitmap(LoadBitmapResource(IDB_CHALKBOARD)));
    return Picture(m_picture.Get());
}

void ChalkboardSource::KeepIfDrawn()
{
    if (!std::exchange(m_drawnHere, false) || !m_picture) return;
    DIBSECTION section{};
    if (::GetObjectA(m_picture.Get(), sizeof section, &section) != sizeof section ||
        !section.dsBm.bmBits)
        return;
    KeepChalkboard(m_dpi, section.dsBm.bmWidth, section.dsBm.bmHeight,
                   static_cast<const uint32_t*>(section.dsBm.bmBits));
}
