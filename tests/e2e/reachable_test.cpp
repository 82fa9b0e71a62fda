// The board stays reachable through a classroom day: its icon survives a restarting shell, and
// a second start in the same folder is a second board beside the first.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/settings_keys.h"
#include "resource.h"
#include "tests/e2e/e2e_support.h"
#include "ui/notify_icon.h"

namespace {

// A stand-in for the shell's notification area: a Shell_TrayWnd window that takes (or refuses)
// the icon requests the system sends it and notes which icon window each one named. Starting, it
// may broadcast "TaskbarCreated" as a restarting shell does.
class StandInShell {
public:
    explicit StandInShell(bool accepting) : m_accepting(accepting)
    {
        m_thread = std::thread([this] { Run(); });
        WaitUntil([this] { return m_window.load() != nullptr; }, 5000);
    }
    ~StandInShell()
    {
        if (HWND window = m_window.load()) ::PostMessageA(window, WM_CLOSE, 0, 0);
        m_thread.join();
    }

    void Accept() { m_accepting = true; }
    void BroadcastTaskbarCreated()
    {
        ::SendNotifyMessageA(HWND_BROADCAST, ::RegisterWindowMessageA("TaskbarCreated"), 0, 0);
    }
    // Requests that named the icon window, and how many of them this shell took.
    int RequestsFor(HWND iconWindow, bool takenOnly) const
    {
        std::lock_guard<std::mutex> hold(m_lock);
        int count = 0;
        for (const Request& request : m_requests)
            if (request.iconWindow == iconWindow && (request.taken || !takenOnly)) ++count;
        return count;
    }

private:
    struct Request {
        HWND iconWindow;
        bool taken;
    };

    void Run()
    {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = ::GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "Shell_TrayWnd";
        ::RegisterClassA(&windowClass);
        HWND window = ::CreateWindowExA(WS_EX_TOOLWINDOW, "Shell_TrayWnd", "", WS_POPUP, 0, 0, 1, 1,
                                        nullptr, nullptr, windowClass.hInstance, nullptr);
        ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        ::SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        m_window = window;
        MSG message;
        while (::GetMessageA(&message, nullptr, 0, 0) > 0) ::DispatchMessageA(&message);
    }

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<StandInShell*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
        if (self && message == WM_COPYDATA) return self->OnCopyData(lParam);
        if (message == WM_CLOSE) {
            ::DestroyWindow(window);
            return 0;
        }
        if (message == WM_DESTROY) ::PostQuitMessage(0);
        return ::DefWindowProcA(window, message, wParam, lParam);
    }

    // Whatever the system's layout of the request, it holds the icon's window as a whole word.
    LRESULT OnCopyData(LPARAM lParam)
    {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        const bool taken = m_accepting.load();
        std::lock_guard<std::mutex> hold(m_lock);
        const auto* bytes = static_cast<const unsigned char*>(data->lpData);
        for (DWORD at = 0; bytes && at + sizeof(DWORD) <= data->cbData; at += sizeof(DWORD)) {
            DWORD word;
            memcpy(&word, bytes + at, sizeof word);
            HWND named = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(word));
            char className[64] = {};
            if (word && ::IsWindow(named) && ::GetClassNameA(named, className, sizeof className) &&
                std::string(className) == kNotifyIconWindowClass) {
                m_requests.push_back({named, taken});
                break;
            }
        }
        return taken ? TRUE : FALSE;
    }

    std::atomic<bool> m_accepting;
    std::atomic<HWND> m_window{nullptr};
    mutable std::mutex m_lock;
    std::vector<Request> m_requests;
    std::thread m_thread;
};

bool OnScreen(HWND window)
{
    const RECT rect = WindowRectOf(window);
    return rect.left >= 0 && rect.top >= 0 && rect.right <= ::GetSystemMetrics(SM_CXSCREEN) &&
           rect.bottom <= ::GetSystemMetrics(SM_CYSCREEN);
}

HWND IconWindowOnceAdded(const Board& board)
{
    return WaitFor([&] { return NotifyIconWindowOf(board.ProcessId()); });
}

}  // namespace

// The shell restarts while the board is minimised: its icon comes back, and the board comes
// back from it.
TEST(ShellRestart, TheIconComesBackAndAMinimisedBoardIsRestoredFromIt)
{
    Board board(FreshFolder("shell-restart"));
    ASSERT_TRUE(board.WaitForWindow());
    HWND icon = IconWindowOnceAdded(board);
    ASSERT_NE(nullptr, icon);
    DoubleClickIcon(icon);
    ASSERT_TRUE(::IsIconic(board.Window()));

    StandInShell shell(true);
    shell.BroadcastTaskbarCreated();
    EXPECT_TRUE(WaitUntil([&] { return shell.RequestsFor(icon, true) > 0; }, 10000))
        << "the icon was added to the new shell";
    DoubleClickIcon(icon);
    EXPECT_FALSE(::IsIconic(board.Window()));
    EXPECT_TRUE(::IsWindowVisible(board.Window()));
    EXPECT_TRUE(OnScreen(board.Window()));
}

// The board starts before the notification area takes icons: the icon comes when it does,
// whether or not the shell says so.
TEST(ShellRestart, AFailedFirstAddIsTriedAgainUntilTheShellTakesIt)
{
    for (bool broadcast : {false, true}) {
        StandInShell shell(false);
        Board board(FreshFolder("late-shell"));
        ASSERT_TRUE(board.WaitForWindow());
        HWND icon = IconWindowOnceAdded(board);
        ASSERT_NE(nullptr, icon);
        ASSERT_TRUE(WaitUntil([&] { return shell.RequestsFor(icon, false) > 0; }, 10000))
            << "broadcast " << broadcast;
        shell.Accept();
        if (broadcast) shell.BroadcastTaskbarCreated();
        EXPECT_TRUE(WaitUntil([&] { return shell.RequestsFor(icon, true) > 0; }, 10000))
            << "broadcast " << broadcast;
    }
}

// A second start in the same folder is a second board reading the same Text.ini, whether it is
// a double-click there or the logon start naming the folder (in other capitals).
TEST(SecondStart, TheSameFolderGivesASecondBoardBesideTheFirst)
{
    struct Case {
        const char* what;
        bool byLogon;
    };
    const Case cases[] = {{"a double-click in the folder", false},
                          {"the logon start naming the folder", true}};
    for (const Case& c : cases) {
        const std::string folder = FreshFolder("twice");
        WriteFileBytes(folder + "\\Text.ini", IniText({{KeyName(kTitle), "高考"}}));
        const std::string settingsBefore = ReadFileBytes(folder + "\\Text.ini");
        Board first(folder);
        ASSERT_TRUE(first.WaitForWindow()) << c.what;

        BoardOptions options;
        if (c.byLogon) {
            std::string named = folder;
            ::CharUpperA(&named[0]);
            options.arguments = {named};
            options.workingFolder = FreshFolder("logon-elsewhere");
        }
        Board second(folder, options);
        ASSERT_TRUE(second.WaitForWindow()) << c.what << ": the second start shows a board";
        EXPECT_EQ("高考Taviro", ItemText(second.Window(), IDC_TITLE)) << c.what;
        EXPECT_TRUE(::IsWindow(first.Window())) << c.what << ": the first board still runs";
        EXPECT_EQ(std::vector<DWORD>{second.ProcessId()}, BoardProcessesExcept(first.ProcessId()))
            << c.what;
        EXPECT_NE(nullptr, WaitFor([&] { return NotifyIconWindowOf(second.ProcessId()); }))
            << c.what << ": each board has its own icon";
        EXPECT_EQ(settingsBefore, ReadFileBytes(folder + "\\Text.ini")) << c.what;
        if (c.byLogon) {
            EXPECT_FALSE(FileExists(options.workingFolder + "\\Text.ini")) << c.what;
        }
    }
}
