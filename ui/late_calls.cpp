/*
 * Calls functions of five system DLLs by looking them up at the first call instead of importing
 * them here. Each wrapper in `late` has the name and parameters of the real function and consists
 * of one LATE_CALL, which finds the address once, keeps it in a static and passes the arguments
 * on. When the function cannot be found, the wrapper returns the failure value it names, with
 * ERROR_PROC_NOT_FOUND as the last error.
 */
#include "ui/late_calls.h"

namespace {

FARPROC FindFunction(const char* dll, const char* name)
{
    // Never freed: see the header.
    const HMODULE module = ::LoadLibraryA(dll);
    // The static in LATE_CALL keeps a null result as well, so a failed lookup is not tried again
    // in this process.
    if (!module) return nullptr;
    return ::GetProcAddress(module, name);
}

// The function of the same type as `Declared`, looked up once per function
// (thread-safe: the download thread makes the first wininet calls).
template <typename Declared>
Declared* Found(const char* dll, const char* name)
{
    // The type comes from the system header, calling convention included; decltype does not
    // evaluate its operand, so naming the function there creates no import.
    return reinterpret_cast<Declared*>(reinterpret_cast<void*>(FindFunction(dll, name)));
}

// Calls the function when it was found; otherwise returns `failed`.
#define LATE_CALL(dll, name, failed, ...)                                          \
    static decltype(&::name) const function = Found<decltype(::name)>(dll, #name); \
    if (!function) {                                                               \
        ::SetLastError(ERROR_PROC_NOT_FOUND);                                      \
        return failed;                                                             \
    }                                                                              \
    return function(__VA_ARGS__)

const char kWinInet[] = "wininet.dll";
const char kShell[] = "shell32.dll";
const char kWinMm[] = "winmm.dll";
const char kVideo[] = "msvfw32.dll";
const char kCommonDialogs[] = "comdlg32.dll";

}  // namespace

namespace late {

HINTERNET InternetOpenA(LPCSTR agent, DWORD accessType, LPCSTR proxy, LPCSTR bypass, DWORD flags)
{
    // Inside `late` the plain name would be this wrapper, so the macro puts :: before it to reach
    // the system's declaration.
    LATE_CALL(kWinInet, InternetOpenA, nullptr, agent, accessType, proxy, bypass, flags);
}

BOOL InternetCloseHandle(HINTERNET handle)
{
    LATE_CALL(kWinInet, InternetCloseHandle, FALSE, handle);
}

BOOL InternetSetOptionA(HINTERNET handle, DWORD option, LPVOID buffer, DWORD length)
{
    LATE_CALL(kWinInet, InternetSetOptionA, FALSE, handle, option, buffer, length);
}

BOOL InternetCrackUrlA(LPCSTR url, DWORD length, DWORD flags, LPURL_COMPONENTSA parts)
{
    LATE_CALL(kWinInet, InternetCrackUrlA, FALSE, url, length, flags, parts);
}

HINTERNET InternetConnectA(HINTERNET session, LPCSTR host, INTERNET_PORT port, LPCSTR user,
                           LPCSTR password, DWORD service, DWORD flags, DWORD_PTR context)
{
    LATE_CALL(kWinInet, InternetConnectA, nullptr, session, host, port, user, password, service,
              flags, context);
}

HINTERNET HttpOpenRequestA(HINTERNET connection, LPCSTR verb, LPCSTR target, LPCSTR version,
                           LPCSTR referrer, LPCSTR* acceptTypes, DWORD flags, DWORD_PTR context)
{
    LATE_CALL(kWinInet, HttpOpenRequestA, nullptr, connection, verb, target, version, referrer,
              acceptTypes, flags, context);
}

BOOL HttpSendRequestA(HINTERNET request, LPCSTR headers, DWORD headersLength, LPVOID optional,
                      DWORD optionalLength)
{
    LATE_CALL(kWinInet, HttpSendRequestA, FALSE, request, headers, headersLength, optional,
              optionalLength);
}

BOOL HttpQueryInfoA(HINTERNET request, DWORD level, LPVOID buffer, LPDWORD length, LPDWORD index)
{
    LATE_CALL(kWinInet, HttpQueryInfoA, FALSE, request, level, buffer, length, index);
}

BOOL InternetCombineUrlA(LPCSTR base, LPCSTR relative, LPSTR buffer, LPDWORD length, DWORD flags)
{
    LATE_CALL(kWinInet, InternetCombineUrlA, FALSE, base, relative, buffer, length, flags);
}

BOOL InternetQueryDataAvailable(HINTERNET file, LPDWORD available, DWORD flags, DWORD_PTR context)
{
    LATE_CALL(kWinInet, InternetQueryDataAvailable, FALSE, file, available, flags, context);
}

BOOL InternetReadFile(HINTERNET file, LPVOID buffer, DWORD size, LPDWORD read)
{
    // The end of a reply is TRUE with 0 bytes read, so the FALSE for a missing function cannot be
    // taken for it.
    LATE_CALL(kWinInet, InternetReadFile, FALSE, file, buffer, size, read);
}

BOOL Shell_NotifyIconA(DWORD message, PNOTIFYICONDATAA data)
{
    LATE_CALL(kShell, Shell_NotifyIconA, FALSE, message, data);
}

MCIERROR mciSendCommandA(MCIDEVICEID device, UINT message, DWORD_PTR flags, DWORD_PTR parameters)
{
    // MCI reports success as 0, so FALSE would pass for a command carried out; an error code is
    // needed here.
    LATE_CALL(kWinMm, mciSendCommandA, MCIERR_CANNOT_LOAD_DRIVER, device, message, flags,
              parameters);
}

BOOL mciGetErrorStringA(MCIERROR error, LPSTR text, UINT length)
{
    // When the function is missing the text buffer stays untouched, so its content must not be
    // used after FALSE.
    LATE_CALL(kWinMm, mciGetErrorStringA, FALSE, error, text, length);
}

HWND MCIWndCreateA(HWND parent, HINSTANCE instance, DWORD style, LPCSTR file)
{
    LATE_CALL(kVideo, MCIWndCreateA, nullptr, parent, instance, style, file);
}

BOOL ChooseColorA(LPCHOOSECOLORA chooser)
{
    // A cancelled box returns FALSE too, so by the result alone a missing DLL looks like no choice
    // made.
    LATE_CALL(kCommonDialogs, ChooseColorA, FALSE, chooser);
}

BOOL GetOpenFileNameA(LPOPENFILENAMEA choice)
{
    LATE_CALL(kCommonDialogs, GetOpenFileNameA, FALSE, choice);
}

}  // namespace late
