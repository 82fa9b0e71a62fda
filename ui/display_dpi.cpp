#include "ui/display_dpi.h"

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
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        setControl(child, kControlDisableFontAndLayout, kControlDisableFontAndLayout);
}
