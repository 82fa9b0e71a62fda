// An open registry key, closed when this goes.
#pragma once
#include <windows.h>

class RegistryKey {
public:
    RegistryKey() = default;
    ~RegistryKey()
    {
        if (m_key) ::RegCloseKey(m_key);
    }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // ERROR_SUCCESS, or the error that kept the key from opening.
    LONG Open(HKEY parent, const char* path, REGSAM access)
    {
        return ::RegOpenKeyExA(parent, path, 0, access, &m_key);
    }
    HKEY Get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};
