#pragma once

#include <string>
#include <vector>

// The line format of the scrolling credits: the text is split into lines at
// a separator byte, and a line's last byte may mark it as a heading or a
// picture. Both match bytes, not characters, so a double-byte character
// whose trail byte equals the separator or a marker counts as one.

// Every piece becomes a line, including an empty one after a final
// separator; an empty text gives one empty line.
std::vector<std::string> SplitCreditText(const std::string& text, char separator);

enum class LineStyle { Empty, LargeHeading, MediumHeading, SmallHeading, Picture, Body };

struct LineFormat {
    LineStyle style;
    std::string shown;  // the text to draw, or the bitmap name of a picture
    int styleIndex;     // index of the style's height (0 large .. 3 body); -1 if none
};

// `markers` are those of the large, medium and small heading and of the
// picture line, in that order; they are tried medium, small, large, picture.
LineFormat ClassifyLine(const std::string& line, const char markers[4]);

// When the credits control fetches the next line: after as many ticks as the
// last styled line is high, so each line has scrolled fully into view before
// the next one starts, and never while a picture is still sliding in.
class CreditPacer {
public:
    static constexpr int kInitialLineHeight = 15;

    // One timer tick; true when the next line is to be fetched.
    bool Tick(bool pictureEntering);

    // A non-empty text line was styled with a font of this height.
    void LineStyled(int styleHeight);

    // A picture has fully entered; the pace starts again from it.
    void PictureEntered() { m_nTick = 1; }

    // Scrolling (re)starts at the first line.
    void Restart() { m_nTick = 1; }

private:
    int m_nTick = 1;
    int m_nLineHeight = kInitialLineHeight;
};
