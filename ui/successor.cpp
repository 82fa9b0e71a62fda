/*
 * Launches another process from the running exe and reports how that went, without waiting for the
 * new process to get going.
 */
#include "ui/successor.h"

#include <windows.h>

#include <string>

#include "ui/program_paths.h"
#include "ui/settings_file.h"

SuccessorStart StartSuccessor()
{
    if (!PathTooLongForAnsi().empty()) return SuccessorStart::PathTooLong;
    const std::string path = ExecutablePath();
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // Receives two handles that this process owns; closing them below leaves the successor
    // running.
    PROCESS_INFORMATION process{};
    // The successor takes no arguments and inherits the working folder.
    if (!::CreateProcessA(path.c_str(), nullptr, nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS,
                          nullptr, nullptr, &startup, &process))
        return SuccessorStart::NotStarted;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return SuccessorStart::Started;
}
