/*
 * Lets a test drive the settings dialog of a board in another process and set up what that board
 * reads. Sample entries are built in memory for the caller to write to disk. Windows are found by
 * process id and then worked through messages: commands and mouse presses are posted, while
 * control states are read and set with timed sends. Dialogs appear and vanish in the board's own
 * time, so callers wait for a window before using it. The Run key helpers change the current
 * user's real registry, so a test has to clean up after itself.
 */
#include "tests/e2e/settings_support.h"

#include "core/local_time.h"
#include "resource.h"

namespace settings_e2e {

namespace {

const char kRunKeyPath[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
const char kRunValueName[] = "Kelvane";
// Control ids that the system colour dialog gives its red, green and blue edit fields.
const int kColourRed = 706;
const int kColourGreen = 707;
const int kColourBlue = 708;
const UINT kGbk = 936;

}  // namespace

IniEntries SampleSettings()
{
    // A fixed year would run out. 21 June of next year lies at most about 537 days ahead, under
    // the 1000 days at which the dialog refuses to save.
    const std::string nextYear = std::to_string(CTime::GetCurrentTime().GetYear() + 1);
    return {{"标题", "期中"},
            {"标题字体", "宋体"},
            {"主标题色", "1,2,3"},
            {"年", nextYear},
            {"月", "6"},
            {"日", "21"},
            {"时", "9"},
            {"分", "0"},
            {"秒", "0"},
            {"显示区字体", "黑体"},
            {"显示区色", "255,0,0"},
            {"显示牌", "黄色"},
            {"自动", "0"},
            {"启动", "0"},
            {"撰写", "好好学习"},
            {"勉励字头", "勉我自强"},
            {"勉励字体", "宋体"},
            {"勉励色", "0,255,255"},
            {"签名", "三班"},
            {"模式", "1"},
            {"播放", "1"},
            {"定时", "每天"},
            {"声时", "06"},
            {"声分", "00"},
            {"声秒", "00"},
            {"声音文件", "C:\\bell.wav"}};
}

// Works on its own copy, so calls can be nested. A replaced value keeps its place in the order and
// a new key goes last.
IniEntries With(IniEntries entries, const std::string& key, const std::string& value)
{
    for (auto& entry : entries) {
        if (entry.first != key) continue;
        entry.second = value;
        return entries;
    }
    entries.emplace_back(key, value);
    return entries;
}

std::string Utf8(const std::string& gbk)
{
    // The first call of each pair only measures. Lengths are passed explicitly, so no terminator
    // is counted: "中考" is 4 bytes in GBK, 2 UTF-16 units and 6 bytes in UTF-8.
    const int units =
        ::MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), nullptr, 0);
    std::wstring wide(units, L'\0');
    ::MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), &wide[0], units);
    const int bytes =
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
    std::string utf8(bytes, '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, &utf8[0], bytes, nullptr, nullptr);
    return utf8;
}

HWND WaitForWindowOf(const Board& board, const std::string& caption)
{
    const DWORD process = board.ProcessId();
    return WaitFor([&] { return FindDialog(process, caption); });
}

HWND OpenSettingsDialog(const Board& board)
{
    PostCommand(board.Window(), ID_MENU_SETTINGS);
    return WaitForWindowOf(board, kSettingsCaption);
}

bool WaitUntilGone(HWND window, DWORD timeoutMs)
{
    return WaitUntil([window] { return !::IsWindow(window); }, timeoutMs);
}

void PressEscape(HWND window) { PostCommand(window, IDCANCEL); }

HWND FocusOf(const Board& board)
{
    // GetFocus sees only the caller's own thread, so the board's thread is queried instead. The
    // call fails unless cbSize is set.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const DWORD thread = ::GetWindowThreadProcessId(board.Window(), nullptr);
    if (!::GetGUIThreadInfo(thread, &info)) return nullptr;
    return info.hwndFocus;
}

// Asked for with the ANSI call, Wine hands list texts to another process in
// UTF-16; so they are asked for in UTF-16 and turned back into GBK here.
std::vector<std::string> ComboItems(HWND comboBox)
{
    std::vector<std::string> items;
    const LRESULT count = SendTimed(comboBox, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // Zeroed for each item, so a timed-out read adds an empty string and later items keep
        // their index.
        wchar_t wide[256] = {};
        DWORD_PTR ignored = 0;
        ::SendMessageTimeoutW(comboBox, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(wide),
                              SMTO_ABORTIFHUNG, 5000, &ignored);
        // Up to 255 units of two GBK bytes each, plus the terminator, come to 511 bytes.
        char text[512] = {};
        ::WideCharToMultiByte(kGbk, 0, wide, -1, text, sizeof text, nullptr, nullptr);
        items.push_back(text);
    }
    return items;
}

// -1 (CB_ERR) when nothing is selected.
int ComboSelection(HWND comboBox)
{
    return static_cast<int>(SendTimed(comboBox, CB_GETCURSEL, 0, 0));
}

// The box sends its parent no CBN_SELCHANGE for this, so the dialog sees the choice only when it
// next reads the box.
void SelectComboItem(HWND comboBox, int index) { SendTimed(comboBox, CB_SETCURSEL, index, 0); }

bool IsChecked(HWND dialog, int id)
{
    return SendTimed(::GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Sets the mark without a BN_CLICKED. Use a click where the dialog must react, as when the motto
// box disables another field.
void SetChecked(HWND dialog, int id, bool checked)
{
    SendTimed(::GetDlgItem(dialog, id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void PressAt(HWND control, POINT cursor)
{
    ::SetCursorPos(cursor.x, cursor.y);
    // The press counts by where the cursor is, so the move must have taken effect before the
    // messages are posted.
    WaitUntil([&] {
        POINT now{};
        return ::GetCursorPos(&now) && now.x == cursor.x && now.y == cursor.y;
    });
    const RECT rect = WindowRectOf(control);
    const LPARAM where = MAKELPARAM(cursor.x - rect.left, cursor.y - rect.top);
    ::PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, where);
    ::PostMessageA(control, WM_LBUTTONUP, 0, where);
}

void PressOn(HWND control)
{
    const RECT rect = WindowRectOf(control);
    PressAt(control, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

HWND ColourDialogOf(const Board& board)
{
    for (HWND window : TopWindowsOf(board.ProcessId()))
        if (::IsWindowVisible(window) && ::GetDlgItem(window, kColourRed)) return window;
    return nullptr;
}

HWND WaitForColourDialog(const Board& board)
{
    return WaitFor([&board] { return ColourDialogOf(board); });
}

void TypeColour(HWND colourDialog, int red, int green, int blue)
{
    SetItemText(colourDialog, kColourRed, std::to_string(red));
    SetItemText(colourDialog, kColourGreen, std::to_string(green));
    SetItemText(colourDialog, kColourBlue, std::to_string(blue));
}

bool ReadRunValue(std::string* value)
{
    char data[1024] = {};
    // Keeps the last byte zero, since registry strings may be stored without a terminator. Data
    // over 1023 bytes makes the query fail and reads as absent.
    DWORD size = sizeof data - 1;
    DWORD type = 0;
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kRunKeyPath, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    const LONG result = ::RegQueryValueExA(key, kRunValueName, nullptr, &type,
                                           reinterpret_cast<BYTE*>(data), &size);
    ::RegCloseKey(key);
    if (result != ERROR_SUCCESS) return false;
    // A null pointer asks only whether the value exists.
    if (value) *value = data;
    return true;
}

// Creates the key if it is missing; otherwise the existing one is opened.
void WriteRunValue(const std::string& value)
{
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kRunKeyPath, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                          &key, nullptr) != ERROR_SUCCESS)
        return;
    ::RegSetValueExA(key, kRunValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>(value.size() + 1));
    ::RegCloseKey(key);
}

void DeleteRunValue()
{
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kRunKeyPath, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return;
    ::RegDeleteValueA(key, kRunValueName);
    ::RegCloseKey(key);
}

// Takes all the key's values with it, and CreateRunKey brings back only an empty key.
void DeleteRunKey() { ::RegDeleteKeyA(HKEY_CURRENT_USER, kRunKeyPath); }

// An existing key is just opened and keeps its values, so this can run after every test.
void CreateRunKey()
{
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kRunKeyPath, 0, nullptr, 0, KEY_READ, nullptr, &key,
                          nullptr) == ERROR_SUCCESS)
        ::RegCloseKey(key);
}

}  // namespace settings_e2e
