// The application object: it runs the board, and the program ends with it.
#pragma once
#include <windows.h>

class CTaviroApp {
public:
    CTaviroApp() = default;
    // Runs the board; returns FALSE so the program ends with it.
    BOOL InitInstance();
};
