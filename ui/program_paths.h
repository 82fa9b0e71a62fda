// The program's own places: its executable file and the working folder that holds Text.ini and
// text.wav.
#pragma once
#include <string>

// The full path of the running exe, in the ANSI code page and whole in UTF-16.
std::string ExecutablePath();
std::wstring ExecutablePathWide();
// Its file name without the extension, the caption of the validation prompts.
std::string ExecutableTitle();

// The working folder, in the ANSI code page and whole in UTF-16.
std::string CurrentFolder();
std::wstring CurrentFolderWide();
