// The program's own notice: a book icon, the red heading "提示：" and a blue
// text of a few lines.
#pragma once
#include <string>

#include "ui/dialog.h"

class CMyMessage : public DialogBase {
public:
    CMyMessage();

    // Shows the text until the user dismisses it.
    void Show(const std::string& text);

protected:
    void DoDataExchange(DataExchange& dx) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT type) override;

private:
    std::string m_strMessage;
};
