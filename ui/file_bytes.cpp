#include "ui/file_bytes.h"

#include <windows.h>

#include "ui/file_handle.h"

FileRead ReadWholeFile(const std::string& path, std::string* bytes)
{
    FileHandle file(::CreateFileA(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid())
        return ::GetLastError() == ERROR_FILE_NOT_FOUND ? FileRead::Missing : FileRead::Failed;
    char chunk[4096];
    DWORD read = 0;
    while (::ReadFile(file.Get(), chunk, sizeof chunk, &read, nullptr)) {
        if (read == 0) return FileRead::Read;
        bytes->append(chunk, read);
    }
    return FileRead::Failed;
}
