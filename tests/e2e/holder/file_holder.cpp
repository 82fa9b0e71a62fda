// Holds a file open without sharing, as a scanner or a sync tool does for a moment, so that
// no other program can read it: file_holder <path> <held event> <release event>. It signals
// the first event once the file is held and lets go when the second is signalled, or after
// two minutes, so a test that dies never leaves a file held for good.
#include <windows.h>

int main(int argc, char** argv)
{
    if (argc != 4) return 2;
    HANDLE file = ::CreateFileA(argv[1], GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 3;
    HANDLE held = ::OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[2]);
    HANDLE release = ::OpenEventA(SYNCHRONIZE, FALSE, argv[3]);
    if (!held || !release) return 4;
    ::SetEvent(held);
    ::WaitForSingleObject(release, 120000);
    ::CloseHandle(file);
    ::CloseHandle(held);
    ::CloseHandle(release);
    return 0;
}
