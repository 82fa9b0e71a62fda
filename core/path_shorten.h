#pragma once

#include <cstddef>
#include <string>

// The sound file as the sound dialog shows it in its narrow box: the whole
// path up to 20 bytes, else its head, "..." and the file name.
std::string ShortenedPath(const std::string& path);
