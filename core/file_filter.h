#pragma once

#include <string>

// The open-file dialog wants its filter as pairs of NUL-terminated strings
// ending in an empty one; the program writes it in the readable form
// "caption|pattern|caption|pattern||". Each "|" that starts a character
// becomes a NUL; a GBK trail byte that happens to be "|" stays.
std::string FileDialogFilter(const std::string& barSeparated);
