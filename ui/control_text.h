// The text of a dialog's control, whatever its length.
#pragma once
#include <windows.h>

#include <string>

// "" when the dialog has no control of that id.
std::string ItemText(HWND dialog, int id);
