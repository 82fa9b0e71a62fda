// A whole file read with the system's own calls: the C++ file streams would
// bring their locale machinery into the exe, a third of its size, for this.
#pragma once
#include <string>

enum class FileRead { Read, Missing, Failed };

// Appends the file's bytes; Missing when there is no such file.
FileRead ReadWholeFile(const std::string& path, std::string* bytes);
