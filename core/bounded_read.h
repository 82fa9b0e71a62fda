// A file read a chunk at a time and kept only up to a bound: one past it (a file far too large
// for what it should be, a link to an endless device) is given up as soon as the bound is
// passed, so it is never held whole in memory.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

enum class BoundedRead { Whole, TooLarge, Failed };

// Puts the next bytes into the buffer and gives their count: 0 at the end, nothing when reading
// failed.
using ChunkSource = std::function<std::optional<size_t>(char* buffer, size_t capacity)>;

// Appends chunks from `next` to `bytes` until the end; TooLarge as soon as more than `limit`
// bytes have come, which asks for no more than one chunk past the bound and keeps at most
// `limit` bytes.
BoundedRead ReadUpTo(const ChunkSource& next, size_t limit, std::string* bytes);
