/*
 * Carries one dialog's fields in the direction fixed by m_save: out to the controls, or back into
 * the members. The first refused number sets m_failed, and every later call returns at once, so
 * the user gets a single prompt per pass.
 */
#include "ui/data_exchange.h"

#include "core/int_field.h"
#include "core/text_int.h"
#include "ui/control_text.h"
#include "ui/program_paths.h"

void DataExchange::Text(int id, std::string& value)
{
    if (m_failed) return;
    if (m_save)
        value = ItemText(m_dialog, id);
    else
        ::SetDlgItemTextA(m_dialog, id, value.c_str());
}

void DataExchange::Int(int id, int& value, int minValue, int maxValue)
{
    if (m_failed) return;
    if (!m_save) {
        ::SetDlgItemTextA(m_dialog, id, FormatInt(value).c_str());
        return;
    }
    int read = 0;
    switch (ReadIntField(ItemText(m_dialog, id), minValue, maxValue, &read)) {
    case IntFieldError::NotInteger:
        Refuse(id, kIntegerPrompt);
        return;
    case IntFieldError::OutOfRange:
        // The member takes the number although it is refused; text that is no integer leaves it as
        // it was.
        value = read;
        Refuse(id, RangePrompt(minValue, maxValue));
        return;
    case IntFieldError::None:
        value = read;
        return;
    }
}

void DataExchange::Check(int id, BOOL& value)
{
    if (m_failed) return;
    HWND item = ::GetDlgItem(m_dialog, id);
    if (m_save)
        value = ::SendMessageA(item, BM_GETCHECK, 0, 0) == BST_CHECKED ? TRUE : FALSE;
    else
        ::SendMessageA(item, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
}

void DataExchange::Refuse(int id, const std::string& prompt)
{
    m_failed = true;
    ::MessageBoxA(m_dialog, prompt.c_str(), ExecutableTitle().c_str(), MB_OK | MB_ICONEXCLAMATION);
    // Selecting the whole text lets the user type over the refused entry.
    HWND item = ::GetDlgItem(m_dialog, id);
    ::SetFocus(item);
    ::SendMessageA(item, EM_SETSEL, 0, -1);
}
