#include "core/board_place.h"

PixelRect DefaultBoardRect(const PixelRect& workArea, int width, int height, int dpi)
{
    const int margin = ScaleLength(5, dpi);
    const int left = workArea.right - margin - width;
    const int top = workArea.top + margin;
    return {left, top, left + width, top + height};
}
