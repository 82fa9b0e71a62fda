// Figures for the benchmark script (scripts/bench.sh); disabled in test runs.
// They print, they do not judge.
#include <winsock2.h>

#include <gtest/gtest.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>

#include "core/settings_keys.h"
#include "tests/e2e/e2e_support.h"

namespace {

struct Usage {
    double privateKb;
    DWORD gdiObjects;
    DWORD userObjects;
    double cpuMs;
};

Usage UsageOf(HANDLE process)
{
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    ::GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
    FILETIME created, exited, kernel, user;
    ::GetProcessTimes(process, &created, &exited, &kernel, &user);
    auto ms = [](FILETIME t) {
        return ((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000.0;
    };
    return {memory.PrivateUsage / 1024.0, ::GetGuiResources(process, GR_GDIOBJECTS),
            ::GetGuiResources(process, GR_USEROBJECTS), ms(kernel) + ms(user)};
}

void Print(const char* what, const Usage& usage)
{
    std::printf("%-28s private %8.0f KiB  GDI %4lu  USER %4lu  CPU %8.1f ms\n", what, usage.privateKb,
                usage.gdiObjects, usage.userObjects, usage.cpuMs);
}

// The floor program, beside the board's exe.
class Floor {
public:
    Floor()
    {
        std::string exe = std::getenv("TAVIRO_EXE");
        exe = exe.substr(0, exe.find_last_of('\\') + 1) + "floor_dialog.exe";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        m_started = ::GetTickCount();
        ::CreateProcessA(exe.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &m_process);
        const DWORD id = m_process.dwProcessId;
        m_window = WaitFor([id] {
            for (HWND window : TopWindowsOf(id))
                if (::IsWindowVisible(window)) return window;
            return HWND(nullptr);
        });
        m_shownAfter = ::GetTickCount() - m_started;
    }
    ~Floor()
    {
        ::TerminateProcess(m_process.hProcess, 0);
        ::CloseHandle(m_process.hProcess);
        ::CloseHandle(m_process.hThread);
    }
    HANDLE Process() const { return m_process.hProcess; }
    DWORD ShownAfter() const { return m_shownAfter; }

private:
    PROCESS_INFORMATION m_process{};
    HWND m_window = nullptr;
    DWORD m_started = 0;
    DWORD m_shownAfter = 0;
};

std::string QuietFolder(const char* name)
{
    const std::string folder = FreshFolder(name);
    WriteFileBytes(folder + "\\Text.ini", IniText({{KeyName(kAutoMotto), "0"}, {KeyName(kMode), "1"},
                                                   {KeyName(kYear), "2030"}, {KeyName(kMonth), "6"},
                                                   {KeyName(kDay), "21"}, {KeyName(kHour), "9"}}));
    return folder;
}

}  // namespace

TEST(Bench, DISABLED_StartUpAndFootprint)
{
    const DWORD started = ::GetTickCount();
    Board board(QuietFolder("bench-start"));
    ASSERT_TRUE(board.WaitForWindow());
    const DWORD boardShown = ::GetTickCount() - started;
    Floor floor;
    Pause(3000);
    std::printf("start to first paint: board %lu ms, floor %lu ms\n", boardShown, floor.ShownAfter());
    Print("board after start", UsageOf(board.Process()));
    Print("floor after start", UsageOf(floor.Process()));
}

TEST(Bench, DISABLED_OneMinuteOfRealTicks)
{
    Board board(QuietFolder("bench-minute"));
    ASSERT_TRUE(board.WaitForWindow());
    Floor floor;
    const Usage boardBefore = UsageOf(board.Process());
    const Usage floorBefore = UsageOf(floor.Process());
    Pause(60000);
    std::printf("CPU over 60 s of ticks: board %.1f ms, floor %.1f ms\n",
                UsageOf(board.Process()).cpuMs - boardBefore.cpuMs,
                UsageOf(floor.Process()).cpuMs - floorBefore.cpuMs);
}

TEST(Bench, DISABLED_ManyTicksStayFlat)
{
    Board board(QuietFolder("bench-ticks"));
    ASSERT_TRUE(board.WaitForWindow());
    Pause(1500);
    Print("before the ticks", UsageOf(board.Process()));
    const char* wanted = std::getenv("TAVIRO_BENCH_TICKS");
    const int ticks = wanted ? std::atoi(wanted) : 100000;
    LARGE_INTEGER frequency, begin, end;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&begin);
    for (int i = 0; i < ticks; ++i) ::SendMessageA(board.Window(), WM_TIMER, 1, 0);
    ::QueryPerformanceCounter(&end);
    const double ms = (end.QuadPart - begin.QuadPart) * 1000.0 / frequency.QuadPart;
    std::printf("one tick with its four repaints: %.3f ms (%d ticks in %.0f ms)\n", ms / ticks, ticks, ms);
    Print("after the ticks", UsageOf(board.Process()));
}
