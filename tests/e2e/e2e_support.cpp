/*
 * Runs a board as a separate process and gives tests the means to look at it and act on it.
 * Starting a Board writes the clock file and builds an environment block before the process is
 * created, then enters the Board in a shared list. WaitUntil, WaitForRepaints and SettledCapture
 * come down to WaitFor, which polls, checks that list for boards that ended unasked and pumps
 * messages through Pause. Windows are found afresh by process id, class name and control ids, and
 * questions to them carry time limits. WaitForWindow has to succeed before Window, Item or Close
 * have a window to work on.
 */
#include "tests/e2e/e2e_support.h"

#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/local_time.h"
#include "core/settings_keys.h"
#include "resource.h"
#include "tests/e2e/http_server.h"
#include "tests/e2e/screen_pixels.h"
#include "ui/notify_icon.h"

namespace {

// A variable that is set but empty counts as unset, so the fallback applies to both.
std::string EnvOr(const char* name, const char* fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

std::string WorkRoot() { return EnvOr("TAVIRO_E2E_WORK", "C:\\taviro-e2e"); }

// The environment of this process with a few values replaced, as a block.
std::string EnvironmentBlock(const std::map<std::string, std::string>& overrides)
{
    // Each entry ends in a null and one more null ends the block, the layout CreateProcess
    // expects: A=1\0B=2\0\0.
    std::string block;
    char* strings = ::GetEnvironmentStringsA();
    for (const char* entry = strings; *entry; entry += std::strlen(entry) + 1) {
        std::string text = entry;
        // The search starts at 1 because Windows keeps entries such as "=C:=C:\work", whose name
        // itself begins with an equals sign. From 0 the name would come out empty.
        const size_t equals = text.find('=', 1);
        const std::string name = equals == std::string::npos ? text : text.substr(0, equals);
        bool replaced = false;
        // Names are compared without regard to case, as Windows does, so an override of http_proxy
        // also drops an inherited HTTP_PROXY.
        for (const auto& item : overrides)
            if (_stricmp(item.first.c_str(), name.c_str()) == 0) replaced = true;
        if (!replaced) block += text + '\0';
    }
    ::FreeEnvironmentStringsA(strings);
    // An override with an empty value is not written. As the inherited entry was dropped above,
    // this removes the variable from the child's environment.
    for (const auto& [name, value] : overrides)
        if (!value.empty()) block += name + "=" + value + '\0';
    block += '\0';
    return block;
}

// The clock-shifting library preloaded into every Wine process of the run
// reads this file once, when a board process first asks for the time.
void WriteClockFile(const std::string& suffix, long long seconds)
{
    const std::string unixPath = EnvOr("FAKETIME_OFFSET_FILE", "");
    // Without the variable there is no file to write, and the request to change the clock does
    // nothing.
    if (unixPath.empty()) return;
    // Wine maps drive Z: to the Unix root, so /tmp/offset with the suffix ".shift" becomes
    // Z:\tmp\offset.shift.
    std::string path = "Z:" + unixPath + suffix;
    for (char& c : path)
        if (c == '/') c = '\\';
    WriteFileBytes(path, std::to_string(seconds));
}

// Writes the file without a suffix, which sets the offset for boards yet to start. ClockShift
// writes the ".shift" file beside it, which reaches boards already running.
void SetBoardClockOffset(long long seconds) { WriteClockFile("", seconds); }

// Every Board alive in this driver, watched by every wait.
std::vector<Board*>& LiveBoards()
{
    // The pointers are not owned: constructors add a Board and its destructor takes it out, which
    // is one reason a Board must not be copied or moved.
    static std::vector<Board*> boards;
    return boards;
}

// Stops at the first board that reports. That board then counts as reported, so a later wait is
// not cut short by the same death.
bool AnyBoardDead()
{
    for (Board* board : LiveBoards())
        if (board->ReportIfDead()) return true;
    return false;
}

}  // namespace

std::string BoardExe() { return EnvOr("TAVIRO_EXE", "C:\\taviro\\Taviro.exe"); }

std::string FreshFolder(const std::string& name)
{
    ::CreateDirectoryA(WorkRoot().c_str(), nullptr);
    // The serial number keeps folders of one driver apart and the process id those of different
    // drivers: "menu" may give menu-1-4711, then menu-2-4711. CreateDirectory makes one level at a
    // time, so the root comes first.
    static int serial = 0;
    const std::string folder = WorkRoot() + "\\" + name + "-" + std::to_string(++serial) + "-" +
                               std::to_string(::GetCurrentProcessId());
    ::CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

// Gives bare names, not paths, in the order the file system lists them; subfolders are included. A
// folder that does not exist gives an empty list.
std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..") names.push_back(name);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}

// A file that can't be opened reads as an empty string, the same as an empty file; use FileExists
// to tell them apart. Binary mode keeps \r\n as it is.
std::string ReadFileBytes(const std::string& path)
{
    std::string bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return bytes;
    char chunk[4096];
    size_t read;
    while ((read = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, read);
    std::fclose(file);
    return bytes;
}

// Replaces what the file held. If it can't be opened, nothing is written and the caller isn't
// told.
void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// True for a folder as well, since only the presence of attributes is tested.
bool FileExists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::string> OwnFoldersOutsideTheBoard()
{
    std::vector<std::string> folders;
    const std::string localData = EnvOr("LOCALAPPDATA", "");
    if (!localData.empty()) folders.push_back(localData + "\\Taviro");
    char temporary[MAX_PATH] = {};
    const DWORD length = ::GetTempPathA(sizeof temporary, temporary);
    // GetTempPath returns 0 on failure and the size it needs when the buffer is too small, so both
    // ends are checked. Its path already ends in a backslash, which is why none is added below.
    if (length > 0 && length < sizeof temporary)
        folders.push_back(std::string(temporary) + "Taviro");
    return folders;
}

std::string IniText(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string text = std::string("[") + kSettingsSection + "]\r\n";
    for (const auto& [key, value] : entries) text += key + "=" + value + "\r\n";
    return text;
}

std::vector<std::pair<std::string, std::string>> OverDefaults(
    const std::vector<std::pair<std::string, std::string>>& entries)
{
    auto file = DefaultSettings(CTime::GetCurrentTime().GetYear());
    // Keys are matched exactly, case included. A default keeps its place and takes the new value;
    // an unknown key goes to the end. If a key is given twice, the last value wins.
    for (const auto& [key, value] : entries) {
        auto same = std::find_if(file.begin(), file.end(),
                                 [&key = key](const auto& entry) { return entry.first == key; });
        if (same != file.end())
            same->second = value;
        else
            file.emplace_back(key, value);
    }
    return file;
}

// A missing key reads as "\x01missing", so a test can tell it from a key that is present but
// blank. Values longer than 1023 characters are cut.
std::string IniValue(const std::string& folder, const char* key)
{
    char value[1024] = {};
    ::GetPrivateProfileStringA(kSettingsSection, key, "\x01missing", value, sizeof value,
                               (folder + "\\Text.ini").c_str());
    return value;
}

long long OffsetTo(int year, int month, int day, int hour, int minute, int second)
{
    CTime wanted;
    CTime::FromLocal(year, month, day, hour, minute, second, &wanted);
    // The difference is in seconds and is negative for a moment in the past: at 10:00:00, asking
    // for 10:01:30 gives 90 and asking for 09:59:00 gives -60.
    return wanted - CTime::GetCurrentTime();
}

// The library reads the shift again when the file changes, at most once a second.
ClockShift::ClockShift(long long seconds) { WriteClockFile(".shift", seconds); }

// The file holds one number, so shifts don't add up: a second ClockShift replaces the first, and
// whichever goes first sets the clock back for both.
ClockShift::~ClockShift() { WriteClockFile(".shift", 0); }

Board::Board(const std::string& folder, const BoardOptions& options)
{
    std::map<std::string, std::string> overrides;
    // The board asks its own address through the proxy that WinINet reads from the
    // environment under Wine; only a redirect to a loopback server goes there directly.
    overrides["http_proxy"] = options.proxy.empty() ? DefaultMottoServer().Proxy() : options.proxy;
    overrides["no_proxy"] = "127.0.0.1";
    // Has to be written before the process starts, because a board reads it at its first question
    // for the time. Writing it even for 0 clears the offset left by an earlier board.
    SetBoardClockOffset(options.clockOffset);
    std::string environment = EnvironmentBlock(overrides);
    const std::string exe = options.exe.empty() ? BoardExe() : options.exe;
    // The quotes keep a path with spaces together: C:\my dir\a.exe with the argument x gives
    // "C:\my dir\a.exe" "x".
    std::string commandLine = "\"" + exe + "\"";
    for (const std::string& argument : options.arguments) commandLine += " \"" + argument + "\"";
    const std::string directory = options.workingFolder.empty() ? folder : options.workingFolder;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    ::CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, &environment[0],
                     directory.c_str(), &startup, &m_process);
    LiveBoards().push_back(this);
}

Board::Board(DWORD processId)
{
    m_process.dwProcessId = processId;
    // SYNCHRONIZE is for the waits, PROCESS_TERMINATE for the destructor and
    // PROCESS_QUERY_INFORMATION for the exit code. If the process can't be opened the handle stays
    // null, which WaitForWindow, ReportIfDead and the destructor take as no process.
    m_process.hProcess = ::OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION,
                                       FALSE, processId);
    LiveBoards().push_back(this);
}

Board::~Board()
{
    auto& boards = LiveBoards();
    // Taken out first, so that no later wait follows a pointer to a destroyed Board.
    boards.erase(std::remove(boards.begin(), boards.end(), this), boards.end());
    if (!m_process.hProcess) return;
    if (::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) {
        // A board with a known window is first asked to close, so it can go through its own
        // shutdown, and gets 5 seconds. One whose window was never waited for, or that doesn't end
        // in time, is terminated with exit code 99.
        if (m_window && ::IsWindow(m_window)) {
            Close();
            WaitForExit(5000);
        }
        if (::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT)
            ::TerminateProcess(m_process.hProcess, 99);
        ::WaitForSingleObject(m_process.hProcess, 5000);
    }
    ::CloseHandle(m_process.hProcess);
    ::CloseHandle(m_process.hThread);
}

bool Board::WaitForWindow(DWORD timeoutMs)
{
    // The handle is null when the process could not be started, so the caller gets its answer
    // without waiting for the time-out.
    if (!m_process.hProcess) return false;
    const DWORD id = m_process.dwProcessId;
    m_window = WaitFor([id] { return BoardWindowOf(id); }, timeoutMs);
    if (!m_window) return false;
    // The window shows before the board's message loop runs; after a long start (a slow fetch
    // under emulation) the system counts the board as hung until then, and the driver's
    // questions, which give up on a hung window, would go unanswered.
    DWORD_PTR answer = 0;
    ::SendMessageTimeoutA(m_window, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &answer);
    // The answer to WM_NULL isn't checked: true means that the window was found. As both steps may
    // use the full time, the call can take about twice timeoutMs.
    return true;
}

bool Board::WaitForExit(DWORD timeoutMs, DWORD* exitCode)
{
    // Set before waiting, and left set after a time-out, so an end from now on is not reported as
    // a failure.
    m_mayEnd = true;
    if (::WaitForSingleObject(m_process.hProcess, timeoutMs) != WAIT_OBJECT_0) return false;
    if (exitCode) ::GetExitCodeProcess(m_process.hProcess, exitCode);
    return true;
}

// Posts the command and returns at once. Follow it with WaitForExit: until that is called, the end
// of the board still counts as unexpected.
void Board::Close() { PostCommand(m_window, ID_MENU_CLOSE); }

bool Board::ReportIfDead()
{
    if (m_mayEnd || !m_process.hProcess) return false;
    if (::WaitForSingleObject(m_process.hProcess, 0) != WAIT_OBJECT_0) return false;
    DWORD exitCode = 0;
    ::GetExitCodeProcess(m_process.hProcess, &exitCode);
    char code[16];
    std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(exitCode));
    // ADD_FAILURE marks the test as failed but lets it run on. Exit codes from 0xC0000000 up are
    // Windows error statuses, such as 0xC0000005 for an access violation.
    ADD_FAILURE() << "the board (process " << m_process.dwProcessId
                  << ") ended during the test, exit code " << code
                  << (exitCode >= 0xC0000000 ? " (it crashed)" : "");
    // Makes the report a single one; otherwise each later poll would add the same failure again.
    m_mayEnd = true;
    return true;
}

namespace {

// A plain function, not a lambda: enumeration callbacks are stdcall on 32-bit Windows.
BOOL CALLBACK CollectWindow(HWND window, LPARAM list)
{
    // The list travels through the callback's LPARAM. Returning TRUE keeps the enumeration going
    // to the end.
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> windows;
    ::EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

}  // namespace

std::vector<HWND> ChildWindowsOf(HWND parent)
{
    std::vector<HWND> windows;
    ::EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> TopWindowsOf(DWORD processId)
{
    std::vector<HWND> found;
    for (HWND window : TopLevelWindows()) {
        // Stays 0 if the window went away after it was listed, which matches no board's process
        // id.
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        if (owner == processId) found.push_back(window);
    }
    return found;
}

// "#32770" is the class of standard dialogs, message boxes included, so the two controls are what
// tell the board apart. A hidden board isn't found, so waiting for this also waits for it to show.
HWND BoardWindowOf(DWORD processId)
{
    for (HWND window : TopWindowsOf(processId)) {
        char className[64] = {};
        ::GetClassNameA(window, className, sizeof className);
        if (std::string(className) == "#32770" && ::GetDlgItem(window, IDC_BOARD_DAYS) &&
            ::GetDlgItem(window, IDC_MOTTO_HEADING) && ::IsWindowVisible(window))
            return window;
    }
    return nullptr;
}

HWND NotifyIconWindowOf(DWORD processId)
{
    for (HWND window : TopWindowsOf(processId)) {
        char className[64] = {};
        ::GetClassNameA(window, className, sizeof className);
        if (std::string(className) == kNotifyIconWindowClass) return window;
    }
    return nullptr;
}

// The icon's id goes in wParam and the mouse message in lParam. The result is also 0 when the
// window is hung or doesn't answer within 5 seconds.
LRESULT SendToIcon(HWND iconWindow, UINT iconId, UINT mouseMessage)
{
    DWORD_PTR result = 0;
    ::SendMessageTimeoutA(iconWindow, WM_NOTIFYICON_CALLBACK, iconId, mouseMessage,
                          SMTO_ABORTIFHUNG, 5000, &result);
    return static_cast<LRESULT>(result);
}

void DoubleClickIcon(HWND iconWindow)
{
    for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
        SendToIcon(iconWindow, IDR_MAINFRAME, message);
}

namespace {

// xdotool moves the pointer to the point and clicks `button` (1 left, 3 right) `clicks` times,
// 80 ms apart. Wine runs a Linux program that a Windows one starts, but gives no exit code of
// it: the caller waits for what the click does.
bool RealClicks(POINT screenPoint, int button, int clicks)
{
    std::string commandLine = "Z:\\usr\\bin\\xdotool mousemove " + std::to_string(screenPoint.x) +
                              " " + std::to_string(screenPoint.y) + " click --repeat " +
                              std::to_string(clicks) + " --delay 80 " + std::to_string(button);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process))
        return false;
    ::WaitForSingleObject(process.hProcess, 10000);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
}

// Wine's notification area is a small window of its explorer: titled "Wine System Tray" under
// Wine 8, a Shell_TrayWnd without a title under Wine 10. The first icon sits at the start of its
// client area, below the caption Wine draws when no window manager does.
bool RealClicksOnFirstTrayIcon(int button, int clicks)
{
    HWND tray = ::FindWindowA(nullptr, "Wine System Tray");
    if (!tray) tray = ::FindWindowA("Shell_TrayWnd", nullptr);
    if (!tray) return false;
    // A point 8 pixels into the client area lies on the first icon; ClientToScreen then makes it
    // the screen position xdotool needs.
    POINT icon{8, 8};
    ::ClientToScreen(tray, &icon);
    return RealClicks(icon, button, clicks);
}

}  // namespace

bool RealDoubleClickOnFirstTrayIcon() { return RealClicksOnFirstTrayIcon(1, 2); }

bool RealRightClickOnFirstTrayIcon() { return RealClicksOnFirstTrayIcon(3, 1); }

bool RealClickAt(POINT screenPoint) { return RealClicks(screenPoint, 1, 1); }

bool WaitForIconInTray(Board& board)
{
    return WaitFor([&] { return NotifyIconWindowOf(board.ProcessId()); }) != nullptr &&
           WaitForRepaints(board.Item(IDC_BOARD_SECONDS), 1);
}

HWND PopupMenuOf(DWORD processId)
{
    for (HWND window : TopWindowsOf(processId)) {
        char className[64] = {};
        ::GetClassNameA(window, className, sizeof className);
        // "#32768" is the system's window class for popup menus.
        if (std::string(className) == "#32768" && ::IsWindowVisible(window)) return window;
    }
    return nullptr;
}

HWND WaitFor(const std::function<HWND()>& find, DWORD timeoutMs)
{
    const DWORD started = ::GetTickCount();
    for (;;) {
        // Looked for before the checks, so find runs at least once even with a time-out of 0, and
        // a window that is there counts even if a board has just ended.
        if (HWND found = find()) return found;
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is
        // 0x20, or 32 ms.
        if (AnyBoardDead() || ::GetTickCount() - started > timeoutMs) return nullptr;
        Pause(50);
    }
}

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs)
{
    // Stands for "true" in WaitFor's terms. It is only compared with nullptr and never used as a
    // window.
    static HWND const kMet = reinterpret_cast<HWND>(1);
    return WaitFor([&] { return condition() ? kMet : nullptr; }, timeoutMs) != nullptr;
}

bool WaitForRepaints(HWND window, int changes, DWORD timeoutMs)
{
    // The rectangle is taken once, so the window should stay where it is. Pictures are compared
    // about 50 ms apart, and several repaints between two of them count as one change.
    const RECT area = WindowRectOf(window);
    Capture last(area);
    int seen = 0;
    return WaitUntil(
        [&] {
            Capture now(area);
            if (!now.SameAs(last)) ++seen;
            last = std::move(now);
            return seen >= changes;
        },
        timeoutMs);
}

namespace {

// Every process the system lists now.
std::vector<PROCESSENTRY32> Processes()
{
    std::vector<PROCESSENTRY32> processes;
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return processes;
    PROCESSENTRY32 entry{};
    // Process32First fails unless the structure's size is filled in beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32First(snapshot, &entry); more;
         more = ::Process32Next(snapshot, &entry))
        processes.push_back(entry);
    ::CloseHandle(snapshot);
    return processes;
}

}  // namespace

std::vector<DWORD> ChildProcessesOf(DWORD parentProcessId)
{
    std::vector<DWORD> children;
    for (const PROCESSENTRY32& entry : Processes()) {
        // Wine starts a session's desktop (its explorer) as a child of the first process that
        // needs it, which in a fresh session may be a board; Windows never does, and it is
        // nothing the board started.
        if (_stricmp(entry.szExeFile, "explorer.exe") == 0) continue;
        if (entry.th32ParentProcessID == parentProcessId) children.push_back(entry.th32ProcessID);
    }
    return children;
}

// Gives text such as "a.exe (12), b.exe (34)". Wine's explorer is listed here too, though
// ChildProcessesOf leaves it out.
std::string ChildProcessNames(DWORD parentProcessId)
{
    std::string names;
    for (const PROCESSENTRY32& entry : Processes())
        if (entry.th32ParentProcessID == parentProcessId)
            names += std::string(names.empty() ? "" : ", ") + entry.szExeFile + " (" +
                     std::to_string(entry.th32ProcessID) + ")";
    return names;
}

HWND FindDialog(DWORD processId, const std::string& caption)
{
    // Visibility is tested first so that hidden windows aren't sent a message, which could take up
    // to 5 seconds each. The caption must match in full, case included.
    for (HWND window : TopWindowsOf(processId))
        if (::IsWindowVisible(window) && WindowText(window) == caption) return window;
    return nullptr;
}

// Unlike BoardWindowOf this also counts hidden boards, so one that is still starting or closing is
// seen. The driver's own process is left out.
std::vector<DWORD> BoardProcessesExcept(DWORD exceptProcessId)
{
    std::vector<DWORD> others;
    for (HWND window : TopLevelWindows()) {
        char className[64] = {};
        ::GetClassNameA(window, className, sizeof className);
        if (std::string(className) != "#32770" || !::GetDlgItem(window, IDC_BOARD_DAYS) ||
            !::GetDlgItem(window, IDC_MOTTO_HEADING))
            continue;
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        if (owner != exceptProcessId && owner != ::GetCurrentProcessId()) others.push_back(owner);
    }
    return others;
}

HWND Successors::WaitForFirst(DWORD timeoutMs) const
{
    const DWORD predecessor = m_predecessor;
    return WaitFor(
        [predecessor] {
            auto others = BoardProcessesExcept(predecessor);
            // A successor may be listed before its window shows; BoardWindowOf then gives nullptr
            // and the wait goes on.
            return others.empty() ? nullptr : BoardWindowOf(others[0]);
        },
        timeoutMs);
}

Successors::~Successors()
{
    // Closing is only asked for here, so the wait below gives the boards up to 10 seconds to go
    // before the next test starts.
    for (DWORD id : BoardProcessesExcept(m_predecessor))
        if (HWND window = BoardWindowOf(id)) PostCommand(window, ID_MENU_CLOSE);
    const DWORD predecessor = m_predecessor;
    WaitFor([predecessor] { return BoardProcessesExcept(predecessor).empty() ? HWND(1) : nullptr; },
            10000);
}

// Sends WM_GETTEXT because GetWindowText doesn't fetch the text of a control in another process.
// Text beyond 4095 characters is cut, and a window that is gone or doesn't answer gives an empty
// string.
std::string WindowText(HWND window)
{
    char text[4096] = {};
    ::SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                          SMTO_ABORTIFHUNG, 5000, nullptr);
    return text;
}

std::string ItemText(HWND dialog, int id) { return WindowText(::GetDlgItem(dialog, id)); }

std::string MessageBoxText(HWND box)
{
    const int kMessageBoxText = 0xFFFF;  // the static that holds a message box's text
    return ItemText(box, kMessageBoxText);
}

LRESULT SendTimed(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    ::SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &result);
    return static_cast<LRESULT>(result);
}

void SetItemText(HWND dialog, int id, const std::string& text)
{
    ::SendMessageTimeoutA(::GetDlgItem(dialog, id), WM_SETTEXT, 0,
                          reinterpret_cast<LPARAM>(text.c_str()), SMTO_ABORTIFHUNG, 5000, nullptr);
}

// Posted, not sent: a click that opens a modal dialog would otherwise hold the driver until that
// dialog closed.
void Click(HWND dialog, int id) { ::PostMessageA(::GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

void PostCommand(HWND window, int id) { ::PostMessageA(window, WM_COMMAND, id, 0); }

// False as well when the control doesn't exist or when a window above it is hidden.
bool IsItemVisible(HWND dialog, int id)
{
    return ::IsWindowVisible(::GetDlgItem(dialog, id)) != FALSE;
}

bool IsItemEnabled(HWND dialog, int id)
{
    return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE;
}

// Sleeps in steps of 10 ms and runs at least one round, so messages are handled even for 0 ms and
// the pause can last slightly longer than asked.
void Pause(DWORD ms)
{
    const DWORD started = ::GetTickCount();
    do {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(10);
    } while (::GetTickCount() - started < ms);
}

Capture::Capture(const RECT& rect)
    : m_width(rect.right - rect.left), m_height(rect.bottom - rect.top)
{
    // The screen's pixels come as 0xRRGGBB while COLORREF is 0xBBGGRR, so red and blue change
    // places: 0xFF8000 becomes 0x0080FF.
    const std::vector<DWORD> rgb = ScreenPixels(rect);
    m_pixels.reserve(rgb.size());
    for (DWORD pixel : rgb)
        m_pixels.push_back(RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
}

COLORREF Capture::At(int x, int y) const
{
    // CLR_INVALID equals no real colour, so a comparison outside the capture fails instead of
    // reading past the pixels.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return CLR_INVALID;
    // Pixels lie row by row: in a capture 100 wide, x 5 and y 2 is element 205.
    return m_pixels[static_cast<size_t>(y) * m_width + x];
}

int Capture::Count(COLORREF colour) const
{
    int count = 0;
    for (COLORREF pixel : m_pixels) count += pixel == colour;
    return count;
}

bool Capture::SavePpm(const std::string& path) const
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // The header of a binary PPM: format, width, height and highest channel value, followed by
    // three bytes per pixel in the order red, green, blue. Text mode would corrupt bytes that look
    // like line ends.
    std::fprintf(file, "P6\n%d %d\n255\n", m_width, m_height);
    for (COLORREF pixel : m_pixels) {
        const unsigned char rgb[3] = {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
        std::fwrite(rgb, 1, 3, file);
    }
    std::fclose(file);
    return true;
}

Capture SettledCapture(const RECT& screenRect, DWORD timeoutMs)
{
    Capture last(screenRect);
    WaitUntil(
        [&] {
            // Gives the screen time to change between the two captures; without it the first
            // comparison could match in the middle of painting.
            Pause(100);
            Capture now(screenRect);
            const bool settled = now.SameAs(last);
            last = std::move(now);
            return settled;
        },
        timeoutMs);
    // On a time-out this is the latest capture, though the picture was still changing; the caller
    // isn't told.
    return last;
}

RECT WindowRectOf(HWND window)
{
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

RECT ClientRectOnScreen(HWND window)
{
    // MapWindowPoints takes the rectangle as two points, its corners, and a null target window
    // means screen coordinates.
    RECT rect{};
    ::GetClientRect(window, &rect);
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

int SessionDpi()
{
    const char* dpi = std::getenv("TAVIRO_E2E_SESSION_DPI");
    // Text that isn't a number also gives 0, the value for a session without a set scale.
    return dpi ? std::atoi(dpi) : 0;
}

const char kRunsInScaleSessions[] =
    "runs in the sessions scripts/e2e.sh starts at each of its display scales";

namespace {
std::string ScaleNotePath(const std::string& name)
{
    const char* folder = std::getenv("TAVIRO_E2E_SCALE_NOTES");
    // An empty path means that no notes are kept: NoteForLaterScales then writes nothing and
    // NotedByEarlierScale returns -1.
    return folder ? std::string(folder) + "\\" + name + ".txt" : std::string();
}
}  // namespace

void NoteForLaterScales(const std::string& name, int value)
{
    const std::string path = ScaleNotePath(name);
    if (!path.empty()) WriteFileBytes(path, std::to_string(value));
}

int NotedByEarlierScale(const std::string& name)
{
    const std::string path = ScaleNotePath(name);
    // The file's presence is checked first because a missing file would read as empty text, which
    // atoi turns into 0, a figure that could have been noted.
    if (path.empty() || ::GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return -1;
    return std::atoi(ReadFileBytes(path).c_str());
}
