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
    m_corner = POINT{place.left, place.top};
}

bool ScreenPlace::MoveIfSeenAt(HWND board, POINT corner)
{
    RECT window;
    ::GetWindowRect(board, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    if (!EnoughOnScreen(ScreenPoint{corner.x, corner.y}, width, height, WorkAreas())) return false;
    if (corner.x != window.left || corner.y != window.top)
        ::MoveWindow(board, corner.x, corner.y, width, height, TRUE);
    return true;
}

void ScreenPlace::OnScreenChanged(HWND board, int dpi)
{
    if (::IsIconic(board)) {
        m_changedWhileMinimised = true;
        return;
    }
    m_changedWhileMinimised = false;
    RECT window;
    ::GetWindowRect(board, &window);
    const bool inCorner = m_corner && m_corner->x == window.left && m_corner->y == window.top;
    if (inCorner || !MoveIfSeenAt(board, POINT{window.left, window.top})) PutTopRight(board, dpi);
}

void ScreenPlace::OnRestored(HWND board, int dpi)
{
    if (m_changedWhileMinimised) OnScreenChanged(board, dpi);
}
