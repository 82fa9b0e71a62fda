#include "core/chalkboard.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/chalkboard_rules.h"

namespace {

using namespace chalkboard;

// The chalkboard drawn row by row from the top, so the grain comes in the
// tool's order. What depends on the column alone (or the row alone) is
// worked out once, the same way each pixel would.
class Painter {
public:
    Painter(int dpi, int width, int height)
        : m_scale(dpi / double(kBaseDpi)),
          m_width(width / m_scale),
          m_height(height / m_scale),
          m_rails(WoodGrain()),
          m_streaks(4096),
          m_grain(1470)
    {
        PythonRandom streaks(14700);
        for (double& value : m_streaks) value = streaks.Uniform(-1, 1);
        for (const Swipe& swipe : kSwipes) m_swipes.push_back(Place(swipe, m_width, m_height));
        m_columns.resize(static_cast<size_t>(width));
        for (int px = 0; px < width; ++px) m_columns[static_cast<size_t>(px)] = ColumnAt(px);
    }

    void PaintRow(int py, uint32_t* pixels)
    {
        const RowData row = RowAt(py);
        for (size_t px = 0; px < m_columns.size(); ++px)
            pixels[px] = Pixel(row, m_columns[px], static_cast<int>(px));
    }

private:
    struct ColumnData {
        double x;
        ValueNoise::Column octaves[kOctaves];
        double shadowLeft, shadowRight;
    };
    struct RowData {
        int py;
        double y, yFirstColumn;
        ValueNoise::Row octaves[kOctaves];
        double shadowTop, shadowBottom;
        bool nearChalk;
    };

    ColumnData ColumnAt(int px) const
    {
        ColumnData column;
        column.x = (px + 0.5) / m_scale - 0.5;
        for (int i = 0; i < kOctaves; ++i)
            column.octaves[i] = m_mottle.Octave(i).ColumnAt(column.x);
        const double fromLeft = column.x - kFrame;
        const double fromRight = m_width - kFrame - 1 - column.x;
        column.shadowLeft = 0.40 * std::exp(-fromLeft / 2.2);
        column.shadowRight = 0.18 * std::exp(-fromRight / 1.4);
        return column;
    }

    RowData RowAt(int py) const
    {
        RowData row;
        row.py = py;
        // Where the FPU works in wider registers than doubles, the row's
        // place is worked out as the picture has always been drawn there:
        // for the first column straight from the wider quotient, for the
        // others from the quotient kept to a double. The last bit decides
        // which rail a corner's diagonal pixel belongs to. Where the FPU
        // works in doubles, both are the same.
        row.yFirstColumn = (py + 0.5) / m_scale - 0.5;
        volatile double quotient = (py + 0.5) / m_scale;
        row.y = quotient - 0.5;
        for (int i = 0; i < kOctaves; ++i) row.octaves[i] = m_mottle.Octave(i).RowAt(row.y);
        const double fromTop = row.y - kFrame;
        const double fromBottom = m_height - kFrame - 1 - row.y;
        row.shadowTop = 0.45 * std::exp(-fromTop / 2.2);
        row.shadowBottom = 0.18 * std::exp(-fromBottom / 1.4);
        const double railTop = m_height - kFrame;
        const double middle = 4.6;
        const double centreY = (py + 0.5) / m_scale;
        row.nearChalk = !(centreY < railTop || centreY < railTop + middle - 4 ||
                          centreY > railTop + middle + 5);
        return row;
    }

    uint32_t Pixel(const RowData& row, const ColumnData& column, int px)
    {
        const Point at{column.x, px == 0 ? row.yFirstColumn : row.y};
        const double grain = m_grain.Uniform(-1, 1);
        double mottle = 0.0;
        for (int i = 0; i < kOctaves; ++i)
            mottle += ValueNoise::At(row.octaves[i], column.octaves[i]) * kOctaveWeights[i];
        const double shade = mottle * 3.0 + grain * 1.6;
        double rgb[3] = {kBoard[0] + shade * 0.8, kBoard[1] + shade, kBoard[2] + shade * 0.95};
        for (const PlacedSwipe& swipe : m_swipes) Erase(rgb, at, swipe, mottle);
        DustAlongRail(rgb, at, grain);
        const double dark =
            row.shadowTop + column.shadowLeft + row.shadowBottom + column.shadowRight;
        const double factor = 1 - std::min(0.6, dark);
        for (int i = 0; i < 3; ++i) rgb[i] = rgb[i] * factor;
        Frame(rgb, at);
        if (row.nearChalk) ChalkOnRail(rgb, px, row.py);
        // Rounded half to even, as nearbyint would; lrint does it without
        // switching the FPU's control word for every channel.
        uint32_t pixel = 0;
        for (double channel : rgb) {
            const int value =
                std::min(kBrightest, std::max(0, static_cast<int>(std::lrint(channel))));
            pixel = (pixel << 8) | static_cast<uint32_t>(value);
        }
        return pixel;
    }

    // One eraser stroke: concentric streaks of chalk haze along an arc,
    // strongest in the middle of the stroke and fading at both ends.
    void Erase(double* rgb, Point at, const PlacedSwipe& placed, double patches) const
    {
        if (!Within(at.x, placed.xFrom, placed.xTo) || !Within(at.y, placed.yFrom, placed.yTo))
            return;
        const Swipe& swipe = placed.swipe;
        const double dx = at.x - swipe.cx, dy = at.y - swipe.cy;
        const double distance2 = dx * dx + dy * dy;
        if (distance2 < placed.nearest2 || distance2 > placed.farthest2) return;
        const double half = swipe.width / 2;
        const double distance = std::hypot(at.x - swipe.cx, at.y - swipe.cy);
        const double across = std::abs(distance - swipe.radius) / half;
        if (across >= 1) return;
        if (dx * placed.midX + dy * placed.midY < distance * placed.sectorCos) return;
        double angle = std::atan2(at.y - swipe.cy, at.x - swipe.cx) * (180.0 / kPi);
        while (angle < swipe.start) angle += 360;
        const double along = (angle - swipe.start) / (swipe.end - swipe.start);
        if (along > 1) return;
        const double ends = std::pow(std::sin(kPi * along), 0.6);
        const double streak =
            0.55 + 0.45 * m_streaks[static_cast<size_t>(distance * 2.3) % m_streaks.size()];
        const double patchy = 0.75 + 0.25 * patches;
        const double amount = swipe.strength * (1 - across * across) * ends * streak * patchy;
        MixTowards(rgb, kChalkDust, amount);
    }

    // Chalk dust settles on the board just above the rail.
    void DustAlongRail(double* rgb, Point at, double speckle) const
    {
        const double bottom = m_height - kFrame;
        if (!Within(at.y, bottom - 14, bottom) || !Within(at.x, kFrame, m_width - kFrame)) return;
        if (speckle <= 0.55) return;
        const double closeness = 1 - (bottom - at.y) / 14;
        MixTowards(rgb, kChalkDust, 0.09 * closeness * (speckle - 0.3));
    }

    // Which rail the point belongs to (corners mitred along the diagonal),
    // how far in from the outer edge it lies, and where along the rail. The
    // slate inside the frame keeps its colour.
    void Frame(double* rgb, Point at) const
    {
        const double inside = kFrame - 0.5;
        if (at.y >= inside && at.x >= inside && m_height - 1 - at.y >= inside &&
            m_width - 1 - at.x >= inside)
            return;
        struct Distance {
            Bar bar;
            double across, along;
        };
        const Distance distances[] = {{kTop, at.y, at.x},
                                      {kLeft, at.x, at.y},
                                      {kBottom, m_height - 1 - at.y, at.x},
                                      {kRight, m_width - 1 - at.x, at.y}};
        const Distance* nearest = &distances[0];
        for (const Distance& d : distances)
            if (d.across < nearest->across) nearest = &d;
        if (nearest->across >= kFrame - 0.5) return;
        const bool litOutside = nearest->bar == kTop || nearest->bar == kLeft;
        const double* profile = litOutside ? kProfileLitOutside : kProfileLitInside;
        const int step =
            std::min(9, std::max(0, static_cast<int>(std::floor(nearest->across + 0.5))));
        double factor = profile[step] * WoodFactor(nearest->bar, nearest->across, nearest->along);
        if (OnMitre(at)) factor *= 0.84;
        for (int i = 0; i < 3; ++i) rgb[i] = kWood[i] * factor;
    }

    // Grain lines run along the rail and wander slowly across it.
    double WoodFactor(Bar bar, double across, double along) const
    {
        const Rail& rail = m_rails[bar];
        const double warp = rail.warp.At(along, 0);
        const double fibre = rail.fibre.At(along, std::max(0.0, across));
        const double ring = std::sin((across + 2.6 * warp) * 2 * kPi / 3.4);
        const double line = ring > 0.82 ? 0.90 : 1.0;
        return line * (1 + 0.06 * fibre);
    }

    bool OnMitre(Point at) const
    {
        const double dx = std::min(at.x, m_width - 1 - at.x);
        const double dy = std::min(at.y, m_height - 1 - at.y);
        return std::abs(dx - dy) < 0.5 && dx < kFrame - 0.5;
    }

    // Chalk lying on the bottom rail, anti-aliased over 4 by 4 samples of
    // each pixel: a soft shadow, then the stick shaded from top to bottom.
    void ChalkOnRail(double* rgb, int px, int py) const
    {
        const double railTop = m_height - kFrame;
        const double middle = 4.6;
        const double centreY = (py + 0.5) / m_scale;
        if (centreY < railTop || centreY < railTop + middle - 4 || centreY > railTop + middle + 5)
            return;
        const double centreX = (px + 0.5) / m_scale;
        if (centreX < kChalkSticks[0].left - 4 || centreX > kChalkSticks[2].right + 5) return;
        double canvas[4] = {0, 0, 0, 0};  // straight colour and alpha, 0-255
        for (const ChalkStick& stick : kChalkSticks) {
            const double shadow[3] = {20, 12, 4};
            Blend(canvas, shadow,
                  0.35 * Coverage(px, py, railTop, stick.left + 1.5, middle + 1.4,
                                  stick.right + 1.5, middle + 1.4, 4.6));
            const double t =
                std::max(0.0, std::min(1.0, (centreY - railTop - (middle - 2.2)) / 4.4));
            double shaded[3];
            for (int i = 0; i < 3; ++i)
                shaded[i] = stick.light[i] + (stick.dark[i] - stick.light[i]) * t;
            Blend(canvas, shaded,
                  Coverage(px, py, railTop, stick.left, middle, stick.right, middle, 4.4));
        }
        double rounded[4];
        for (int i = 0; i < 4; ++i)
            rounded[i] = std::nearbyint(std::min(255.0, std::max(0.0, canvas[i])));
        if (rounded[3] > 0) MixTowards(rgb, rounded, rounded[3] / 255.0);
    }

    // The share of 4 by 4 samples of the pixel within half `width` of the
    // segment, in rail coordinates.
    double Coverage(int px, int py, double railTop, double x0, double y0, double x1, double y1,
                    double width) const
    {
        int hits = 0;
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) {
                const double x = (px + (i + 0.5) / 4) / m_scale;
                const double y = (py + (j + 0.5) / 4) / m_scale - railTop;
                hits += DistanceToSegment(x, y, x0, y0, x1, y1) <= width / 2;
            }
        return hits / 16.0;
    }

    static double DistanceToSegment(double x, double y, double x0, double y0, double x1, double y1)
    {
        const double dx = x1 - x0, dy = y1 - y0;
        const double length2 = dx * dx + dy * dy;
        double t = length2 == 0 ? 0.0 : ((x - x0) * dx + (y - y0) * dy) / length2;
        t = std::max(0.0, std::min(1.0, t));
        return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
    }

    // Paints `colour` over the canvas pixel with the given opacity.
    static void Blend(double* canvas, const double* colour, double alpha)
    {
        if (alpha <= 0) return;
        const double below = canvas[3] / 255.0;
        const double out = alpha + below * (1 - alpha);
        if (out <= 0) return;
        for (int i = 0; i < 3; ++i)
            canvas[i] = (colour[i] * alpha + canvas[i] * below * (1 - alpha)) / out;
        canvas[3] = out * 255.0;
    }

    double m_scale;
    double m_width, m_height;  // of this picture, in 96-dpi pixels
    Mottle m_mottle;
    std::vector<Rail> m_rails;
    std::vector<double> m_streaks;
    PythonRandom m_grain;
    std::vector<PlacedSwipe> m_swipes;
    std::vector<ColumnData> m_columns;
};

}  // namespace

RgbPicture BlankChalkboard(int dpi)
{
    RgbPicture picture;
    picture.width = ScaleLength(kChalkboardWidth, dpi);
    picture.height = ScaleLength(kChalkboardHeight, dpi);
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    return picture;
}

RgbPicture DrawChalkboard(int dpi)
{
    RgbPicture picture = BlankChalkboard(dpi);
    Painter painter(dpi, picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y)
        painter.PaintRow(y, &picture.pixels[static_cast<size_t>(y) * picture.width]);
    return picture;
}
