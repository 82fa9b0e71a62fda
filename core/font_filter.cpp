/*
 * Judges a typeface by its first byte, refusing 0x40 to 0x7A.
 */
#include "core/font_filter.h"

bool AcceptFontName(const char* faceName)
{
    if (faceName == nullptr) return false;
    const auto first = static_cast<unsigned char>(faceName[0]);
    return first < 0x40 || first > 0x7A;
}
