/*
 * Stores a drawn chalkboard as a file named for its DPI, a header followed by the raw pixels, and
 * reads it back later. KeepChalkboard makes the header from the DPI, the size, the pixels and the
 * running exe's identity; ReadKeptChalkboard takes only a file of the exact length whose header
 * IsKeptChalkboard accepts against the same values. Failures come back as false.
 */
#include "app/KeptChalkboard.h"

#include <windows.h>

#include <string>

#include "core/chalkboard_store.h"
#include "ui/file_handle.h"

namespace {

// The exe as its headers in memory describe it.
DrawingExe ThisExe()
{
    // The module handle of the exe is its load address, where the DOS header lies; e_lfanew is the
    // offset from there to the NT headers.
    const auto* base = reinterpret_cast<const BYTE*>(::GetModuleHandleA(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    return {nt->FileHeader.TimeDateStamp, nt->OptionalHeader.CheckSum,
            nt->OptionalHeader.SizeOfImage};
}

std::string KeptFolder()
{
    char folder[MAX_PATH] = {};
    const DWORD length = ::GetEnvironmentVariableA("LOCALAPPDATA", folder, sizeof folder);
    // The call returns 0 for a missing variable and the size needed when the buffer is too short;
    // either way the temporary folder is used.
    if (length == 0 || length >= sizeof folder) {
        if (::GetTempPathA(sizeof folder, folder) == 0) return {};
    }
    std::string path = folder;
    // GetTempPathA ends its result with a backslash, while the variable may not, so one is added
    // only where it lacks.
    if (!path.empty() && path.back() != '\\') path += '\\';
    return path + "Taviro";
}

std::string KeptPath(const std::string& folder, int dpi)
{
    return folder + "\\" + KeptChalkboardName(dpi);
}

bool ReadExactly(HANDLE file, void* into, DWORD size)
{
    DWORD read = 0;
    // ReadFile also succeeds at the end of the file with fewer bytes, so the count must be
    // compared too.
    return ::ReadFile(file, into, size, &read, nullptr) && read == size;
}

bool WriteExactly(HANDLE file, const void* from, DWORD size)
{
    DWORD written = 0;
    return ::WriteFile(file, from, size, &written, nullptr) && written == size;
}

DWORD PixelBytes(int width, int height)
{
    return static_cast<DWORD>(width) * static_cast<DWORD>(height) * sizeof(uint32_t);
}

}  // namespace

bool ReadKeptChalkboard(int dpi, int width, int height, uint32_t* pixels)
{
    const std::string folder = KeptFolder();
    if (folder.empty()) return false;
    FileHandle file(::CreateFileA(KeptPath(folder, dpi).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.Valid()) return false;
    const DWORD pixelBytes = PixelBytes(width, height);
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.Get(), &size) ||
        size.QuadPart != static_cast<LONGLONG>(kKeptChalkboardHeaderSize + pixelBytes))
        return false;
    uint8_t header[kKeptChalkboardHeaderSize];
    // The pixels are read before they can be checked, so after false the buffer may hold a
    // rejected picture.
    return ReadExactly(file.Get(), header, sizeof header) &&
           ReadExactly(file.Get(), pixels, pixelBytes) &&
           IsKeptChalkboard(header, dpi, width, height, ThisExe(), pixels);
}

// Written beside the kept file first and then put in its place, so a board
// killed or a disk filled half-way never leaves a half-written picture under
// the name that is read. Another board writing the same scale at the same
// moment holds the temporary file, and this one gives way.
bool KeepChalkboard(int dpi, int width, int height, const uint32_t* pixels)
{
    const std::string folder = KeptFolder();
    if (folder.empty()) return false;
    ::CreateDirectoryA(folder.c_str(), nullptr);
    const std::string path = KeptPath(folder, dpi);
    const std::string temporary = path + ".tmp";
    // CREATE_ALWAYS empties a temporary file left behind by a board that was killed.
    FileHandle file(::CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return false;
    const KeptChalkboardHeader header =
        KeptChalkboardHeaderFor(dpi, width, height, ThisExe(), pixels);
    // The file must be closed before the move, because it was opened without sharing and could not
    // be renamed while open.
    const bool written = WriteExactly(file.Get(), header.bytes, sizeof header.bytes) &&
                         WriteExactly(file.Get(), pixels, PixelBytes(width, height)) &&
                         file.Close();
    if (written && ::MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    // After a failed write the handle is still open and would keep the file from being deleted.
    file.Close();
    ::DeleteFileA(temporary.c_str());
    return false;
}
