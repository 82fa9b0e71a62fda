// What the board and its dialogs tell the teacher about the settings file: at start, as a dialog
// opens, and when they refuse to write it or to restart.
#pragma once
#include <windows.h>

#include <string>

#include "ui/settings_file.h"
#include "ui/successor.h"

// A save that failed.
inline constexpr char kSettingsNotSavedNotice[] = "设置未能保存，\r\n请检查Text.ini。";
// The board or a dialog could not read the file; writing now would put defaults over it.
inline constexpr char kSettingsUnreadNotice[] =
    "Text.ini未能读取，\r\n现用默认设置，\r\n修改不会保存。\r\n文件空闲后请重启。";
// The folder or the exe is too deep for the file functions the board uses.
inline constexpr char kPathTooLongNotice[] =
    "文件夹路径太长，\r\n无法读写Text.ini。\r\n请把程序放到\r\n路径较短的文件夹。";
// The system started no successor (the exe was renamed or moved while the board ran); the board
// keeps counting.
inline constexpr char kRestartFailedNotice[] = "程序未能重启，\r\n请关闭后重新打开。";

// The notice for a save that wrote nothing.
const char* SaveRefusalNotice(SaveResult result);

// A dialog whose own reading, as it opened, found the file unreadable says so as soon as it
// shows, in the board's words: it shows the defaults, and its save writes nothing. Its opening
// calls TellReadingOnceShown, which posts it kTellReadingMessage when there is something to
// tell; its handler of that message calls TellUnreadFile. A folder too deep was told at start.
inline constexpr UINT kTellReadingMessage = WM_APP + 3;
void TellReadingOnceShown(HWND dialog, SettingsAccess access);
void TellUnreadFile();

// Nothing for a usable file; the program's notice for a file that could not be read; a
// message box naming the file or exe whose path is too long and what to do.
void TellSettingsAccess(SettingsAccess access, const std::string& longPath);

// Why the teacher's 重启 started no successor; nothing when it started one.
void TellRestartRefusal(SuccessorStart start);
