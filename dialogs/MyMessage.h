// The program's own notice: a book icon, the red heading "提示：" and a blue
// text of a few lines. Callers put the text into g_strMessage and open it.
#pragma once
#include <string>

#include "ui/dialog.h"

class CMyMessage : public DialogBase {
public:
    CMyMessage();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT type) override;

private:
    std::string m_strMessage;
};

// Sets g_strMessage and shows the notice until the user dismisses it.
void ShowNotice(CMyMessage& notice, const std::string& text);
