// Where the board stands on the screen: the top right corner at every start, and kept on the
// screen the teacher has after a display or work-area change (a projector switched to
// mirroring, a monitor unplugged), also when the change came while the board was minimised.
// The teacher may drag it elsewhere for the run; nothing of it is stored.
#pragma once
#include <windows.h>

#include <optional>

class ScreenPlace {
public:
    // Puts the board in the top right corner of the screen.
    void PutTopRight(HWND board, int dpi);
    // The display or the work area changed: a board in the corner follows the corner, one the
    // teacher dragged stays while a quarter of it is on a work area. A minimised board is put
    // right when it is restored.
    void OnScreenChanged(HWND board, int dpi);
    // The board came back from minimised.
    void OnRestored(HWND board, int dpi);

private:
    // Puts the board's corner at `corner` when enough of it shows there; false, and the
    // board left alone, otherwise.
    static bool MoveIfSeenAt(HWND board, POINT corner);

    // Where the corner put the board last.
    std::optional<POINT> m_corner;
    bool m_changedWhileMinimised = false;
};
