// The temporary files that saves write beside their target (core/save_temporary.h), as a save
// killed half-way leaves them.
#pragma once
#include <string>

// Removes the leftovers of saves of `fileName` in `folder`: only files named as a save names
// them, and only those whose process has ended (or is this one, which saves one at a time), so
// a save under way in another board keeps its file.
void RemoveSaveLeftovers(const std::string& folder, const std::string& fileName);
