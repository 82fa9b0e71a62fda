/*
 * Walks the files matching a save's temporary pattern and deletes those whose owner id, read from
 * the name, is this process or one no longer running.
 */
#include "ui/save_leftovers.h"

#include <windows.h>

#include <cstdint>
#include <optional>

#include "core/save_temporary.h"

namespace {

// A process that cannot be opened for want of rights still runs.
bool IsProcessRunning(DWORD id)
{
    HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, id);
    // This error means no process has the id; any other counts as running, so the file stays.
    if (!process) return ::GetLastError() != ERROR_INVALID_PARAMETER;
    // An ended process can be opened while handles to it remain, but it is signalled, so the wait
    // does not time out.
    const bool running = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return running;
}

}  // namespace

void RemoveSaveLeftovers(const std::string& folder, const std::string& fileName)
{
    WIN32_FIND_DATAA found{};
    HANDLE search =
        ::FindFirstFileA((folder + "\\" + SaveTemporaryPattern(fileName)).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    const DWORD self = ::GetCurrentProcessId();
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        const std::optional<uint32_t> owner = SaveTemporaryOwner(fileName, found.cFileName);
        // continue still reaches FindNextFileA in the loop condition.
        if (!owner || (*owner != self && IsProcessRunning(*owner))) continue;
        ::DeleteFileA((folder + "\\" + found.cFileName).c_str());
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
}
