// Run at logon: the current user's Run value names the board and the folder
// whose Text.ini it should read, since logon starts programs elsewhere.
#include <windows.h>

#include <vector>

#include "core/run_key.h"
#include "dialogs/Setting.h"
#include "ui/executable.h"
#include "ui/registry_key.h"

namespace {

const char kRunKeyPath[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
const char kRunValueName[] = "Kelvane";

std::string CurrentFolder()
{
    const DWORD length = ::GetCurrentDirectoryA(0, nullptr);
    std::vector<char> folder(length + 1, 0);
    ::GetCurrentDirectoryA(length + 1, folder.data());
    return folder.data();
}

// A value too long for the buffer exists all the same.
bool RunValueExists(HKEY key)
{
    BYTE data[MAX_PATH + 1] = {};
    DWORD size = sizeof data;
    const LONG result = ::RegQueryValueExA(key, kRunValueName, nullptr, nullptr, data, &size);
    return result == ERROR_SUCCESS || result == ERROR_MORE_DATA;
}

void CreateRunValue(HKEY key)
{
    const std::string command = RunCommand(ExecutablePath(), CurrentFolder());
    ::RegSetValueExA(key, kRunValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                     static_cast<DWORD>(command.size() + 1));
}

}  // namespace

// An existing value is left as it is, even when it names another place; only
// a missing value is created and an unwanted one deleted.
void CSetting::SetRunAtStartup(int flag)
{
    RegistryKey key;
    if (key.Open(HKEY_CURRENT_USER, kRunKeyPath, KEY_QUERY_VALUE | KEY_SET_VALUE) !=
        ERROR_SUCCESS) {
        m_dlgMessage.Show("");
        return;
    }
    switch (DecideRunKey(RunValueExists(key.Get()), flag == 1)) {
    case RunKeyAction::Create:
        CreateRunValue(key.Get());
        break;
    case RunKeyAction::Delete:
        ::RegDeleteValueA(key.Get(), kRunValueName);
        break;
    case RunKeyAction::Keep:
        break;
    }
}
