// Moves values between dialog members and controls, refusing bad integers with
// the same prompts, icon and focus handling teachers know from other programs.
#pragma once
#include <windows.h>

#include <string>

#include "core/settings_keys.h"

class DataExchange {
public:
    DataExchange(HWND dialog, bool saveAndValidate) : m_dialog(dialog), m_save(saveAndValidate) {}

    bool Saving() const { return m_save; }
    bool Failed() const { return m_failed; }

    void Text(int id, std::string& value);
    // An integer box with its range; the range is checked only when saving.
    void Int(int id, int& value, int minValue, int maxValue);
    // An integer box for a key of Text.ini, with the range the dialogs accept for it.
    void Int(int id, int& value, SettingKey key)
    {
        const NumberRange range = DialogRange(key);
        Int(id, value, range.lowest, range.highest);
    }
    void Check(int id, BOOL& value);

private:
    void Refuse(int id, const std::string& prompt);

    HWND m_dialog;
    bool m_save;
    bool m_failed = false;  // once a field is refused the rest is left alone
};
