// The rules the chalkboard is drawn by, shared by its exact drawing and its
// quick sketch: sizes, colours, strokes and the noise fields, all in pixels
// of the 96-dpi picture.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/chalkboard.h"
#include "core/python_random.h"

namespace chalkboard {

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

inline double Smoothstep(double t) { return t * t * (3 - 2 * t); }

// A field in -1..1 smoothly between random lattice values cellW by cellH
// apart, as the tool makes it, read along one row of the picture at a time:
// where a row and a column fall in the lattice is worked out once for each.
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

    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    // Lattice row j, Columns() values.
    const double* LatticeRow(int j) const { return &m_lattice[static_cast<size_t>(j) * m_columns]; }
    int RowIndex(const Row& row) const
    {
        return static_cast<int>((row.upper - m_lattice.data()) / m_columns);
    }

private:
    double m_cellW, m_cellH;
    int m_columns, m_rows;
    std::vector<double> m_lattice;
};

constexpr int kOctaves = 3;
constexpr double kOctaveWeights[kOctaves] = {0.6, 0.3, 0.1};

class Mottle {
public:
    Mottle() : m_random(147)
    {
        for (double cell : {61.0, 19.0, 6.0})
            m_octaves.emplace_back(kWidth, kHeight, cell, cell, m_random);
    }
    const ValueNoise& Octave(int i) const { return m_octaves[static_cast<size_t>(i)]; }

private:
    PythonRandom m_random;
    std::vector<ValueNoise> m_octaves;
};

enum Bar { kTop, kBottom, kLeft, kRight };

struct Rail {
    ValueNoise warp;
    ValueNoise fibre;
};

inline std::vector<Rail> WoodGrain()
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

inline void MixTowards(double* pixel, const double* target, double amount)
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
inline bool Within(double at, double from, double to) { return at >= from - 0.5 && at < to - 0.5; }

// An eraser stroke with the rows and columns it may touch, and the squared
// distances from its centre beyond which nothing of it lies (with a margin
// far wider than any rounding, so no touched pixel is ever skipped).
// The same margin keeps the points whose direction from the centre lies
// outside the stroke's arc from having their angle worked out: their
// direction is held against the arc's middle direction (midX, midY), and
// lies outside when the cosine between them is below `sectorCos`.
struct PlacedSwipe {
    Swipe swipe;
    double xFrom, xTo, yFrom, yTo;
    double nearest2, farthest2;
    double midX, midY, sectorCos;
};

inline PlacedSwipe Place(const Swipe& swipe, double width, double height)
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

}  // namespace chalkboard
