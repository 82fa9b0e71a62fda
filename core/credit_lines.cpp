#include "core/credit_lines.h"

#include <cstddef>

std::vector<std::string> SplitCreditText(const std::string& text, char separator)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

LineFormat ClassifyLine(const std::string& line, const char markers[4])
{
    if (line.empty()) return {LineStyle::Empty, std::string(), -1};
    struct MarkedStyle {
        int markerIndex;
        LineStyle style;
        int styleIndex;
    };
    // The order in which the markers are tried decides between equal markers.
    static constexpr MarkedStyle kMarkedStyles[] = {
        {1, LineStyle::MediumHeading, 1},
        {2, LineStyle::SmallHeading, 2},
        {0, LineStyle::LargeHeading, 0},
        {3, LineStyle::Picture, -1},
    };
    const char last = line.back();
    for (const MarkedStyle& marked : kMarkedStyles) {
        if (last == markers[marked.markerIndex]) {
            return {marked.style, line.substr(0, line.size() - 1), marked.styleIndex};
        }
    }
    return {LineStyle::Body, line, 3};
}

bool CreditPacer::Tick(bool pictureEntering)
{
    if (pictureEntering) return false;
    const int tick = m_nTick++;
    if (tick % m_nLineHeight != 0) return false;
    m_nTick = 1;
    return true;
}

void CreditPacer::LineStyled(int styleHeight)
{
    // A height of 0 or less would stop the pacing; the setters promise a
    // positive height, so such a value is ignored.
    if (styleHeight > 0) m_nLineHeight = styleHeight;
}
