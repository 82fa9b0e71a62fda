#include "core/board_place.h"

#include <gtest/gtest.h>

TEST(DefaultBoardRect, SitsInTheTopRightCornerOfTheWorkAreaAtEveryScale)
{
    struct Case {
        PixelRect workArea;
        int width, height, dpi;
        PixelRect board;
    };
    const Case cases[] = {
        {{0, 0, 1280, 800}, 624, 412, 96, {651, 5, 1275, 417}},
        {{0, 0, 1920, 1040}, 780, 515, 120, {1134, 6, 1914, 521}},  // 6.25 in
        {{0, 0, 3840, 2100}, 1248, 824, 192, {2582, 10, 3830, 834}},
        // A taskbar at the top or the right moves the corner with it.
        {{0, 40, 1280, 800}, 624, 412, 96, {651, 45, 1275, 457}},
        {{0, 0, 1180, 800}, 936, 618, 144, {236, 8, 1172, 626}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.board, DefaultBoardRect(c.workArea, c.width, c.height, c.dpi)) << c.dpi;
}
