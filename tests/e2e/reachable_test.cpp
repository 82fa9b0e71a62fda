// The board stays reachable through a classroom day: its icon survives a restarting shell,
// and a second start in the same folder brings the running board forward.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "resource.h"
#include "tests/e2e/e2e_support.h"

namespace {

// A stand-in for the shell's notification area: a Shell_TrayWnd window that takes (or refuses)
// the icon requests the system sends it and notes which window each one named. Starting, it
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
    // Requests that named the window, and how many of them this shell took.
    int RequestsFor(HWND board, bool takenOnly) const
    {
        std::lock_guard<std::mutex> hold(m_lock);
        int count = 0;
        for (const Request& request : m_requests)
            if (request.board == board && (request.taken || !takenOnly)) ++count;
        return count;
    }

private:
    struct Request {
        HWND board;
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
            if (word && ::IsWindow(named) && ::GetDlgItem(named, IDC_BOARD_DAYS)) {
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

void ClickIcon(HWND board, UINT mouseMessage)
{
    ::SendMessageTimeoutA(board, WM_NOTIFYICON_CALLBACK, IDR_MAINFRAME, mouseMessage,
                          SMTO_ABORTIFHUNG, 5000, nullptr);
}

bool OnScreen(HWND window)
{
    const RECT rect = WindowRectOf(window);
    return rect.left >= 0 && rect.top >= 0 && rect.right <= ::GetSystemMetrics(SM_CXSCREEN) &&
           rect.bottom <= ::GetSystemMetrics(SM_CYSCREEN);
}

}  // namespace

// The shell restarts while the board is minimised: its icon comes back, and the board comes
// back from it.
TEST(ShellRestart, TheIconComesBackAndAMinimisedBoardIsRestoredFromIt)
{
    Board board(FreshFolder("shell-restart"));
    ASSERT_TRUE(board.WaitForWindow());
    ClickIcon(board.Window(), WM_LBUTTONDBLCLK);
    ASSERT_TRUE(::IsIconic(board.Window()));

    StandInShell shell(true);
    shell.BroadcastTaskbarCreated();
    EXPECT_TRUE(WaitUntil([&] { return shell.RequestsFor(board.Window(), true) > 0; }, 10000))
        << "the icon was added to the new shell";
    ClickIcon(board.Window(), WM_LBUTTONDOWN);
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
        ASSERT_TRUE(WaitUntil([&] { return shell.RequestsFor(board.Window(), false) > 0; }, 10000))
            << "broadcast " << broadcast;
        shell.Accept();
        if (broadcast) shell.BroadcastTaskbarCreated();
        EXPECT_TRUE(WaitUntil([&] { return shell.RequestsFor(board.Window(), true) > 0; }, 10000))
            << "broadcast " << broadcast;
    }
}

// A second start in the same folder shows the running board and ends without a window of its
// own, whether it is a double-click there or the logon start naming the folder (in other
// capitals); a start in another folder is a second board.
TEST(SecondStart, TheSameFolderBringsTheRunningBoardForwardAnotherFolderRunsBeside)
{
    struct Case {
        const char* what;
        bool byLogon;
    };
    const Case cases[] = {{"a double-click in the folder", false},
                          {"the logon start naming the folder", true}};
    for (const Case& c : cases) {
        const std::string folder = FreshFolder("twice");
        Board first(folder);
        ASSERT_TRUE(first.WaitForWindow()) << c.what;
        ClickIcon(first.Window(), WM_LBUTTONDBLCLK);
        ASSERT_TRUE(::IsIconic(first.Window())) << c.what;
        const std::string settingsBefore = ReadFileBytes(folder + "\\Text.ini");

        StandInShell shell(true);
        BoardOptions options;
        if (c.byLogon) {
            std::string named = folder;
            ::CharUpperA(&named[0]);
            options.arguments = {named};
            options.workingFolder = FreshFolder("logon-elsewhere");
        }
        Board second(folder, options);
        DWORD exitCode = 1;
        ASSERT_TRUE(second.WaitForExit(20000, &exitCode)) << c.what << ": the second start ends";
        EXPECT_EQ(0u, exitCode) << c.what;
        EXPECT_EQ(nullptr, BoardWindowOf(second.ProcessId())) << c.what;
        EXPECT_TRUE(WaitUntil([&] { return !::IsIconic(first.Window()); }, 5000))
            << c.what << ": the running board is restored";
        EXPECT_TRUE(::IsWindowVisible(first.Window())) << c.what;
        EXPECT_TRUE(WaitUntil([&] { return shell.RequestsFor(first.Window(), true) > 0; }, 5000))
            << c.what << ": its icon is added again";
        EXPECT_EQ(settingsBefore, ReadFileBytes(folder + "\\Text.ini")) << c.what;
        EXPECT_EQ(std::vector<DWORD>{}, BoardProcessesExcept(first.ProcessId())) << c.what;
        if (c.byLogon) {
            EXPECT_FALSE(FileExists(options.workingFolder + "\\Text.ini")) << c.what;
            continue;
        }
        Board other(FreshFolder("other"));
        ASSERT_TRUE(other.WaitForWindow()) << "another folder gets its own board";
        EXPECT_TRUE(::IsWindow(first.Window()));
        EXPECT_EQ(std::vector<DWORD>{other.ProcessId()}, BoardProcessesExcept(first.ProcessId()));
    }
}
