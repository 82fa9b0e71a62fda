// Owns a handle of a kernel object that is null when missing (a mutex, a file mapping), and a
// view of a file mapping.
#pragma once
#include <windows.h>

#include <utility>

class KernelHandle {
public:
    explicit KernelHandle(HANDLE handle = nullptr) : m_handle(handle) {}
    ~KernelHandle() { Reset(); }
    KernelHandle(const KernelHandle&) = delete;
    KernelHandle& operator=(const KernelHandle&) = delete;

    HANDLE Get() const { return m_handle; }
    void Reset(HANDLE handle = nullptr)
    {
        if (m_handle) ::CloseHandle(m_handle);
        m_handle = handle;
    }

private:
    HANDLE m_handle;
};

class MappedView {
public:
    explicit MappedView(void* view) : m_view(view) {}
    ~MappedView()
    {
        if (m_view) ::UnmapViewOfFile(m_view);
    }
    MappedView(const MappedView&) = delete;
    MappedView& operator=(const MappedView&) = delete;

    void* Get() const { return m_view; }

private:
    void* m_view;
};
