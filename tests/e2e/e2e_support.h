// Drives the real board from outside: starts it in a folder of its own,
// finds its windows, reads and clicks controls, captures the screen.
#pragma once
#include <winsock2.h>
#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// A fresh, empty folder for one test (Windows path, no trailing backslash).
std::string FreshFolder(const std::string& name);
// The built board's exe.
std::string BoardExe();
std::string ReadFileBytes(const std::string& path);
// The names of the files in a folder, "." and ".." left out.
std::vector<std::string> FilesIn(const std::string& folder);
void WriteFileBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
// Where a board could make a "Taviro" folder of its own outside its folder:
// in the user's local application data and temporary folders (the driver
// and the boards it starts share the environment).
std::vector<std::string> OwnFoldersOutsideTheBoard();

// A Text.ini body in the board's section from key=value lines.
std::string IniText(const std::vector<std::pair<std::string, std::string>>& entries);
// A new file's keys with these values set (or added): the board of a new file but for them,
// where a key left out would read blank.
std::vector<std::pair<std::string, std::string>> OverDefaults(
    const std::vector<std::pair<std::string, std::string>>& entries);
// One value of Text.ini in the folder, through the same profile functions.
std::string IniValue(const std::string& folder, const char* key);

// Seconds to add to the clock so that it reads the given local moment now.
long long OffsetTo(int year, int month, int day, int hour, int minute, int second);

// Moves the clock of every running board (and of boards started meanwhile) on by `seconds`,
// at once; puts it back when it goes.
class ClockShift {
public:
    explicit ClockShift(long long seconds);
    ~ClockShift();
    ClockShift(const ClockShift&) = delete;
    ClockShift& operator=(const ClockShift&) = delete;
};

struct BoardOptions {
    long long clockOffset = 0;           // shifts the board's wall clock
    std::string proxy;                   // "" goes through the tests' own server
    std::vector<std::string> arguments;  // command-line arguments, each quoted
    std::string workingFolder;           // "" uses the board's folder
    std::string exe;                     // "" runs the built board; else a copy of it
};

// One running board process. The destructor ends it if it still runs.
// While it lives, every wait of the driver watches it: a board that ends
// when the test did not ask it to fails the test at once, with its exit code.
class Board {
public:
    Board(const std::string& folder, const BoardOptions& options = {});
    // A board some other way started; ended as the others when this goes.
    explicit Board(DWORD processId);
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    bool WaitForWindow(DWORD timeoutMs = 30000);
    HWND Window() const { return m_window; }
    HWND Item(int id) const { return ::GetDlgItem(m_window, id); }
    DWORD ProcessId() const { return m_process.dwProcessId; }
    HANDLE Process() const { return m_process.hProcess; }
    // Waits for the process to end; false on time-out. From here on the
    // board may end.
    bool WaitForExit(DWORD timeoutMs, DWORD* exitCode = nullptr);
    void Close();  // the menu's close command
    // Reports (once) a test failure when the process ended while nobody
    // expected it to; true then.
    bool ReportIfDead();

private:
    PROCESS_INFORMATION m_process{};
    HWND m_window = nullptr;
    bool m_mayEnd = false;
};

// The display scale (DPI) the driver's session was started at, as
// scripts/e2e.sh starts one for each scale (TAVIRO_E2E_SESSION_DPI); 0 in any
// other session. A running session keeps its display's scale, as on Windows.
int SessionDpi();
// Why a display-scale test does not run in this session: it runs in the
// sessions scripts/e2e.sh starts at each of its scales.
extern const char kRunsInScaleSessions[];
// A figure one scale session notes for the next sessions of the same run
// (TAVIRO_E2E_SCALE_NOTES); -1 when none was noted.
void NoteForLaterScales(const std::string& name, int value);
int NotedByEarlierScale(const std::string& name);

// Every child window of a window, at any depth.
std::vector<HWND> ChildWindowsOf(HWND parent);
// Top-level windows of a process (all of them, visible or not).
std::vector<HWND> TopWindowsOf(DWORD processId);
// The board window of a process: the dialog that holds the days board.
HWND BoardWindowOf(DWORD processId);
// The hidden window that holds a board process's notification icon; nullptr before the board
// has added its icon.
HWND NotifyIconWindowOf(DWORD processId);
// A mouse message on the board's icon as the shell passes it on; the callback's result.
LRESULT SendToIcon(HWND iconWindow, UINT iconId, UINT mouseMessage);
// What the shell passes on for a double click on the icon: button-down, button-up, the double
// click, button-up.
void DoubleClickIcon(HWND iconWindow);
// A real double click, as a person gives it (xdotool: two clicks 80 ms apart), on the first
// icon of Wine's own notification area; false when there is no such area or xdotool could
// not be started.
bool RealDoubleClickOnFirstTrayIcon();
// A real right click there, which opens the board's menu.
bool RealRightClickOnFirstTrayIcon();
// A real left click at a point of the screen.
bool RealClickAt(POINT screenPoint);
// Until the board's icon is in the tray, which shows it by the time the board has ticked once.
bool WaitForIconInTray(Board& board);
// The menu a process shows (a popup menu window); nullptr when it shows none.
HWND PopupMenuOf(DWORD processId);
// Waits until find() returns a window; nullptr on time-out, or at once when a
// running Board has ended unasked. Keeps this program's own messages flowing
// meanwhile.
HWND WaitFor(const std::function<HWND()>& find, DWORD timeoutMs = 20000);
// Waits until the condition holds; false on time-out.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = 20000);
// Waits until a window's picture on screen has changed `changes` times (a
// digit board: its ticks); false on time-out.
bool WaitForRepaints(HWND window, int changes, DWORD timeoutMs = 10000);
// Processes started by the given one, running or ended, found by their parent (Wine's desktop
// process left out).
std::vector<DWORD> ChildProcessesOf(DWORD parentProcessId);
// Their names and ids, for a failure's message.
std::string ChildProcessNames(DWORD parentProcessId);
// A visible top-level dialog of the process with exactly this caption.
HWND FindDialog(DWORD processId, const std::string& caption);
// Every board process started in a folder: found by their windows.
std::vector<DWORD> BoardProcessesExcept(DWORD exceptProcessId);

// The boards a board started by itself (restart, midnight); all of them are
// closed when this goes, whatever the test found.
class Successors {
public:
    explicit Successors(DWORD predecessor) : m_predecessor(predecessor) {}
    ~Successors();
    Successors(const Successors&) = delete;
    Successors& operator=(const Successors&) = delete;

    HWND WaitForFirst(DWORD timeoutMs = 20000) const;

private:
    DWORD m_predecessor;
};

std::string WindowText(HWND window);
std::string ItemText(HWND dialog, int id);
// The text of a standard message box.
std::string MessageBoxText(HWND box);
void SetItemText(HWND dialog, int id, const std::string& text);
// A message sent to a board's window with a bound: a board that stops
// answering fails its test instead of stopping the driver. 0 on time-out.
LRESULT SendTimed(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
void Click(HWND dialog, int id);  // BM_CLICK, sent asynchronously
void PostCommand(HWND window, int id);
bool IsItemVisible(HWND dialog, int id);
bool IsItemEnabled(HWND dialog, int id);
// Pumps this thread's messages for the given time.
void Pause(DWORD ms);

// A screen capture of a rectangle, pixel colours as COLORREF.
class Capture {
public:
    explicit Capture(const RECT& screenRect);
    COLORREF At(int x, int y) const;  // relative to the rectangle
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Count(COLORREF colour) const;
    bool SameAs(const Capture& other) const { return m_pixels == other.m_pixels; }
    bool SavePpm(const std::string& path) const;

private:
    int m_width;
    int m_height;
    std::vector<COLORREF> m_pixels;
};

RECT WindowRectOf(HWND window);
// A capture of the rectangle once two in a row, taken apart, are the same:
// what is on screen after painting has settled.
Capture SettledCapture(const RECT& screenRect, DWORD timeoutMs = 5000);
RECT ClientRectOnScreen(HWND window);
