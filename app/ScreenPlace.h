// Where the board stands on the screen: the top right corner at every start, and kept on the
// screen the teacher has after a display or work-area change (a projector switched to
// mirroring, a monitor unplugged), also when the change came while the board was minimised.
// The teacher may drag it elsewhere for the run; nothing of it is stored.
#pragma once
#include <windows.h>

class ScreenPlace {
public:
    // Puts the board in the top right corner of the screen.
    void PutTopRight(HWND board, int dpi);
    // The display or the work area changed: a board still at least a quarter on a work area
    // stays where it is, in the start corner or dragged; one with less on screen comes back to
    // the top right. A minimised board is looked at when it is restored.
    void OnScreenChanged(HWND board, int dpi);
    // The board came back from minimised.
    void OnRestored(HWND board, int dpi);

private:
    static bool EnoughSeen(HWND board);

    bool m_changedWhileMinimised = false;
};
