/*
 * Reads a control's text into a buffer sized for it.
 */
#include "ui/control_text.h"

#include <vector>

std::string ItemText(HWND dialog, int id)
{
    HWND item = ::GetDlgItem(dialog, id);
    const int length = item ? ::GetWindowTextLengthA(item) : 0;
    // One more for the terminating NUL.
    std::vector<char> buffer(length + 1, 0);
    if (item) ::GetWindowTextA(item, buffer.data(), length + 1);
    return buffer.data();
}
