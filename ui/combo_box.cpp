/*
 * Fills a combo box by messages; adding an item does not select it.
 */
#include "ui/combo_box.h"

void AddComboItem(HWND comboBox, const std::string& text)
{
    ::SendMessageA(comboBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void SelectFirstComboItem(HWND comboBox) { ::SendMessageA(comboBox, CB_SETCURSEL, 0, 0); }
