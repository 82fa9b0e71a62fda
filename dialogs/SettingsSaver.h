// Where the settings and sound dialogs read their record and hand the edited one on: the caller
// says, so no dialog knows the settings file.
#pragma once
#include <functional>

#include "core/board_settings.h"
#include "core/settings_keys.h"

// Stores the keys of the group as the record holds them; says why when nothing was stored.
using SettingsSaver = std::function<SaveResult(const BoardSettings&, KeyGroup)>;
// Reads the record as the file holds it now, the way the board reads it at its start.
using SettingsSource = std::function<BoardSettings()>;

// What a dialog tells the user when its save has failed.
inline constexpr char kSettingsNotSavedNotice[] = "设置未能保存，\r\n请检查Text.ini。";
// The board started without reading its file; writing now would put defaults over it.
inline constexpr char kSettingsUnreadNotice[] =
    "Text.ini未能读取，\r\n现用默认设置，\r\n修改不会保存。\r\n文件空闲后请重启。";
// The folder or the exe is too deep for the file functions the board uses.
inline constexpr char kPathTooLongNotice[] =
    "文件夹路径太长，\r\n无法读写Text.ini。\r\n请把程序放到\r\n路径较短的文件夹。";

// The notice for a save that wrote nothing.
inline const char* SaveRefusalNotice(SaveResult result)
{
    switch (result) {
    case SaveResult::FileUnread:
        return kSettingsUnreadNotice;
    case SaveResult::PathTooLong:
        return kPathTooLongNotice;
    case SaveResult::Saved:
    case SaveResult::NotSaved:
        break;
    }
    return kSettingsNotSavedNotice;
}
