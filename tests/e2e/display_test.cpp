// A projector switched to mirroring shrinks the screen from 1920x1080 to 1024x768: played in a
// Wine virtual desktop of that size, where the driver starts itself again to run the boards and
// change the display from inside (windows of another desktop cannot be seen from here).
#include <winsock2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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

// The boards: one in its default place, one dragged where the smaller screen has too little of
// it, one dragged where it still fits.
struct Case {
    const char* what;
    bool dragged;
    int left;
    int top;
};
const Case kCases[] = {
    {"default", false, 0, 0},
    {"dragged off the new screen", true, 1141, 405},
    {"dragged where it still fits", true, 100, 120},
};

}  // namespace

// Inside the virtual desktop: the boards before and after the change, and the new work area,
// one line each, into the result file.
int RunInsideDisplayChange(int argc, char** argv)
{
    if (argc < 3 || std::strcmp(argv[1], kInsideFlag) != 0) return -1;
    std::ostringstream out;
    std::vector<std::unique_ptr<Board>> boards;
    for (int i = 3; i < argc; ++i) {
        boards.push_back(std::make_unique<Board>(argv[i]));
        if (!boards.back()->WaitForWindow()) return 2;
    }
    // A board that has ticked once is done with its start, its icon included.
    for (auto& board : boards) WaitForRepaints(board->Item(IDC_BOARD_SECONDS), 1);
    // Moved as a drag moves it: the board is told nothing else.
    for (size_t i = 0; i < boards.size() && i < std::size(kCases); ++i)
        if (kCases[i].dragged)
            ::SetWindowPos(boards[i]->Window(), nullptr, kCases[i].left, kCases[i].top, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    std::vector<RECT> before;
    for (auto& board : boards) before.push_back(WindowRectOf(board->Window()));
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = 1024;
    mode.dmPelsHeight = 768;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    const LONG changed = ::ChangeDisplaySettingsExA(nullptr, &mode, nullptr, 0, nullptr);
    RECT work{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    WaitUntil(
        [&] {
            for (auto& board : boards)
                if (WindowRectOf(board->Window()).right > 1024) return false;
            return true;
        },
        5000);
    // A tick after the move: anything the boards posted themselves has run.
    for (auto& board : boards) WaitForRepaints(board->Item(IDC_BOARD_SECONDS), 1);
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

// Wine can leave the session's display at another size once the virtual desktop ends, so
// scripts/e2e.sh runs this test after all the others of its session.
TEST(DisplayChange, BoardsStayOnTheSmallerScreen)
{
    std::vector<std::string> folders;
    for (size_t i = 0; i < std::size(kCases); ++i) folders.push_back(FreshFolder("display"));
    const std::string result = FreshFolder("display-result") + "\\result.txt";
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, sizeof self);
    std::string commandLine = "explorer.exe /desktop=TaviroDisplay,1920x1080 \"" +
                              std::string(self) + "\" " + kInsideFlag + " \"" + result + "\"";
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
            return std::count(text.begin(), text.end(), '\n') == 1 + std::size(kCases);
        },
        90000);
    ::CloseHandle(process.hProcess);
    ASSERT_TRUE(ended) << "the boards inside the virtual desktop reported";

    std::istringstream in(ReadFileBytes(result));
    LONG changed = -1;
    int width = 0, height = 0;
    RECT work{};
    in >> changed >> width >> height >> work.left >> work.top >> work.right >> work.bottom;
    ASSERT_EQ(DISP_CHANGE_SUCCESSFUL, changed);
    ASSERT_EQ(1024, width);
    ASSERT_EQ(768, height);
    std::vector<Placed> placed(std::size(kCases));
    for (Placed& p : placed)
        in >> p.before.left >> p.before.top >> p.before.right >> p.before.bottom >> p.after.left >>
            p.after.top >> p.after.right >> p.after.bottom;
    ASSERT_TRUE(in) << ReadFileBytes(result);

    for (size_t i = 0; i < placed.size(); ++i)
        EXPECT_TRUE(InsideWorkArea(placed[i].after, work))
            << kCases[i].what << ": " << RectText(placed[i].after) << "\n"
            << ReadFileBytes(result);
    // The default board and the one too far out go to the top right of the new screen.
    for (size_t i : {0u, 1u}) {
        EXPECT_GE(placed[i].after.right, width - 20) << kCases[i].what;
        EXPECT_LE(placed[i].after.top, 20) << kCases[i].what;
    }
    EXPECT_EQ(RectText(placed[2].before), RectText(placed[2].after)) << kCases[2].what;
    EXPECT_EQ(100, placed[2].after.left);
}
