// The About box: credits in white on black that scroll up a pixel per tick
// and start from the banner each time the box opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resource.h"
#include "tests/e2e/e2e_support.h"

namespace {

const char kCaption[] = " 关于";
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const DWORD kTickMs = 40;
// The line entering at the bottom is still being drawn: shifted captures are
// compared above it.
const int kEnteringRows = 24;

// The row of the first white pixel, or -1.
int TopWhiteRow(const Capture& capture)
{
    for (int y = 0; y < capture.Height(); ++y)
        for (int x = 0; x < capture.Width(); ++x)
            if (capture.At(x, y) == kWhite) return y;
    return -1;
}

// Where the white runs of a row begin.
std::vector<int> WhiteRunStarts(const Capture& capture, int row)
{
    std::vector<int> starts;
    for (int x = 0; x < capture.Width(); ++x)
        if (capture.At(x, row) == kWhite && capture.At(x - 1, row) != kWhite) starts.push_back(x);
    return starts;
}

bool RowsEqual(const Capture& a, int rowA, const Capture& b, int rowB)
{
    for (int x = 0; x < a.Width(); ++x)
        if (a.At(x, rowA) != b.At(x, rowB)) return false;
    return true;
}

// How many rows `later` has moved up against `earlier`, compared over the
// finished lines; -1 when no shift up to maxShift matches.
int ScrolledRows(const Capture& earlier, const Capture& later, int maxShift,
                 int enteringRows = kEnteringRows)
{
    for (int shift = 0; shift <= maxShift; ++shift) {
        bool same = true;
        for (int y = 0; same && y + shift < later.Height() - enteringRows; ++y)
            same = RowsEqual(later, y, earlier, y + shift);
        if (same) return shift;
    }
    return -1;
}

class CreditsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_board = std::make_unique<Board>(FreshFolder("credits"));
        s_board->WaitForWindow();
    }
    static void TearDownTestSuite() { s_board.reset(); }

    void SetUp() override { ASSERT_NE(s_board->Window(), nullptr); }
    void TearDown() override { CloseCredits(); }

    // The board's About command; the box, or nullptr if it did not open.
    HWND OpenCredits()
    {
        PostCommand(s_board->Window(), ID_MENU_ABOUT);
        const DWORD pid = s_board->ProcessId();
        m_dialog = WaitFor([pid] { return FindDialog(pid, kCaption); }, 10000);
        return m_dialog;
    }

    void CloseCredits()
    {
        if (!m_dialog || !::IsWindow(m_dialog)) return;
        ::PostMessageA(m_dialog, WM_CLOSE, 0, 0);
        const DWORD pid = s_board->ProcessId();
        HWND board = s_board->Window();
        WaitFor([pid, board] { return FindDialog(pid, kCaption) ? nullptr : board; }, 5000);
        m_dialog = nullptr;
    }

    Capture CaptureCredits() const
    {
        return Capture(ClientRectOnScreen(::GetDlgItem(m_dialog, IDC_CREDITS)));
    }

    // Captures until the top of the text is at least `rows` above the bottom
    // edge; the last capture either way.
    Capture WaitForTextRows(int rows, DWORD timeoutMs = 10000) const
    {
        const DWORD started = ::GetTickCount();
        for (;;) {
            Capture capture = CaptureCredits();
            const int top = TopWhiteRow(capture);
            if (top >= 0 && top <= capture.Height() - rows) return capture;
            if (::GetTickCount() - started > timeoutMs) return capture;
            Pause(10);
        }
    }

    static std::unique_ptr<Board> s_board;
    HWND m_dialog = nullptr;
};

std::unique_ptr<Board> CreditsTest::s_board;

// The steps the text takes up on screen over 600 ms, and that time. Each
// change seen is a step of whole rows; a busy machine may let a tick or two
// pass between captures.
std::vector<int> ScrollSteps(const std::function<Capture()>& capture, Capture earlier,
                             int enteringRows, DWORD* elapsed)
{
    const DWORD startedAt = ::GetTickCount();
    std::vector<int> steps;
    while (::GetTickCount() - startedAt < 600) {
        Capture later = capture();
        if (later.SameAs(earlier)) continue;
        steps.push_back(ScrolledRows(earlier, later, 40, enteringRows));
        earlier = std::move(later);
    }
    *elapsed = ::GetTickCount() - startedAt;
    return steps;
}

// At 200 % the lines are twice as tall and the text moves two pixels a tick:
// as many lines pass each second as at 100 %.
TEST(CreditsScale, AtTwoHundredPercentTheTextMovesTwoPixelsATick)
{
    if (SessionDpi() != 192) GTEST_SKIP() << kRunsInScaleSessions;
    Board board(FreshFolder("credits-200"));
    ASSERT_TRUE(board.WaitForWindow());
    PostCommand(board.Window(), ID_MENU_ABOUT);
    const DWORD pid = board.ProcessId();
    HWND dialog = WaitFor([pid] { return FindDialog(pid, kCaption); }, 10000);
    ASSERT_NE(nullptr, dialog);
    const auto capture = [dialog] {
        return Capture(ClientRectOnScreen(::GetDlgItem(dialog, IDC_CREDITS)));
    };
    Capture earlier = capture();
    ASSERT_TRUE(WaitUntil([&] {
        earlier = capture();
        const int top = TopWhiteRow(earlier);
        return top >= 0 && top <= earlier.Height() - 2 * kEnteringRows - 40;
    }));
    DWORD elapsed = 0;
    const std::vector<int> steps = ScrollSteps(capture, earlier, 2 * kEnteringRows, &elapsed);
    ASSERT_FALSE(steps.empty()) << "the text moved";
    // Every step is whole ticks of two pixels, and no more than two pixels a tick passed in
    // all: a busy machine may show only every third tick, so the smallest step may be 6.
    int moved = 0;
    for (int step : steps) {
        EXPECT_EQ(0, step % 2) << "whole ticks of two pixels";
        moved += step;
    }
    EXPECT_LE(moved, 2 * static_cast<int>(elapsed / kTickMs) + 4) << "two pixels a tick";
    // The lines are drawn for the scale: a line of letters taller than the
    // largest font of 100 % (21 pixels, letters and gaps together).
    int tallest = 0;
    for (int y = 0, run = 0; y < earlier.Height(); ++y) {
        run = WhiteRunStarts(earlier, y).empty() ? 0 : run + 1;
        tallest = std::max(tallest, run);
    }
    EXPECT_GT(tallest, 21) << "letters drawn for the scale";
}

TEST_F(CreditsTest, AboutShowsWhiteTextOnBlack)
{
    ASSERT_NE(OpenCredits(), nullptr);
    const Capture capture = WaitForTextRows(1);
    const int white = capture.Count(kWhite);
    const int black = capture.Count(kBlack);
    EXPECT_GT(white, 0);
    EXPECT_EQ(white + black, capture.Width() * capture.Height()) << "only white text on black";
}

TEST_F(CreditsTest, TextMovesUpAPixelPerTick)
{
    ASSERT_NE(OpenCredits(), nullptr);
    // Finished lines above the entering one, so the comparison has text.
    const Capture earlier = WaitForTextRows(kEnteringRows + 20);
    DWORD elapsed = 0;
    // Never faster than a pixel per tick.
    const std::vector<int> steps =
        ScrollSteps([this] { return CaptureCredits(); }, earlier, kEnteringRows, &elapsed);
    ASSERT_FALSE(steps.empty()) << "the text moved";
    int moved = 0;
    for (int step : steps) {
        EXPECT_GE(step, 1) << "each change moves the text up";
        moved += step;
    }
    EXPECT_EQ(1, *std::min_element(steps.begin(), steps.end())) << "a tick moves one pixel";
    EXPECT_LE(moved, static_cast<int>(elapsed / kTickMs) + 2)
        << "at most a pixel per " << kTickMs << " ms";
}

TEST_F(CreditsTest, ReopeningStartsAgainFromTheBanner)
{
    std::vector<std::vector<int>> firstRows;
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_NE(OpenCredits(), nullptr) << "opening " << opening + 1;
        const Capture capture = WaitForTextRows(12);
        const int top = TopWhiteRow(capture);
        ASSERT_GE(top, 0) << "opening " << opening + 1;
        // The text enters from the bottom edge each time: a box that kept its
        // place would show its top far higher after the first opening.
        EXPECT_GT(top, capture.Height() - 40) << "opening " << opening + 1;
        firstRows.push_back(WhiteRunStarts(capture, top));
        // Let the banner move on before closing.
        WaitForTextRows(60);
        CloseCredits();
    }
    EXPECT_FALSE(firstRows[0].empty()) << "the banner's top row";
    EXPECT_EQ(firstRows[1], firstRows[0]);
}

}  // namespace
