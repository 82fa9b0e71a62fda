#pragma once

// Whether a typeface goes into the settings dialog's font lists: names that
// begin below "@" or above "z" (chiefly Chinese faces) are listed; vertical
// faces ("@..."), Latin names and "[" to "`" are dropped. Only the first
// byte counts, so an empty name is listed. A null name is dropped.
bool AcceptFontName(const char* faceName);
