// Text from one code page into another, through UTF-16.
#pragma once
#include <windows.h>

#include <string>

// Every byte of `text` is converted, a NUL too; characters the target code
// page cannot hold become "?". "" when the text cannot be converted.
std::string ConvertCodePage(const std::string& text, UINT from, UINT to);

// UTF-16 text in code page `to`; "" when it cannot be converted.
std::string FromWide(const std::wstring& wide, UINT to);
