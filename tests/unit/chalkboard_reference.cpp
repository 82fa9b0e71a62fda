// The chalkboard drawn the plain way, every rule evaluated afresh at every
// pixel: what the board's faster drawing (core/chalkboard.h) must match
// pixel for pixel.
#include "chalkboard_reference.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/python_random.h"

namespace {

// Everything below is in pixels of the 96-dpi picture.
constexpr double kWidth = kChalkboardWidth;
constexpr double kHeight = kChalkboardHeight;
constexpr double kFrame = 10;
constexpr double kBoard[3] = {36, 66, 66};
constexpr double kWood[3] = {212, 132, 17};
constexpr double kChalkDust[3] = {214, 226, 218};
constexpr int kBrightest = 250;  // keeps every channel clear of the see-through white
constexpr double kPi = 3.14159265358979323846;

struct Swipe {
    double cx, cy, radius, start, end, width, strength;
};
constexpr Swipe kSwipes[] = {
    {150, 360, 270, -112, -62, 44, 0.075},  {540, 40, 190, 70, 140, 36, 0.065},
    {310, -620, 880, 74, 104, 30, 0.05},    {96, 236, 11, 0, 360, 22, 0.04},
    {452, 120, 140, -170, -120, 28, 0.045},
};

constexpr double kProfileLitOutside[10] = {0.62, 1.15, 1.09, 1.02, 1.0,
                                           1.0,  0.98, 0.91, 0.82, 0.56};
constexpr double kProfileLitInside[10] = {0.52, 0.80, 0.88, 0.97, 1.0, 1.0, 1.02, 1.07, 1.11, 0.60};

struct ChalkStick {
    double left, right;
    double light[3], dark[3];
};
constexpr ChalkStick kChalkSticks[] = {
    {476, 500, {246, 244, 236}, {188, 186, 176}},
    {507, 523, {244, 226, 128}, {196, 170, 70}},
    {529, 536, {240, 238, 230}, {184, 182, 172}},
};

double Smoothstep(double t) { return t * t * (3 - 2 * t); }

// A field in -1..1 smoothly between random lattice values cellW by cellH
// apart, as the tool makes it, and read at any point of the 96-dpi picture.
class ValueNoise {
public:
    ValueNoise(double width, double height, double cellW, double cellH, PythonRandom& random)
        : m_cellW(cellW),
          m_cellH(cellH),
          m_columns(static_cast<int>(width / cellW) + 2),
          m_rows(static_cast<int>(height / cellH) + 2),
          m_lattice(static_cast<size_t>(m_columns) * m_rows)
    {
        for (double& value : m_lattice) value = random.Uniform(-1, 1);
    }

    double At(double x, double y) const
    {
        const double gy = std::max(0.0, y) / m_cellH;
        const int j = std::min(static_cast<int>(gy), m_rows - 2);
        const double ty = Smoothstep(gy - j);
        const double gx = std::max(0.0, x) / m_cellW;
        const int i = std::min(static_cast<int>(gx), m_columns - 2);
        const double tx = Smoothstep(gx - i);
        const double* upper = &m_lattice[static_cast<size_t>(j) * m_columns];
        const double* lower = upper + m_columns;
        const double top = upper[i] + (upper[i + 1] - upper[i]) * tx;
        const double bottom = lower[i] + (lower[i + 1] - lower[i]) * tx;
        return top + (bottom - top) * ty;
    }

private:
    double m_cellW, m_cellH;
    int m_columns, m_rows;
    std::vector<double> m_lattice;
};

class Mottle {
public:
    Mottle() : m_random(147)
    {
        for (double cell : {61.0, 19.0, 6.0})
            m_octaves.emplace_back(kWidth, kHeight, cell, cell, m_random);
    }
    double At(double x, double y) const
    {
        static const double kWeights[] = {0.6, 0.3, 0.1};
        double total = 0.0;
        for (size_t i = 0; i < m_octaves.size(); ++i) total += m_octaves[i].At(x, y) * kWeights[i];
        return total;
    }

private:
    PythonRandom m_random;
    std::vector<ValueNoise> m_octaves;
};

enum Bar { kTop, kBottom, kLeft, kRight };

struct Rail {
    ValueNoise warp;
    ValueNoise fibre;
};

std::vector<Rail> WoodGrain()
{
    PythonRandom random(1471);
    std::vector<Rail> rails;
    for (double length : {kWidth, kWidth, kHeight, kHeight}) {
        ValueNoise warp(length, 1, 57, 1, random);
        ValueNoise fibre(length, kFrame, 23, 1.3, random);
        rails.push_back({std::move(warp), std::move(fibre)});
    }
    return rails;
}

void MixTowards(double* pixel, const double* target, double amount)
{
    for (int i = 0; i < 3; ++i) pixel[i] += (target[i] - pixel[i]) * amount;
}

// A point of the picture: pixel (x, y) of the 96-dpi picture is the point
// (x, y), so the centre of a pixel at a larger scale lies between them.
struct Point {
    double x, y;
};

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
    }

    // Pixels in rows from the top, so the grain comes in the tool's order.
    uint32_t Pixel(int px, int py)
    {
        const Point at{(px + 0.5) / m_scale - 0.5, (py + 0.5) / m_scale - 0.5};
        const double grain = m_grain.Uniform(-1, 1);
        const double mottle = m_mottle.At(at.x, at.y);
        const double shade = mottle * 3.0 + grain * 1.6;
        double rgb[3] = {kBoard[0] + shade * 0.8, kBoard[1] + shade, kBoard[2] + shade * 0.95};
        for (const Swipe& swipe : kSwipes) Erase(rgb, at, swipe, mottle);
        DustAlongRail(rgb, at, grain);
        FrameShadow(rgb, at);
        Frame(rgb, at);
        ChalkOnRail(rgb, px, py);
        uint32_t pixel = 0;
        for (double channel : rgb) {
            const int value =
                std::min(kBrightest, std::max(0, static_cast<int>(std::nearbyint(channel))));
            pixel = (pixel << 8) | static_cast<uint32_t>(value);
        }
        return pixel;
    }

private:
    // Whether the pixel at `at` lies in [from, to) of the 96-dpi rows or
    // columns, as whole 96-dpi pixels from..to-1 would.
    static bool Within(double at, double from, double to)
    {
        return at >= from - 0.5 && at < to - 0.5;
    }

    // One eraser stroke: concentric streaks of chalk haze along an arc,
    // strongest in the middle of the stroke and fading at both ends.
    void Erase(double* rgb, Point at, const Swipe& swipe, double patches) const
    {
        const double half = swipe.width / 2;
        const double xFrom = std::max(kFrame, swipe.cx - swipe.radius - half);
        const double xTo = std::min(m_width - kFrame, swipe.cx + swipe.radius + half);
        const double yFrom = std::max(kFrame, swipe.cy - swipe.radius - half);
        const double yTo = std::min(m_height - kFrame, swipe.cy + swipe.radius + half);
        if (!Within(at.x, std::trunc(xFrom), std::trunc(xTo)) ||
            !Within(at.y, std::trunc(yFrom), std::trunc(yTo)))
            return;
        const double distance = std::hypot(at.x - swipe.cx, at.y - swipe.cy);
        const double across = std::abs(distance - swipe.radius) / half;
        if (across >= 1) return;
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

    // The frame stands above the slate; light from the top left throws a
    // soft shadow onto its top and left edges. The frame covers the rest.
    void FrameShadow(double* rgb, Point at) const
    {
        const double fromTop = at.y - kFrame, fromLeft = at.x - kFrame;
        const double fromBottom = m_height - kFrame - 1 - at.y;
        const double fromRight = m_width - kFrame - 1 - at.x;
        const double dark = 0.45 * std::exp(-fromTop / 2.2) + 0.40 * std::exp(-fromLeft / 2.2) +
                            0.18 * std::exp(-fromBottom / 1.4) + 0.18 * std::exp(-fromRight / 1.4);
        const double factor = 1 - std::min(0.6, dark);
        for (int i = 0; i < 3; ++i) rgb[i] = rgb[i] * factor;
    }

    // Which rail the point belongs to (corners mitred along the diagonal),
    // how far in from the outer edge it lies, and where along the rail.
    void Frame(double* rgb, Point at) const
    {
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
};

}  // namespace

RgbPicture ReferenceChalkboard(int dpi)
{
    RgbPicture picture;
    picture.width = ScaleLength(kChalkboardWidth, dpi);
    picture.height = ScaleLength(kChalkboardHeight, dpi);
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    Painter painter(dpi, picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.pixels[static_cast<size_t>(y) * picture.width + x] = painter.Pixel(x, y);
    return picture;
}
