// A DLL loaded for a function looked up at run time, freed when this goes.
#pragma once
#include <windows.h>

class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* name) : m_module(::LoadLibraryA(name)) {}
    ~LoadedLibrary()
    {
        if (m_module) ::FreeLibrary(m_module);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    // nullptr when the library or the function is missing.
    template <typename Function>
    Function Find(const char* name) const
    {
        if (!m_module) return nullptr;
        return reinterpret_cast<Function>(
            reinterpret_cast<void*>(::GetProcAddress(m_module, name)));
    }

private:
    HMODULE m_module;
};
