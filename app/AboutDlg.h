// The About box of the board's system menu.
#pragma once
#include "resource.h"
#include "ui/dialog.h"

class CAboutDlg : public DialogBase {
public:
    CAboutDlg() : DialogBase(IDD_ABOUTBOX) {}
};
