// Run at logon: the current user's Run value names the board and the folder
// whose Text.ini it should read, since logon starts programs elsewhere.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "core/run_key.h"
#include "dialogs/Setting.h"
#include "ui/program_paths.h"
#include "ui/registry_key.h"

namespace {

const char kRunKeyPath[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
const char kRunValueName[] = "Kelvane";

// The stored command, however long; nothing when there is no such value.
std::optional<std::string> RunValue(HKEY key)
{
    DWORD size = 0;
    if (::RegQueryValueExA(key, kRunValueName, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::vector<char> data(size + 1, '\0');
    if (::RegQueryValueExA(key, kRunValueName, nullptr, nullptr,
                           reinterpret_cast<BYTE*>(data.data()), &size) != ERROR_SUCCESS)
        return std::string();
    return std::string(data.data());
}

void WriteRunValue(HKEY key, const std::string& command)
{
    ::RegSetValueExA(key, kRunValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                     static_cast<DWORD>(command.size() + 1));
}

}  // namespace

// Logon starts what the box says: ticked, this exe in this folder, even when the value named
// another place; clear, no logon start at all, whatever the value named.
void CSetting::SetRunAtStartup(bool wanted)
{
    RegistryKey key;
    if (key.Open(HKEY_CURRENT_USER, kRunKeyPath, KEY_QUERY_VALUE | KEY_SET_VALUE) !=
        ERROR_SUCCESS) {
        m_dlgMessage.Show("");
        return;
    }
    const std::string exePath = ExecutablePath();
    const std::string command = RunCommand(exePath, CurrentFolder());
    switch (DecideRunKey(RunValue(key.Get()), wanted, command)) {
    case RunKeyAction::Write:
        WriteRunValue(key.Get(), command);
        break;
    case RunKeyAction::Delete:
        ::RegDeleteValueA(key.Get(), kRunValueName);
        break;
    case RunKeyAction::Keep:
        break;
    }
}
