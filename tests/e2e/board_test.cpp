// The board as a window: its settings file on first start, its place and
// shape on the screen, the icon callback, close and restart.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "core/local_time.h"
#include "core/picture_table.h"
#include "core/settings_keys.h"
#include "resource.h"
#include "tests/e2e/digit_strip.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/settings_support.h"
#include "tests/e2e/sound_support.h"

namespace {

const char kRestartFailedNotice[] = "程序未能重启，\r\n请关闭后重新打开。";

// A new file as a board started in 2024 writes it, byte for byte (the
// literal is GBK in the exe): written out here rather than computed from the
// program's own table of defaults, so a wrong default cannot pass unnoticed.
const char kDefaultFileOf2024[] =
    "[屏幕计时器]\r\n"
    "标题=中考\r\n"
    "标题字体=黑体\r\n"
    "主标题色=255,255,255\r\n"
    "年=2025\r\n"
    "月=6\r\n"
    "日=21\r\n"
    "时=9\r\n"
    "分=0\r\n"
    "秒=0\r\n"
    "显示区字体=黑体\r\n"
    "显示区色=255,0,0\r\n"
    "显示牌=黄色\r\n"
    "自动=1\r\n"
    "启动=0\r\n"
    "撰写=\r\n"
    "勉励字头=勉我自强\r\n"
    "勉励字体=宋体\r\n"
    "勉励色=0,255,255\r\n"
    "签名=\r\n"
    "模式=1\r\n"
    "播放=0\r\n"
    "定时=每天\r\n"
    "声时=06\r\n"
    "声分=00\r\n"
    "声秒=00\r\n"
    "声音文件=\r\n";

INT_PTR CALLBACK IgnoreMessages(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// Dialog units of the board's template in pixels, measured on a copy of the
// template made in this process (the same font gives the same units).
RECT TemplateRectInPixels(RECT units)
{
    HMODULE exe = ::LoadLibraryExA(std::getenv("TAVIRO_EXE"), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HRSRC found = ::FindResourceA(exe, MAKEINTRESOURCEA(IDD_TAVIRO_DIALOG), RT_DIALOG);
    auto* dialogTemplate = static_cast<DLGTEMPLATE*>(::LockResource(::LoadResource(exe, found)));
    HWND copy = ::CreateDialogIndirectParamA(nullptr, dialogTemplate, nullptr, IgnoreMessages, 0);
    ::ShowWindow(copy, SW_HIDE);
    ::MapDialogRect(copy, &units);
    ::DestroyWindow(copy);
    ::FreeLibrary(exe);
    return units;
}

}  // namespace

TEST(BoardStart, EmptyFolderGetsEveryDefaultInTableOrder)
{
    const std::string folder = FreshFolder("defaults");
    BoardOptions options;
    options.clockOffset = OffsetTo(2024, 3, 10, 10, 0, 0);
    Board board(folder, options);
    ASSERT_TRUE(board.WaitForWindow());

    const std::string file = ReadFileBytes(folder + "\\Text.ini");
    EXPECT_EQ(kDefaultFileOf2024, file);
    EXPECT_NE(std::string::npos, file.find("\xc4\xea=2025\r\n")) << "年=2025 in GBK";
    for (SettingKey key : {kOwnMotto, kSignature, kSoundFile})
        EXPECT_EQ("", IniValue(folder, KeyName(key)));
}

TEST(BoardStart, ExistingEmptyFileIsLeftUntouched)
{
    const std::string folder = FreshFolder("empty-ini");
    WriteFileBytes(folder + "\\Text.ini", "");
    Board board(folder);
    ASSERT_TRUE(board.WaitForWindow());
    EXPECT_EQ("", ReadFileBytes(folder + "\\Text.ini"));
}

// Two starts at the same moment in a new folder: two boards that share the folder's Text.ini,
// which is written whole, once.
TEST(BoardStart, TwoStartsAtOnceInANewFolderGiveTwoBoards)
{
    BoardOptions options;
    options.clockOffset = OffsetTo(2024, 3, 10, 10, 0, 0);
    for (int run = 0; run < 3; ++run) {
        const std::string folder = FreshFolder("twins");
        Board first(folder, options);
        Board second(folder, options);
        for (Board* board : {&first, &second}) {
            ASSERT_TRUE(board->WaitForWindow()) << run;
            EXPECT_EQ("中考Taviro", ItemText(board->Window(), IDC_TITLE)) << run;
            EXPECT_TRUE(IsItemVisible(board->Window(), IDC_BOARD_DAYS)) << run;
        }
        EXPECT_NE(first.Window(), second.Window()) << run;
        EXPECT_TRUE(WaitForRepaints(second.Item(IDC_BOARD_SECONDS), 1)) << run << ": it counts";
        EXPECT_TRUE(::IsWindow(first.Window())) << run;
        EXPECT_EQ(kDefaultFileOf2024, ReadFileBytes(folder + "\\Text.ini")) << run;
    }
}

namespace {

// The start's place: 5 pixels in from the top right corner of the screen.
void ExpectTopRight(HWND board)
{
    const RECT window = WindowRectOf(board);
    RECT client{};
    ::GetClientRect(board, &client);
    EXPECT_EQ(::GetSystemMetrics(SM_CXSCREEN) - 5 - client.right, window.left);
    EXPECT_EQ(5, window.top);
}

}  // namespace

// When the board first shows, its notification icon is there and its digit boards are blank:
// the numbers come with the first tick, a second after the start. (Under Wine neither the window
// icons nor the system menu can be read from another process.)
TEST(BoardStart, ItShowsWithItsIconAndBlankDigitBoardsUntilTheFirstTick)
{
    BoardOptions options;
    // 123 days and a little under a day before the sample target, 21 June next year.
    options.clockOffset = OffsetTo(CTime::GetCurrentTime().GetYear() + 1, 2, 17, 9, 0, 30);
    Board board(sound_e2e::FolderWith("first-sight", settings_e2e::SampleSettings()), options);
    ASSERT_TRUE(board.WaitForWindow());
    const DWORD shownAt = ::GetTickCount();
    const bool notifyIconAdded = NotifyIconWindowOf(board.ProcessId()) != nullptr;

    const Strip yellow(DigitColourOf(BoardColour::Yellow).bitmap);
    HWND days = board.Item(IDC_BOARD_DAYS);
    auto shows = [&](std::vector<int> cells) { return MismatchedPixels(days, yellow, cells) == 0; };
    const std::vector<int> blank{kBlankCell, kBlankCell, kBlankCell};
    ASSERT_TRUE(WaitUntil(
        [&] {
            return shows(blank) || shows({1, 2, 3});
        },
        5000))
        << "the days board was never painted";
    EXPECT_TRUE(shows(blank)) << "blank before the first tick";
    ASSERT_LT(::GetTickCount() - shownAt, 900u) << "looked at too late to tell";
    EXPECT_TRUE(WaitUntil([&] { return shows({1, 2, 3}); }, 5000)) << "123 from the first tick";
    EXPECT_TRUE(notifyIconAdded) << "the notification icon when it first showed";
}

TEST(BoardWindow, SitsTopRightLayeredWithWhiteKeyAndNoTaskbarButton)
{
    Board board(FreshFolder("placement"));
    ASSERT_TRUE(board.WaitForWindow());
    ExpectTopRight(board.Window());

    const LONG exStyle = ::GetWindowLongA(board.Window(), GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_LAYERED);
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(exStyle & WS_EX_APPWINDOW);
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(::GetLayeredWindowAttributes(board.Window(), &key, &alpha, &flags));
    EXPECT_EQ(RGB(255, 255, 255), key);
    EXPECT_EQ(static_cast<DWORD>(LWA_COLORKEY), flags & LWA_COLORKEY);
}

TEST(BoardWindow, DigitBoardsAreWholeCellsAtTheirTemplateCorners)
{
    Board board(FreshFolder("boards"));
    ASSERT_TRUE(board.WaitForWindow());
    struct Case {
        int id;
        int left, top;  // dialog units
        int width, height;
    };
    const Case cases[] = {{IDC_BOARD_DAYS, 77, 70, 78, 34},
                          {IDC_BOARD_HOURS, 160, 70, 52, 34},
                          {IDC_BOARD_MINUTES, 224, 70, 52, 34},
                          {IDC_BOARD_SECONDS, 286, 70, 52, 34}};
    for (const Case& c : cases) {
        const RECT corner = TemplateRectInPixels({c.left, c.top, c.left, c.top});
        RECT rect = WindowRectOf(board.Item(c.id));
        ::MapWindowPoints(nullptr, board.Window(), reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_EQ(corner.left, rect.left) << c.id;
        EXPECT_EQ(corner.top, rect.top) << c.id;
        EXPECT_EQ(c.width, rect.right - rect.left) << c.id;
        EXPECT_EQ(c.height, rect.bottom - rect.top) << c.id;
    }
}

TEST(BoardIcon, CallbackForAnotherIconIdReturnsOne)
{
    Board board(FreshFolder("icon"));
    ASSERT_TRUE(board.WaitForWindow());
    HWND icon = WaitFor([&] { return NotifyIconWindowOf(board.ProcessId()); });
    ASSERT_NE(nullptr, icon);
    EXPECT_EQ(1, SendToIcon(icon, 127, WM_LBUTTONDBLCLK));
    EXPECT_FALSE(::IsIconic(board.Window())) << "another icon's double click changes nothing";
    EXPECT_EQ(0, SendToIcon(icon, IDR_MAINFRAME, WM_MOUSEMOVE));
}

// Whether `condition` comes within `timeoutMs` and then holds for a second: a board that
// flashes and goes back does not count.
bool ComesAndStays(const std::function<bool()>& condition, DWORD timeoutMs)
{
    if (!WaitUntil(condition, timeoutMs)) return false;
    return !WaitUntil([&] { return !condition(); }, 1000);
}

// The teacher double-clicks the icon in the notification area: the board hides, and the next
// double click brings it back.
TEST(BoardIcon, ARealDoubleClickHidesTheBoardAndASecondBringsItBack)
{
    Board board(FreshFolder("double-click"));
    ASSERT_TRUE(board.WaitForWindow());
    ASSERT_TRUE(WaitForIconInTray(board));
    HWND window = board.Window();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(RealDoubleClickOnFirstTrayIcon()) << round;
        EXPECT_TRUE(ComesAndStays([&] { return ::IsIconic(window) != FALSE; }, 5000))
            << round << ": hidden";
        ASSERT_TRUE(RealDoubleClickOnFirstTrayIcon()) << round;
        EXPECT_TRUE(ComesAndStays([&] { return !::IsIconic(window); }, 5000)) << round << ": back";
        EXPECT_TRUE(::IsWindowVisible(window)) << round;
    }
}

// What the shell passes on, message by message: a click only shows the board as it is, a double
// click (after its own button-down) hides a shown board and brings a hidden one back.
TEST(BoardIcon, AClickShowsTheBoardAsItIsAndADoubleClickToggles)
{
    struct Step {
        UINT message;
        bool iconicAfter;
    };
    const Step steps[] = {
        {WM_LBUTTONDOWN, false},  {WM_LBUTTONUP, false},     {WM_LBUTTONDBLCLK, true},
        {WM_LBUTTONUP, true},     {WM_LBUTTONDOWN, true},    {WM_LBUTTONUP, true},
        {WM_LBUTTONDOWN, true},   {WM_LBUTTONDBLCLK, false}, {WM_LBUTTONDOWN, false},
        {WM_LBUTTONDBLCLK, true}, {WM_LBUTTONDBLCLK, false},
    };
    Board board(FreshFolder("clicks"));
    ASSERT_TRUE(board.WaitForWindow());
    HWND icon = WaitFor([&] { return NotifyIconWindowOf(board.ProcessId()); });
    ASSERT_NE(nullptr, icon);
    int index = 0;
    for (const Step& step : steps) {
        EXPECT_EQ(0, SendToIcon(icon, IDR_MAINFRAME, step.message)) << index;
        EXPECT_EQ(step.iconicAfter, ::IsIconic(board.Window()) != FALSE) << "step " << index;
        EXPECT_TRUE(::IsWindowVisible(board.Window())) << "step " << index;
        ++index;
    }
}

TEST(BoardMenu, CloseEndsTheProcessWithExitCodeZero)
{
    Board board(FreshFolder("close"));
    ASSERT_TRUE(board.WaitForWindow());
    board.Close();
    DWORD exitCode = 99;
    ASSERT_TRUE(board.WaitForExit(10000, &exitCode));
    EXPECT_EQ(0u, exitCode);
}

TEST(BoardMenu, RestartStartsOneSuccessorAndTheOldBoardEnds)
{
    const std::string folder = FreshFolder("restart");
    WriteFileBytes(
        folder + "\\Text.ini",
        IniText({{KeyName(kTitle), "高考"}, {KeyName(kAutoMotto), "0"}, {KeyName(kMode), "1"}}));
    Board board(folder);
    ASSERT_TRUE(board.WaitForWindow());
    PostCommand(board.Window(), ID_MENU_RESTART);
    ASSERT_TRUE(board.WaitForExit(10000));

    Successors successors(board.ProcessId());
    HWND successor = successors.WaitForFirst();
    ASSERT_NE(nullptr, successor);
    // The old board has ended, so every board it started exists by now.
    EXPECT_EQ(1u, ChildProcessesOf(board.ProcessId()).size())
        << ChildProcessNames(board.ProcessId());
    EXPECT_EQ("高考Taviro", ItemText(successor, IDC_TITLE))
        << "the successor reads the same Text.ini";
}

// Someone renames the exe while the board runs (a restore tool, a teacher tidying up): neither
// 重启 nor midnight can start a successor. The same board counts on after each; 重启 says why,
// midnight says nothing, for nobody is there to read it.
TEST(BoardMenu, ABoardWhoseExeWasRenamedKeepsCountingThroughRestartAndMidnight)
{
    const std::string folder = FreshFolder("renamed");
    WriteFileBytes(folder + "\\Text.ini",
                   IniText({{KeyName(kAutoMotto), "0"}, {KeyName(kMode), "1"}}));
    BoardOptions options;
    options.exe = folder + "\\Taviro.exe";
    ASSERT_TRUE(::CopyFileA(BoardExe().c_str(), options.exe.c_str(), FALSE));
    Board board(folder, options);
    ASSERT_TRUE(board.WaitForWindow());
    ASSERT_TRUE(::MoveFileA(options.exe.c_str(), (folder + "\\Taviro-old.exe").c_str()));

    PostCommand(board.Window(), ID_MENU_RESTART);
    EXPECT_EQ(kRestartFailedNotice, sound_e2e::TakeNotice(board));
    EXPECT_TRUE(WaitForRepaints(board.Item(IDC_BOARD_SECONDS), 2)) << "the board counts on";

    CTime midnight;
    CTime::FromLocal(2027, 5, 21, 0, 0, 0, &midnight);
    const long long shift = OffsetTo(2027, 5, 20, 23, 59, 57);
    const ClockShift beforeMidnight(shift);
    ASSERT_TRUE(
        WaitUntil([&] { return CTime::GetCurrentTime().Seconds() + shift > midnight.Seconds(); }));
    EXPECT_TRUE(WaitForRepaints(board.Item(IDC_BOARD_SECONDS), 2)) << "the board counts on";
    EXPECT_FALSE(board.ReportIfDead());
    EXPECT_TRUE(ChildProcessesOf(board.ProcessId()).empty()) << "no successor";
    EXPECT_EQ(nullptr, FindDialog(board.ProcessId(), settings_e2e::kNoticeCaption))
        << "nothing is told at midnight";
}

namespace {

void SendMouse(DWORD flags, POINT at)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute positions run from 0 to 65535 across the primary screen.
    input.mi.dx = ::MulDiv(at.x, 65536, ::GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = ::MulDiv(at.y, 65536, ::GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(1, &input, sizeof input);
}

// Drags the board with the mouse from a point of its chalkboard, as a teacher does: press,
// move until the board follows, release. False when it did not follow.
bool DragBoard(HWND board, int dx, int dy)
{
    const RECT start = WindowRectOf(board);
    const POINT from{start.left + 20, start.top + 250};
    const POINT to{from.x + dx, from.y + dy};
    SendMouse(0, from);
    SendMouse(MOUSEEVENTF_LEFTDOWN, from);
    int step = 0;
    const bool followed = WaitUntil([&] {
        // Small steps first, then the end point, again until the move loop has taken it.
        step = step < 10 ? step + 1 : 10;
        SendMouse(0, {from.x + dx * step / 10, from.y + dy * step / 10});
        const RECT now = WindowRectOf(board);
        return now.left == start.left + dx && now.top == start.top + dy;
    });
    SendMouse(MOUSEEVENTF_LEFTUP, to);
    return followed;
}

std::string FolderWithSettings(const char* name, const settings_e2e::IniEntries& entries)
{
    const std::string folder = FreshFolder(name);
    WriteFileBytes(folder + "\\Text.ini", IniText(entries));
    return folder;
}

}  // namespace

// The teacher drags the board aside: it stays there for the run, and nothing of the place is
// written; a restart puts the board back in the top right corner.
TEST(BoardPlace, ADraggedBoardStaysForTheRunAndARestartPutsItTopRight)
{
    using namespace settings_e2e;
    const std::string folder = FolderWithSettings("drag", SampleSettings());
    const std::string settingsBefore = ReadFileBytes(folder + "\\Text.ini");
    Board board(folder);
    ASSERT_TRUE(board.WaitForWindow());
    const RECT start = WindowRectOf(board.Window());
    ASSERT_TRUE(DragBoard(board.Window(), -300, 200));
    const RECT dropped = WindowRectOf(board.Window());
    EXPECT_EQ(start.left - 300, dropped.left);
    EXPECT_EQ(start.top + 200, dropped.top);
    EXPECT_TRUE(WaitForRepaints(board.Item(IDC_BOARD_SECONDS), 1));
    EXPECT_EQ(dropped.left, WindowRectOf(board.Window()).left) << "it stays where it was dropped";
    EXPECT_EQ(settingsBefore, ReadFileBytes(folder + "\\Text.ini")) << "no place is written";

    PostCommand(board.Window(), ID_MENU_RESTART);
    ASSERT_TRUE(board.WaitForExit(10000));
    Successors successors(board.ProcessId());
    HWND successor = successors.WaitForFirst();
    ASSERT_NE(nullptr, successor);
    EXPECT_EQ(start.left, WindowRectOf(successor).left) << "back in the top right corner";
    EXPECT_EQ(start.top, WindowRectOf(successor).top);
}

// A board the teacher dragged mostly off the screen stays there when it comes back from its
// icon: only a display change moves a board.
TEST(BoardPlace, ABoardDraggedMostlyOffTheScreenStaysThereThroughItsIcon)
{
    Board board(FreshFolder("off-screen"));
    ASSERT_TRUE(board.WaitForWindow());
    ASSERT_TRUE(WaitForIconInTray(board));
    HWND window = board.Window();
    const RECT start = WindowRectOf(window);
    const int dx = (start.right - start.left) * 9 / 10;
    ASSERT_TRUE(DragBoard(window, dx, 0));
    const RECT dropped = WindowRectOf(window);
    ASSERT_GT(dropped.right, ::GetSystemMetrics(SM_CXSCREEN) + (start.right - start.left) * 3 / 4)
        << "less than a quarter of it on the screen";
    ASSERT_TRUE(RealDoubleClickOnFirstTrayIcon());
    ASSERT_TRUE(WaitUntil([&] { return ::IsIconic(window) != FALSE; }, 5000));
    ASSERT_TRUE(RealDoubleClickOnFirstTrayIcon());
    ASSERT_TRUE(WaitUntil([&] { return !::IsIconic(window); }, 5000));
    EXPECT_FALSE(WaitUntil(
        [&] {
            const RECT now = WindowRectOf(window);
            return now.left != dropped.left || now.top != dropped.top;
        },
        2000))
        << "it stays where it was dropped";
}

// A file from an earlier version may hold a place (窗口左, 窗口上): it is not read.
TEST(BoardPlace, AStoredPlaceIsNotRead)
{
    const auto entries = settings_e2e::With(
        settings_e2e::With(settings_e2e::SampleSettings(), "窗口左", "100"), "窗口上", "120");
    Board board(FolderWithSettings("stored-place", entries));
    ASSERT_TRUE(board.WaitForWindow());
    ExpectTopRight(board.Window());
}
