// What the board tells the teacher about its settings file at start and when it refuses to
// write it or to restart.
#pragma once
#include <string>

#include "ui/settings_file.h"

// Nothing for a usable file; the program's notice for a file that could not be read; a
// message box naming the file or exe whose path is too long and what to do.
void TellSettingsAccess(SettingsAccess access, const std::string& longPath);

// A board whose exe or folder is too deep to name cannot start its successor: it says so and
// keeps running (true). Any other restarts, and reads the file afresh (false).
bool RefuseRestart(SettingsAccess access);
