#include "ui/board_instance.h"

#include <vector>

namespace {

const char kSuccessorVariable[] = "TAVIRO_SUCCESSOR";
// A predecessor ends within moments of starting its successor; one that hangs must not keep
// the board away.
const DWORD kPredecessorWaitMs = 15000;
// A board that is still starting has not published its window yet.
const DWORD kPublishWaitMs = 10000;

// The same file however it is named: a full path, in capitals, without the backslashes that
// object names do not allow.
std::wstring ObjectNameFor(const std::string& settingsPath)
{
    char full[MAX_PATH * 2] = {};
    if (!::GetFullPathNameA(settingsPath.c_str(), sizeof full, full, nullptr))
        lstrcpynA(full, settingsPath.c_str(), sizeof full);
    const int length = ::MultiByteToWideChar(CP_ACP, 0, full, -1, nullptr, 0);
    std::vector<wchar_t> wide(length > 0 ? length : 1);
    ::MultiByteToWideChar(CP_ACP, 0, full, -1, wide.data(), static_cast<int>(wide.size()));
    ::CharUpperW(wide.data());
    std::wstring name = L"Local\\Taviro.";
    for (const wchar_t* c = wide.data(); *c; ++c) name += *c == L'\\' ? L'/' : *c;
    return name;
}

bool TakeSuccessorMark()
{
    char value[16] = {};
    const bool marked = ::GetEnvironmentVariableA(kSuccessorVariable, value, sizeof value) > 0;
    ::SetEnvironmentVariableA(kSuccessorVariable, nullptr);
    return marked;
}

HWND PublishedWindow(HANDLE mapping)
{
    MappedView view(::MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(DWORD)));
    if (!view.Get()) return nullptr;
    return reinterpret_cast<HWND>(
        static_cast<ULONG_PTR>(*static_cast<volatile DWORD*>(view.Get())));
}

}  // namespace

BoardInstance::BoardInstance(const std::string& settingsPath) : m_name(ObjectNameFor(settingsPath))
{
    m_first = Claim(m_name, TakeSuccessorMark());
    if (!m_first) AskRunningBoardForward();
}

// The mutex is held for the board's life; the system lets go of it when the process ends,
// however it ends.
bool BoardInstance::Claim(const std::wstring& name, bool successor)
{
    m_mutex.Reset(::CreateMutexW(nullptr, TRUE, name.c_str()));
    if (!m_mutex.Get()) return true;  // nothing to coordinate with: run
    if (::GetLastError() != ERROR_ALREADY_EXISTS) return true;
    if (!successor) return false;
    ::WaitForSingleObject(m_mutex.Get(), kPredecessorWaitMs);
    return true;
}

void BoardInstance::Publish(HWND board)
{
    m_mapping.Reset(::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                         sizeof(DWORD), (m_name + L".window").c_str()));
    if (!m_mapping.Get()) return;
    MappedView view(::MapViewOfFile(m_mapping.Get(), FILE_MAP_WRITE, 0, 0, sizeof(DWORD)));
    if (view.Get())
        *static_cast<volatile DWORD*>(view.Get()) =
            static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(board));
}

void BoardInstance::AskRunningBoardForward()
{
    const DWORD started = ::GetTickCount();
    for (;;) {
        KernelHandle mapping(
            ::OpenFileMappingW(FILE_MAP_READ, FALSE, (m_name + L".window").c_str()));
        HWND board = mapping.Get() ? PublishedWindow(mapping.Get()) : nullptr;
        if (board && ::IsWindow(board)) {
            DWORD process = 0;
            ::GetWindowThreadProcessId(board, &process);
            ::AllowSetForegroundWindow(process);
            ::PostMessageA(board, ComeForwardMessage(), 0, 0);
            return;
        }
        if (::GetTickCount() - started > kPublishWaitMs) return;
        ::Sleep(100);
    }
}

void BoardInstance::MarkSuccessor() { ::SetEnvironmentVariableA(kSuccessorVariable, "1"); }

UINT BoardInstance::ComeForwardMessage() { return ::RegisterWindowMessageA("Taviro.ComeForward"); }
