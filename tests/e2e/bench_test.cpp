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

// Wine keeps no per-process memory or GDI counts of its own, so the resident
// anonymous memory is read from the Linux side, through drive Z:.
double UnixPrivateKb(const char* exeName)
{
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA("Z:\\proc\\*", &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    double kb = 0;
    do {
        if (found.cFileName[0] < '0' || found.cFileName[0] > '9') continue;
        const std::string dir = std::string("Z:\\proc\\") + found.cFileName;
        const std::string cmdline = ReadFileBytes(dir + "\\cmdline");
        if (cmdline.find(exeName) == std::string::npos) continue;
        const std::string status = ReadFileBytes(dir + "\\status");
        const size_t at = status.find("RssAnon:");
        if (at != std::string::npos) kb += std::atof(status.c_str() + at + 8);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return kb;
}

struct Usage {
    double privateKb;
    DWORD gdiObjects;
    DWORD userObjects;
    double cpuMs;
};

Usage UsageOf(HANDLE process, const char* exeName)
{
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    ::GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
    FILETIME created, exited, kernel, user;
    ::GetProcessTimes(process, &created, &exited, &kernel, &user);
    auto ms = [](FILETIME t) {
        return ((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000.0;
    };
    const double privateKb = memory.PrivateUsage ? memory.PrivateUsage / 1024.0 : UnixPrivateKb(exeName);
    return {privateKb, ::GetGuiResources(process, GR_GDIOBJECTS),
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

// Waits until the process has used no CPU for a while: its queue is empty.
void WaitUntilIdle(HANDLE process)
{
    double last = -1;
    for (;;) {
        const double now = UsageOf(process, "Taviro.exe").cpuMs;
        if (now == last) return;
        last = now;
        Pause(150);
    }
}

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
    Print("board after start", UsageOf(board.Process(), "Taviro.exe"));
    Print("floor after start", UsageOf(floor.Process(), "floor_dialog.exe"));
}

TEST(Bench, DISABLED_OneMinuteOfRealTicks)
{
    Board board(QuietFolder("bench-minute"));
    ASSERT_TRUE(board.WaitForWindow());
    Floor floor;
    const Usage boardBefore = UsageOf(board.Process(), "Taviro.exe");
    const Usage floorBefore = UsageOf(floor.Process(), "floor_dialog.exe");
    Pause(60000);
    std::printf("CPU over 60 s of ticks: board %.1f ms, floor %.1f ms\n",
                UsageOf(board.Process(), "Taviro.exe").cpuMs - boardBefore.cpuMs,
                UsageOf(floor.Process(), "floor_dialog.exe").cpuMs - floorBefore.cpuMs);
}

TEST(Bench, DISABLED_ManyTicksStayFlat)
{
    Board board(QuietFolder("bench-ticks"));
    ASSERT_TRUE(board.WaitForWindow());
    Pause(1500);
    Print("before the ticks", UsageOf(board.Process(), "Taviro.exe"));
    const char* wanted = std::getenv("TAVIRO_BENCH_TICKS");
    const int ticks = wanted ? std::atoi(wanted) : 100000;
    // Posted in batches, each worked off before the next, as fast as the
    // board can take them.
    const double cpuBefore = UsageOf(board.Process(), "Taviro.exe").cpuMs;
    const DWORD begin = ::GetTickCount();
    for (int sent = 0; sent < ticks;) {
        for (int i = 0; i < 5000 && sent < ticks; ++i, ++sent)
            ::PostMessageA(board.Window(), WM_TIMER, 1, 0);
        ::SendMessageA(board.Window(), WM_NULL, 0, 0);
        WaitUntilIdle(board.Process());
    }
    const double wallMs = ::GetTickCount() - begin;
    const double cpuMs = UsageOf(board.Process(), "Taviro.exe").cpuMs - cpuBefore;
    std::printf("one tick with its four repaints: %.3f ms of CPU (%d ticks: %.0f ms CPU, %.0f ms wall)\n",
                cpuMs / ticks, ticks, cpuMs, wallMs);
    Print("after the ticks", UsageOf(board.Process(), "Taviro.exe"));
}
