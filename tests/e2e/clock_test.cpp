// The ticking board: digits in the strip colour, modes, the midnight restart
// and the timed bell, each at a chosen moment.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/local_time.h"
#include "core/settings_keys.h"
#include "resource.h"
#include "tests/e2e/digit_strip.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/http_server.h"
#include "tests/e2e/screen_pixels.h"

namespace {

// The digit strips' resource ids for the four board colours.
const int kBlueStrip = 132;
const int kRedStrip = 131;
const int kYellowStrip = 129;
const int kGreenStrip = 135;

using Entries = std::vector<std::pair<std::string, std::string>>;

std::string FolderWith(const std::string& name, const Entries& entries)
{
    const std::string folder = FreshFolder(name);
    WriteFileBytes(folder + "\\Text.ini", IniText(entries));
    return folder;
}

// A typed motto, so no fetch stands in the way.
Entries BaseEntries()
{
    return {{KeyName(kAutoMotto), "0"}, {KeyName(kOwnMotto), "好好学习"}, {KeyName(kMode), "1"},
            {KeyName(kYear), "2026"},   {KeyName(kMonth), "7"},           {KeyName(kDay), "3"},
            {KeyName(kHour), "12"},     {KeyName(kMinute), "56"},         {KeyName(kSecond), "30"}};
}

Entries With(Entries entries, SettingKey key, const std::string& value)
{
    for (auto& entry : entries)
        if (entry.first == KeyName(key)) {
            entry.second = value;
            return entries;
        }
    entries.emplace_back(KeyName(key), value);
    return entries;
}

// 123 days, 4 hours, 56 minutes and about 30 seconds before the target.
long long ClockBeforeTarget() { return OffsetTo(2026, 3, 2, 8, 0, 0); }

// The board's clock reads the driver's own plus the offset the board was started with.
long long BoardClockNow(long long clockOffset)
{
    return CTime::GetCurrentTime().Seconds() + clockOffset;
}

// Windows the board's process shows besides the board itself: a message box, say.
std::vector<HWND> OtherVisibleWindows(const Board& board)
{
    std::vector<HWND> others;
    for (HWND window : TopWindowsOf(board.ProcessId()))
        if (window != board.Window() && ::IsWindowVisible(window)) others.push_back(window);
    return others;
}

// Waits for a tick of the board: its seconds board changes from the picture it settled on.
// (It shows before its first tick, and its first paint may still be on its way.)
bool WaitForATick(const Board& board)
{
    const RECT seconds = WindowRectOf(board.Item(IDC_BOARD_SECONDS));
    const Capture settled = SettledCapture(seconds);
    return WaitUntil([&] { return !Capture(seconds).SameAs(settled); }, 5000);
}

// The MCI player windows the bell opened on the board.
int Players(const Board& board)
{
    int count = 0;
    for (HWND child = ::GetWindow(board.Window(), GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        char name[64] = {};
        ::GetClassNameA(child, name, sizeof name);
        count += std::string(name) == "MCIWndClass";
    }
    return count;
}

}  // namespace

TEST(BoardClock, DigitsShowTheRemainingTimeInTheChosenStripColour)
{
    struct Case {
        const char* word;
        int strip;
    };
    const Case cases[] = {
        {"蓝色", kBlueStrip}, {"红色", kRedStrip}, {"黄色", kYellowStrip}, {"紫色", kGreenStrip}};
    const int blank = 10;
    for (const Case& c : cases) {
        BoardOptions options;
        options.clockOffset = ClockBeforeTarget();
        Board board(FolderWith("digits", With(BaseEntries(), kBoardColour, c.word)), options);
        ASSERT_TRUE(board.WaitForWindow());
        const Strip strip(c.strip);
        auto days = [&] { return MismatchedPixels(board.Item(IDC_BOARD_DAYS), strip, {1, 2, 3}); };
        auto hours = [&] {
            return MismatchedPixels(board.Item(IDC_BOARD_HOURS), strip, {blank, 4});
        };
        auto minutes = [&] {
            return MismatchedPixels(board.Item(IDC_BOARD_MINUTES), strip, {5, 6});
        };
        WaitUntil([&] { return days() == 0 && hours() == 0 && minutes() == 0; }, 10000);
        EXPECT_EQ(0, days()) << c.word;
        EXPECT_EQ(0, hours()) << c.word;
        EXPECT_EQ(0, minutes()) << c.word;
    }
}

// After the exam no board may read as time left: all four show 0, from the first paint on,
// however long ago the target was.
TEST(BoardClock, PastTheTargetAllFourBoardsShowZero)
{
    struct Case {
        const char* after;
        long long clockOffset;
    };
    const Case cases[] = {
        {"one day, two hours and 10 s", OffsetTo(2026, 7, 4, 14, 56, 40)},
        {"three years", OffsetTo(2029, 7, 3, 12, 56, 40)},
    };
    const int blank = 10;
    for (const Case& c : cases) {
        BoardOptions options;
        options.clockOffset = c.clockOffset;
        Board board(FolderWith("past", With(BaseEntries(), kBoardColour, "红色")), options);
        ASSERT_TRUE(board.WaitForWindow()) << c.after;
        const Strip strip(kRedStrip);
        auto wrongPixels = [&] {
            return MismatchedPixels(board.Item(IDC_BOARD_DAYS), strip, {blank, blank, 0}) +
                   MismatchedPixels(board.Item(IDC_BOARD_HOURS), strip, {blank, 0}) +
                   MismatchedPixels(board.Item(IDC_BOARD_MINUTES), strip, {blank, 0}) +
                   MismatchedPixels(board.Item(IDC_BOARD_SECONDS), strip, {blank, 0});
        };
        WaitUntil([&] { return wrongPixels() == 0; }, 10000);
        EXPECT_EQ(0, wrongPixels()) << c.after;
    }
}

// The board never turns invisible. A file that holds none of its keys (empty, without the
// section, in a form it cannot read) reads as a new file: the default title, target and yellow
// strips. Target numbers blanked by hand read as 0, a moment outside the calendar, and count to
// the default target too (with a blank title and the green strips of a blank word). Either way
// the file is left as it is for the user to repair.
TEST(BoardClock, AnEmptyForeignOrDamagedFileCountsDownToTheDefaultTarget)
{
    struct Case {
        const char* what;
        std::string bytes;
        const char* title;
        int strip;
    };
    // "[屏幕计时器]\r\n模式=3\r\n" as UTF-16 without its mark, which no editor saves.
    const std::string utf16 = std::string(
        "[\0\x4F\x5C\x55\x5E\xA1\x8B\xF6\x65\x68\x56]\0\r\0\n\0\x21\x6A\x0F\x5F=\0003\0\r\0\n\0",
        30);
    const Case cases[] = {
        {"empty", "", "中考Taviro", kYellowStrip},
        {"UTF-16 without a mark", utf16, "中考Taviro", kYellowStrip},
        {"garbage", std::string("\x00\xFF\x13 garbage \x80\r\n=\x01", 18), "中考Taviro",
         kYellowStrip},
        {"no section", std::string(KeyName(kMode)) + "=3\r\n" + KeyName(kYear) + "=2026\r\n",
         "中考Taviro", kYellowStrip},
        {"blank numbers",
         IniText({{KeyName(kMode), "1"},
                  {KeyName(kYear), ""},
                  {KeyName(kMonth), "  "},
                  {KeyName(kDay), "abc"},
                  {KeyName(kHour), ""},
                  {KeyName(kMinute), "\t"},
                  {KeyName(kSecond), ""},
                  {KeyName(kAutoMotto), "0"}}),
         "Taviro", kGreenStrip},
    };
    for (const Case& c : cases) {
        const Strip strip(c.strip);
        const std::string folder = FreshFolder("damaged");
        WriteFileBytes(folder + "\\Text.ini", c.bytes);
        BoardOptions options;
        // 476 days, 1 hour, 29 minutes and 40 seconds before 09:00:00 on 21 June of the
        // next year: far from a minute's turn.
        options.clockOffset = OffsetTo(2026, 3, 2, 7, 30, 20);
        Board board(folder, options);
        ASSERT_TRUE(board.WaitForWindow()) << c.what;
        EXPECT_EQ(c.title, ItemText(board.Window(), IDC_TITLE)) << c.what;
        auto wrongPixels = [&] {
            return MismatchedPixels(board.Item(IDC_BOARD_DAYS), strip, {4, 7, 6}) +
                   MismatchedPixels(board.Item(IDC_BOARD_HOURS), strip, {kBlankCell, 1}) +
                   MismatchedPixels(board.Item(IDC_BOARD_MINUTES), strip, {2, 9});
        };
        WaitFor([&] { return wrongPixels() == 0 ? HWND(1) : nullptr; }, 10000);
        EXPECT_EQ(0, wrongPixels()) << c.what;
        EXPECT_EQ(c.bytes, ReadFileBytes(folder + "\\Text.ini")) << c.what;
    }
}

// Only boards whose number changed are painted again on a tick: the hours and
// minutes must still follow when the remaining time crosses a whole hour.
TEST(BoardClock, BoardsFollowWhenTheirNumberChanges)
{
    const int blank = 10;
    BoardOptions options;
    options.clockOffset = OffsetTo(2026, 7, 2, 11, 56, 20);  // 1 day 1:00:10 before the target
    Board board(FolderWith("crossing", With(BaseEntries(), kBoardColour, "红色")), options);
    ASSERT_TRUE(board.WaitForWindow());
    const Strip strip(kRedStrip);
    auto shows = [&](int id, const std::vector<int>& cells) {
        return MismatchedPixels(board.Item(id), strip, cells) == 0 ? HWND(1) : nullptr;
    };
    // Each board is read once its own text has come: they repaint one by one.
    ASSERT_NE(nullptr, WaitFor([&] { return shows(IDC_BOARD_HOURS, {blank, 1}); }, 8000));
    EXPECT_NE(nullptr, WaitFor([&] { return shows(IDC_BOARD_MINUTES, {blank, 0}); }, 3000));
    ASSERT_NE(nullptr, WaitFor([&] { return shows(IDC_BOARD_MINUTES, {5, 9}); }, 20000));
    EXPECT_NE(nullptr, WaitFor([&] { return shows(IDC_BOARD_HOURS, {blank, 0}); }, 3000));
    EXPECT_NE(nullptr, WaitFor([&] { return shows(IDC_BOARD_DAYS, {blank, blank, 1}); }, 3000));
}

// A 32-bit time_t ends at 2038-01-19 03:14:07 UTC; the board counts on across
// it. Each case starts 40 s or more before the minutes change, so they stand
// still while the board is read.
TEST(BoardClock, RemainingTimeIsRightBeforeAcrossAndAfterJanuary2038)
{
    struct Moment {
        int year, month, day, hour, minute, second;
    };
    struct Case {
        const char* what;
        Moment clock;
        Moment target;
        std::vector<int> days, hours, minutes;
    };
    const int blank = 10;
    const Case cases[] = {
        {"target in 2040",
         {2039, 12, 20, 10, 0, 0},
         {2040, 3, 1, 5, 47, 40},
         {blank, 7, 1},
         {1, 9},
         {4, 7}},  // 71 days 19:47:40
        {"2037 to March 2038",
         {2037, 6, 1, 8, 0, 0},
         {2038, 3, 1, 12, 34, 50},
         {2, 7, 3},
         {blank, 4},
         {3, 4}},  // 273 days 4:34:50
        {"from June 2038 to 2039",
         {2038, 6, 1, 7, 45, 10},
         {2039, 1, 1, 10, 20, 50},
         {2, 1, 4},
         {blank, 2},
         {3, 5}},  // 214 days 2:35:40
    };
    const Strip strip(kRedStrip);
    for (const Case& c : cases) {
        const Moment& t = c.target;
        Entries entries = With(BaseEntries(), kBoardColour, "红色");
        for (auto [key, value] : {std::pair{kYear, t.year},
                                  {kMonth, t.month},
                                  {kDay, t.day},
                                  {kHour, t.hour},
                                  {kMinute, t.minute},
                                  {kSecond, t.second}})
            entries = With(entries, key, std::to_string(value));
        BoardOptions options;
        options.clockOffset = OffsetTo(c.clock.year, c.clock.month, c.clock.day, c.clock.hour,
                                       c.clock.minute, c.clock.second);
        Board board(FolderWith("y2038", entries), options);
        ASSERT_TRUE(board.WaitForWindow()) << c.what;
        auto days = [&] { return MismatchedPixels(board.Item(IDC_BOARD_DAYS), strip, c.days); };
        auto hours = [&] { return MismatchedPixels(board.Item(IDC_BOARD_HOURS), strip, c.hours); };
        auto minutes = [&] {
            return MismatchedPixels(board.Item(IDC_BOARD_MINUTES), strip, c.minutes);
        };
        WaitUntil([&] { return days() == 0 && hours() == 0 && minutes() == 0; }, 10000);
        EXPECT_EQ(0, days()) << c.what;
        EXPECT_EQ(0, hours()) << c.what;
        EXPECT_EQ(0, minutes()) << c.what;
    }
}

TEST(BoardLayout, EachModeShowsExactlyItsControls)
{
    const std::vector<int> all = {IDC_TITLE,         IDC_DAY_UNIT,      IDC_MOTTO,
                                  IDC_BOARD_DAYS,    IDC_BOARD_HOURS,   IDC_BOARD_MINUTES,
                                  IDC_BOARD_SECONDS, IDC_MOTTO_HEADING, IDC_HOUR_UNIT,
                                  IDC_MINUTE_UNIT,   IDC_SECOND_UNIT};
    const std::vector<int> compact = {IDC_DAY_UNIT,      IDC_BOARD_DAYS,    IDC_BOARD_HOURS,
                                      IDC_BOARD_MINUTES, IDC_BOARD_SECONDS, IDC_HOUR_UNIT,
                                      IDC_MINUTE_UNIT,   IDC_SECOND_UNIT};
    const std::vector<int> mottoOnly = {IDC_MOTTO, IDC_MOTTO_HEADING};
    struct Case {
        const char* mode;
        const std::vector<int>* visible;
    };
    const Case cases[] = {
        {"1", &all}, {"2", &compact}, {"3", &mottoOnly}, {"0", &mottoOnly}, {"9", &mottoOnly}};
    for (const Case& c : cases) {
        BoardOptions options;
        options.clockOffset = ClockBeforeTarget();
        Board board(FolderWith("mode", With(BaseEntries(), kMode, c.mode)), options);
        ASSERT_TRUE(board.WaitForWindow());
        for (int id : all) {
            const bool shown =
                std::find(c.visible->begin(), c.visible->end(), id) != c.visible->end();
            EXPECT_EQ(shown, IsItemVisible(board.Window(), id))
                << "mode " << c.mode << " control " << id;
        }
    }
}

TEST(BoardLayout, CompactAndMottoOnlyModesAreSeeThroughWhereNothingIsDrawn)
{
    struct Case {
        const char* mode;
        bool seeThrough;
    };
    const Case cases[] = {{"1", false}, {"2", true}, {"3", true}};
    for (const Case& c : cases) {
        BoardOptions options;
        options.clockOffset = ClockBeforeTarget();
        Board board(FolderWith("see-through", With(BaseEntries(), kMode, c.mode)), options);
        ASSERT_TRUE(board.WaitForWindow());
        const RECT area = WindowRectOf(board.Window());
        const Capture withBoard = SettledCapture(area);
        ::ShowWindow(board.Window(), SW_HIDE);
        ASSERT_TRUE(WaitUntil([&] { return !::IsWindowVisible(board.Window()); }, 5000));
        const Capture desktop = SettledCapture(area);
        // A corner of the frame and a point on the empty board area.
        for (POINT at : {POINT{4, 4}, POINT{60, 200}})
            EXPECT_EQ(c.seeThrough, withBoard.At(at.x, at.y) == desktop.At(at.x, at.y))
                << "mode " << c.mode << " at " << at.x << "," << at.y;
        EXPECT_GT(5000, withBoard.Count(RGB(255, 255, 255))) << "no white area is left on screen";
    }
}

// Midnight restarts the board once, also when the tick that passes it comes a few seconds late
// and skips 00:00:00: the clock moves on 8 s at once just before midnight, as a tick delayed on
// a busy PC sees it.
TEST(BoardClock, ATickThatPassesMidnightStartsExactlyOneSuccessor)
{
    struct Case {
        const char* what;
        long long lateBy;  // seconds the clock jumps just before midnight; 0: none
    };
    const Case cases[] = {{"on time", 0}, {"a late tick that skips 00:00:00", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardOptions options;
        // Far enough from midnight for a board slow to start on a busy PC.
        options.clockOffset = OffsetTo(2026, 5, 20, 23, 59, 40);
        Board board(FolderWith("midnight", BaseEntries()), options);
        ASSERT_TRUE(board.WaitForWindow());
        std::unique_ptr<ClockShift> late;
        if (c.lateBy) {
            CTime jumpAt;
            CTime::FromLocal(2026, 5, 20, 23, 59, 54, &jumpAt);
            ASSERT_LT(BoardClockNow(options.clockOffset), jumpAt.Seconds())
                << "the board came too late to jump before midnight";
            ASSERT_TRUE(WaitUntil(
                [&] { return BoardClockNow(options.clockOffset) >= jumpAt.Seconds(); }, 20000));
            // The board reads 23:59:54: its next tick comes 9 s on, at 00:00:02 or later, a
            // late tick's step.
            late = std::make_unique<ClockShift>(c.lateBy);
        }
        ASSERT_TRUE(board.WaitForExit(30000)) << "the old board ends after midnight";
        Successors successors(board.ProcessId());
        HWND successor = successors.WaitForFirst();
        ASSERT_NE(nullptr, successor);
        // The old board has ended, so every board it started exists by now.
        EXPECT_EQ(1u, ChildProcessesOf(board.ProcessId()).size())
            << ChildProcessNames(board.ProcessId());
    }
}

// A PC that slept through midnight wakes with the clock far on: the board keeps running, with
// no restart (whose new board would first show the fetch's failure, the network not being back
// yet) and no message.
TEST(BoardClock, AClockThatJumpsOverMidnightToTheMorningLeavesTheBoardRunning)
{
    BoardOptions options;
    options.clockOffset = OffsetTo(2026, 5, 20, 23, 58, 0);
    options.proxy = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort());
    Board board(
        FolderWith("asleep", With(With(BaseEntries(), kAutoMotto, "1"), kBoardColour, "红色")),
        options);
    // The fetch fails at the start: its message comes first and the board behind it.
    const DWORD id = board.ProcessId();
    ASSERT_NE(nullptr, WaitFor([&] {
                  for (HWND window : TopWindowsOf(id))
                      if (::IsWindowVisible(window) && WindowText(window) == "Taviro")
                          ::PostMessageA(window, WM_COMMAND, IDOK, 0);
                  return BoardWindowOf(id);
              }));
    ASSERT_TRUE(board.WaitForWindow());
    ASSERT_TRUE(WaitUntil([&] { return OtherVisibleWindows(board).empty(); }, 5000));
    // The jump comes between two ticks, not before the first.
    ASSERT_TRUE(WaitForATick(board));

    // 23:58:00 on 20 May to 07:30:00 on 21 May.
    ClockShift asleep(7 * 3600 + 32 * 60);
    const Strip strip(kRedStrip);
    // 43 days, 5 hours and 26 minutes before the target once the board has woken.
    ASSERT_TRUE(WaitUntil(
        [&] {
            return MismatchedPixels(board.Item(IDC_BOARD_HOURS), strip, {kBlankCell, 5}) == 0;
        },
        10000))
        << "the board never saw the morning";
    EXPECT_TRUE(WaitForRepaints(board.Item(IDC_BOARD_SECONDS), 3)) << "the board ticks on";
    EXPECT_TRUE(ChildProcessesOf(board.ProcessId()).empty()) << "the board restarted";
    EXPECT_TRUE(OtherVisibleWindows(board).empty()) << "the board showed a message";
}

struct BellCase {
    const char* what;
    int startSecond;   // the board starts at 10:00:startSecond; the bell is at 10:00:30
    long long jumpBy;  // seconds the clock is set forward once the board shows; 0: none
    int players;
};

// The bell rings once at its second; a clock set forward past it (by hand, or by a time
// server) rings nothing.
TEST(BoardClock, TheScheduledBellOpensOneMciWindowOnlyAtItsSecond)
{
    const BellCase cases[] = {{"on time", 18, 0, 1},
                              {"clock set forward 100 s past it", 0, 100, 0}};
    for (const BellCase& c : cases) {
        SCOPED_TRACE(c.what);
        Entries entries = BaseEntries();
        entries.insert(entries.end(), {{KeyName(kPlaySound), "1"},
                                       {KeyName(kSchedule), "每天"},
                                       {KeyName(kSoundHour), "10"},
                                       {KeyName(kSoundMinute), "0"},
                                       {KeyName(kSoundSecond), "30"},
                                       {KeyName(kSoundFile), "bell.wav"}});
        BoardOptions options;
        options.clockOffset = OffsetTo(2026, 5, 20, 10, 0, c.startSecond);
        Board board(FolderWith("bell", With(entries, kBoardColour, "红色")), options);
        ASSERT_TRUE(board.WaitForWindow());
        EXPECT_EQ(0, Players(board));
        std::unique_ptr<ClockShift> jump;
        if (c.jumpBy) {
            CTime bell;
            CTime::FromLocal(2026, 5, 20, 10, 0, 30, &bell);
            // The jump comes between two ticks, not before the first.
            ASSERT_TRUE(WaitForATick(board));
            ASSERT_LT(BoardClockNow(options.clockOffset) + 2, bell.Seconds())
                << "the board came too late to jump before its bell";
            jump = std::make_unique<ClockShift>(c.jumpBy);
            // Past the bell's minute: 44 days, 2 hours and 54 minutes before the target.
            const Strip strip(kRedStrip);
            ASSERT_TRUE(WaitUntil(
                [&] {
                    return MismatchedPixels(board.Item(IDC_BOARD_MINUTES), strip, {5, 4}) == 0;
                },
                10000))
                << "the board never saw the jump";
        } else {
            EXPECT_NE(nullptr,
                      WaitFor([&] { return Players(board) > 0 ? HWND(1) : nullptr; }, 15000));
        }
        // A player, if any more, would come with the next ticks.
        EXPECT_TRUE(WaitForRepaints(board.Item(IDC_BOARD_SECONDS), 3));
        EXPECT_EQ(c.players, Players(board));
    }
}
