/*
 * Puts the board at its default place and, after a screen change, moves it back there if too
 * little of it is seen. A change while minimised only sets a flag, and OnRestored then runs the
 * same check.
 */
#include "app/ScreenPlace.h"

#include "core/board_place.h"
#include "ui/work_areas.h"

void ScreenPlace::PutTopRight(HWND board, int dpi)
{
    RECT client;
    ::GetClientRect(board, &client);
    const PixelRect place =
        DefaultBoardRect(::GetSystemMetrics(SM_CXSCREEN), client.right - client.left,
                         client.bottom - client.top, dpi);
    ::MoveWindow(board, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 TRUE);
}

bool ScreenPlace::EnoughSeen(HWND board)
{
    RECT window;
    ::GetWindowRect(board, &window);
    return EnoughOnScreen(ScreenPoint{window.left, window.top}, window.right - window.left,
                          window.bottom - window.top, WorkAreas());
}

void ScreenPlace::OnScreenChanged(HWND board, int dpi)
{
    // A minimised window's rectangle is not its place on the desktop, so EnoughSeen would judge
    // the wrong area.
    if (::IsIconic(board)) {
        m_changedWhileMinimised = true;
        return;
    }
    m_changedWhileMinimised = false;
    // Moving a board the teacher can still see would take it from where it was put.
    if (!EnoughSeen(board)) PutTopRight(board, dpi);
}

void ScreenPlace::OnRestored(HWND board, int dpi)
{
    if (m_changedWhileMinimised) OnScreenChanged(board, dpi);
}
