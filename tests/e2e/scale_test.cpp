// The board at display scales of 100 to 300 %, as a Windows user meets one: a
// session started at the scale on a screen that goes with it. scripts/e2e.sh
// runs these tests once in a session started at each of their scales.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "core/chalkboard.h"
#include "core/digit_cells.h"
#include "core/display_scale.h"
#include "core/picture_table.h"
#include "core/settings_keys.h"
#include "resource.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/screen_pixels.h"
#include "tests/e2e/settings_support.h"
#include "tests/e2e/sound_support.h"

namespace {

// The board at 100 %: its window and, inside it, the chalkboard.
const int kWindowWidth = 624, kWindowHeight = 412;
const int kFrame = 10;

std::string FolderWithTypedMotto(const std::string& name)
{
    const std::string folder = FreshFolder(name);
    WriteFileBytes(folder + "\\Text.ini",
                   IniText(OverDefaults({{KeyName(kAutoMotto), "0"},
                                         {KeyName(kOwnMotto), "一寸光阴一寸金"},
                                         {KeyName(kSignature), "初三（2）班"},
                                         {KeyName(kYear), "2026"},
                                         {KeyName(kMonth), "7"},
                                         {KeyName(kDay), "3"},
                                         {KeyName(kBoardColour), "黄色"}})));
    return folder;
}

// The yellow strip made for `dpi`, as the exe holds it.
class Strip {
public:
    explicit Strip(int dpi)
        : m_width(DigitCellWidth(dpi)),
          m_height(DigitCellHeight(dpi)),
          m_stripWidth(kDigitStripCells * m_width)
    {
        m_read =
            BitmapResourcePixels(std::getenv("TAVIRO_EXE"), DigitStripId(BoardColour::Yellow, dpi),
                                 m_stripWidth, m_height, &m_pixels);
    }
    bool Read() const { return m_read; }
    int CellWidth() const { return m_width; }
    int CellHeight() const { return m_height; }
    // The strip cell (0-9, 10 blank) the board cell on screen shows, or -1
    // when it shows none of them pixel for pixel.
    int CellShown(const Capture& shot, int left) const
    {
        for (int cell = 0; cell <= kBlankCell; ++cell) {
            bool same = true;
            for (int y = 0; y < m_height && same; ++y)
                for (int x = 0; x < m_width && same; ++x) {
                    const DWORD rgb = m_pixels[y * m_stripWidth + cell * m_width + x];
                    same = shot.At(left + x, y) ==
                           RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
                }
            if (same) return cell;
        }
        return -1;
    }

private:
    int m_width, m_height, m_stripWidth;
    bool m_read = false;
    std::vector<DWORD> m_pixels;
};

RECT ItemRectInWindow(HWND window, int id)
{
    RECT rect = WindowRectOf(::GetDlgItem(window, id));
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The cells every board shows, checked against the strip made for the DPI.
void ExpectBoardsDrawnFromStrip(HWND window, int dpi)
{
    const Strip strip(dpi);
    ASSERT_TRUE(strip.Read()) << dpi;
    struct Board {
        int id, cells;
    };
    for (const Board& board : {Board{IDC_BOARD_DAYS, 3}, Board{IDC_BOARD_HOURS, 2},
                               Board{IDC_BOARD_MINUTES, 2}, Board{IDC_BOARD_SECONDS, 2}}) {
        const RECT rect = WindowRectOf(::GetDlgItem(window, board.id));
        EXPECT_EQ(board.cells * strip.CellWidth(), rect.right - rect.left) << dpi;
        EXPECT_EQ(strip.CellHeight(), rect.bottom - rect.top) << dpi;
        const Capture shot = SettledCapture(rect);
        for (int cell = 0; cell < board.cells; ++cell)
            EXPECT_NE(-1, strip.CellShown(shot, cell * strip.CellWidth()))
                << "board " << board.id << " cell " << cell << " at " << dpi << " dpi";
    }
}

struct Screens {
    Capture withBoard;
    Capture desktop;
};

// The board's window as far as it lies on the screen: only that can be read.
RECT BoardAreaOnScreen(const Board& board)
{
    RECT area = WindowRectOf(board.Window());
    area.right = std::min<LONG>(area.right, ::GetSystemMetrics(SM_CXSCREEN));
    area.bottom = std::min<LONG>(area.bottom, ::GetSystemMetrics(SM_CYSCREEN));
    return area;
}

// The window's area with the board and, the board hidden, the desktop: where
// both are the same the board is see-through.
Screens CaptureWithAndWithout(const Board& board)
{
    const RECT area = BoardAreaOnScreen(board);
    Capture withBoard = SettledCapture(area);
    ::ShowWindow(board.Window(), SW_HIDE);
    WaitUntil([&] { return !::IsWindowVisible(board.Window()); }, 5000);
    Capture desktop = SettledCapture(area);
    ::ShowWindow(board.Window(), SW_SHOWNOACTIVATE);
    return {std::move(withBoard), std::move(desktop)};
}

bool SeeThrough(const Screens& screens, int x, int y)
{
    return screens.withBoard.At(x, y) == screens.desktop.At(x, y);
}

int SeeThroughIn(const Screens& screens, const RECT& rect)
{
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) count += SeeThrough(screens, x, y);
    return count;
}

bool InsideAny(const std::vector<RECT>& rects, int x, int y)
{
    for (const RECT& rect : rects)
        if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom) return true;
    return false;
}

// The chalkboard drawn for `dpi`, rows of 0xRRGGBB.
std::vector<DWORD> DrawnChalkboard(int dpi)
{
    const RgbPicture drawn = DrawChalkboard(dpi);
    return {drawn.pixels.begin(), drawn.pixels.end()};
}

// The chalkboard the board shows at `dpi`: at 100 % the picture in the exe, as before; at any
// other scale the one drawn for it.
bool ExpectedChalkboard(int dpi, std::vector<DWORD>* picture)
{
    if (dpi != kBaseDpi) {
        *picture = DrawnChalkboard(dpi);
        return true;
    }
    return BitmapResourcePixels(std::getenv("TAVIRO_EXE"), IDB_CHALKBOARD, kChalkboardWidth,
                                kChalkboardHeight, picture);
}

struct ChalkboardComparison {
    int compared = 0, unlike = 0;
};

// The chalkboard in `shot` of the board's window against `picture` (rows of
// 0xRRGGBB, the chalkboard's size at `dpi`), every third pixel each way
// where no text or board lies.
ChalkboardComparison CompareChalkboard(HWND window, const Capture& shot,
                                       const std::vector<DWORD>& picture, int dpi)
{
    const int right = ScaleLength(kChalkboardWidth, dpi);
    const int bottom = ScaleLength(kChalkboardHeight, dpi);
    std::vector<RECT> controls;
    for (int id :
         {IDC_TITLE, IDC_DAY_UNIT, IDC_MOTTO, IDC_BOARD_DAYS, IDC_BOARD_HOURS, IDC_BOARD_MINUTES,
          IDC_BOARD_SECONDS, IDC_MOTTO_HEADING, IDC_HOUR_UNIT, IDC_MINUTE_UNIT, IDC_SECOND_UNIT})
        controls.push_back(ItemRectInWindow(window, id));
    ChalkboardComparison comparison;
    for (int y = 0; y < bottom; y += 3)
        for (int x = 0; x < right; x += 3) {
            if (InsideAny(controls, x, y)) continue;
            const DWORD rgb = picture[static_cast<size_t>(y) * right + x];
            ++comparison.compared;
            comparison.unlike +=
                shot.At(x, y) != RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
        }
    return comparison;
}

TEST(BoardScale, EveryDisplayScaleShowsTheHundredPercentBoardScaledAsOnePicture)
{
    const int dpi = SessionDpi();
    if (dpi == 0) GTEST_SKIP() << kRunsInScaleSessions;
    BoardOptions options;
    options.clockOffset = OffsetTo(2026, 3, 2, 8, 0, 0);
    Board board(FolderWithTypedMotto("scale"), options);
    ASSERT_TRUE(board.WaitForWindow()) << dpi;
    const auto scaled = [dpi](int length) { return ScaleLength(length, dpi); };
    ASSERT_TRUE(WaitUntil([&] {
        const RECT rect = WindowRectOf(board.Item(IDC_BOARD_DAYS));
        return rect.bottom - rect.top == DigitCellHeight(dpi);
    })) << dpi
        << " dpi: the days board is "
        << WindowRectOf(board.Item(IDC_BOARD_DAYS)).bottom -
               WindowRectOf(board.Item(IDC_BOARD_DAYS)).top
        << " high, the window "
        << WindowRectOf(board.Window()).right - WindowRectOf(board.Window()).left << " wide";

    // The window: 624 by 412 at 100 %, in the top right corner.
    RECT client{};
    ::GetClientRect(board.Window(), &client);
    EXPECT_EQ(scaled(kWindowWidth), client.right) << dpi;
    EXPECT_EQ(scaled(kWindowHeight), client.bottom) << dpi;
    RECT workArea{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
    const RECT window = WindowRectOf(board.Window());
    EXPECT_EQ(workArea.right - scaled(5), window.right) << dpi;
    EXPECT_EQ(workArea.top + scaled(5), window.top) << dpi;

    ExpectBoardsDrawnFromStrip(board.Window(), dpi);

    const Screens screens = CaptureWithAndWithout(board);
    // The chalkboard covers the same share of the window as at 100 %:
    // opaque up to its scaled right and bottom edges, see-through beyond.
    const int right = scaled(kChalkboardWidth), bottom = scaled(kChalkboardHeight);
    EXPECT_FALSE(SeeThrough(screens, right - 1, bottom / 2)) << dpi;
    EXPECT_TRUE(SeeThrough(screens, right + 1, bottom / 2)) << dpi;
    EXPECT_FALSE(SeeThrough(screens, right / 2, bottom - 1)) << dpi;
    EXPECT_TRUE(SeeThrough(screens, right / 2, bottom + 1)) << dpi;

    // Where no text or board lies, the chalkboard shows exactly the
    // picture drawn for the scale; at 100 % that is the picture in the
    // exe, as before.
    std::vector<DWORD> picture;
    ASSERT_TRUE(ExpectedChalkboard(dpi, &picture));
    const ChalkboardComparison shown =
        CompareChalkboard(board.Window(), screens.withBoard, picture, dpi);
    EXPECT_GT(shown.compared, 1000) << dpi;
    EXPECT_EQ(0, shown.unlike) << "chalkboard pixels unlike the picture at " << dpi << " dpi";

    // The white title is see-through in its letters, exactly the key
    // colour: letters of a font made for the DPI cover scale² as much.
    // Their smoothed edges stay about a pixel wide, so the larger the
    // letters, the larger the share of them that is see-through; a
    // stretched picture would blur the edges wider and lose more.
    const int titleSeeThrough = SeeThroughIn(screens, ItemRectInWindow(board.Window(), IDC_TITLE));
    if (dpi == kBaseDpi) NoteForLaterScales("title-see-through", titleSeeThrough);
    const int titleSeeThroughAt96 = NotedByEarlierScale("title-see-through");
    ASSERT_GT(titleSeeThroughAt96, 0) << "the 100 % session ran first and noted its title";
    const double scaledArea = titleSeeThroughAt96 * (dpi / 96.0) * (dpi / 96.0);
    EXPECT_GT(titleSeeThrough, 300) << dpi;
    EXPECT_GE(titleSeeThrough, scaledArea * 0.95) << dpi;
    EXPECT_LE(titleSeeThrough, scaledArea * 1.35) << dpi;

    // The motto, its heading and signature (all in the motto colour) lie
    // on the slate, inside the frame.
    RECT motto{LONG_MAX, LONG_MAX, -1, -1};
    for (int y = 0; y < screens.withBoard.Height(); ++y)
        for (int x = 0; x < screens.withBoard.Width(); ++x)
            if (screens.withBoard.At(x, y) == RGB(0, 255, 255)) {
                motto.left = std::min<LONG>(motto.left, x);
                motto.top = std::min<LONG>(motto.top, y);
                motto.right = std::max<LONG>(motto.right, x + 1);
                motto.bottom = std::max<LONG>(motto.bottom, y + 1);
            }
    ASSERT_GE(motto.right, 0) << "the motto shows at " << dpi;
    EXPECT_GE(motto.left, scaled(kFrame)) << dpi;
    EXPECT_GE(motto.top, scaled(kFrame)) << dpi;
    EXPECT_LE(motto.right, right - scaled(kFrame)) << dpi;
    EXPECT_LE(motto.bottom, bottom - scaled(kFrame)) << dpi;
}

// A start at any scale shows the chalkboard drawn for it and keeps nothing
// of its own outside its folder: no "Taviro" folder appears in the user's
// local application data or temporary folder, where a drawn picture could be
// kept for the next start. Each start draws it afresh.
TEST(BoardScale, AStartAtAnyScaleDrawsItsChalkboardAndKeepsNothingOutsideItsFolder)
{
    const int dpi = SessionDpi();
    if (dpi == 0) GTEST_SKIP() << kRunsInScaleSessions;
    const std::vector<std::string> outside = OwnFoldersOutsideTheBoard();
    ASSERT_FALSE(outside.empty());
    for (const std::string& folder : outside)
        ASSERT_FALSE(FileExists(folder)) << folder << " is there before the board starts";
    std::vector<DWORD> picture;
    ASSERT_TRUE(ExpectedChalkboard(dpi, &picture));
    BoardOptions options;
    options.clockOffset = OffsetTo(2026, 3, 2, 8, 0, 0);
    for (int start = 0; start < 2; ++start) {
        Board board(FolderWithTypedMotto("nothing-kept"), options);
        ASSERT_TRUE(board.WaitForWindow()) << start;
        const ChalkboardComparison shown = CompareChalkboard(
            board.Window(), SettledCapture(BoardAreaOnScreen(board)), picture, dpi);
        EXPECT_GT(shown.compared, 1000) << start;
        EXPECT_EQ(0, shown.unlike) << "start " << start << " at " << dpi << " dpi";
        // What waits until the board has shown comes before its first tick.
        EXPECT_TRUE(WaitForRepaints(board.Item(IDC_BOARD_SECONDS), 1)) << start;
        EXPECT_FALSE(board.ReportIfDead()) << start;
    }
    for (const std::string& folder : outside)
        EXPECT_FALSE(FileExists(folder)) << folder << " made at " << dpi << " dpi";
}

// Windows tells a board moved to a display of another scale with
// WM_DPICHANGED and a suggested window rectangle, which lives in the board's
// own memory.
TEST(BoardScale, APostedDpiChangeRedrawsTheBoardAtTheNewScale)
{
    BoardOptions options;
    options.clockOffset = OffsetTo(2026, 3, 2, 8, 0, 0);
    Board board(FolderWithTypedMotto("dpi-changed"), options);
    ASSERT_TRUE(board.WaitForWindow());
    ASSERT_TRUE(WaitForRepaints(board.Item(IDC_BOARD_SECONDS), 1));
    const int dpi = 144;
    const RECT suggested{40, 30, 40 + ScaleLength(kWindowWidth, dpi),
                         30 + ScaleLength(kWindowHeight, dpi)};
    void* remote = ::VirtualAllocEx(board.Process(), nullptr, sizeof suggested,
                                    MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    ASSERT_NE(nullptr, remote);
    ASSERT_TRUE(
        ::WriteProcessMemory(board.Process(), remote, &suggested, sizeof suggested, nullptr));
    ASSERT_TRUE(::PostMessageA(board.Window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                               reinterpret_cast<LPARAM>(remote)));

    ASSERT_TRUE(WaitUntil([&] {
        const RECT rect = WindowRectOf(board.Window());
        return rect.left == suggested.left && rect.top == suggested.top;
    })) << "the board takes the suggested place";
    const RECT window = WindowRectOf(board.Window());
    EXPECT_EQ(suggested.right, window.right);
    EXPECT_EQ(suggested.bottom, window.bottom);
    const RECT title = ItemRectInWindow(board.Window(), IDC_TITLE);
    EXPECT_EQ(ScaleLength(600, dpi), title.right - title.left) << "the title, 600 wide at 100 %";
    ExpectBoardsDrawnFromStrip(board.Window(), dpi);
    ::VirtualFreeEx(board.Process(), remote, 0, MEM_RELEASE);
}

// The smallest screen a scale usually comes with: Windows offers a scale
// only where at least 1024 by 768 pixels remain at it, and 125 % is the
// default of 1366 by 768 and 1920 by 1080 laptops, 150 % of 1920 by 1080
// ones, 200 % of 2560 by 1600 and 3840 by 2160 ones. The session's screen is
// that one (scripts/e2e.sh).
struct ScaleScreen {
    int dpi, width, height;
};
const ScaleScreen kScaleScreens[] = {{120, 1366, 768}, {144, 1920, 1080}, {192, 2560, 1600}};

// Nothing of a dialog is cut off: it lies on the session's screen, inside its
// work area (the screen less the taskbar, 40 pixels at 100 %, where there is
// one), and every control lies inside it.
void ExpectFitsOnScreen(HWND dialog, const char* name, const ScaleScreen& screen)
{
    const int dpi = screen.dpi;
    ASSERT_NE(nullptr, dialog) << name << " at " << dpi;
    RECT workArea{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
    const RECT window = WindowRectOf(dialog);
    EXPECT_LE(window.right - window.left, screen.width) << name << " at " << dpi;
    EXPECT_LE(window.bottom - window.top, screen.height - ScaleLength(40, dpi))
        << name << " at " << dpi << " on a " << screen.width << "x" << screen.height << " screen";
    EXPECT_GE(window.left, workArea.left) << name << " at " << dpi;
    EXPECT_GE(window.top, workArea.top) << name << " at " << dpi;
    EXPECT_LE(window.right, workArea.right) << name << " at " << dpi;
    EXPECT_LE(window.bottom, workArea.bottom) << name << " at " << dpi;
    const RECT client = ClientRectOnScreen(dialog);
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child)) continue;
        const RECT rect = WindowRectOf(child);
        char className[32] = {};
        ::GetClassNameA(child, className, sizeof className);
        const int bottom = std::string(className) == "ComboBox"
                               ? rect.top + 1  // a closed list's height is its edit's
                               : rect.bottom;
        EXPECT_TRUE(rect.left >= client.left && rect.top >= client.top &&
                    rect.right <= client.right && bottom <= client.bottom)
            << name << " control " << ::GetDlgCtrlID(child) << " at " << dpi;
    }
}

TEST(DialogScale, EveryDialogLiesOnTheScreenWithAllItsControlsFrom125To200Percent)
{
    const int dpi = SessionDpi();
    const auto screen = std::find_if(std::begin(kScaleScreens), std::end(kScaleScreens),
                                     [dpi](const ScaleScreen& each) { return each.dpi == dpi; });
    if (screen == std::end(kScaleScreens)) GTEST_SKIP() << kRunsInScaleSessions;
    EXPECT_EQ(screen->width, ::GetSystemMetrics(SM_CXSCREEN)) << "the screen of the scale";
    EXPECT_EQ(screen->height, ::GetSystemMetrics(SM_CYSCREEN)) << "the screen of the scale";
    Board board(sound_e2e::FolderWith("dialogs-scale", settings_e2e::SampleSettings()));
    ASSERT_TRUE(board.WaitForWindow()) << dpi;
    const sound_e2e::OpenedDialogs dialogs = sound_e2e::OpenSoundDialog(board);
    ExpectFitsOnScreen(dialogs.settings, "settings", *screen);
    ExpectFitsOnScreen(dialogs.sound, "sound", *screen);
    settings_e2e::PressEscape(dialogs.sound);
    ASSERT_TRUE(settings_e2e::WaitUntilGone(dialogs.sound)) << dpi;
    // Saving tells the teacher to restart in a notice.
    Click(dialogs.settings, IDOK);
    ExpectFitsOnScreen(settings_e2e::WaitForWindowOf(board, settings_e2e::kNoticeCaption), "notice",
                       *screen);
    sound_e2e::TakeNotice(board);
    settings_e2e::WaitUntilGone(dialogs.settings);
    PostCommand(board.Window(), ID_MENU_ABOUT);
    ExpectFitsOnScreen(settings_e2e::WaitForWindowOf(board, " 关于"), "credits", *screen);
}

}  // namespace
