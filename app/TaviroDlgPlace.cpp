// Where the board stands: the top right corner of the screen at every start. The teacher may
// drag it elsewhere for the run; nothing of it is stored. After a display or work-area change
// (a projector switched to mirroring, a monitor unplugged) the board is kept on the screen the
// teacher has, also when the change came while it was minimised.
#include <windows.h>

#include "app/TaviroDlg.h"
#include "core/board_place.h"
#include "ui/work_areas.h"

void CTaviroDlg::PlaceTopRight()
{
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    const PixelRect place =
        DefaultBoardRect(::GetSystemMetrics(SM_CXSCREEN), client.right - client.left,
                         client.bottom - client.top, m_dpi);
    ::MoveWindow(m_hWnd, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 TRUE);
    m_defaultPlace = POINT{place.left, place.top};
}

// Puts the board's corner at `corner` when enough of it shows there (a quarter on a work
// area); false, and the board left alone, otherwise.
bool CTaviroDlg::MoveIfSeenAt(ScreenPoint corner)
{
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    if (!EnoughOnScreen(corner, width, height, WorkAreas())) return false;
    if (corner.x != window.left || corner.y != window.top)
        ::MoveWindow(m_hWnd, corner.x, corner.y, width, height, TRUE);
    return true;
}

// A board the teacher dragged stays where it is while a quarter of it is on a work area;
// otherwise it goes to the top right corner.
void CTaviroDlg::KeepOnScreen()
{
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    if (!MoveIfSeenAt(ScreenPoint{window.left, window.top})) PlaceTopRight();
}

// A board in the top right corner follows the corner of the new screen.
void CTaviroDlg::OnDisplayChange()
{
    // A minimised board is put right when it is shown again.
    if (::IsIconic(m_hWnd)) {
        m_screenChangedWhileMinimised = true;
        return;
    }
    m_screenChangedWhileMinimised = false;
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    const bool inDefaultPlace =
        m_defaultPlace && m_defaultPlace->x == window.left && m_defaultPlace->y == window.top;
    if (inDefaultPlace)
        PlaceTopRight();
    else
        KeepOnScreen();
}
