// Where the board stands: back where the teacher last dropped it, as long as
// enough of it would be seen there, and remembered at every drop.
#include <windows.h>

#include "app/TaviroDlg.h"
#include "core/board_place.h"
#include "ui/settings_file.h"
#include "ui/work_areas.h"

// False when the board has no saved place or too little of it would show
// there; the default place is then the caller's.
bool CTaviroDlg::PlaceWhereDropped()
{
    const std::optional<ScreenPoint> saved = SavedPlace(m_settings);
    return saved && MoveIfSeenAt(*saved);
}

// Puts the board's corner at `corner` when enough of it shows there (the start rule: a quarter
// on a work area); false, and the board left alone, otherwise.
bool CTaviroDlg::MoveIfSeenAt(ScreenPoint corner)
{
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    if (!SavedPlaceToUse(corner, width, height, WorkAreas())) return false;
    if (corner.x != window.left || corner.y != window.top)
        ::MoveWindow(m_hWnd, corner.x, corner.y, width, height, TRUE);
    return true;
}

// The system drags the borderless board from any point of it and returns at
// the drop. A click that moved nothing writes nothing; a place that cannot be
// saved (a read-only Text.ini) is simply not remembered.
void CTaviroDlg::DragAndRememberPlace()
{
    RECT before;
    ::GetWindowRect(m_hWnd, &before);
    ::SendMessageA(m_hWnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
    RECT after;
    ::GetWindowRect(m_hWnd, &after);
    if (after.left == before.left && after.top == before.top) return;
    BoardSettings dropped = m_settings;
    dropped.boardLeft = after.left;
    dropped.boardTop = after.top;
    SaveSettings(dropped, KeyGroup::Place);
}
