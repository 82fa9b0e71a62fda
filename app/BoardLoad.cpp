// The board's start-up reading of Text.ini.
#include <windows.h>

#include "app/Taviro.h"
#include "app/TaviroDlg.h"
#include "core/board_settings.h"
#include "core/target_moment.h"
#include "ui/settings_file.h"

BOOL CTaviroDlg::WriteDefaultSettings(std::string path)
{
    if (SettingsFileExists(path)) return TRUE;
    FaceNames faces;
    faces.title = m_strTitleFont;
    faces.display = m_strDisplayFont;
    faces.motto = m_strMottoFont;
    for (const auto& [key, value] : DefaultSettings(CTime::GetCurrentTime().GetYear(), faces))
        ::WritePrivateProfileStringA(kSettingsSection, key.c_str(), value.c_str(), kSettingsPath);
    return TRUE;
}

void CTaviroDlg::LoadSettings()
{
    const BoardSettings settings = ReadBoardSettings(ReadSetting);
    m_strTitle = settings.title;
    m_strTitleFont = settings.titleFont;
    m_strDisplayFont = settings.displayFont;
    m_strMottoHeading = settings.mottoHeading;
    m_strMottoFont = settings.mottoFont;
    g_tmTarget = TargetMoment(settings.targetYear, settings.targetMonth, settings.targetDay,
                              settings.targetHour, settings.targetMinute, settings.targetSecond,
                              CTime::GetCurrentTime());
    m_strDayUnit = settings.dayUnit;
    m_strHourUnit = settings.hourUnit;
    m_strMinuteUnit = settings.minuteUnit;
    m_strSecondUnit = settings.secondUnit;
    g_nBoardColour = settings.boardColour;
    const std::string body = settings.autoMotto ? FetchMottoBody() : settings.ownMotto;
    m_strMotto = ComposeMotto(body, settings.signature);
    m_crTitle = settings.titleColour;
    m_crDisplay = settings.displayColour;
    m_crMotto = settings.mottoColour;
    m_nMode = settings.mode;
    g_bPlaySound = settings.playSound ? TRUE : FALSE;
    m_strSchedule = settings.schedule;
    m_nSoundHour = settings.soundHour;
    m_nSoundMinute = settings.soundMinute;
    m_nSoundSecond = settings.soundSecond;
    m_strSoundFile = settings.soundFile;
    m_schedule = std::make_unique<TickSchedule>(g_tmTarget.Seconds(), g_bPlaySound != FALSE,
                                                m_strSchedule, m_nSoundHour, m_nSoundMinute,
                                                m_nSoundSecond);
    UpdateData(FALSE);
}
