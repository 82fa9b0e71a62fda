// One number of the remaining time drawn as seven-segment digit pictures cut
// from a strip bitmap in the board colour.
#pragma once
#include <windows.h>

#include <string>

#include "ui/subclassed_window.h"

class CNumberCtrl : public SubclassedWindow {
public:
    CNumberCtrl() = default;

    // Takes over the dialog's static control and sizes it to whole cells.
    BOOL AttachBoard(int id, HWND parent, int cells);
    // Stores the text and, when it differs from the one shown, repaints
    // before returning.
    void SetText(const std::string& text);
    const std::string& Text() const { return m_strText; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnPaint();
    void ClearTemplateText();

    std::string m_strText;
    int m_nCellWidth = 26;
    int m_nCellHeight = 34;
    int m_nCells = 2;
};

// Strip bitmap id for a board colour index.
int DigitStripFor(int boardColour);
