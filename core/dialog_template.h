// The sizes and places a DIALOGEX template gives its window and controls, in
// dialog units, read from the template's bytes, so the board can lay itself
// out at any display scale from the 96-dpi layout its template makes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct DialogUnitsRect {
    int x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogTemplateItem {
    int id = 0;
    DialogUnitsRect rect;
};

struct DialogTemplateLayout {
    int cx = 0, cy = 0;
    int pointSize = 0;        // of the template's font; 0 when it names none
    std::u16string fontFace;  // UTF-16, as stored
    std::vector<DialogTemplateItem> items;
};

// False when the bytes are not a whole extended dialog template.
bool ReadDialogTemplate(const uint8_t* bytes, size_t size, DialogTemplateLayout* layout);

// Dialog units in pixels for the font's base units, rounded as the dialog
// manager rounds them (MulDiv: halves away from zero).
int HorizontalDialogUnits(int units, int baseX);
int VerticalDialogUnits(int units, int baseY);
