// The board's start-up reading of Text.ini.
#include <windows.h>

#include "app/TaviroDlg.h"
#include "core/board_settings.h"
#include "core/target_moment.h"
#include "ui/settings_file.h"

BOOL CTaviroDlg::WriteDefaultSettings(std::string path)
{
    if (SettingsFileExists(path)) return TRUE;
    for (const auto& [key, value] : DefaultSettings(CTime::GetCurrentTime().GetYear()))
        ::WritePrivateProfileStringA(kSettingsSection, key.c_str(), value.c_str(), kSettingsPath);
    return TRUE;
}

void CTaviroDlg::LoadSettings()
{
    m_settings = ReadBoardSettings(ReadSetting);
    m_tmTarget = TargetMoment(m_settings.targetYear, m_settings.targetMonth, m_settings.targetDay,
                              m_settings.targetHour, m_settings.targetMinute,
                              m_settings.targetSecond, CTime::GetCurrentTime());
    const std::string body = m_settings.autoMotto ? FetchMottoBody() : m_settings.ownMotto;
    m_strMotto = ComposeMotto(body, m_settings.signature);
    m_schedule = std::make_unique<TickSchedule>(
        m_tmTarget.Seconds(), m_settings.playSound, m_settings.schedule, m_settings.soundHour,
        m_settings.soundMinute, m_settings.soundSecond);
    UpdateData(FALSE);
}
