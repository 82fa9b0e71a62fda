#include "core/chalkboard.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// Eraser swipes: circle centre, radius, angle range (degrees, clockwise from
// 3 o'clock), stroke width and how much chalk haze they leave.
struct Swipe {
    double cx, cy, radius, start, end, width, strength;
};
constexpr Swipe kSwipes[] = {
    {150, 360, 270, -112, -62, 44, 0.075},  {540, 40, 190, 70, 140, 36, 0.065},
    {310, -620, 880, 74, 104, 30, 0.05},    {96, 236, 11, 0, 360, 22, 0.04},
    {452, 120, 140, -170, -120, 28, 0.045},
};

// Brightness across a rail, outer edge first: a dark edge, a bevel, the flat
// face, a bevel down to the slate and a dark joint. Rails facing the light
// (top, left) have a bright outer bevel; the others a bright inner one.
constexpr double kProfileLitOutside[10] = {0.62, 1.15, 1.09, 1.02, 1.0,
                                           1.0,  0.98, 0.91, 0.82, 0.56};
constexpr double kProfileLitInside[10] = {0.52, 0.80, 0.88, 0.97, 1.0, 1.0, 1.02, 1.07, 1.11, 0.60};

// Chalk lying on the bottom rail: left end, right end, top and bottom colour.
struct ChalkStick {
    double left, right;
    double light[3], dark[3];
};
constexpr ChalkStick kChalkSticks[] = {
    {476, 500, {246, 244, 236}, {188, 186, 176}},
    {507, 523, {244, 226, 128}, {196, 170, 70}},
    {529, 536, {240, 238, 230}, {184, 182, 172}},
};

// Random numbers from a seed (SplitMix64): the same in every build on every
// processor, so a picture is the same wherever it is drawn.
class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed) : m_state(seed) {}
    // In [low, high), 53 bits.
    double Uniform(double low, double high)
    {
        return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1.0p-53;
    }

private:
    uint64_t Next()
    {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    uint64_t m_state;
};

double Smoothstep(double t) { return t * t * (3 - 2 * t); }

// A field in -1..1 smoothly between random lattice values cellW by cellH
// apart. Where a row and a column fall in the lattice can be worked out once
// for each.
class ValueNoise {
public:
    ValueNoise(double width, double height, double cellW, double cellH, SeededRandom& random)
        : m_cellW(cellW),
          m_cellH(cellH),
          m_columns(static_cast<int>(width / cellW) + 2),
          m_rows(static_cast<int>(height / cellH) + 2),
          m_lattice(static_cast<size_t>(m_columns) * m_rows)
    {
        for (double& value : m_lattice) value = random.Uniform(-1, 1);
    }

    // Where x lies between the lattice columns.
    struct Column {
        int i;
        double tx;
    };
    Column ColumnAt(double x) const
    {
        const double gx = std::max(0.0, x) / m_cellW;
        const int i = std::min(static_cast<int>(gx), m_columns - 2);
        return {i, Smoothstep(gx - i)};
    }

    // The two lattice rows around y, and where y lies between them.
    struct Row {
        const double* upper;
        const double* lower;
        double ty;
    };
    Row RowAt(double y) const
    {
        const double gy = std::max(0.0, y) / m_cellH;
        const int j = std::min(static_cast<int>(gy), m_rows - 2);
        const double* upper = &m_lattice[static_cast<size_t>(j) * m_columns];
        return {upper, upper + m_columns, Smoothstep(gy - j)};
    }

    static double At(const Row& row, const Column& column)
    {
        const double* upper = row.upper;
        const double* lower = row.lower;
        const int i = column.i;
        const double top = upper[i] + (upper[i + 1] - upper[i]) * column.tx;
        const double bottom = lower[i] + (lower[i + 1] - lower[i]) * column.tx;
        return top + (bottom - top) * row.ty;
    }

    double At(double x, double y) const { return At(RowAt(y), ColumnAt(x)); }

private:
    double m_cellW, m_cellH;
    int m_columns, m_rows;
    std::vector<double> m_lattice;
};

// Slow mottling of the slate: three octaves of value noise.
constexpr int kOctaves = 3;
constexpr double kOctaveCells[kOctaves] = {61, 19, 6};
constexpr double kOctaveWeights[kOctaves] = {0.6, 0.3, 0.1};

std::vector<ValueNoise> Mottle()
{
    SeededRandom random(147);
    std::vector<ValueNoise> octaves;
    for (double cell : kOctaveCells) octaves.emplace_back(kWidth, kHeight, cell, cell, random);
    return octaves;
}

// Per rail: a slow wander of the grain and fine fibres along it.
enum Bar { kTop, kBottom, kLeft, kRight };

struct Rail {
    ValueNoise warp;
    ValueNoise fibre;
};

std::vector<Rail> WoodGrain()
{
    SeededRandom random(1471);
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

// Whether the pixel at `at` lies in [from, to) of the 96-dpi rows or
// columns, as whole 96-dpi pixels from..to-1 would.
bool Within(double at, double from, double to) { return at >= from - 0.5 && at < to - 0.5; }

// An eraser stroke with the rows and columns it may touch, and the squared
// distances from its centre beyond which nothing of it lies (with a margin
// far wider than any rounding, so no touched pixel is ever skipped). The
// same margin keeps the points whose direction from the centre lies outside
// the stroke's arc from having their angle worked out: their direction is
// held against the arc's middle direction (midX, midY), and lies outside
// when the cosine between them is below `sectorCos`.
struct PlacedSwipe {
    Swipe swipe;
    double xFrom, xTo, yFrom, yTo;
    double nearest2, farthest2;
    double midX, midY, sectorCos;
};

PlacedSwipe Place(const Swipe& swipe, double width, double height)
{
    const double half = swipe.width / 2;
    PlacedSwipe placed{swipe, 0, 0, 0, 0, 0, 0, 0, 0, -2};
    placed.xFrom = std::trunc(std::max(kFrame, swipe.cx - swipe.radius - half));
    placed.xTo = std::trunc(std::min(width - kFrame, swipe.cx + swipe.radius + half));
    placed.yFrom = std::trunc(std::max(kFrame, swipe.cy - swipe.radius - half));
    placed.yTo = std::trunc(std::min(height - kFrame, swipe.cy + swipe.radius + half));
    const double margin = 1e-6;
    const double inner = std::max(0.0, swipe.radius - half - margin);
    const double outer = swipe.radius + half + margin;
    placed.nearest2 = inner * inner;
    placed.farthest2 = outer * outer;
    const double middle = (swipe.start + swipe.end) / 2 * (kPi / 180);
    const double halfArc = (swipe.end - swipe.start) / 2 * (kPi / 180) + margin;
    placed.midX = std::cos(middle);
    placed.midY = std::sin(middle);
    if (halfArc < kPi) placed.sectorCos = std::cos(halfArc);
    return placed;
}

// Whether a drawing works out once what depends on a row or a column alone
// and skips the strokes a pixel lies far from, or evaluates every rule at
// every pixel.
enum class Drawing { Quick, Plain };

// The chalkboard drawn row by row from the top, so the grain comes in the
// same order every time.
class Painter {
public:
    Painter(int dpi, int width, int height, Drawing drawing)
        : m_scale(dpi / double(kBaseDpi)),
          m_width(width / m_scale),
          m_height(height / m_scale),
          m_quick(drawing == Drawing::Quick),
          m_mottle(Mottle()),
          m_rails(WoodGrain()),
          m_streaks(4096),
          m_grain(1470)
    {
        SeededRandom streaks(14700);
        for (double& value : m_streaks) value = streaks.Uniform(-1, 1);
        for (const Swipe& swipe : kSwipes) m_swipes.push_back(Place(swipe, m_width, m_height));
        if (!m_quick) return;
        m_columns.resize(static_cast<size_t>(width));
        for (int px = 0; px < width; ++px) m_columns[static_cast<size_t>(px)] = ColumnAt(px);
    }

    void PaintRow(int py, uint32_t* pixels, int width)
    {
        const RowData row = RowAt(py);
        for (int px = 0; px < width; ++px)
            pixels[px] = m_quick ? Pixel(row, m_columns[static_cast<size_t>(px)], px)
                                 : Pixel(RowAt(py), ColumnAt(px), px);
    }

private:
    struct ColumnData {
        double x;
        ValueNoise::Column octaves[kOctaves];
        double shadowLeft, shadowRight;
    };
    struct RowData {
        int py;
        double y;
        ValueNoise::Row octaves[kOctaves];
        double shadowTop, shadowBottom;
    };

    ColumnData ColumnAt(int px) const
    {
        ColumnData column;
        column.x = (px + 0.5) / m_scale - 0.5;
        for (int i = 0; i < kOctaves; ++i) column.octaves[i] = m_mottle[i].ColumnAt(column.x);
        // The frame stands above the slate; light from the top left throws
        // a soft shadow onto its top and left edges.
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
        row.y = (py + 0.5) / m_scale - 0.5;
        for (int i = 0; i < kOctaves; ++i) row.octaves[i] = m_mottle[i].RowAt(row.y);
        const double fromTop = row.y - kFrame;
        const double fromBottom = m_height - kFrame - 1 - row.y;
        row.shadowTop = 0.45 * std::exp(-fromTop / 2.2);
        row.shadowBottom = 0.18 * std::exp(-fromBottom / 1.4);
        return row;
    }

    uint32_t Pixel(const RowData& row, const ColumnData& column, int px)
    {
        const Point at{column.x, row.y};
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
        ChalkOnRail(rgb, px, row.py);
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
        if (m_quick && (distance2 < placed.nearest2 || distance2 > placed.farthest2)) return;
        const double half = swipe.width / 2;
        const double distance = std::hypot(dx, dy);
        const double across = std::abs(distance - swipe.radius) / half;
        if (across >= 1) return;
        if (m_quick && dx * placed.midX + dy * placed.midY < distance * placed.sectorCos) return;
        double angle = std::atan2(dy, dx) * (180.0 / kPi);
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
        if (m_quick && at.y >= inside && at.x >= inside && m_height - 1 - at.y >= inside &&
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
        if (m_quick && (centreX < kChalkSticks[0].left - 4 || centreX > kChalkSticks[2].right + 5))
            return;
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
    bool m_quick;
    std::vector<ValueNoise> m_mottle;
    std::vector<Rail> m_rails;
    std::vector<double> m_streaks;
    SeededRandom m_grain;
    std::vector<PlacedSwipe> m_swipes;
    std::vector<ColumnData> m_columns;  // worked out once for a quick drawing
};

RgbPicture BlankChalkboard(int dpi)
{
    RgbPicture picture;
    picture.width = ScaleLength(kChalkboardWidth, dpi);
    picture.height = ScaleLength(kChalkboardHeight, dpi);
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    return picture;
}

void Draw(int dpi, Drawing drawing, uint32_t* pixels)
{
    const int width = ScaleLength(kChalkboardWidth, dpi);
    const int height = ScaleLength(kChalkboardHeight, dpi);
    Painter painter(dpi, width, height, drawing);
    for (int y = 0; y < height; ++y)
        painter.PaintRow(y, pixels + static_cast<size_t>(y) * width, width);
}

}  // namespace

void DrawChalkboard(int dpi, uint32_t* pixels) { Draw(dpi, Drawing::Quick, pixels); }

RgbPicture DrawChalkboard(int dpi)
{
    RgbPicture picture = BlankChalkboard(dpi);
    Draw(dpi, Drawing::Quick, picture.pixels.data());
    return picture;
}

RgbPicture DrawChalkboardPlainly(int dpi)
{
    RgbPicture picture = BlankChalkboard(dpi);
    Draw(dpi, Drawing::Plain, picture.pixels.data());
    return picture;
}
