// How the settings and sound dialogs hand their edited record on: the caller says where it goes,
// so no dialog knows the settings file.
#pragma once
#include <functional>

#include "core/board_settings.h"
#include "core/settings_keys.h"

// Stores the keys of the group that the record changes; false when nothing was stored.
using SettingsSaver = std::function<bool(const BoardSettings&, KeyGroup)>;

// What a dialog tells the user when its save has failed.
inline constexpr char kSettingsNotSavedNotice[] = "设置未能保存，\r\n请检查Text.ini。";
