// What the board looks like at the display's scale and in its display mode: the template's
// 96-dpi layout scaled as one picture, the chalkboard of the full mode, see-through white in
// the others, and the digit strip the boards cut their cells from. Made again when Windows
// moves the board to a display of another scale.
#pragma once
#include <windows.h>

#include <memory>

#include "app/BoardLayout.h"
#include "app/ChalkboardSource.h"
#include "app/DigitStrip.h"
#include "core/board_settings.h"

class BoardLook {
public:
    // Lays the board out for `dpi` and makes its chalkboard before the board shows, so that
    // its first paint is whole. At 96 dpi the dialog manager has placed everything already.
    void Start(HWND board, int dpi, DisplayMode mode, BoardColour colour);
    // The display's scale changed: everything is made again for the new DPI. Gives back the
    // old strip, to be let go once the digit boards have taken the new one.
    std::unique_ptr<DigitStrip> ChangeDpi(HWND board, int dpi);

    int Dpi() const { return m_dpi; }
    const ModeLook& Mode() const { return LookOf(m_mode); }
    // The strip of the board colour at the current DPI, made on first use.
    const DigitStrip& Strip(HWND board);

    // The chalkboard 1:1 in full mode, whatever of the client area it does not cover
    // see-through; see-through white in the other modes.
    void PaintBackground(HDC dc, const RECT& client);

private:
    void LayOut(HWND board);

    DisplayMode m_mode = DisplayMode::Full;
    BoardColour m_colour = BoardColour::Red;
    int m_dpi = kBaseDpi;
    BoardLayout m_layout;
    ChalkboardSource m_chalkboard;
    std::unique_ptr<DigitStrip> m_strip;
};
