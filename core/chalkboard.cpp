#include "core/chalkboard.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Every pixel is worked out in integers: a 32-bit build without SSE does
// floating point in the x87 unit, slowly, and many times more slowly again
// where a 32-bit program runs emulated. Floating point only makes the tables
// of a row, a column or a stroke. Positions are in sixteenths of a 96-dpi
// pixel, colour channels in 256ths, and shares (of light, of chalk) in
// 32768ths or 4096ths, as each name says.
namespace {

constexpr int kSub = 16;  // sixteenths of a 96-dpi pixel
constexpr int kFrame = 10;
constexpr int kFrameInside = kFrame * kSub - kSub / 2;  // where the slate begins
constexpr int kBoard[3] = {36, 66, 66};
constexpr int kWood[3] = {212, 132, 17};
constexpr int kChalkDust[3] = {214, 226, 218};
constexpr int kBrightest = 250;  // keeps every channel clear of the see-through white
constexpr double kPi = 3.14159265358979323846;

// A well-mixing 32-bit integer hash: the grain, and every random value the
// picture starts from, the same in every build on every processor.
uint32_t Hash(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// The random value `index` of the field `seed`, in -4096..4095.
int Random12(uint32_t seed, uint32_t index)
{
    return static_cast<int>(Hash(Hash(seed) + index) >> 19) - 4096;
}

int Round(double value) { return static_cast<int>(std::floor(value + 0.5)); }

// The whole square root of n, rounded down.
uint32_t SquareRoot(uint32_t n)
{
    uint32_t root = 0, bit = 1u << 30;
    while (bit > n) bit >>= 2;
    for (; bit != 0; bit >>= 2) {
        if (n >= root + bit) {
            n -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
    }
    return root;
}

// a / b rounded towards minus infinity, for b > 0.
int FloorDivide(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Where pixel `p` of a picture at `dpi` lies: its centre, in sixteenths of
// the 96-dpi picture's pixels, pixel centre on pixel centre.
int Position(int p, int dpi) { return ((2 * p + 1) * 768 + dpi / 2) / dpi - kSub / 2; }

// 0..4096 for t = 0..4096, smoothly: flat at both ends.
int Smoothstep12(int t) { return (((t * t) >> 12) * (3 * 4096 - 2 * t)) >> 12; }

// A field smoothly between random lattice values cellW by cellH apart (in
// sixteenths), each times `tenths` / 10 (-4096..4096 at 10 tenths). A row of the
// lattice mixed for one y is worked out once for a whole row of pixels.
class ValueNoise {
public:
    ValueNoise(int width, int height, int cellW, int cellH, uint32_t seed, int tenths = 10)
        : m_cellW(cellW), m_cellH(cellH), m_columns(width / cellW + 2), m_rows(height / cellH + 2)
    {
        for (int i = 0; i < m_columns * m_rows; ++i)
            m_lattice.push_back(Random12(seed, static_cast<uint32_t>(i)) * tenths / 10);
    }

    struct Place {
        int i;
        int t;  // 0..4096 between lattice line i and i + 1
    };
    // Where x (or y), in sixteenths, lies between the lattice columns (rows).
    Place ColumnAt(int x) const { return PlaceAt(x, m_cellW, m_columns); }
    Place RowAt(int y) const { return PlaceAt(y, m_cellH, m_rows); }
    int Columns() const { return m_columns; }

    // Lattice column i mixed between the two lattice rows around `row`.
    int Mixed(const Place& row, int i) const
    {
        const int upper = m_lattice[static_cast<size_t>(row.i * m_columns + i)];
        const int lower = m_lattice[static_cast<size_t>((row.i + 1) * m_columns + i)];
        return upper + (((lower - upper) * row.t) >> 12);
    }

    // The field between two mixed lattice columns.
    static int Between(int left, int right, int t) { return left + (((right - left) * t) >> 12); }

    int At(const Place& row, const Place& column) const
    {
        return Between(Mixed(row, column.i), Mixed(row, column.i + 1), column.t);
    }

private:
    static Place PlaceAt(int at, int cell, int lines)
    {
        const int g = std::max(0, at);
        const int i = std::min(g / cell, lines - 2);
        const int within = std::min(cell, g - i * cell);
        return {i, Smoothstep12(within * 4096 / cell)};
    }

    int m_cellW, m_cellH;
    int m_columns, m_rows;
    std::vector<int> m_lattice;
};

// Slow mottling of the slate: three octaves of value noise, weighted so
// that together they lie in -4096..4096.
constexpr int kOctaves = 3;
constexpr int kOctaveCells[kOctaves] = {61 * kSub, 19 * kSub, 6 * kSub};
constexpr int kOctaveTenths[kOctaves] = {6, 3, 1};
constexpr uint32_t kGrains = 4096;
constexpr uint32_t kMottleSeed = 147, kGrainSeed = 1470, kWoodSeed = 1471, kStreakSeed = 14700;

// Eraser swipes: circle centre, radius, angle range (degrees, clockwise from
// 3 o'clock), stroke width (all in pixels) and how much chalk haze they
// leave (32768ths).
struct Swipe {
    int cx, cy, radius, start, end, width, strength;
};
constexpr Swipe kSwipes[] = {
    {150, 360, 270, -112, -62, 44, 2458},  {540, 40, 190, 70, 140, 36, 2130},
    {310, -620, 880, 74, 104, 30, 1638},   {96, 236, 11, 0, 360, 22, 1311},
    {452, 120, 140, -170, -120, 28, 1475},
};
constexpr int kSwipeCount = static_cast<int>(sizeof kSwipes / sizeof kSwipes[0]);

// How a stroke fades towards its ends: 0..32768 over 0..1 of the way from
// an end to the middle (as cosines of the angle from the arc's middle), as
// that share to the power 0.6, worked out when the program is compiled.
constexpr int kFadeSteps = 256;
struct Fading {
    int share[kFadeSteps + 1];
};
constexpr Fading MakeFading()
{
    Fading fading{};
    for (int step = 0; step < kFadeSteps; ++step) {
        const double cube = (step + 0.5) * (step + 0.5) * (step + 0.5) /
                            (double(kFadeSteps) * kFadeSteps * kFadeSteps);
        double root = 1;  // of the fifth degree, by Newton's method from above
        for (int i = 0; i < 80; ++i)
            root -= (root * root * root * root * root - cube) / (5 * root * root * root * root);
        fading.share[step] = static_cast<int>(root * 32768 + 0.5);
    }
    fading.share[kFadeSteps] = 32768;
    return fading;
}
constexpr Fading kFading = MakeFading();

// One stroke, made ready for integer pixels. How much haze a pixel gets
// from it is a share from across the stroke (strongest in its middle, with
// concentric streaks), looked up by the squared distance from the centre,
// times a share from along it, looked up by the cosine between the pixel's
// direction and the arc's middle direction.
struct Stroke {
    int xFrom, xTo, yFrom, yTo;  // the pixels it may touch
    int cx, cy;
    uint32_t nearest2, farthest2;   // the ring, as squared distances
    int shift;                      // from squared distance to table entry
    std::vector<int> across;        // haze share, 32768ths
    std::vector<uint32_t> inverse;  // 2^31 / distance
    int midX, midY;                 // the arc's middle direction, 16384ths
    int cosFrom;                    // the arc's ends, as a cosine in 65536ths
    int fadeScale;                  // from cosine to fading step, 65536ths
};

Stroke MakeStroke(const Swipe& swipe, int widthSub, int heightSub)
{
    const int half = swipe.width * kSub / 2;
    const int radius = swipe.radius * kSub;
    Stroke stroke;
    // Whole 96-dpi pixels from..to-1, as positions of pixel centres.
    const auto from = [](int at) { return at * kSub - kSub / 2; };
    const int reach = swipe.radius + swipe.width / 2;
    stroke.xFrom = from(std::max(kFrame, swipe.cx - reach));
    stroke.xTo = from(std::min(widthSub / kSub - kFrame, swipe.cx + reach));
    stroke.yFrom = from(std::max(kFrame, swipe.cy - reach));
    stroke.yTo = from(std::min(heightSub / kSub - kFrame, swipe.cy + reach));
    stroke.cx = swipe.cx * kSub;
    stroke.cy = swipe.cy * kSub;
    const uint32_t inner = static_cast<uint32_t>(std::max(0, radius - half));
    const uint32_t outer = static_cast<uint32_t>(radius + half);
    stroke.nearest2 = inner * inner;
    stroke.farthest2 = outer * outer;
    stroke.shift = 0;
    while (((stroke.farthest2 - stroke.nearest2) >> stroke.shift) > 1024) ++stroke.shift;
    const uint32_t entries = ((stroke.farthest2 - stroke.nearest2) >> stroke.shift) + 1;
    for (uint32_t entry = 0; entry < entries; ++entry) {
        const uint32_t squared =
            stroke.nearest2 + (entry << stroke.shift) + (1u << stroke.shift) / 2;
        const int distance = static_cast<int>(std::max(1u, SquareRoot(squared)));
        const int across = std::abs(distance - radius) * 4096 / half;
        // Streaks of 0.55..1 of the strength, one every 1/2.3 of a pixel.
        const uint32_t ring = static_cast<uint32_t>(distance * 23 / 160) % 4096;
        const int streak = 2253 + ((Random12(kStreakSeed, ring) * 1843) >> 12);
        const int middle = across >= 4096 ? 0 : 4096 - ((across * across) >> 12);
        stroke.across.push_back((((swipe.strength * middle) >> 12) * streak) >> 12);
        stroke.inverse.push_back(2147483648u / static_cast<uint32_t>(distance));
    }
    const double middle = (swipe.start + swipe.end) / 2.0 * (kPi / 180);
    const double halfArc = (swipe.end - swipe.start) / 2.0 * (kPi / 180);
    stroke.midX = Round(std::cos(middle) * 16384);
    stroke.midY = Round(std::sin(middle) * 16384);
    stroke.cosFrom = halfArc < kPi ? Round(std::cos(halfArc) * 65536) : -65536;
    stroke.fadeScale = kFadeSteps * 65536 / (65536 - stroke.cosFrom);
    return stroke;
}

// Brightness across a rail, outer edge first, in 4096ths: a dark edge, a
// bevel, the flat face, a bevel down to the slate and a dark joint. Rails
// facing the light (top, left) have a bright outer bevel; the others a bright
// inner one.
constexpr int kProfileLitOutside[10] = {2540, 4710, 4465, 4178, 4096, 4096, 4014, 3727, 3359, 2294};
constexpr int kProfileLitInside[10] = {2130, 3277, 3604, 3973, 4096, 4096, 4178, 4383, 4547, 2458};

enum Bar { kTop, kLeft, kBottom, kRight };

// Per rail: a slow wander of the grain and fine fibres along it.
struct Rail {
    ValueNoise warp;
    ValueNoise fibre;
};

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
constexpr int kSticks = static_cast<int>(sizeof kChalkSticks / sizeof kChalkSticks[0]);
constexpr double kChalkMiddle = 4.6;  // below the rail's top edge

// The soft shadow a rail throws onto the slate, in 32768ths of the light, by
// how far a pixel lies from the picture's edge (sixteenths): `darkest` at
// the slate's edge, falling off by e every `reach` pixels, and nothing where
// that rounds to nothing. Each step in is one multiplication.
class RailShadow {
public:
    RailShadow(double darkest, double reach)
    {
        const double step = std::exp(-1 / (reach * kSub));
        const int64_t fall = static_cast<int64_t>(step * (int64_t(1) << 30));
        // 256ths of a 32768th, so the steps' roundings add up to nothing seen.
        int64_t value = static_cast<int64_t>(darkest * 32768 * 256 * std::exp(kFrame / reach));
        while (value >= 128) {
            m_values.push_back(static_cast<int>((value + 128) >> 8));
            value = (value * fall) >> 30;
        }
    }
    int At(int edge) const
    {
        const size_t at = static_cast<size_t>(std::max(0, edge));
        return at < m_values.size() ? m_values[at] : 0;
    }

private:
    std::vector<int> m_values;
};

// Colour channels in 256ths.
struct Rgb {
    int c[3];
};

// Whether a drawing works out once what depends on a row or a column alone
// and visits only what can reach a pixel, or evaluates every rule at every
// pixel.
enum class Drawing { Quick, Plain };

// The chalkboard drawn row by row from the top.
class Painter {
public:
    Painter(int dpi, int width, int height, Drawing drawing)
        : m_dpi(dpi),
          m_scale(dpi / double(kBaseDpi)),
          m_width(width),
          m_widthSub((width * 1536 + dpi / 2) / dpi),
          m_heightSub((height * 1536 + dpi / 2) / dpi),
          m_quick(drawing == Drawing::Quick)
    {
        for (int i = 0; i < kOctaves; ++i)
            m_mottle.emplace_back(kChalkboardWidth * kSub, kChalkboardHeight * kSub,
                                  kOctaveCells[i], kOctaveCells[i], kMottleSeed + i,
                                  kOctaveTenths[i]);
        for (int bar = 0; bar < 4; ++bar) {
            const int length =
                (bar == kTop || bar == kBottom ? kChalkboardWidth : kChalkboardHeight) * kSub;
            m_rails.push_back(
                {ValueNoise(length, kSub, 57 * kSub, kSub, kWoodSeed + 2 * bar),
                 ValueNoise(length, kFrame * kSub, 23 * kSub, 21, kWoodSeed + 2 * bar + 1)});
        }
        for (uint32_t i = 0; i < kGrains; ++i)
            m_grain.push_back(static_cast<int>(Hash(kGrainSeed + i)) >> 16);
        for (const Swipe& swipe : kSwipes)
            m_strokes.push_back(MakeStroke(swipe, m_widthSub, m_heightSub));
        // The frame stands above the slate; light from the top left throws
        // a soft shadow onto its top and left edges.
        m_shadows.emplace_back(0.45, 2.2);  // in the order of Bar
        m_shadows.emplace_back(0.40, 2.2);
        m_shadows.emplace_back(0.18, 1.4);
        m_shadows.emplace_back(0.18, 1.4);
        for (int px = 0; px < width; ++px) m_columns.push_back(ColumnAt(px));
        // The columns of the slate, between the left and right rails.
        m_slateFrom = 0;
        while (m_slateFrom < width && Column(m_slateFrom).across.at < kFrameInside) ++m_slateFrom;
        m_slateTo = m_slateFrom;
        while (m_slateTo < width && Column(m_slateTo).across.at >= kFrameInside) ++m_slateTo;
        m_rowMottle.resize(static_cast<size_t>(width));
        m_rowErased.resize(static_cast<size_t>(width));
        // The slate's columns, packed for its inner loops.
        for (const ColumnData& column : m_columns) {
            m_columnX.push_back(column.x);
            m_columnShadow.push_back(column.shadow);
            for (int o = 0; o < kOctaves; ++o) m_columnT[o].push_back(column.octaves[o].t);
        }
        for (int o = 0; o < kOctaves; ++o) {
            // The first column of each lattice cell, and one past the last.
            std::vector<int>& cellFrom = m_cellFrom[o];
            int px = 0;
            for (int cell = 0; cell <= m_mottle[o].Columns(); ++cell) {
                while (px < width && Column(px).octaves[o].i < cell) ++px;
                cellFrom.push_back(px);
            }
        }
    }

    void PaintRow(int py, uint32_t* pixels)
    {
        if (m_quick)
            PaintRowQuickly(py, pixels);
        else
            for (int px = 0; px < m_width; ++px) pixels[px] = PlainPixel(py, px);
    }

private:
    // The frame's share of a pixel from one direction: which rail, how far
    // in from its outer edge and, for wood, the grain there.
    struct Across {
        Bar bar;
        int at;       // sixteenths
        int profile;  // 4096ths
        ValueNoise::Place fibreRow;
        int ring;  // the grain rings' phase from here, 65536ths of a turn
    };
    // Where a pixel lies along the rails of the other direction.
    struct Along {
        ValueNoise::Place fibreColumn[2];  // for the two rails, first top or left
        int ring[2];                       // the rings' wander there
    };

    struct ColumnData {
        int x;
        ValueNoise::Place octaves[kOctaves];
        int shadow;  // 32768ths of light the frame's left and right rails take
        Across across;
        Along along;
    };
    struct RowData {
        int py;
        int y;
        ValueNoise::Place octaves[kOctaves];
        int shadow;
        uint32_t grainSeed;
        int dust;  // 32768ths: closeness to the bottom rail, 0 away from it
        Across across;
        Along along;
        struct StrokeRow {
            bool touched;
            int dy;
            uint32_t dy2;
            int towardsMiddle;  // dy times the middle direction's y
        } strokes[kSwipeCount];
        bool chalk;
        int chalkFrom, chalkTo;  // the columns the chalk may cover
        // Per stick, its shadow then itself: for each of a pixel's four rows
        // of samples, the samples within it (as indices 4 * px + 0..3).
        struct Span {
            int from, to;
        } spans[2 * kSticks][4];
        int shaded[kSticks][3];  // each stick's colour on this row
    };

    Across AcrossAt(int at, int farEdge, Bar nearBar, Bar farBar) const
    {
        Across across;
        const int fromFar = farEdge - kSub - at;
        across.bar = fromFar < at ? farBar : nearBar;
        across.at = std::min(at, fromFar);
        const int step = std::min(9, std::max(0, (across.at + kSub / 2) >> 4));
        const bool litOutside = across.bar == kTop || across.bar == kLeft;
        across.profile = litOutside ? kProfileLitOutside[step] : kProfileLitInside[step];
        across.fibreRow = m_rails[across.bar].fibre.RowAt(std::max(0, across.at));
        across.ring = across.at * 327680 / 272;  // turns of a ring 3.4 pixels wide
        return across;
    }

    Along AlongAt(int at, Bar first, Bar second) const
    {
        Along along;
        const Bar bars[2] = {first, second};
        for (int i = 0; i < 2; ++i) {
            const Rail& rail = m_rails[bars[i]];
            along.fibreColumn[i] = rail.fibre.ColumnAt(at);
            const int warp = rail.warp.At(rail.warp.RowAt(0), rail.warp.ColumnAt(at));
            along.ring[i] = warp * 208 / 17;  // 2.6 of its -1..1 over the 3.4 of a ring
        }
        return along;
    }

    ColumnData ColumnAt(int px) const
    {
        ColumnData column;
        column.x = Position(px, m_dpi);
        for (int i = 0; i < kOctaves; ++i) column.octaves[i] = m_mottle[i].ColumnAt(column.x);
        column.shadow =
            m_shadows[kLeft].At(column.x) + m_shadows[kRight].At(m_widthSub - kSub - column.x);
        column.across = AcrossAt(column.x, m_widthSub, kLeft, kRight);
        column.along = AlongAt(column.x, kTop, kBottom);
        return column;
    }

    RowData RowAt(int py) const
    {
        RowData row;
        row.py = py;
        row.y = Position(py, m_dpi);
        for (int i = 0; i < kOctaves; ++i) row.octaves[i] = m_mottle[i].RowAt(row.y);
        row.shadow = m_shadows[kTop].At(row.y) + m_shadows[kBottom].At(m_heightSub - kSub - row.y);
        row.grainSeed = Hash(kGrainSeed ^ static_cast<uint32_t>(py) * 0x9E3779B9u) % kGrains;
        // Chalk dust settles on the board just above the rail.
        const int railTop = m_heightSub - kFrame * kSub;
        const bool dusty = row.y >= railTop - 14 * kSub - kSub / 2 && row.y < railTop - kSub / 2;
        row.dust = dusty ? Round((1 - (railTop - row.y) / (14.0 * kSub)) * 32768) : 0;
        row.across = AcrossAt(row.y, m_heightSub, kTop, kBottom);
        row.along = AlongAt(row.y, kLeft, kRight);
        for (int s = 0; s < kSwipeCount; ++s) {
            const Stroke& stroke = m_strokes[static_cast<size_t>(s)];
            RowData::StrokeRow& at = row.strokes[s];
            at.touched = row.y >= stroke.yFrom && row.y < stroke.yTo;
            at.dy = row.y - stroke.cy;
            at.dy2 = static_cast<uint32_t>(at.dy * at.dy);
            at.towardsMiddle = at.dy * stroke.midY;
        }
        ChalkRow(row);
        return row;
    }

    // Chalk lying on the bottom rail, anti-aliased over 4 by 4 samples of
    // each pixel: a sample lies on a stick (or its shadow) within half its
    // thickness of the stick's axis, a level segment, so a row of samples
    // meets it in one run.
    void ChalkRow(RowData& row) const
    {
        // Sixteenths from the rail's top edge to the pixel's centre: from 0.6
        // to 9.6 pixels below it.
        const int below = row.y + kSub / 2 - (m_heightSub - kFrame * kSub);
        row.chalk = below >= 10 && below <= 153;
        row.chalkFrom = m_width;
        row.chalkTo = 0;
        if (!row.chalk) return;
        const double railTop = m_heightSub / double(kSub) - kFrame;
        const double centreY = below / double(kSub);
        for (int s = 0; s < kSticks; ++s) {
            const ChalkStick& stick = kChalkSticks[s];
            struct Segment {
                double left, right, y, thickness;
            };
            const Segment segments[2] = {
                {stick.left + 1.5, stick.right + 1.5, kChalkMiddle + 1.4, 4.6},
                {stick.left, stick.right, kChalkMiddle, 4.4}};
            for (int part = 0; part < 2; ++part) {
                const Segment& segment = segments[part];
                for (int j = 0; j < 4; ++j) {
                    RowData::Span& span = row.spans[2 * s + part][j];
                    const double y = (row.py + (j + 0.5) / 4) / m_scale - railTop;
                    const double half = segment.thickness / 2;
                    const double dy = y - segment.y;
                    span = {1, 0};
                    if (std::abs(dy) > half) continue;
                    const double reach = std::sqrt(half * half - dy * dy);
                    span.from =
                        static_cast<int>(std::ceil((segment.left - reach) * m_scale * 4 - 0.5));
                    span.to =
                        static_cast<int>(std::floor((segment.right + reach) * m_scale * 4 - 0.5));
                    row.chalkFrom = std::max(0, std::min(row.chalkFrom, span.from / 4));
                    row.chalkTo = std::min(m_width, std::max(row.chalkTo, span.to / 4 + 1));
                }
            }
            const double t = std::max(0.0, std::min(1.0, (centreY - (kChalkMiddle - 2.2)) / 4.4));
            for (int i = 0; i < 3; ++i)
                row.shaded[s][i] = Round(stick.light[i] + (stick.dark[i] - stick.light[i]) * t);
        }
    }

    // The slate before strokes, dust and shadow: its colour with the
    // mottling and a grain, and the mottling (-4096..4096) the strokes use.
    Rgb Slate(int mottle, int grain) const
    {
        const int shade = ((mottle * 3) >> 4) + ((grain * 205) >> 14);
        return {{kBoard[0] * 256 + ((shade * 205) >> 8), kBoard[1] * 256 + shade,
                 kBoard[2] * 256 + ((shade * 243) >> 8)}};
    }

    // A grain in -32768..32767 for each pixel: each row reads the random
    // values from a place of its own.
    int Grain(const RowData& row, int px) const
    {
        return m_grain[(row.grainSeed + static_cast<uint32_t>(px)) % kGrains];
    }

    static void MixTowards(Rgb& rgb, const int* target, int share)  // 32768ths
    {
        for (int i = 0; i < 3; ++i) rgb.c[i] += ((target[i] * 256 - rgb.c[i]) * share) >> 15;
    }

    // The share of chalk haze (32768ths) one eraser stroke leaves at x:
    // concentric streaks along an arc, strongest in the middle of the stroke,
    // fading at both ends and patchy with the mottling.
    static int EraserShare(const Stroke& stroke, const RowData::StrokeRow& at, int x, int mottle)
    {
        if (!at.touched || x < stroke.xFrom || x >= stroke.xTo) return 0;
        const int dx = x - stroke.cx;
        const uint32_t distance2 = static_cast<uint32_t>(dx * dx) + at.dy2;
        if (distance2 <= stroke.nearest2 || distance2 >= stroke.farthest2) return 0;
        const size_t entry = (distance2 - stroke.nearest2) >> stroke.shift;
        const int across = stroke.across[entry];
        if (across == 0) return 0;
        const int towardsMiddle = dx * stroke.midX + at.towardsMiddle;
        const int cosine =
            std::min<int>(65536, static_cast<int>((static_cast<int64_t>(towardsMiddle) *
                                                   static_cast<int64_t>(stroke.inverse[entry])) >>
                                                  29));
        if (cosine < stroke.cosFrom) return 0;
        const int step = ((cosine - stroke.cosFrom) * stroke.fadeScale) >> 16;
        const int along = kFading.share[std::min(step, kFadeSteps)];
        const int patchy = 3072 + (mottle >> 2);  // 4096ths
        return (((across * along) >> 15) * patchy) >> 12;
    }

    // Strokes over strokes: what one leaves clear, the next may cover.
    static int Together(int covered, int share)
    {
        return covered + share - ((covered * share) >> 15);
    }

    // Chalk dust settles just above the rail, where the grain is brightest.
    void Dust(Rgb& rgb, const RowData& row, int x, int grain) const
    {
        if (row.dust == 0 || x < kFrameInside || x >= m_widthSub - kFrameInside - kSub) return;
        if (grain <= 18022) return;  // 0.55
        const int share = ((((row.dust * (grain - 9830)) >> 15)) * 2949) >> 15;
        MixTowards(rgb, kChalkDust, share);
    }

    // A pixel of the slate from its mottling and the haze the strokes left
    // there: its grain, the haze, the dust and the frame's shadow.
    Rgb SlateAt(const RowData& row, int px, int x, int columnShadow, int mottle, int erased) const
    {
        const int grain = Grain(row, px);
        Rgb rgb = Slate(mottle, grain);
        if (erased != 0) MixTowards(rgb, kChalkDust, erased);
        Dust(rgb, row, x, grain);
        Shadow(rgb, row.shadow + columnShadow);
        return rgb;
    }

    static void Shadow(Rgb& rgb, int dark)
    {
        if (dark == 0) return;  // most of the slate, far from the frame
        const int light = 32768 - std::min(19661, dark);
        for (int& channel : rgb.c) channel = (channel * light) >> 15;
    }

    bool OnSlate(const RowData& row, const ColumnData& column) const
    {
        return row.across.at >= kFrameInside && column.across.at >= kFrameInside;
    }

    // The rail a frame pixel belongs to (corners mitred along the diagonal,
    // the nearer edge winning) and its wood there.
    Rgb Frame(const RowData& row, const ColumnData& column) const
    {
        const Across& fromRow = row.across;
        const Across& fromColumn = column.across;
        const bool level = fromRow.at < fromColumn.at ||
                           (fromRow.at == fromColumn.at && fromRow.bar < fromColumn.bar);
        const Across& across = level ? fromRow : fromColumn;
        const Along& along = level ? column.along : row.along;
        const int rail = across.bar == kTop || across.bar == kLeft ? 0 : 1;
        const Rail& wood = m_rails[across.bar];
        const int fibre = wood.fibre.At(across.fibreRow, along.fibreColumn[rail]);
        // Grain lines run along the rail and wander slowly across it.
        const uint32_t phase = static_cast<uint32_t>(across.ring + along.ring[rail]) & 0xFFFF;
        const bool line = phase > 10022 && phase < 32768 - 10022;  // where sin > 0.82
        int factor = (across.profile * (line ? 3686 : 4096)) >> 12;
        factor = (factor * (4096 + ((fibre * 246) >> 12))) >> 12;
        if (std::abs(fromRow.at - fromColumn.at) < kSub / 2 && fromColumn.at < kFrameInside)
            factor = (factor * 3441) >> 12;
        Rgb rgb;
        for (int i = 0; i < 3; ++i) rgb.c[i] = (kWood[i] * factor) >> 4;
        return rgb;
    }

    // The sticks and their shadows over the rail, as paint of the share of
    // a pixel's samples they cover, each over the ones before.
    void Chalk(Rgb& rgb, const RowData& row, int px) const
    {
        if (!row.chalk) return;
        int paint[3] = {0, 0, 0};  // colour times cover, 4096ths
        int cover = 0;             // 4096ths
        const auto layer = [&](const int* colour, int share) {
            if (share == 0) return;
            for (int i = 0; i < 3; ++i)
                paint[i] =
                    colour[i] * share +
                    static_cast<int>((static_cast<int64_t>(paint[i]) * (4096 - share)) >> 12);
            cover = share + ((cover * (4096 - share)) >> 12);
        };
        static const int shadow[3] = {20, 12, 4};
        for (int s = 0; s < kSticks; ++s) {
            layer(shadow, (Samples(row.spans[2 * s], px) * 1434) >> 4);  // 0.35 each
            layer(row.shaded[s], Samples(row.spans[2 * s + 1], px) * 256);
        }
        for (int i = 0; i < 3; ++i)
            rgb.c[i] = ((rgb.c[i] * (4096 - cover)) >> 12) + (paint[i] >> 4);
    }

    static int Samples(const RowData::Span* spans, int px)
    {
        int hits = 0;
        for (int j = 0; j < 4; ++j)
            hits += std::max(
                0, std::min(spans[j].to, 4 * px + 3) - std::max(spans[j].from, 4 * px) + 1);
        return hits;
    }

    // The slate's channels lie between its darkest green and the chalk
    // dust, so they need no bounds.
    static uint32_t PackSlate(const Rgb& rgb)
    {
        return static_cast<uint32_t>(((rgb.c[0] + 128) >> 8) << 16 | ((rgb.c[1] + 128) >> 8) << 8 |
                                     ((rgb.c[2] + 128) >> 8));
    }

    static uint32_t Pack(const Rgb& rgb)
    {
        uint32_t pixel = 0;
        for (int channel : rgb.c)
            pixel = (pixel << 8) |
                    static_cast<uint32_t>(std::min(kBrightest, std::max(0, (channel + 128) >> 8)));
        return pixel;
    }

    int Mottle(const RowData& row, const ColumnData& column) const
    {
        int mottle = 0;
        for (int i = 0; i < kOctaves; ++i)
            mottle += m_mottle[i].At(row.octaves[i], column.octaves[i]);
        return mottle;
    }

    uint32_t PlainPixel(int py, int px) const
    {
        const RowData row = RowAt(py);
        const ColumnData column = ColumnAt(px);
        Rgb rgb;
        if (OnSlate(row, column)) {
            const int mottle = Mottle(row, column);
            int erased = 0;
            for (int s = 0; s < kSwipeCount; ++s)
                erased = Together(erased, EraserShare(m_strokes[static_cast<size_t>(s)],
                                                      row.strokes[s], column.x, mottle));
            rgb = SlateAt(row, px, column.x, column.shadow, mottle, erased);
        } else {
            rgb = Frame(row, column);
        }
        Chalk(rgb, row, px);
        return Pack(rgb);
    }

    // The same, a row at a time, each rule visiting only the pixels it can
    // reach, in the same order for each pixel.
    void PaintRowQuickly(int py, uint32_t* pixels)
    {
        const RowData row = RowAt(py);
        const bool slateRow = row.across.at >= kFrameInside;
        const int slateFrom = slateRow ? m_slateFrom : m_width;
        const int slateTo = slateRow ? m_slateTo : m_width;
        for (int px = 0; px < slateFrom; ++px) pixels[px] = Finish(Frame(row, Column(px)), row, px);
        for (int px = slateTo; px < m_width; ++px)
            pixels[px] = Finish(Frame(row, Column(px)), row, px);
        if (slateFrom < slateTo) PaintSlate(row, slateFrom, slateTo, pixels);
    }

    uint32_t Finish(Rgb rgb, const RowData& row, int px) const
    {
        if (row.chalk && px >= row.chalkFrom && px < row.chalkTo) Chalk(rgb, row, px);
        return Pack(rgb);
    }

    void PaintSlate(const RowData& row, int from, int to, uint32_t* pixels)
    {
        MottleRow(row, from, to);
        for (int s = 0; s < kSwipeCount; ++s) {
            const Stroke& stroke = m_strokes[static_cast<size_t>(s)];
            const RowData::StrokeRow& at = row.strokes[s];
            if (!at.touched) continue;
            int spans[2][2];
            const int count = StrokeSpans(stroke, at, from, to, spans);
            for (int k = 0; k < count; ++k)
                for (int px = spans[k][0]; px < spans[k][1]; ++px) {
                    const size_t i = static_cast<size_t>(px);
                    const int share = EraserShare(stroke, at, m_columnX[i], m_rowMottle[i]);
                    if (share != 0) m_rowErased[i] = Together(m_rowErased[i], share);
                }
        }
        for (int px = from; px < to; ++px) {
            const size_t i = static_cast<size_t>(px);
            const int erased = m_rowErased[i];
            m_rowErased[i] = 0;  // ready for the next row
            const Rgb rgb =
                SlateAt(row, px, m_columnX[i], m_columnShadow[i], m_rowMottle[i], erased);
            pixels[px] = row.chalk ? Finish(rgb, row, px) : PackSlate(rgb);
        }
    }

    // The mottling of a row's slate, an octave at a time, a lattice cell at
    // a time: within a cell, its two lattice columns mixed for the row hold.
    void MottleRow(const RowData& row, int from, int to)
    {
        for (int o = 0; o < kOctaves; ++o) {
            const ValueNoise& noise = m_mottle[o];
            const std::vector<int>& cellFrom = m_cellFrom[o];
            const int* t = m_columnT[o].data();
            int* mottle = m_rowMottle.data();
            int cell = Column(from).octaves[o].i;
            int right = noise.Mixed(row.octaves[o], cell);
            for (int px = from; px < to; ++cell) {
                const int left = right;
                right = noise.Mixed(row.octaves[o], cell + 1);
                const int end = std::min(to, cellFrom[static_cast<size_t>(cell) + 1]);
                for (; px < end; ++px)
                    mottle[px] =
                        (o == 0 ? 0 : mottle[px]) + ValueNoise::Between(left, right, t[px]);
            }
        }
    }

    // The runs of columns in from..to where a stroke's ring may cross the
    // row: left and right of its centre, a pixel wider each way than the
    // ring, so no pixel it touches is left out.
    int StrokeSpans(const Stroke& stroke, const RowData::StrokeRow& at, int from, int to,
                    int (*spans)[2]) const
    {
        if (at.dy2 >= stroke.farthest2) return 0;
        const int outer = static_cast<int>(SquareRoot(stroke.farthest2 - at.dy2)) + 1;
        const int inner =
            at.dy2 < stroke.nearest2 ? static_cast<int>(SquareRoot(stroke.nearest2 - at.dy2)) : 0;
        const auto column = [this](int x) {  // the pixel around position x
            return FloorDivide((x + kSub / 2) * m_dpi, kBaseDpi * kSub);
        };
        const int pieces[2][2] = {{column(stroke.cx - outer) - 1, column(stroke.cx - inner) + 2},
                                  {column(stroke.cx + inner) - 1, column(stroke.cx + outer) + 2}};
        int count = 0;
        for (const auto& piece : pieces) {
            const int left = std::max(from, piece[0]);
            const int right = std::min(to, piece[1]);
            if (left >= right) continue;
            if (count > 0 && left <= spans[count - 1][1]) {
                spans[count - 1][1] = std::max(spans[count - 1][1], right);
                continue;
            }
            spans[count][0] = left;
            spans[count][1] = right;
            ++count;
        }
        return count;
    }

    const ColumnData& Column(int px) const { return m_columns[static_cast<size_t>(px)]; }

    int m_dpi;
    double m_scale;
    int m_width;
    int m_widthSub, m_heightSub;  // of this picture, in sixteenths of 96-dpi pixels
    bool m_quick;
    std::vector<ValueNoise> m_mottle;
    std::vector<Rail> m_rails;
    std::vector<int> m_grain;
    std::vector<Stroke> m_strokes;
    std::vector<RailShadow> m_shadows;
    std::vector<ColumnData> m_columns;
    int m_slateFrom = 0, m_slateTo = 0;
    // The row being drawn quickly: its slate's mottling and the haze the
    // strokes left on it.
    std::vector<int> m_columnX, m_columnShadow, m_columnT[kOctaves];
    std::vector<int> m_cellFrom[kOctaves];
    std::vector<int> m_rowMottle, m_rowErased;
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
    for (int y = 0; y < height; ++y) painter.PaintRow(y, pixels + static_cast<size_t>(y) * width);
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
