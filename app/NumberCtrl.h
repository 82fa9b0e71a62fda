// One number of the remaining time drawn as seven-segment digit pictures cut
// from a strip bitmap in the board colour. The picture is composed off-screen
// when the text changes and held, so a paint is one copy to the screen.
#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "app/DigitStrip.h"
#include "ui/gdi.h"
#include "ui/subclassed_window.h"

class CNumberCtrl : public SubclassedWindow {
public:
    CNumberCtrl() = default;

    // Takes over the dialog's static control and sizes it to whole cells of
    // `strip`, which must outlive the board.
    BOOL AttachBoard(int id, HWND parent, int cells, const DigitStrip& strip);
    // Draws from another strip (the display scale changed): the board keeps
    // its top left corner and takes whole cells of the new strip.
    BOOL UseStrip(const DigitStrip& strip);
    // Stores the text and, when it differs from the one shown, repaints
    // before returning.
    void SetText(const std::string& text);
    const std::string& Text() const { return m_strText; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnPaint();
    void ClearTemplateText();
    void ComposePicture();

    std::string m_strText;
    int m_nCellWidth = 0;  // the strip's, from UseStrip on
    int m_nCellHeight = 0;
    int m_nCells = 2;
    const DigitStrip* m_strip = nullptr;
    std::unique_ptr<CMemDC> m_picture;
};
