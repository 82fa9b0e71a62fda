// The application object and the process-wide values several windows share.
#pragma once
#include <windows.h>

#include <string>

#include "core/local_time.h"

class CTaviroApp {
public:
    CTaviroApp() = default;
    // Runs the board; returns FALSE so the program ends with it.
    BOOL InitInstance();
    HICON LoadIcon(int id) const;
};

extern CTaviroApp theApp;

extern CTime g_tmTarget;          // the target moment
extern CTime g_tmNow;             // local time of the latest tick
extern std::string g_strMessage;  // text of the next notice
extern BOOL g_bPlaySound;         // timed playback switched on
extern int g_nBoardColour;        // 0 blue, 1 red, 2 yellow, 3 green
