/*
 * Asks Windows for the executable's path and the working folder; a failed call gives an empty
 * string.
 */
#include "ui/program_paths.h"

#include <windows.h>

std::string ExecutablePath()
{
    // The extra zeroed byte keeps a path cut at MAX_PATH terminated.
    char path[MAX_PATH + 1] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

std::wstring ExecutablePathWide()
{
    std::wstring path(32768, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size())));
    return path;
}

std::string ExecutableTitle()
{
    std::string name = ExecutablePath();
    const size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    // Only the last dot counts: board.v2.exe gives board.v2.
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string CurrentFolder()
{
    // This count includes the terminator, the second call's does not: for C:\Lab 7, then 6, which
    // resize keeps.
    const DWORD length = ::GetCurrentDirectoryA(0, nullptr);
    std::string folder(length + 1, '\0');
    folder.resize(::GetCurrentDirectoryA(length + 1, &folder[0]));
    return folder;
}

std::wstring CurrentFolderWide()
{
    const DWORD length = ::GetCurrentDirectoryW(0, nullptr);
    std::wstring folder(length + 1, L'\0');
    folder.resize(::GetCurrentDirectoryW(length + 1, &folder[0]));
    return folder;
}
