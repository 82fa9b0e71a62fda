// The bytes of a resource of a loaded module (the exe itself, or one loaded
// as a data file). They are mapped with the module, so they stay valid as
// long as it is loaded and are never freed.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

struct ResourceBytes {
    const uint8_t* bytes = nullptr;
    size_t size = 0;
};

// Empty when the module has no such resource.
inline ResourceBytes FindResourceBytes(HMODULE module, int id, LPCSTR type)
{
    const HRSRC found = module ? ::FindResourceA(module, MAKEINTRESOURCEA(id), type) : nullptr;
    const HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return {static_cast<const uint8_t*>(bytes), ::SizeofResource(module, found)};
}
