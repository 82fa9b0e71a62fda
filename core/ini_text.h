#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A value as one line can hold it: cut at its first carriage return or line feed, as a paste
// into a one-line box is cut. Written whole, the rest would become lines of their own, and a
// "[name]" among them a section that takes every key written after it.
std::string OneLineValue(const std::string& value);

// Keys and their values, in the order they are to be written.
using KeyValueList = std::vector<std::pair<std::string, std::string>>;

// The whole text of an INI file with each key of `values` set in `section`, changed the way
// the private-profile writer changes it one key after the other: a key the section holds
// keeps its line and gets the new value; a key it lacks gets a new line after the section's
// last line; a section the file lacks is added at its end. Every other byte of the file stays
// as it was, so a hand-written comment or a key of an older build survives a save. From an
// empty text this gives "[section]\r\n" followed by one "key=value\r\n" per key, in order.
// Each value is written as one line (OneLineValue).
// Names compare as the profile functions compare them: blanks around a key do not count, and
// ASCII letters match in either case (a double-byte character only itself).
std::string IniTextWith(const std::string& text, const std::string& section,
                        const KeyValueList& values);

// One section's entries as the section reader lists them, "key=value" each.
using SectionEntries = std::vector<std::string>;

// The value the key reader gives for `key` out of those entries, so one read of the section
// stands for many reads of single keys: the first entry of that name, blanks around the value
// dropped and one pair of matching quotes ("..." or '...') taken off, then cut to at most
// `limit` bytes at a whole character. Nothing for a key no entry names; an entry without "="
// names no key.
std::optional<std::string> SectionValue(const SectionEntries& entries, const std::string& key,
                                        size_t limit);

// The entries of the first section of that name in an INI text, as the section reader lists
// them: each line up to the next section, blank lines left out. Nothing for a text without
// that section.
SectionEntries SectionEntriesOf(const std::string& text, const std::string& section);

// The names of the text's "[name]" lines, in order, as the profile functions match them.
std::vector<std::string> SectionNames(const std::string& text);

// Whether two names are one to the profile functions: ASCII letters match in either case.
bool SameIniName(const std::string& a, const std::string& b);
