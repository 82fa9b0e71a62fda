// Placeholder until the credits dialog lands.
#pragma once
#include "resource.h"
#include "ui/dialog.h"

class CAbort : public DialogBase {
public:
    CAbort() : DialogBase(IDD_ABORT) {}
};
