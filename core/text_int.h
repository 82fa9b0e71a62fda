#pragma once

#include <string>

// Integers in the settings file are decimal text read the way the C library's atoi reads
// them: leading white space, an optional sign, the digits that follow; anything after them
// is ignored and text without leading digits reads as 0. Unlike atoi, a value beyond the
// range of int saturates to INT_MIN or INT_MAX instead of being undefined.
int ReadInt(const std::string& text);

// Decimal text without leading zeros, as "%d" writes it.
std::string FormatInt(int value);
