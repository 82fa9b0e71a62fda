// The board's start-up reading of Text.ini, and the daily sentence in its motto.
#include <windows.h>

#include "app/TaviroDlg.h"
#include "core/board_settings.h"
#include "core/target_moment.h"
#include "dialogs/SettingsNotices.h"
#include "ui/settings_file.h"

// The whole file appears at once, or not at all; a file that another board wrote meanwhile
// stays as it is. When nothing can be written, the board still shows its defaults. A folder
// too deep to name gets nothing, rather than a file somewhere else.
BOOL CTaviroDlg::WriteDefaultSettings(std::string path)
{
    if (!PathTooLongForAnsi().empty() || SettingsFileExists(path)) return TRUE;
    const int year = CTime::GetCurrentTime().GetYear();
    return CreateSettingsFile(path, DefaultSettings(year)) ? TRUE : FALSE;
}

void CTaviroDlg::LoadSettings()
{
    const LoadedSettings loaded = ReadSettingsFile();
    m_settings = loaded.settings;
    m_settingsAccess = loaded.access;
    TellSettingsAccess(loaded.access, loaded.longPath);
    m_tmTarget = TargetMoment(m_settings.targetYear, m_settings.targetMonth, m_settings.targetDay,
                              m_settings.targetHour, m_settings.targetMinute,
                              m_settings.targetSecond, CTime::GetCurrentTime());
    // The board shows only once the sentence has come or its failure has been told.
    const bool fetches = FetchesWebMotto(m_settings);
    if (fetches) m_dailySentence.Fetch(m_hWnd);
    m_strMotto =
        ComposeMotto(fetches ? m_dailySentence.Body() : m_settings.ownMotto, m_settings.signature);
    UpdateData(FALSE);
}
