// Drives the settings dialog of a running board, and the windows it opens:
// notices, the framework's prompts and the system colour dialog.
#pragma once
#include "tests/e2e/e2e_support.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace settings_e2e {

using IniEntries = std::vector<std::pair<std::string, std::string>>;

inline constexpr char kSettingsCaption[] = "  设置";
inline constexpr char kNoticeCaption[] = " 消息";
inline constexpr char kPromptCaption[] = "Taviro";

// A full Text.ini with a known value for every one of the keys.
IniEntries SampleSettings();
// The entries with one value replaced (or added).
IniEntries With(IniEntries entries, const std::string& key, const std::string& value);
// GBK text (as this program's literals are) in UTF-8.
std::string Utf8(const std::string& gbk);

// Opens the settings dialog from the board's menu; nullptr on time-out.
HWND OpenSettingsDialog(const Board& board);
HWND WaitForWindowOf(const Board& board, const std::string& caption);
// Waits until the window is gone; false on time-out.
bool WaitUntilGone(HWND window, DWORD timeoutMs = 10000);
// Esc: notices, prompts and the dialog itself all end that way.
void PressEscape(HWND window);

// The window of the process's GUI thread that has the keyboard focus.
HWND FocusOf(const Board& board);

// Items of a combo box, read from another process.
std::vector<std::string> ComboItems(HWND comboBox);
int ComboSelection(HWND comboBox);
void SelectComboItem(HWND comboBox, int index);
bool IsChecked(HWND dialog, int id);
void SetChecked(HWND dialog, int id, bool checked);

// A left press and release on a control with the cursor at its centre.
// Wine keeps a board above its own settings dialog in the order it uses to
// route input (the screen shows the dialog on top), so input sent through
// SendInput would land on the board; the press is posted to the control.
void PressOn(HWND control);
// The same with the cursor at a given screen point, inside or not.
void PressAt(HWND control, POINT cursor);
// The system colour dialog opened by the board, found by its red, green and
// blue fields (its caption is in the system's language); nullptr if none.
HWND ColourDialogOf(const Board& board);
HWND WaitForColourDialog(const Board& board);
// Types the colour into the dialog's red, green and blue fields.
void TypeColour(HWND colourDialog, int red, int green, int blue);

// The logon Run value of the current user; false when it is absent.
bool ReadRunValue(std::string* value);
void WriteRunValue(const std::string& value);
void DeleteRunValue();
// The Run key itself, for the case that it cannot be opened.
void DeleteRunKey();
void CreateRunKey();

}  // namespace settings_e2e
