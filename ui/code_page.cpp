/*
 * Converts text between code pages with UTF-16 as the middle step: ConvertCodePage widens the
 * text, then FromWide narrows it. Each step asks for the size first, then fills a string of that
 * size.
 */
#include "ui/code_page.h"

std::string FromWide(const std::wstring& wide, UINT to)
{
    if (wide.empty()) return std::string();
    const int units = static_cast<int>(wide.size());
    // With an explicit length the count includes no terminating NUL, so it fits the string
    // exactly.
    const int bytes =
        ::WideCharToMultiByte(to, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return std::string();
    std::string converted(bytes, '\0');
    ::WideCharToMultiByte(to, 0, wide.data(), units, &converted[0], bytes, nullptr, nullptr);
    return converted;
}

std::string ConvertCodePage(const std::string& text, UINT from, UINT to)
{
    if (text.empty()) return text;
    const int length = static_cast<int>(text.size());
    const int units = ::MultiByteToWideChar(from, 0, text.data(), length, nullptr, 0);
    if (units <= 0) return std::string();
    std::wstring wide(units, L'\0');
    ::MultiByteToWideChar(from, 0, text.data(), length, &wide[0], units);
    return FromWide(wide, to);
}
