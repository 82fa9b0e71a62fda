// Walking GBK text (code page 936) a whole character at a time.
#pragma once

#include <cstddef>
#include <string>

// Bytes of the GBK character that starts at `pos`: 2 for a lead byte with a
// byte after it, else 1. A trail byte can look like ASCII (even "\\"), so
// text is walked character by character, never searched byte by byte.
std::size_t GbkCharLength(const std::string& text, std::size_t pos);

// Bytes of the longest run of whole characters at the start of `text` that
// fits in `limit` bytes.
std::size_t WholeCharacterHeadLength(const std::string& text, std::size_t limit);
