#pragma once

#include <string>

// How a settings file is written: text in the ANSI code page (GBK), as the board writes it, or
// as Notepad may save it: UTF-8 with a mark or without, or Unicode (UTF-16) with a mark.
enum class TextForm { Ansi, Utf8, Utf8WithoutMark, Utf16LittleEndian, Utf16BigEndian };

// The form its byte order mark tells; Ansi without one.
TextForm FormOf(const std::string& bytes);

// The text of a file in a Unicode form as UTF-8, without its mark; false for UTF-16 that is no
// whole text (an odd byte at the end, half a surrogate pair), which could not be written back
// the same. Bytes of a UTF-8 file are taken as they are.
bool UnicodeFileText(const std::string& bytes, TextForm form, std::string* utf8);

// The bytes of a file in that Unicode form holding this UTF-8 text, mark first.
std::string UnicodeFileBytes(const std::string& utf8, TextForm form);
