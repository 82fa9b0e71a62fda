#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A save writes the new file beside the old one first, under a name that says what it is:
// "Text.ini.Taviro-save-1234.tmp" for Text.ini saved by process 1234. A save killed half-way
// leaves that file behind; the process id lets a later save tell such a leftover from a save
// still under way in another board.
std::string SaveTemporaryName(const std::string& fileName, uint32_t processId);

// The process id in a name made by SaveTemporaryName for `fileName`, exactly as it makes it;
// nothing for every other name, so no file of anyone else is ever taken for a leftover.
std::optional<uint32_t> SaveTemporaryOwner(const std::string& fileName,
                                           const std::string& candidate);

// The pattern that finds the candidates in a folder listing.
std::string SaveTemporaryPattern(const std::string& fileName);
