// The one window of the process that owns dialogs opened without an owner:
// the board, for as long as it runs.
#pragma once
#include <windows.h>

void SetMainWindow(HWND window);
HWND MainWindow();
