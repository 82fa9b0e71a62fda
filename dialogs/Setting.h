// Placeholder until the settings dialog lands.
#pragma once
#include "resource.h"
#include "ui/dialog.h"

class CSetting : public DialogBase {
public:
    CSetting() : DialogBase(IDD_SETTING) {}
};
