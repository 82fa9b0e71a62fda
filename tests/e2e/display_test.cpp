// The screen changes under running boards: a projector switched to mirroring shrinks it from
// 1280x800 to 1024x768 or to 640x480, a resolution set higher grows it from 800x600 to
// 1024x768. Played in a Wine virtual desktop of the first size, where the driver starts itself
// again to run the boards and change the display from inside (windows of another desktop
// cannot be seen from here). Wine gives a virtual desktop no size, and offers it no mode, larger
// than the session's own screen (1280x800).
#include <winsock2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "resource.h"
#include "tests/e2e/e2e_support.h"

namespace {

const char kInsideFlag[] = "--inside-display-change";

struct Placed {
    RECT before{};
    RECT after{};
};

std::string RectText(const RECT& rect)
{
    return std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
           std::to_string(rect.right) + " " + std::to_string(rect.bottom);
}

bool InsideWorkArea(const RECT& rect, const RECT& work)
{
    return rect.left >= work.left && rect.top >= work.top && rect.right <= work.right &&
           rect.bottom <= work.bottom;
}

// Where a board is after the change: back at the top right of the new screen, wholly on it, or
// where it was.
enum class After { TopRight, Stays };

// A board in its start corner, or dragged (its top-left corner put at left, top) before the
// change.
struct Case {
    const char* what;
    bool dragged;
    int left;
    int top;
    After after;
};

struct Change {
    const char* desktop;  // a virtual desktop of its own, so no change outlasts its test there
    SIZE from;
    SIZE to;
    std::vector<Case> cases;
};

// The board is 624x412 at 100 %.
const Change kShrinking = {
    "TaviroShrink",
    {1280, 800},
    {1024, 768},
    {
        {"in its start corner, three fifths on the new screen", false, 0, 0, After::Stays},
        {"dragged mostly off the new screen", true, 900, 500, After::TopRight},
        {"dragged where it still fits", true, 100, 120, After::Stays},
    }};
const Change kShrinkingFar = {
    "TaviroShrinkFar",
    {1280, 800},
    {640, 480},
    {
        {"in its start corner, off the new screen", false, 0, 0, After::TopRight},
        {"dragged where it still fits", true, 10, 40, After::Stays},
    }};
const Change kGrowing = {"TaviroGrow",
                         {800, 600},
                         {1024, 768},
                         {
                             {"in its start corner", false, 0, 0, After::Stays},
                             {"dragged", true, 100, 120, After::Stays},
                         }};
const Change* const kChanges[] = {&kShrinking, &kShrinkingFar, &kGrowing};

// Moved as a drag moves it: the board is told nothing else.
void Drag(const std::vector<std::unique_ptr<Board>>& boards, const Change& change)
{
    for (size_t i = 0; i < boards.size() && i < change.cases.size(); ++i)
        if (change.cases[i].dragged)
            ::SetWindowPos(boards[i]->Window(), nullptr, change.cases[i].left, change.cases[i].top,
                           0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LONG ChangeScreenSize(SIZE size)
{
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = size.cx;
    mode.dmPelsHeight = size.cy;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    return ::ChangeDisplaySettingsExA(nullptr, &mode, nullptr, 0, nullptr);
}

}  // namespace

// Inside the virtual desktop: the screen before the change, the change's result, the screen and
// the work area after it, then the boards before and after it, one line each, into the result
// file. Arguments: the result file, the change's number, then
// one folder per board.
int RunInsideDisplayChange(int argc, char** argv)
{
    if (argc < 4 || std::strcmp(argv[1], kInsideFlag) != 0) return -1;
    const size_t number = std::strtoul(argv[3], nullptr, 10);
    if (number >= std::size(kChanges)) return 3;
    const Change& change = *kChanges[number];
    std::ostringstream out;
    std::vector<std::unique_ptr<Board>> boards;
    for (int i = 4; i < argc; ++i) {
        boards.push_back(std::make_unique<Board>(argv[i]));
        if (!boards.back()->WaitForWindow()) return 2;
    }
    // A board that has ticked once is done with its start, its icon included.
    for (auto& board : boards) WaitForRepaints(board->Item(IDC_BOARD_SECONDS), 1);
    Drag(boards, change);
    std::vector<RECT> before;
    for (auto& board : boards) before.push_back(WindowRectOf(board->Window()));
    out << ::GetSystemMetrics(SM_CXSCREEN) << " " << ::GetSystemMetrics(SM_CYSCREEN) << " ";
    const LONG changed = ChangeScreenSize(change.to);
    RECT work{};
    WaitUntil(
        [&] {
            ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
            for (size_t i = 0; i < boards.size() && i < change.cases.size(); ++i)
                if (change.cases[i].after == After::TopRight &&
                    !InsideWorkArea(WindowRectOf(boards[i]->Window()), work))
                    return false;
            return true;
        },
        5000);
    // Two ticks after the change: the boards have handled it and anything they posted
    // themselves.
    for (auto& board : boards) WaitForRepaints(board->Item(IDC_BOARD_SECONDS), 2);
    out << changed << " " << ::GetSystemMetrics(SM_CXSCREEN) << " "
        << ::GetSystemMetrics(SM_CYSCREEN) << " " << RectText(work) << "\n";
    for (size_t i = 0; i < boards.size(); ++i)
        out << RectText(before[i]) << " " << RectText(WindowRectOf(boards[i]->Window())) << "\n";
    // The mode goes back, or it would outlast the virtual desktop.
    ::ChangeDisplaySettingsExA(nullptr, nullptr, nullptr, 0, nullptr);
    WriteFileBytes(argv[2], out.str());
    for (auto& board : boards) board->Close();
    boards.clear();
    return 0;
}

namespace {

// Runs the boards of a change inside its virtual desktop and checks where each one ends up.
void CheckChange(const Change& change)
{
    const size_t number =
        std::find(std::begin(kChanges), std::end(kChanges), &change) - std::begin(kChanges);
    std::vector<std::string> folders;
    for (size_t i = 0; i < change.cases.size(); ++i) folders.push_back(FreshFolder("display"));
    const std::string result = FreshFolder("display-result") + "\\result.txt";
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, sizeof self);
    std::string commandLine = "explorer.exe /desktop=" + std::string(change.desktop) + "," +
                              std::to_string(change.from.cx) + "x" +
                              std::to_string(change.from.cy) + " \"" + self + "\" " + kInsideFlag +
                              " \"" + result + "\" " + std::to_string(number);
    for (const std::string& folder : folders) commandLine += " \"" + folder + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(::CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                                 nullptr, &startup, &process));
    ::CloseHandle(process.hThread);
    const bool ended = WaitUntil(
        [&] {
            const std::string text = ReadFileBytes(result);
            return std::count(text.begin(), text.end(), '\n') ==
                   static_cast<std::ptrdiff_t>(1 + change.cases.size());
        },
        90000);
    ::CloseHandle(process.hProcess);
    ASSERT_TRUE(ended) << "the boards inside the virtual desktop reported";

    std::istringstream in(ReadFileBytes(result));
    LONG changed = -1;
    int widthBefore = 0, heightBefore = 0, width = 0, height = 0;
    RECT work{};
    in >> widthBefore >> heightBefore >> changed >> width >> height >> work.left >> work.top >>
        work.right >> work.bottom;
    ASSERT_EQ(change.from.cx, widthBefore) << "the virtual desktop's size";
    ASSERT_EQ(change.from.cy, heightBefore) << "the virtual desktop's size";
    ASSERT_EQ(DISP_CHANGE_SUCCESSFUL, changed);
    ASSERT_EQ(change.to.cx, width);
    ASSERT_EQ(change.to.cy, height);
    std::vector<Placed> placed(change.cases.size());
    for (Placed& p : placed)
        in >> p.before.left >> p.before.top >> p.before.right >> p.before.bottom >> p.after.left >>
            p.after.top >> p.after.right >> p.after.bottom;
    ASSERT_TRUE(in) << ReadFileBytes(result);

    for (size_t i = 0; i < placed.size(); ++i) {
        const Case& c = change.cases[i];
        if (c.dragged) {
            EXPECT_EQ(c.left, placed[i].before.left) << c.what << " was dragged";
        }
        switch (c.after) {
        case After::TopRight:
            EXPECT_TRUE(InsideWorkArea(placed[i].after, work))
                << c.what << ": " << RectText(placed[i].after) << "\n"
                << ReadFileBytes(result);
            EXPECT_GE(placed[i].after.right, width - 20) << c.what;
            EXPECT_LE(placed[i].after.top, 20) << c.what;
            break;
        case After::Stays:
            EXPECT_EQ(RectText(placed[i].before), RectText(placed[i].after)) << c.what;
            break;
        }
    }
}

}  // namespace

// Wine can leave the session's display at another size once the virtual desktop ends, so
// scripts/e2e.sh runs these tests after all the others of its session.

// The board dragged mostly off the new screen comes back to the top right; the one that still
// fits stays, and so does the one in its start corner, which is still more than a quarter on
// the screen.
TEST(DisplayChange, BoardsStayOnTheSmallerScreen) { CheckChange(kShrinking); }

// The board in its start corner is off the much smaller screen and comes back to its top right;
// the one that fits stays.
TEST(DisplayChange, ABoardOffTheSmallerScreenComesBackFromItsStartCorner)
{
    CheckChange(kShrinkingFar);
}

// Every board is still on the larger screen, so each stays where it was: the one in its start
// corner too, which is then no longer in the new screen's corner.
TEST(DisplayChange, BoardsStayWhereTheyAreOnTheLargerScreen) { CheckChange(kGrowing); }
