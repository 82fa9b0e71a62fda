// Figures for the benchmark script (scripts/bench.sh); disabled in test runs.
// They print, they do not judge.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "core/settings_keys.h"
#include "resource.h"
#include "tests/e2e/e2e_support.h"

namespace {

// Under the machine's Wine the system DPI (LogPixels) that a program reads at its start is its
// display scale, so the board and the floors of one round start at the same scale; the old
// value comes back afterwards.
class SystemDpi {
public:
    explicit SystemDpi(DWORD dpi)
    {
        ::RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0,
                          KEY_READ | KEY_WRITE, nullptr, &m_key, nullptr);
        DWORD size = sizeof m_old;
        m_hadOld = ::RegQueryValueExA(m_key, "LogPixels", nullptr, nullptr,
                                      reinterpret_cast<BYTE*>(&m_old), &size) == ERROR_SUCCESS;
        Set(dpi);
    }
    ~SystemDpi()
    {
        if (m_hadOld)
            Set(m_old);
        else
            ::RegDeleteValueA(m_key, "LogPixels");
        ::RegCloseKey(m_key);
    }
    SystemDpi(const SystemDpi&) = delete;
    SystemDpi& operator=(const SystemDpi&) = delete;

private:
    void Set(DWORD dpi)
    {
        ::RegSetValueExA(m_key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                         sizeof dpi);
    }
    HKEY m_key = nullptr;
    DWORD m_old = 0;
    bool m_hadOld = false;
};

const int kBoardCloseCommand = 32773;
const DWORD kIdleWindowMs = 60000;

// Wine keeps no per-process memory counts and reads other processes' CPU
// times in whole clock ticks, so both come from the Linux side through drive
// Z:. A process is found by a tag in its command line: every program here is
// given its own folder's path as its argument (the board reads it as the
// folder of its settings, the floors ignore it).
std::vector<std::string> LinuxProcessDirs(const std::string& tag)
{
    std::vector<std::string> dirs;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA("Z:\\proc\\*", &found);
    if (search == INVALID_HANDLE_VALUE) return dirs;
    do {
        if (found.cFileName[0] < '0' || found.cFileName[0] > '9') continue;
        const std::string dir = std::string("Z:\\proc\\") + found.cFileName;
        if (ReadFileBytes(dir + "\\cmdline").find(tag) != std::string::npos) dirs.push_back(dir);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return dirs;
}

// Resident anonymous memory: what the process holds privately.
double PrivateKb(const std::string& tag)
{
    double kb = 0;
    for (const std::string& dir : LinuxProcessDirs(tag)) {
        const std::string status = ReadFileBytes(dir + "\\status");
        const size_t at = status.find("RssAnon:");
        if (at != std::string::npos) kb += std::atof(status.c_str() + at + 8);
    }
    return kb;
}

// Time on a CPU of all threads, to the nanosecond (the scheduler's account).
double CpuMs(const std::string& tag)
{
    double ns = 0;
    for (const std::string& dir : LinuxProcessDirs(tag)) {
        WIN32_FIND_DATAA found;
        HANDLE search = ::FindFirstFileA((dir + "\\task\\*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) continue;
        do {
            if (found.cFileName[0] < '0' || found.cFileName[0] > '9') continue;
            ns += std::atof(
                ReadFileBytes(dir + "\\task\\" + found.cFileName + "\\schedstat").c_str());
        } while (::FindNextFileA(search, &found));
        ::FindClose(search);
    }
    return ns / 1e6;
}

double NowMs()
{
    LARGE_INTEGER frequency, now;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::string ExeBesideBoard(const char* name)
{
    const std::string board = std::getenv("TAVIRO_EXE");
    return board.substr(0, board.find_last_of('\\') + 1) + name;
}

// Enumeration callback: stops at the first visible window and notes it.
BOOL CALLBACK FindFirstVisible(HWND window, LPARAM found)
{
    if (!::IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// One program started in a folder of its own, timed from just before it is
// created until its first window shows. The watch looks only at the windows
// of the program's first thread, where the board and the floors make theirs:
// on the one CPU of the starts, asking after every window of the session
// (0.42 ms a look with 8 windows, against 0.06 ms) took a sixth of the CPU
// from the program being timed.
class Program {
public:
    Program(const std::string& exe, const std::string& folder)
        : m_tag(folder.substr(folder.find_last_of('\\') + 1))
    {
        std::string commandLine = "\"" + exe + "\" \"" + folder + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        const double started = NowMs();
        ::CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                         folder.c_str(), &startup, &m_process);
        while (NowMs() - started < 30000 && !m_window) {
            ::EnumThreadWindows(m_process.dwThreadId, FindFirstVisible,
                                reinterpret_cast<LPARAM>(&m_window));
            if (!m_window) ::Sleep(2);
        }
        m_shownMs = NowMs() - started;
    }
    ~Program()
    {
        // The board's close command; the floors close on WM_CLOSE.
        if (m_window) ::PostMessageA(m_window, WM_COMMAND, kBoardCloseCommand, 0);
        if (m_window) ::PostMessageA(m_window, WM_CLOSE, 0, 0);
        if (::WaitForSingleObject(m_process.hProcess, 5000) != WAIT_OBJECT_0)
            ::TerminateProcess(m_process.hProcess, 0);
        ::CloseHandle(m_process.hProcess);
        ::CloseHandle(m_process.hThread);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    HWND Window() const { return m_window; }
    double ShownMs() const { return m_shownMs; }
    double CpuMs() const { return ::CpuMs(m_tag); }
    double PrivateKb() const { return ::PrivateKb(m_tag); }

private:
    std::string m_tag;
    PROCESS_INFORMATION m_process{};
    HWND m_window = nullptr;
    double m_shownMs = 0;
};

std::string BoardFolder(const char* name, const char* mode)
{
    const std::string folder = FreshFolder(name);
    WriteFileBytes(folder + "\\Text.ini", IniText(OverDefaults({{KeyName(kAutoMotto), "0"},
                                                                {KeyName(kMode), mode},
                                                                {KeyName(kYear), "2030"},
                                                                {KeyName(kMonth), "6"},
                                                                {KeyName(kDay), "21"},
                                                                {KeyName(kHour), "9"}})));
    return folder;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int EnvInt(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

// Figures by name, then by program, one value a round.
using Samples = std::map<std::string, std::map<std::string, std::vector<double>>>;

// One figure of one program beside one floor: medians and their ratio.
void PrintRow(const std::string& label, const char* unit, Samples& samples, const char* figure,
              const char* program, const char* floor)
{
    const double b = Median(samples[figure][program]);
    const double f = Median(samples[figure][floor]);
    std::printf("%-34s %9.1f %-4s %9.1f %-4s %6.2fx  (%s)\n", label.c_str(), b, unit, f, unit,
                f > 0 ? b / f : 0.0, floor);
}

void PrintRounds(const std::string& label, const std::vector<double>& values)
{
    std::printf("  %s:", label.c_str());
    for (double value : values) std::printf(" %.1f", value);
    std::printf("\n");
}

// A program the board is set beside, or the board itself.
struct Kind {
    const char* name;
    std::string exe;
    const char* mode;  // the board's display mode; nullptr for a floor
};

Kind FullBoard() { return {"board", std::getenv("TAVIRO_EXE"), "1"}; }
Kind BareFloor() { return {"bare floor", ExeBesideBoard("floor.exe"), nullptr}; }
Kind FloorWithTheDlls()
{
    return {"floor with the DLLs", ExeBesideBoard("floor_dlls.exe"), nullptr};
}
Kind SeeThroughFloor()
{
    return {"see-through floor", ExeBesideBoard("floor_see_through.exe"), nullptr};
}

std::string FolderFor(const Kind& kind, const char* name)
{
    return kind.mode ? BoardFolder(name, kind.mode) : FreshFolder(name);
}

// One start of each first, not counted: the first start of an exe reads it
// and its DLLs from disk.
void WarmUp(const std::vector<Kind>& kinds)
{
    for (const Kind& kind : kinds) {
        Program warmUp(kind.exe, FolderFor(kind, "bench-warm"));
        Pause(1000);
    }
}

}  // namespace

// Starts alone at each display scale, in more rounds than the idle figures,
// as start is the figure that moves most from one start to the next: at each
// scale (LogPixels, read by a program when it starts) the board and the
// floors start one after another, in an order that turns each round, and
// each ends (and its end is waited for) a second before the next starts. One
// start of each at the scale first, not counted. 21 rounds: with 11, the same
// floor's median moved from 112 to 151 ms between the scales of one run.
// The board keeps nothing between starts, so every start is as its first:
// above 100 % it draws its chalkboard for the scale each time.
TEST(Bench, DISABLED_Starts)
{
    const int rounds = EnvInt("TAVIRO_BENCH_START_ROUNDS", 21);
    const int scales[] = {96, 120, 144, 192, 288};
    std::map<int, Samples> byScale;
    std::map<int, std::vector<Kind>> kindsByScale;
    for (int dpi : scales) {
        SystemDpi systemDpi(dpi);
        // The floor with the DLLs is set beside the board's memory, not its start.
        std::vector<Kind>& kinds = kindsByScale[dpi];
        kinds = {FullBoard(), BareFloor(), SeeThroughFloor()};
        WarmUp(kinds);
        Samples& samples = byScale[dpi];
        for (int round = 0; round < rounds; ++round) {
            for (size_t i = 0; i < kinds.size(); ++i) {
                const Kind& kind = kinds[(round + i) % kinds.size()];
                Pause(1000);
                Program program(kind.exe, FolderFor(kind, "bench-start"));
                samples["start"][kind.name].push_back(program.ShownMs());
            }
        }
    }
    std::printf("medians of %d starts %21s %14s %8s\n", rounds, "board", "floor", "ratio");
    for (int dpi : scales) {
        char label[64];
        std::snprintf(label, sizeof label, "start at %d %% (%d dpi)", dpi * 100 / 96, dpi);
        PrintRow(label, "ms", byScale[dpi], "start", "board", "bare floor");
        PrintRow("", "ms", byScale[dpi], "start", "board", "see-through floor");
    }
    std::printf("every start:\n");
    for (int dpi : scales)
        for (const Kind& kind : kindsByScale[dpi])
            PrintRounds(kind.name + (", " + std::to_string(dpi) + " dpi, ms"),
                        byScale[dpi]["start"][kind.name]);
}

// Rounds of: the board (full mode) and the three floors started one after
// another, in an order that turns each round, then all of them and the board
// in the other two modes left to idle side by side over the same seconds.
TEST(Bench, DISABLED_BoardBesideTheFloors)
{
    const int rounds = EnvInt("TAVIRO_BENCH_ROUNDS", 3);
    const std::string board = std::getenv("TAVIRO_EXE");
    const std::vector<Kind> turning = {FullBoard(), BareFloor(), FloorWithTheDlls(),
                                       SeeThroughFloor()};
    const Kind others[] = {{"compact", board, "2"}, {"motto only", board, "3"}};
    const int kinds = static_cast<int>(turning.size());
    WarmUp(turning);
    Samples samples;
    for (int round = 0; round < rounds; ++round) {
        // The last round's programs have just ended, and the system is still
        // tidying up after them (the notification area, the server): whatever
        // started first would pay for it.
        Pause(3000);
        struct Started {
            const char* name;
            std::unique_ptr<Program> program;
        };
        std::vector<Started> started;
        auto start = [&](const Kind& kind) {
            started.push_back(
                {kind.name, std::make_unique<Program>(kind.exe, FolderFor(kind, "bench-board"))});
        };
        for (int i = 0; i < kinds; ++i) {
            start(turning[(round + i) % kinds]);
            Pause(1000);
        }
        for (const Kind& kind : others) start(kind);
        Pause(3000);
        std::map<std::string, double> before;
        for (const Started& s : started) before[s.name] = s.program->CpuMs();
        Pause(kIdleWindowMs);
        for (const Started& s : started) {
            samples["idle CPU"][s.name].push_back(s.program->CpuMs() - before[s.name]);
            samples["memory"][s.name].push_back(s.program->PrivateKb());
        }
        std::printf("round %d of %d done\n", round + 1, rounds);
        std::fflush(stdout);
    }
    std::printf("\nmedians of %d rounds %19s %14s %8s\n", rounds, "board", "floor", "ratio");
    const char* idle = "idle CPU";
    PrintRow("CPU over 60 s idle, full mode", "ms", samples, idle, "board", "see-through floor");
    PrintRow("", "ms", samples, idle, "board", "bare floor");
    PrintRow("CPU over 60 s idle, compact mode", "ms", samples, idle, "compact",
             "see-through floor");
    PrintRow("CPU over 60 s idle, motto only", "ms", samples, idle, "motto only",
             "see-through floor");
    PrintRow("private memory, full mode", "KiB", samples, "memory", "board", "floor with the DLLs");
    std::printf("every round:\n");
    for (const Kind& kind : turning) {
        const std::string name = kind.name;
        PrintRounds(name + " idle CPU, ms", samples[idle][name]);
        PrintRounds(name + " memory, KiB", samples["memory"][name]);
    }
}

// The cost of a tick and of a board repaint, and the memory over many. Each
// tick is a sent message, worked off when the send returns; as the clock
// stands still between them, a tick changes no board. Each repaint is asked
// for the same way, one digit board at a time. The cost of receiving a sent
// message is in both figures.
TEST(Bench, DISABLED_ManyTicksStayFlat)
{
    const std::string folder = BoardFolder("bench-ticks", "1");
    Program board(std::getenv("TAVIRO_EXE"), folder);
    ASSERT_NE(nullptr, board.Window());
    Pause(1500);
    const int ticks = EnvInt("TAVIRO_BENCH_TICKS", 100000);
    const int repaints = EnvInt("TAVIRO_BENCH_REPAINTS", 10000);
    const double memoryBefore = board.PrivateKb();

    double cpuBefore = board.CpuMs();
    for (int i = 0; i < ticks; ++i) ::SendMessageA(board.Window(), WM_TIMER, 1, 0);
    const double tickMs = (board.CpuMs() - cpuBefore) / ticks;
    const double memoryAfterTicks = board.PrivateKb();

    const int boards[] = {IDC_BOARD_DAYS, IDC_BOARD_HOURS, IDC_BOARD_MINUTES, IDC_BOARD_SECONDS};
    cpuBefore = board.CpuMs();
    for (int i = 0; i < repaints; ++i)
        for (int id : boards)
            ::RedrawWindow(::GetDlgItem(board.Window(), id), nullptr, nullptr,
                           RDW_INVALIDATE | RDW_UPDATENOW);
    const double repaintMs = (board.CpuMs() - cpuBefore) / (4.0 * repaints);

    std::printf("a tick that changes no board: %.3f ms of CPU (%d ticks)\n", tickMs, ticks);
    std::printf("a repaint of one digit board: %.3f ms of CPU (%d repaints)\n", repaintMs,
                4 * repaints);
    std::printf(
        "private memory before / after the ticks / after the repaints: %.0f / %.0f / %.0f KiB\n",
        memoryBefore, memoryAfterTicks, board.PrivateKb());
}
