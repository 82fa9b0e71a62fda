/*
 * Finds the DPI a window is shown at and mends dialog geometry that depends on it. WindowDpi asks
 * the per-window function of user32 if it exists and otherwise the screen's device context.
 * FitSystemFontDialogToItsFont compares the height the dialog was laid out with to the real height
 * of the system font, and rescales only when the two differ by the DPI factor.
 */
#include "ui/display_dpi.h"

#include <cstdlib>

#include "core/display_scale.h"
#include "ui/gdi.h"
#include "ui/library.h"

namespace {

// The functions come with later Windows versions than the board runs on, so
// they are looked up by name.
const int kDialogDisableAll = 0x0001;          // DDC_DISABLE_ALL
const int kControlDisableFontAndLayout = 0x3;  // DCDC_DISABLE_FONT_UPDATE | DCDC_DISABLE_RELAYOUT

int SystemDpi()
{
    const WindowDC screen(nullptr);
    const int dpi = screen.Get() ? ::GetDeviceCaps(screen.Get(), LOGPIXELSY) : 0;
    return dpi > 0 ? dpi : kBaseDpi;
}

}  // namespace

int WindowDpi(HWND window)
{
    using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
    const LoadedLibrary user32("user32.dll");
    const auto getDpiForWindow = user32.Find<GetDpiForWindowCall>("GetDpiForWindow");
    const UINT dpi = getDpiForWindow && window ? getDpiForWindow(window) : 0;
    return dpi > 0 ? static_cast<int>(dpi) : SystemDpi();
}

void KeepOwnLayoutOnDpiChange(HWND dialog)
{
    using SetDialogBehaviour = BOOL(WINAPI*)(HWND, int, int);
    const LoadedLibrary user32("user32.dll");
    const auto setDialog = user32.Find<SetDialogBehaviour>("SetDialogDpiChangeBehavior");
    const auto setControl = user32.Find<SetDialogBehaviour>("SetDialogControlDpiChangeBehavior");
    if (setDialog) setDialog(dialog, kDialogDisableAll, kDialogDisableAll);
    if (!setControl) return;
    // Only direct children that exist now are covered, so the controls must have been created
    // before.
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        setControl(child, kControlDisableFontAndLayout, kControlDisableFontAndLayout);
}

void FitSystemFontDialogToItsFont(HWND dialog)
{
    if (::SendMessageA(dialog, WM_GETFONT, 0, 0)) return;  // the template names its font
    // Eight vertical dialog units are one character height, so units.bottom becomes the font
    // height the dialog was measured with.
    RECT units{0, 0, 4, 8};
    if (!::MapDialogRect(dialog, &units) || units.bottom <= 0) return;
    TEXTMETRICA metrics{};
    {
        const WindowDC screen(nullptr);
        const SelectedObject font(screen.Get(), ::GetStockObject(SYSTEM_FONT));
        if (!::GetTextMetricsA(screen.Get(), &metrics)) return;
    }
    // At 192 dpi with a 16 pixel font, a measured 32 equals 16 * 192 / 96 and the dialog is
    // mended; a measured 16 is right, and 24 is left alone.
    const int measured = units.bottom, right = metrics.tmHeight;
    const int dpi = WindowDpi(dialog);
    // Only the twice-scaled height, never a dialog measured some other way.
    if (measured == right || std::abs(measured - ::MulDiv(right, dpi, kBaseDpi)) > 1) return;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        RECT rect;
        ::GetWindowRect(child, &rect);
        ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
        // Both edges are scaled, not the height, so controls that met still meet: with 32 and 16,
        // an edge at 100 moves to 50.
        const int top = ::MulDiv(rect.top, right, measured);
        const int bottom = ::MulDiv(rect.bottom, right, measured);
        ::MoveWindow(child, rect.left, top, rect.right - rect.left, bottom - top, FALSE);
    }
    RECT client, window;
    ::GetClientRect(dialog, &client);
    ::GetWindowRect(dialog, &window);
    // Taken off the window's height, so caption and frame keep theirs.
    const int shrink = client.bottom - ::MulDiv(client.bottom, right, measured);
    ::MoveWindow(dialog, window.left, window.top, window.right - window.left,
                 window.bottom - window.top - shrink, FALSE);
}
