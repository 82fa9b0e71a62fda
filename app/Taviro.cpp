#include <winsock2.h>

#include "app/Taviro.h"

#include <string>

#include "app/TaviroDlg.h"
#include "core/program_name.h"
#include "core/run_key.h"
#include "resource.h"

CTaviroApp theApp;

namespace {

// Started from the Run key at logon, the board is given the folder its
// settings were saved in; everything else uses the working directory. An
// argument that names no folder is not one of ours and is ignored.
void EnterSettingsFolder()
{
    std::string folder;
    if (!SettingsFolderFromCommandLine(::GetCommandLineA(), &folder)) return;
    const DWORD attributes = ::GetFileAttributesA(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        ::SetCurrentDirectoryA(folder.c_str());
}

std::string LoadResourceString(int id)
{
    char text[256] = {};
    ::LoadStringA(::GetModuleHandleA(nullptr), id, text, sizeof text);
    return text;
}

}  // namespace

BOOL CTaviroApp::InitInstance()
{
    WSADATA data;
    if (::WSAStartup(MAKEWORD(1, 1), &data) != 0) {
        ::MessageBoxA(nullptr, LoadResourceString(IDS_SOCKETS_INIT_FAILED).c_str(), kProgramName,
                      MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    {
        // Two starts in one folder are two boards that share its Text.ini.
        CTaviroDlg board;
        board.DoModal();
    }
    ::WSACleanup();
    return FALSE;
}

// Every end of the board (close, restart, midnight, Enter or Escape) returns
// here, so every destructor runs and the exit code is 0.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    EnterSettingsFolder();
    theApp.InitInstance();
    return 0;
}
