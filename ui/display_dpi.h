// The display scale a window is shown at, and keeping the dialog manager of
// Windows 10 from rescaling a window that lays itself out.
#pragma once
#include <windows.h>

// The window's DPI where the system tells it per window (Windows 10 1607 and
// later), else the system DPI: 96 at 100 %, 192 at 200 %.
int WindowDpi(HWND window);

// On a DPI change the dialog manager would move, resize and refont the
// dialog and its controls by its own rules; a dialog that does all of it
// itself turns that off (Windows 10 1703 and later; elsewhere nothing to do).
void KeepOwnLayoutOnDpiChange(HWND dialog);

// A dialog template without a font of its own is measured by the system
// font. Above 96 dpi Wine scales that font's height for the DPI twice, so such
// a dialog comes out up to twice too tall (at 200 % taller than a 1080p
// screen). Brings the dialog and its controls back to the system font's
// height; where the dialog was measured right (Windows, or 96 dpi) nothing
// changes.
void FitSystemFontDialogToItsFont(HWND dialog);
