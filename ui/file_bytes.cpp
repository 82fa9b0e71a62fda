/*
 * Reads a file through a FileHandle, which closes it on every return, and hands ReadUpTo a
 * callback that fetches one chunk at a time.
 */
#include "ui/file_bytes.h"

#include <windows.h>

#include "core/bounded_read.h"
#include "ui/file_handle.h"

FileRead ReadWholeFile(const std::string& path, std::string* bytes, size_t limit)
{
    FileHandle file(::CreateFileA(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    // Only ERROR_FILE_NOT_FOUND counts as Missing; a path whose folder does not exist gives
    // another error and so Failed.
    if (!file.Valid())
        return ::GetLastError() == ERROR_FILE_NOT_FOUND ? FileRead::Missing : FileRead::Failed;
    LARGE_INTEGER size{};
    if (::GetFileSizeEx(file.Get(), &size) && static_cast<uint64_t>(size.QuadPart) > limit)
        return FileRead::TooLarge;
    // A device or a file still growing can give more than its size said.
    const ChunkSource next = [&file](char* buffer, size_t capacity) -> std::optional<size_t> {
        DWORD read = 0;
        if (!::ReadFile(file.Get(), buffer, static_cast<DWORD>(capacity), &read, nullptr))
            return std::nullopt;
        // At the end of the file ReadFile succeeds with 0 bytes, so 0 is returned there and
        // nullopt only on an error.
        return read;
    };
    switch (ReadUpTo(next, limit, bytes)) {
    case BoundedRead::Whole:
        return FileRead::Read;
    case BoundedRead::TooLarge:
        return FileRead::TooLarge;
    case BoundedRead::Failed:
        break;
    }
    return FileRead::Failed;
}
