#pragma once

#include <optional>
#include <string>

// What the settings dialog does to the logon Run value on save, so that logon
// starts what the box says.
enum class RunKeyAction { Keep, Write, Delete };

// Ticked: the value must be `command` (this exe in this folder), whatever it
// named before. Clear: the value goes, whatever it names. `stored` is the
// value, if any.
RunKeyAction DecideRunKey(const std::optional<std::string>& stored, bool wanted,
                          const std::string& command);

// The command stored in the Run value: the quoted executable, then the
// folder that holds the saved settings as one quoted argument, so that the
// board started at logon finds its Text.ini. The folder loses any trailing
// backslash (a drive root becomes "C:\."), because a backslash before the
// closing quote would escape it.
std::string RunCommand(const std::string& exePath, const std::string& settingsFolder);

// Reads the settings folder back from the process command line (program
// path, quoted or not, then the arguments). True only when exactly one
// argument follows: quoted, or unquoted without blanks. `*folder` is set
// only on true.
bool SettingsFolderFromCommandLine(const std::string& commandLine, std::string* folder);
