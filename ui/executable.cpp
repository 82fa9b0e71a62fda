/*
 * Derives the caption of the validation prompts from the path Windows reports for the running exe.
 */
#include "ui/executable.h"

#include <windows.h>

std::string ExecutablePath()
{
    char path[MAX_PATH + 1] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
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
