// Filling the list of a combo box.
#pragma once
#include <windows.h>

#include <string>

// Appends an item to the list.
void AddComboItem(HWND comboBox, const std::string& text);
// Selects the first item, which the box then shows.
void SelectFirstComboItem(HWND comboBox);
