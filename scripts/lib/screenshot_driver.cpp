// Takes the guide's pictures of a running board from outside, in the board's
// Wine prefix: finds the board and its dialogs by their control ids, opens
// the dialogs with the board's own menu commands, and waits until a window
// shows a moment that is the same on every run.
//
//   screenshot_driver board [EXE STRIP DAYS HOURS MINUTES SECONDS]
//   screenshot_driver shows EXE STRIP DAYS HOURS MINUTES SECONDS
//   screenshot_driver settings OUT.ppm
//   screenshot_driver sound OUT.ppm
//   screenshot_driver about OUT.ppm
//   screenshot_driver close
//
// "board" waits until the board has settled and, with the digits given,
// shows exactly them on its four digit boards (cells of the strip bitmap
// STRIP of the board's EXE), then prints the screen area to capture as
// WxH+X+Y. The board itself is captured from the X side, where its
// see-through parts show the desktop (Wine's own screen reads show black
// there); "shows" checks the digits once more after the caller has frozen
// the board. The dialogs are opaque and are captured here. "sound" opens
// from the open settings dialog and closes both again when done. Every wait
// is bounded; a failure is told on stderr with exit code 1, a moment that
// went by unseen with exit code 2 (the caller may start again).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/digit_cells.h"
#include "tests/e2e/screen_pixels.h"

#include "resource.h"

namespace {

const DWORD kWindowWaitMs = 30000;
const DWORD kSettleWaitMs = 15000;
// Longer than two blinks of a caret, so a blinking one never passes as settled.
const DWORD kSettledForMs = 1200;
// The digits hold one picture for a second only.
const DWORD kDigitsSettledForMs = 300;
const DWORD kCreditsWaitMs = 30000;
// The credits picture: the first pass, when the banner's top has risen to
// this row of the credits control.
const int kCreditsTopRow = 6;

class Capture {
public:
    explicit Capture(const RECT& rect)
        : m_left(rect.left),
          m_top(rect.top),
          m_width(rect.right - rect.left),
          m_height(rect.bottom - rect.top),
          m_pixels(ScreenPixels(rect))
    {
    }

    // 0xRRGGBB at a screen point inside the capture.
    DWORD AtScreen(int x, int y) const { return m_pixels[(y - m_top) * m_width + (x - m_left)]; }
    bool SameAs(const Capture& other) const { return m_pixels == other.m_pixels; }

    bool SavePpm(const std::string& path) const
    {
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) return false;
        std::fprintf(file, "P6\n%d %d\n255\n", m_width, m_height);
        for (DWORD pixel : m_pixels) {
            const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                          static_cast<unsigned char>(pixel >> 8),
                                          static_cast<unsigned char>(pixel)};
            std::fwrite(rgb, 1, 3, file);
        }
        return std::fclose(file) == 0;
    }

private:
    int m_left;
    int m_top;
    int m_width;
    int m_height;
    std::vector<DWORD> m_pixels;
};

int Fail(const std::string& text)
{
    std::fprintf(stderr, "screenshot_driver: %s\n", text.c_str());
    return 1;
}

HWND WaitFor(const std::function<HWND()>& find, DWORD timeoutMs)
{
    const DWORD started = ::GetTickCount();
    for (;;) {
        if (HWND found = find()) return found;
        if (::GetTickCount() - started > timeoutMs) return nullptr;
        ::Sleep(20);
    }
}

struct DialogSearch {
    int firstId;
    int secondId;
    HWND found;
};

// A named callback, so it has the system's calling convention on 32-bit
// builds too (a lambda has the C one there).
BOOL CALLBACK MatchDialog(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<DialogSearch*>(data);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    char className[16] = {};
    ::GetClassNameA(window, className, sizeof className);
    if (owner == ::GetCurrentProcessId() || std::string(className) != "#32770" ||
        !::IsWindowVisible(window) || !::GetDlgItem(window, search->firstId) ||
        !::GetDlgItem(window, search->secondId))
        return TRUE;
    search->found = window;
    return FALSE;
}

// A visible dialog of another process that holds both controls.
HWND FindDialogWith(int firstId, int secondId)
{
    DialogSearch search{firstId, secondId, nullptr};
    ::EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND FindBoard() { return FindDialogWith(IDC_BOARD_DAYS, IDC_MOTTO_HEADING); }
HWND FindSettings() { return FindDialogWith(IDC_SET_SOUND, IDC_SET_MODE_FULL); }
HWND FindSound() { return FindDialogWith(IDC_SND_PLAY, IDC_SND_ELAPSED); }
HWND FindCredits() { return FindDialogWith(IDC_CREDITS, IDC_CREDITS); }

RECT WindowRect(HWND window)
{
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

bool OnScreen(const RECT& rect)
{
    return rect.left >= 0 && rect.top >= 0 && rect.right <= ::GetSystemMetrics(SM_CXSCREEN) &&
           rect.bottom <= ::GetSystemMetrics(SM_CYSCREEN) && rect.right > rect.left &&
           rect.bottom > rect.top;
}

// Waits until the area looks the same for `settledForMs` and, when given,
// ready() holds for it; saves that picture when a path is given.
int WaitSettled(const RECT& area, const std::function<bool(const Capture&)>& ready = nullptr,
                DWORD settledForMs = kSettledForMs, const std::string& path = "")
{
    if (!OnScreen(area)) return Fail("the window is not wholly on the screen");
    const DWORD started = ::GetTickCount();
    Capture settled(area);
    DWORD settledSince = ::GetTickCount();
    for (;;) {
        ::Sleep(50);
        Capture now(area);
        const bool isReady = !ready || ready(now);
        if (!isReady || !now.SameAs(settled)) {
            settled = now;
            settledSince = ::GetTickCount();
        } else if (::GetTickCount() - settledSince >= settledForMs) {
            if (path.empty() || settled.SavePpm(path)) return 0;
            return Fail("cannot write " + path);
        }
        if (::GetTickCount() - started > kSettleWaitMs) {
            if (ready) return 2;
            return Fail("the window did not settle");
        }
    }
}

int SaveSettled(const RECT& area, const std::string& path)
{
    return WaitSettled(area, nullptr, kSettledForMs, path);
}

// The pixels of one digit strip bitmap of the board's own resources, whose
// twelve cells are as large as the board's (the strip made for its scale).
class Strip {
public:
    Strip(const std::string& exe, int id, SIZE cell)
        : m_cell(cell),
          m_loaded(BitmapResourcePixels(exe.c_str(), id, 12 * cell.cx, cell.cy, &m_pixels))
    {
    }
    bool Loaded() const { return m_loaded; }
    SIZE Cell() const { return m_cell; }
    DWORD CellPixel(int cell, int x, int y) const
    {
        return m_pixels[y * 12 * m_cell.cx + cell * m_cell.cx + x];
    }

private:
    SIZE m_cell;
    std::vector<DWORD> m_pixels;  // before m_loaded, which reads into it
    bool m_loaded;
};

// A digit cell of the board: the days board holds three.
SIZE CellOf(HWND board)
{
    const RECT days = WindowRect(::GetDlgItem(board, IDC_BOARD_DAYS));
    return {(days.right - days.left) / 3, days.bottom - days.top};
}

// The strip cells a board of `cells` cells shows for a number: right-aligned,
// blank in front.
std::vector<int> CellsFor(const std::string& number, int cells)
{
    std::vector<int> shown(cells, kBlankCell);
    for (size_t i = 0; i < number.size(); ++i) shown[cells - number.size() + i] = number[i] - '0';
    return shown;
}

bool BoardShows(const Capture& shot, HWND control, const Strip& strip,
                const std::vector<int>& cells)
{
    const RECT rect = WindowRect(control);
    const SIZE cell = strip.Cell();
    for (size_t i = 0; i < cells.size(); ++i)
        for (int y = 0; y < cell.cy; ++y)
            for (int x = 0; x < cell.cx; ++x)
                if (shot.AtScreen(rect.left + static_cast<int>(i) * cell.cx + x, rect.top + y) !=
                    strip.CellPixel(cells[i], x, y))
                    return false;
    return true;
}

// The board with the desktop round it: the 5 pixels (at 100 %) it keeps from
// the screen's top and right edges, on every side, and no more than the
// screen holds (a 200 % board is taller than the display).
RECT BoardArea(HWND board)
{
    RECT area = WindowRect(board);
    // 5 pixels on a 624-pixel-wide board, in every mode.
    const int margin = ((area.right - area.left) * 5 + 312) / 624;
    InflateRect(&area, margin, margin);
    area.left = std::max<LONG>(area.left, 0);
    area.top = std::max<LONG>(area.top, 0);
    area.right = std::min<LONG>(area.right, ::GetSystemMetrics(SM_CXSCREEN));
    area.bottom = std::min<LONG>(area.bottom, ::GetSystemMetrics(SM_CYSCREEN));
    return area;
}

// The four numbers of the command line as strip cells; false when one does
// not fit its digit board.
bool WantedCells(char** numbers, std::vector<std::vector<int>>* cells)
{
    for (int i = 0; i < 4; ++i) {
        const std::string number = numbers[i];
        const int boardCells = i == 0 ? 3 : 2;
        if (number.empty() || number.size() > static_cast<size_t>(boardCells) ||
            number.find_first_not_of("0123456789") != std::string::npos)
            return false;
        cells->push_back(CellsFor(number, boardCells));
    }
    return true;
}

bool ShowsNumbers(const Capture& shot, HWND board, const Strip& strip,
                  const std::vector<std::vector<int>>& cells)
{
    const int ids[4] = {IDC_BOARD_DAYS, IDC_BOARD_HOURS, IDC_BOARD_MINUTES, IDC_BOARD_SECONDS};
    for (int i = 0; i < 4; ++i)
        if (!BoardShows(shot, ::GetDlgItem(board, ids[i]), strip, cells[i])) return false;
    return true;
}

void PrintGeometry(const RECT& area)
{
    std::printf("%ldx%ld+%ld+%ld\n", area.right - area.left, area.bottom - area.top, area.left,
                area.top);
}

// argv: EXE STRIP DAYS HOURS MINUTES SECONDS, or nothing.
int WaitForBoard(int argc, char** argv)
{
    // Shown once it has laid itself out for the display's scale.
    HWND board = WaitFor(
        [] {
            HWND found = FindBoard();
            return found && ::IsWindowVisible(found) ? found : nullptr;
        },
        kWindowWaitMs);
    if (!board) return Fail("no board appeared");
    const RECT area = BoardArea(board);
    if (argc == 0) {
        const int result = WaitSettled(area);
        if (result == 0) PrintGeometry(area);
        return result;
    }
    if (argc != 6) return Fail("board: give the exe, the strip and all four numbers, or nothing");
    const Strip strip(argv[0], std::atoi(argv[1]), CellOf(board));
    if (!strip.Loaded()) return Fail("cannot read the digit strip from the exe");
    std::vector<std::vector<int>> cells;
    if (!WantedCells(argv + 2, &cells)) return Fail("board: a number does not fit its digit board");
    // The seconds change while the rest is settling, so only a picture that
    // shows the wanted second counts; it lasts a whole second.
    const int result = WaitSettled(
        area, [&](const Capture& shot) { return ShowsNumbers(shot, board, strip, cells); },
        kDigitsSettledForMs);
    if (result == 0) PrintGeometry(area);
    return result;
}

// argv: EXE STRIP DAYS HOURS MINUTES SECONDS. One look, no waiting.
int BoardShowsNow(int argc, char** argv)
{
    HWND board = FindBoard();
    if (!board) return Fail("no board");
    if (argc != 6) return Fail("shows: give the exe, the strip and all four numbers");
    const Strip strip(argv[0], std::atoi(argv[1]), CellOf(board));
    std::vector<std::vector<int>> cells;
    if (!strip.Loaded() || !WantedCells(argv + 2, &cells)) return Fail("shows: bad arguments");
    return ShowsNumbers(Capture(BoardArea(board)), board, strip, cells) ? 0 : 2;
}

bool WaitGone(const std::function<HWND()>& find)
{
    return WaitFor([&find] { return find() ? nullptr : HWND(1); }, kWindowWaitMs) != nullptr;
}

void PostCommand(HWND window, int id) { ::PostMessageA(window, WM_COMMAND, id, 0); }

// Left open for the sound dialog, which opens from it.
int ShootSettings(const std::string& path)
{
    HWND board = WaitFor(FindBoard, kWindowWaitMs);
    if (!board) return Fail("no board appeared");
    PostCommand(board, ID_MENU_SETTINGS);
    HWND settings = WaitFor(FindSettings, kWindowWaitMs);
    if (!settings) return Fail("the settings dialog did not open");
    return SaveSettled(WindowRect(settings), path);
}

// Cancels both dialogs afterwards, so nothing is written.
int ShootSound(const std::string& path)
{
    HWND settings = WaitFor(FindSettings, kWindowWaitMs);
    if (!settings) return Fail("the settings dialog is not open");
    ::PostMessageA(::GetDlgItem(settings, IDC_SET_SOUND), BM_CLICK, 0, 0);
    HWND sound = WaitFor(FindSound, kWindowWaitMs);
    if (!sound) return Fail("the sound dialog did not open");
    const int result = SaveSettled(WindowRect(sound), path);
    PostCommand(sound, IDCANCEL);
    if (!WaitGone(FindSound)) return Fail("the sound dialog did not close");
    PostCommand(settings, IDCANCEL);
    if (!WaitGone(FindSettings)) return Fail("the settings dialog did not close");
    return result;
}

// The row of the credits control where the first text begins, or -1 while
// it shows none; -2 while the control has not been drawn yet (its left
// column, outside every line, is not black).
int CreditsTopRow(const Capture& shot, const RECT& control)
{
    for (int y = control.top; y < control.bottom; ++y)
        if (shot.AtScreen(control.left, y) != 0) return -2;
    for (int y = control.top; y < control.bottom; ++y)
        for (int x = control.left; x < control.right; ++x)
            if (shot.AtScreen(x, y) != 0) return y - control.top;
    return -1;
}

// The credits move a pixel every 40 ms: the picture is the one frame of the
// first pass in which the banner's top stands at kCreditsTopRow. A frame
// missed (a busy machine) means opening the box again, which starts over.
int ShootAbout(const std::string& path)
{
    HWND board = WaitFor(FindBoard, kWindowWaitMs);
    if (!board) return Fail("no board appeared");
    for (int attempt = 0; attempt < 3; ++attempt) {
        PostCommand(board, ID_MENU_ABOUT);
        HWND credits = WaitFor(FindCredits, kWindowWaitMs);
        if (!credits) return Fail("the About box did not open");
        const RECT area = WindowRect(credits);
        const RECT control = WindowRect(::GetDlgItem(credits, IDC_CREDITS));
        if (!OnScreen(area)) return Fail("the About box is not wholly on the screen");
        int result = 2;
        const DWORD started = ::GetTickCount();
        while (::GetTickCount() - started < kCreditsWaitMs) {
            const Capture shot(area);
            const int top = CreditsTopRow(shot, control);
            if (top == kCreditsTopRow) {
                result = shot.SavePpm(path) ? 0 : Fail("cannot write " + path);
                break;
            }
            if (top >= 0 && top < kCreditsTopRow) break;
            ::Sleep(2);
        }
        PostCommand(credits, IDCANCEL);
        if (!WaitGone(FindCredits)) return Fail("the About box did not close");
        if (result != 2) return result;
    }
    return Fail("the credits never stood still long enough to be caught");
}

int CloseBoard()
{
    HWND board = FindBoard();
    if (!board) return 0;
    PostCommand(board, ID_MENU_CLOSE);
    return WaitGone(FindBoard) ? 0 : Fail("the board did not close");
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "close") return CloseBoard();
    if (command == "board") return WaitForBoard(argc - 2, argv + 2);
    if (command == "shows") return BoardShowsNow(argc - 2, argv + 2);
    if (argc < 3)
        return Fail("usage: board|shows [EXE STRIP D H M S], settings|sound|about OUT.ppm, close");
    if (command == "settings") return ShootSettings(argv[2]);
    if (command == "sound") return ShootSound(argv[2]);
    if (command == "about") return ShootAbout(argv[2]);
    return Fail("unknown command " + command);
}
