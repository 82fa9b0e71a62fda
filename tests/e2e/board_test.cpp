// The board as a window: its settings file on first start, its place and
// shape on the screen, the icon callback, close and restart.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/local_time.h"
#include "core/settings_keys.h"
#include "resource.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/settings_support.h"
#include "tests/e2e/sound_support.h"

namespace {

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

// Two starts at the same moment in a new folder: one board counts down, the other start only
// brings it forward and ends; the file is written whole, once.
TEST(BoardStart, TwoBoardsStartedAtOnceInANewFolderGiveOneBoard)
{
    BoardOptions options;
    options.clockOffset = OffsetTo(2024, 3, 10, 10, 0, 0);
    for (int run = 0; run < 4; ++run) {
        const std::string folder = FreshFolder("twins");
        Board first(folder, options);
        Board second(folder, options);
        // Which of the two ends is a race; either may.
        first.WaitForExit(0);
        second.WaitForExit(0);
        auto ended = [](const Board& board) {
            return ::WaitForSingleObject(board.Process(), 0) == WAIT_OBJECT_0;
        };
        ASSERT_TRUE(WaitUntil([&] { return ended(first) || ended(second); }, 20000)) << run;
        const Board& running = ended(first) ? second : first;
        HWND window = WaitFor([&] { return BoardWindowOf(running.ProcessId()); });
        ASSERT_NE(nullptr, window) << run;
        EXPECT_FALSE(ended(running)) << run;
        EXPECT_EQ("中考Taviro", ItemText(window, IDC_TITLE)) << run;
        EXPECT_TRUE(IsItemVisible(window, IDC_BOARD_DAYS)) << run;
        EXPECT_EQ(kDefaultFileOf2024, ReadFileBytes(folder + "\\Text.ini")) << run;
        PostCommand(window, ID_MENU_CLOSE);
        EXPECT_TRUE(WaitUntil([&] { return ended(running); }, 10000)) << run;
    }
}

TEST(BoardWindow, SitsTopRightLayeredWithWhiteKeyAndNoTaskbarButton)
{
    Board board(FreshFolder("placement"));
    ASSERT_TRUE(board.WaitForWindow());
    const RECT window = WindowRectOf(board.Window());
    RECT client{};
    ::GetClientRect(board.Window(), &client);
    EXPECT_EQ(::GetSystemMetrics(SM_CXSCREEN) - 5 - client.right, window.left);
    EXPECT_EQ(5, window.top);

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
    DWORD_PTR result = 0;
    ::SendMessageTimeoutA(board.Window(), WM_NOTIFYICON_CALLBACK, 127, WM_MOUSEMOVE,
                          SMTO_ABORTIFHUNG, 5000, &result);
    EXPECT_EQ(1u, result);
    ::SendMessageTimeoutA(board.Window(), WM_NOTIFYICON_CALLBACK, IDR_MAINFRAME, WM_MOUSEMOVE,
                          SMTO_ABORTIFHUNG, 5000, &result);
    EXPECT_EQ(0u, result);
}

TEST(BoardIcon, DoubleClickMinimisesAndRestores)
{
    Board board(FreshFolder("double-click"));
    ASSERT_TRUE(board.WaitForWindow());
    ::SendMessageA(board.Window(), WM_NOTIFYICON_CALLBACK, IDR_MAINFRAME, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(::IsIconic(board.Window()));
    ::SendMessageA(board.Window(), WM_NOTIFYICON_CALLBACK, IDR_MAINFRAME, WM_LBUTTONDBLCLK);
    EXPECT_FALSE(::IsIconic(board.Window()));
}

TEST(BoardIcon, ASingleClickBringsAMinimisedBoardBack)
{
    Board board(FreshFolder("single-click"));
    ASSERT_TRUE(board.WaitForWindow());
    ::SendMessageA(board.Window(), WM_NOTIFYICON_CALLBACK, IDR_MAINFRAME, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(::IsIconic(board.Window()));
    ::SendMessageA(board.Window(), WM_NOTIFYICON_CALLBACK, IDR_MAINFRAME, WM_LBUTTONDOWN);
    EXPECT_FALSE(::IsIconic(board.Window())) << "restored, not only shown";
    EXPECT_TRUE(::IsWindowVisible(board.Window()));
    ::SendMessageA(board.Window(), WM_NOTIFYICON_CALLBACK, IDR_MAINFRAME, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(::IsIconic(board.Window())) << "the next double click minimises again";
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
    EXPECT_EQ(1u, ChildProcessesOf(board.ProcessId()).size());
    EXPECT_EQ("高考Taviro", ItemText(successor, IDC_TITLE))
        << "the successor reads the same Text.ini";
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

// The teacher drags the board aside; it stays there through a save of the settings and comes
// back there at the next start.
TEST(BoardPlace, ADroppedBoardComesBackThereAtTheNextStart)
{
    using namespace settings_e2e;
    const std::string folder = FolderWithSettings("drag", SampleSettings());
    RECT dropped{};
    {
        Board board(folder);
        ASSERT_TRUE(board.WaitForWindow());
        const RECT start = WindowRectOf(board.Window());
        EXPECT_EQ("\x01missing", IniValue(folder, "窗口左")) << "a new board has no place";
        ASSERT_TRUE(DragBoard(board.Window(), -300, 200));
        dropped = WindowRectOf(board.Window());
        EXPECT_EQ(start.left - 300, dropped.left);
        const std::string left = std::to_string(dropped.left);
        const std::string top = std::to_string(dropped.top);
        EXPECT_TRUE(WaitUntil([&] {
            return IniValue(folder, "窗口左") == left && IniValue(folder, "窗口上") == top;
        })) << IniValue(folder, "窗口左")
            << "," << IniValue(folder, "窗口上");

        HWND dialog = OpenSettingsDialog(board);
        ASSERT_TRUE(dialog);
        SetItemText(dialog, IDC_SET_TITLE, "期末");
        Click(dialog, IDOK);
        EXPECT_EQ("重启程序，设置生效", sound_e2e::TakeNotice(board));
        EXPECT_EQ(left, IniValue(folder, "窗口左")) << "the settings save keeps the place";
        EXPECT_EQ(top, IniValue(folder, "窗口上"));
        board.Close();
        ASSERT_TRUE(board.WaitForExit(20000));
    }
    Board again(folder);
    ASSERT_TRUE(again.WaitForWindow());
    EXPECT_EQ(dropped.left, WindowRectOf(again.Window()).left);
    EXPECT_EQ(dropped.top, WindowRectOf(again.Window()).top);
}

// Text.ini deleted while the board ran: the drop writes the whole default file with the place,
// so the next start reads a full board there and not two keys.
TEST(BoardPlace, ADropAfterTheFileWasDeletedWritesAWholeFile)
{
    using namespace settings_e2e;
    const std::string folder = FolderWithSettings("dragdeleted", SampleSettings());
    Board board(folder);
    ASSERT_TRUE(board.WaitForWindow());
    ASSERT_TRUE(::DeleteFileA((folder + "\\Text.ini").c_str()));
    ASSERT_TRUE(DragBoard(board.Window(), -200, 100));
    const std::string left = std::to_string(WindowRectOf(board.Window()).left);
    EXPECT_TRUE(WaitUntil([&] { return IniValue(folder, "窗口左") == left; }));
    for (const auto& [key, value] : SampleSettings())
        EXPECT_NE("\x01missing", IniValue(folder, key.c_str())) << key;
    EXPECT_EQ("中考", IniValue(folder, "标题"));
}

// A place where too little of the board would show (a monitor that is gone, a hand-edited
// number) gives the top-right corner; a board a third over the edge stays where it was put.
TEST(BoardPlace, APlaceOffTheScreenGivesTheTopRightCorner)
{
    struct Case {
        const char* name;
        const char* left;
        const char* top;
        bool kept;
    };
    const Case cases[] = {
        {"off the screen", "5000", "5000", false},
        {"above the screen", "100", "-1000", false},
        {"a third over the left edge", "-200", "100", true},
    };
    for (const Case& c : cases) {
        const auto entries = settings_e2e::With(
            settings_e2e::With(settings_e2e::SampleSettings(), "窗口左", c.left), "窗口上", c.top);
        Board board(FolderWithSettings("offscreen", entries));
        ASSERT_TRUE(board.WaitForWindow()) << c.name;
        const RECT window = WindowRectOf(board.Window());
        RECT client{};
        ::GetClientRect(board.Window(), &client);
        if (c.kept) {
            EXPECT_EQ(std::atoi(c.left), window.left) << c.name;
            EXPECT_EQ(std::atoi(c.top), window.top) << c.name;
        } else {
            EXPECT_EQ(::GetSystemMetrics(SM_CXSCREEN) - 5 - client.right, window.left) << c.name;
            EXPECT_EQ(5, window.top) << c.name;
        }
    }
}
