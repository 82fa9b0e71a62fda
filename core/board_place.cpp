/*
 * Places the board from the screen width alone, and tests a given place by summing its overlap
 * with each work area.
 */
#include "core/board_place.h"

#include <algorithm>
#include <cstdint>

namespace {

long long OverlapArea(const ScreenRect& a, const ScreenRect& b)
{
    const long long width =
        static_cast<long long>(std::min(a.right, b.right)) - std::max(a.left, b.left);
    const long long height =
        static_cast<long long>(std::min(a.bottom, b.bottom)) - std::max(a.top, b.top);
    // Rectangles apart both ways give two negative spans, whose product would pass for an area.
    return width > 0 && height > 0 ? width * height : 0;
}

}  // namespace

bool EnoughOnScreen(ScreenPoint corner, int width, int height,
                    const std::vector<ScreenRect>& workAreas)
{
    if (width <= 0 || height <= 0) return false;
    // Far-out numbers must not overflow the board's corners.
    const long long right = static_cast<long long>(corner.x) + width;
    const long long bottom = static_cast<long long>(corner.y) + height;
    // Positive sizes only push these edges up, so no lower check is needed.
    if (right > INT32_MAX || bottom > INT32_MAX) return false;
    const ScreenRect board{corner.x, corner.y, static_cast<int>(right), static_cast<int>(bottom)};
    // Monitors do not overlap, so the pieces on each add up.
    long long shown = 0;
    for (const ScreenRect& area : workAreas) shown += OverlapArea(board, area);
    const long long whole = static_cast<long long>(width) * height;
    // A 200 by 100 board passes from 5000 pixels shown; with no work areas it fails.
    return shown * 4 >= whole;
}

PixelRect DefaultBoardRect(int screenWidth, int width, int height, int dpi)
{
    const int margin = ScaleLength(5, dpi);
    // At 96 dpi, a board 600 wide on a 1920 screen spans 1315 to 1915.
    const int left = screenWidth - margin - width;
    const int top = margin;
    return {left, top, left + width, top + height};
}
