/*
 * Turns the outcomes of reading, saving and restarting into notices: the Tell functions show or
 * post theirs, while SaveRefusalNotice only picks the text and leaves the showing to the dialog.
 */
#include "dialogs/SettingsNotices.h"

#include <windows.h>

#include "core/program_name.h"
#include "dialogs/MyMessage.h"

namespace {

std::string LongPathMessage(const std::string& longPath)
{
    return "这个路径太长，Taviro无法完整使用它：\r\n\r\n" + longPath +
           "\r\n\r\n设置文件Text.ini在启动时所在的文件夹中。本次使用默认设置；"
           "设置不能保存，开机启动和重启也无法使用。\r\n"
           "请把Taviro放到路径较短的文件夹（例如 D:\\Taviro）再启动。";
}

}  // namespace

void TellReadingOnceShown(HWND dialog, SettingsAccess access)
{
    // Posted, not sent, so OnInitDialog can return before the dialog's handler opens the notice.
    if (access == SettingsAccess::Unreadable) ::PostMessageA(dialog, kTellReadingMessage, 0, 0);
}

void TellUnreadFile()
{
    CMyMessage notice;
    notice.Show(kSettingsUnreadNotice);
}

void TellSettingsAccess(SettingsAccess access, const std::string& longPath)
{
    switch (access) {
    case SettingsAccess::Usable:
        return;
    case SettingsAccess::Unreadable:
        TellUnreadFile();
        return;
    // With no owner window, this box can appear before any window exists.
    case SettingsAccess::PathTooLong:
        ::MessageBoxA(nullptr, LongPathMessage(longPath).c_str(), kProgramName,
                      MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
        return;
    }
}

void TellRestartRefusal(SuccessorStart start)
{
    if (start == SuccessorStart::Started) return;
    CMyMessage notice;
    // Any outcome besides Started and PathTooLong gets the general text, a newly added one
    // included.
    notice.Show(start == SuccessorStart::PathTooLong ? kPathTooLongNotice : kRestartFailedNotice);
}

const char* SaveRefusalNotice(SaveResult result)
{
    switch (result) {
    case SaveResult::FileUnread:
        return kSettingsUnreadNotice;
    case SaveResult::PathTooLong:
        return kPathTooLongNotice;
    // CSetting and CSound ask only after ruling out Saved; passed here, it would yield the
    // not-saved text.
    case SaveResult::Saved:
    case SaveResult::NotSaved:
        break;
    }
    return kSettingsNotSavedNotice;
}
