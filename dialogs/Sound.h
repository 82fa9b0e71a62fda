// Placeholder until the sound settings dialog lands.
#pragma once
#include "resource.h"
#include "ui/dialog.h"

class CSound : public DialogBase {
public:
    CSound() : DialogBase(IDD_SOUND) {}
};
