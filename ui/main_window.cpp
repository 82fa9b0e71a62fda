/*
 * Keeps one process-wide window handle, null until set, without owning it.
 */
#include "ui/main_window.h"

namespace {
HWND g_mainWindow = nullptr;
}

void SetMainWindow(HWND window) { g_mainWindow = window; }

HWND MainWindow() { return g_mainWindow; }
