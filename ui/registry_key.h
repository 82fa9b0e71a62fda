// An open registry key, closed when this goes.
#pragma once
#include <windows.h>

class RegistryKey {
public:
    RegistryKey() = default;
    ~RegistryKey() { Close(); }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // ERROR_SUCCESS, or the error that kept the key from opening.
    LONG Open(HKEY parent, const char* path, REGSAM access)
    {
        Close();
        const LONG result = ::RegOpenKeyExA(parent, path, 0, access, &m_key);
        if (result != ERROR_SUCCESS) m_key = nullptr;
        return result;
    }
    HKEY Get() const { return m_key; }

private:
    void Close()
    {
        if (m_key) ::RegCloseKey(m_key);
        m_key = nullptr;
    }

    HKEY m_key = nullptr;
};
