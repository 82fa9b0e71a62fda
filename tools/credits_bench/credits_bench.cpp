// Times the ticks of the credits control with few and with many lines. A tick
// scrolls a canvas that lives between ticks and draws only the entering line,
// so both times should be about the same: the ratio printed last stays close
// to 1. The ticks are sent directly, without the control's own timer.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/credit_lines.h"
#include "core/credit_text.h"
#include "credits/CreditScroller.h"
#include "resource.h"

namespace {

const int kTicks = 1000;
const int kRounds = 3;  // the best round counts: the others met a busy machine
const int kFewLines = 30;
const int kManyLines = 30000;

INT_PTR CALLBACK BareDialog(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// `count` lines taken in turn from the About box's credits.
std::string CreditsOfLength(int count)
{
    const std::vector<std::string> pieces = SplitCreditText(CreditText(), '|');
    std::string text;
    for (int index = 0; index < count; ++index) {
        if (index > 0) text += '|';
        text += pieces[index % pieces.size()];
    }
    return text;
}

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to)
{
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

// Milliseconds for kTicks ticks of a control set up as the About box sets it
// up; negative if the box cannot be made.
double TimeTicks(const std::string& text)
{
    HWND dialog = ::CreateDialogParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_ABORT),
                                       nullptr, BareDialog, 0);
    if (!dialog) return -1.0;
    CCreditScroller credits;
    credits.SubclassDlgItem(IDC_CREDITS, dialog);
    credits.LoadBackground(IDB_CREDITS_BACK);
    credits.SetCreditText(text.c_str(), '|');
    credits.SelectSpeed(1, 0);
    credits.SetColourSlot(0, RGB(0, 0, 0));
    credits.SetSeeThrough(TRUE);
    credits.StartScroll();
    ::ShowWindow(dialog, SW_SHOWNOACTIVATE);
    ::UpdateWindow(dialog);

    HWND control = credits.GetSafeHwnd();
    LARGE_INTEGER started;
    LARGE_INTEGER ended;
    ::QueryPerformanceCounter(&started);
    for (int tick = 0; tick < kTicks; ++tick)
        ::SendMessageA(control, WM_TIMER, ID_CREDITS_TIMER, 0);
    ::GdiFlush();
    ::QueryPerformanceCounter(&ended);
    ::DestroyWindow(dialog);
    return Milliseconds(started, ended);
}

double BestOf(const std::string& text)
{
    double best = -1.0;
    for (int round = 0; round < kRounds; ++round) {
        const double time = TimeTicks(text);
        if (time < 0) return time;
        best = best < 0 ? time : std::min(best, time);
    }
    return best;
}

}  // namespace

int main()
{
    const double few = BestOf(CreditsOfLength(kFewLines));
    const double many = BestOf(CreditsOfLength(kManyLines));
    if (few <= 0 || many <= 0) {
        std::printf("credits bench: the credits box could not be made\n");
        return 1;
    }
    std::printf("credits bench: %d ticks, best of %d rounds\n", kTicks, kRounds);
    std::printf("  %5d lines: %8.1f ms (%.3f ms per tick)\n", kFewLines, few, few / kTicks);
    std::printf("  %5d lines: %8.1f ms (%.3f ms per tick)\n", kManyLines, many, many / kTicks);
    std::printf("  ratio %d/%d lines: %.2f\n", kManyLines, kFewLines, many / few);
    return 0;
}
