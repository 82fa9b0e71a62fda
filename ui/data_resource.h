// The bytes of one of the exe's own data resources (RCDATA). They are
// mapped with the exe, so they stay valid as long as the process runs and
// are never freed.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

struct DataResource {
    const uint8_t* bytes = nullptr;
    size_t size = 0;
};

inline DataResource FindDataResource(int id)
{
    const HMODULE exe = ::GetModuleHandleA(nullptr);
    const HRSRC found =
        ::FindResourceA(exe, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(10));  // RT_RCDATA
    const HGLOBAL loaded = found ? ::LoadResource(exe, found) : nullptr;
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return {static_cast<const uint8_t*>(bytes), ::SizeofResource(exe, found)};
}
