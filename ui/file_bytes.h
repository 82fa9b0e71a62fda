// A whole file read with the system's own calls: the C++ file streams would
// bring their locale machinery into the exe, a third of its size, for this.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

enum class FileRead { Read, Missing, Failed, TooLarge };

// Appends the file's bytes; Missing when there is no such file. TooLarge when it holds more than
// `limit` bytes: then at most `limit` were read, and none when its size says so at once.
FileRead ReadWholeFile(const std::string& path, std::string* bytes, size_t limit = SIZE_MAX);
