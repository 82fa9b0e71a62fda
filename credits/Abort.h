// The About box of the board's menu: the program's credits scrolling in
// white on black until the user closes it.
#pragma once
#include "credits/CreditScroller.h"
#include "ui/dialog.h"

class CAbort : public DialogBase {
public:
    CAbort();

protected:
    BOOL OnInitDialog() override;

private:
    CCreditScroller m_credits;
};
