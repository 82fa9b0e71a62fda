#include "core/board_place.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A 1024x768 screen whose taskbar takes the bottom 40 pixels, and a second screen to its
// left; the board is 600x300.
const ScreenRect kMain{0, 0, 1024, 728};
const ScreenRect kLeft{-1280, 0, 0, 984};
const int kWidth = 600;
const int kHeight = 300;

struct PlaceCase {
    const char* name;
    ScreenPoint corner;
    std::vector<ScreenRect> areas;
    bool used;  // the board stays there
};

const PlaceCase kPlaceCases[] = {
    {"WhollyOnTheScreen", {100, 100}, {kMain}, true},
    {"AtTheTopLeftCorner", {0, 0}, {kMain}, true},
    // 150 of 600 columns on the screen: exactly a quarter.
    {"AQuarterShows", {874, 100}, {kMain}, true},
    {"JustLessThanAQuarterShows", {875, 100}, {kMain}, false},
    {"AQuarterOfTheRowsAboveTheTaskbar", {100, 653}, {kMain}, true},
    {"MostlyUnderTheTaskbar", {100, 654}, {kMain}, false},
    {"FarOff", {5000, 5000}, {kMain}, false},
    {"OnTheSecondScreen", {-900, 200}, {kMain, kLeft}, true},
    {"SecondScreenGone", {-900, 200}, {kMain}, false},
    // Half on each screen: the pieces add up.
    {"AcrossTwoScreens", {-300, 100}, {kMain, kLeft}, true},
    {"NoScreensAtAll", {100, 100}, {}, false},
    {"NumbersAtTheEdgeOfInt", {INT_MAX - 10, INT_MAX - 10}, {kMain}, false},
    {"NumbersAtTheOtherEdge", {INT_MIN, INT_MIN}, {kMain}, false},
};

TEST(BoardPlace, ABoardStaysWhileAQuarterOfItIsOnAWorkArea)
{
    for (const PlaceCase& c : kPlaceCases)
        EXPECT_EQ(EnoughOnScreen(c.corner, kWidth, kHeight, c.areas), c.used) << c.name;
}

TEST(BoardPlace, ABoardWithoutSizeIsNeverOnScreen)
{
    EXPECT_FALSE(EnoughOnScreen({100, 100}, 0, kHeight, {kMain}));
    EXPECT_FALSE(EnoughOnScreen({100, 100}, kWidth, -1, {kMain}));
}

}  // namespace

TEST(DefaultBoardRect, SitsInTheTopRightCornerOfTheScreenAtEveryScale)
{
    struct Case {
        int screenWidth, width, height, dpi;
        PixelRect board;
    };
    const Case cases[] = {
        {1280, 624, 412, 96, {651, 5, 1275, 417}},
        {1920, 780, 515, 120, {1134, 6, 1914, 521}},  // 6.25 in
        {3840, 1248, 824, 192, {2582, 10, 3830, 834}},
        {1180, 936, 618, 144, {236, 8, 1172, 626}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.board, DefaultBoardRect(c.screenWidth, c.width, c.height, c.dpi)) << c.dpi;
}
