// The board window's layout at any DPI: the places its dialog template gives
// the window and its controls at 96 dpi, scaled as one picture. The dialog
// manager alone would size them by the font at the display's DPI, whose
// metrics do not grow in step with the scale.
#pragma once
#include <windows.h>

#include <map>

#include "core/display_scale.h"

class BoardLayout {
public:
    // Reads the template and measures its font at 96 dpi; false when the
    // template cannot be read (the dialog manager's places then stay).
    bool Read(int templateId);
    bool IsRead() const { return m_read; }

    // Client size of the window at `dpi`.
    SIZE WindowSize(int dpi) const;
    // Moves every control of the template to its place at `dpi`.
    void PlaceControls(HWND dialog, int dpi) const;

private:
    bool m_read = false;
    PixelRect m_window;                   // at 96 dpi
    std::map<int, PixelRect> m_controls;  // at 96 dpi, by control id
};
