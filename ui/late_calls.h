// System DLLs that only a rarely used part of the board needs: the download,
// the notification icon, the bell, the recorder and the choosers. Each loads
// at its first use rather than at start, where every mapped DLL costs start
// time and memory, and stays for the rest of the process: a download thread
// may still be inside wininet while the board ends.
//
// Each call behaves as the system's; when its DLL or function cannot be found
// it fails as the system's would (FALSE, nullptr or an error code, with
// ERROR_PROC_NOT_FOUND as the last error).
#pragma once
#include <windows.h>
#include <commdlg.h>
#include <mmsystem.h>
#include <shellapi.h>
#include <vfw.h>
#include <wininet.h>

namespace late {

// wininet.dll
HINTERNET InternetOpenA(LPCSTR agent, DWORD accessType, LPCSTR proxy, LPCSTR bypass, DWORD flags);
BOOL InternetCloseHandle(HINTERNET handle);
BOOL InternetSetOptionA(HINTERNET handle, DWORD option, LPVOID buffer, DWORD length);
BOOL InternetCrackUrlA(LPCSTR url, DWORD length, DWORD flags, LPURL_COMPONENTSA parts);
HINTERNET InternetConnectA(HINTERNET session, LPCSTR host, INTERNET_PORT port, LPCSTR user,
                           LPCSTR password, DWORD service, DWORD flags, DWORD_PTR context);
HINTERNET HttpOpenRequestA(HINTERNET connection, LPCSTR verb, LPCSTR target, LPCSTR version,
                           LPCSTR referrer, LPCSTR* acceptTypes, DWORD flags, DWORD_PTR context);
BOOL HttpSendRequestA(HINTERNET request, LPCSTR headers, DWORD headersLength, LPVOID optional,
                      DWORD optionalLength);
BOOL HttpQueryInfoA(HINTERNET request, DWORD level, LPVOID buffer, LPDWORD length, LPDWORD index);
BOOL InternetCombineUrlA(LPCSTR base, LPCSTR relative, LPSTR buffer, LPDWORD length, DWORD flags);
BOOL InternetQueryDataAvailable(HINTERNET file, LPDWORD available, DWORD flags, DWORD_PTR context);
BOOL InternetReadFile(HINTERNET file, LPVOID buffer, DWORD size, LPDWORD read);

// shell32.dll
BOOL Shell_NotifyIconA(DWORD message, PNOTIFYICONDATAA data);

// winmm.dll
MCIERROR mciSendCommandA(MCIDEVICEID device, UINT message, DWORD_PTR flags, DWORD_PTR parameters);
BOOL mciGetErrorStringA(MCIERROR error, LPSTR text, UINT length);

// msvfw32.dll
HWND MCIWndCreateA(HWND parent, HINSTANCE instance, DWORD style, LPCSTR file);

// comdlg32.dll
BOOL ChooseColorA(LPCHOOSECOLORA chooser);
BOOL GetOpenFileNameA(LPOPENFILENAMEA choice);

}  // namespace late
