// The chalkboard sketched quickly by the same rules: the grain, mottle and
// shadows four pixels at a time in single precision, the eraser strokes and
// the wood with cheap stand-ins for atan2, pow and sin, the chalk sticks
// left out. Nearly every pixel comes out as drawn; the rest are put right
// from the corrections made when the exe is built. Work goes a row at a
// time, and each stroke only over the columns its ring reaches in that row.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/chalkboard.h"
#include "core/chalkboard_rules.h"

#if defined(__i386__) || defined(__x86_64__)
#include <immintrin.h>

namespace {

using namespace chalkboard;

// What a row's lanes need: where its words, mottle rows and column tables
// are, and the row's constants, worked out once in scalars.
struct SlateRow {
    const uint32_t* words;
    const float* columnX;
    const float* columnShadow;
    const float* upper[3];
    const float* lower[3];
    float ty[3];
    float rowShadow, base[3], dust[3];
    bool dustRow;
    float closeness, dustFrom, dustTo;
    float* erased;          // how far each pixel moves towards the dust
    uint8_t* erasedBlocks;  // blocks of four with such a pixel
    uint32_t* pixels;
    int padded;
};

// One stroke where it crosses a row.
struct StrokeRow {
    int first, last;
    float dy, dy2, cx, xFrom, xTo, nearest2, farthest2, radius, perHalf;
    float midX, midYdy, sectorCos, start, perSpan, strength, endSteps;
    const float* ends;     // value and rise at each step
    const float* streaks;  // 0.55 + 0.45 of each streak's random number
};

#define LANES_INLINE inline __attribute__((always_inline))

#pragma GCC push_options
#pragma GCC target("sse2")
namespace four {

// Four lanes of SSE2, which every processor Windows 8 and later runs on has.
struct Lanes {
    using F = __m128;
    using I = __m128i;
    static constexpr int kCount = 4;
    static LANES_INLINE F Load(const float* at) { return _mm_loadu_ps(at); }
    static LANES_INLINE void Store(float* at, F v) { _mm_storeu_ps(at, v); }
    static LANES_INLINE I LoadWords(const uint32_t* at)
    {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    }
    static LANES_INLINE void StoreWords(uint32_t* at, I v)
    {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), v);
    }
    static LANES_INLINE F Set(float v) { return _mm_set1_ps(v); }
    static LANES_INLINE F Zero() { return _mm_setzero_ps(); }
    static LANES_INLINE F Index() { return _mm_set_ps(3, 2, 1, 0); }
    static LANES_INLINE I SetWords(int v) { return _mm_set1_epi32(v); }
    static LANES_INLINE I ZeroWords() { return _mm_setzero_si128(); }
    static LANES_INLINE F Add(F a, F b) { return _mm_add_ps(a, b); }
    static LANES_INLINE F Sub(F a, F b) { return _mm_sub_ps(a, b); }
    static LANES_INLINE F Mul(F a, F b) { return _mm_mul_ps(a, b); }
    static LANES_INLINE F Div(F a, F b) { return _mm_div_ps(a, b); }
    static LANES_INLINE F Min(F a, F b) { return _mm_min_ps(a, b); }
    static LANES_INLINE F Max(F a, F b) { return _mm_max_ps(a, b); }
    static LANES_INLINE F Sqrt(F a) { return _mm_sqrt_ps(a); }
    static LANES_INLINE F And(F a, F b) { return _mm_and_ps(a, b); }
    static LANES_INLINE F AndNot(F a, F b) { return _mm_andnot_ps(a, b); }
    static LANES_INLINE F Or(F a, F b) { return _mm_or_ps(a, b); }
    static LANES_INLINE F Less(F a, F b) { return _mm_cmplt_ps(a, b); }
    static LANES_INLINE F Greater(F a, F b) { return _mm_cmpgt_ps(a, b); }
    static LANES_INLINE F NotLess(F a, F b) { return _mm_cmpge_ps(a, b); }
    static LANES_INLINE F NotGreater(F a, F b) { return _mm_cmple_ps(a, b); }
    static LANES_INLINE bool None(F mask) { return _mm_movemask_ps(mask) == 0; }
    static LANES_INLINE I Round(F v) { return _mm_cvtps_epi32(v); }
    static LANES_INLINE I Truncate(F v) { return _mm_cvttps_epi32(v); }
    static LANES_INLINE F FromWords(I v) { return _mm_cvtepi32_ps(v); }
    static LANES_INLINE I ShiftRight(I v, int bits) { return _mm_srli_epi32(v, bits); }
    static LANES_INLINE I ShiftLeft(I v, int bits) { return _mm_slli_epi32(v, bits); }
    static LANES_INLINE I OrWords(I a, I b) { return _mm_or_si128(a, b); }
    static LANES_INLINE I AndWords(I a, I b) { return _mm_and_si128(a, b); }
    static LANES_INLINE F Gather(const float* table, I index)
    {
        alignas(16) int32_t at[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(at), index);
        return _mm_set_ps(table[at[3]], table[at[2]], table[at[1]], table[at[0]]);
    }
};

#include "core/chalkboard_sketch_rows.inc"

}  // namespace four
#pragma GCC pop_options

#pragma GCC push_options
#pragma GCC target("avx2")
namespace eight {

// Eight lanes of AVX2, where the processor has them.
struct Lanes {
    using F = __m256;
    using I = __m256i;
    static constexpr int kCount = 8;
    static LANES_INLINE F Load(const float* at) { return _mm256_loadu_ps(at); }
    static LANES_INLINE void Store(float* at, F v) { _mm256_storeu_ps(at, v); }
    static LANES_INLINE I LoadWords(const uint32_t* at)
    {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    }
    static LANES_INLINE void StoreWords(uint32_t* at, I v)
    {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), v);
    }
    static LANES_INLINE F Set(float v) { return _mm256_set1_ps(v); }
    static LANES_INLINE F Zero() { return _mm256_setzero_ps(); }
    static LANES_INLINE F Index() { return _mm256_set_ps(7, 6, 5, 4, 3, 2, 1, 0); }
    static LANES_INLINE I SetWords(int v) { return _mm256_set1_epi32(v); }
    static LANES_INLINE I ZeroWords() { return _mm256_setzero_si256(); }
    static LANES_INLINE F Add(F a, F b) { return _mm256_add_ps(a, b); }
    static LANES_INLINE F Sub(F a, F b) { return _mm256_sub_ps(a, b); }
    static LANES_INLINE F Mul(F a, F b) { return _mm256_mul_ps(a, b); }
    static LANES_INLINE F Div(F a, F b) { return _mm256_div_ps(a, b); }
    static LANES_INLINE F Min(F a, F b) { return _mm256_min_ps(a, b); }
    static LANES_INLINE F Max(F a, F b) { return _mm256_max_ps(a, b); }
    static LANES_INLINE F Sqrt(F a) { return _mm256_sqrt_ps(a); }
    static LANES_INLINE F And(F a, F b) { return _mm256_and_ps(a, b); }
    static LANES_INLINE F AndNot(F a, F b) { return _mm256_andnot_ps(a, b); }
    static LANES_INLINE F Or(F a, F b) { return _mm256_or_ps(a, b); }
    static LANES_INLINE F Less(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_LT_OS); }
    static LANES_INLINE F Greater(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_GT_OS); }
    static LANES_INLINE F NotLess(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_GE_OS); }
    static LANES_INLINE F NotGreater(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_LE_OS); }
    static LANES_INLINE bool None(F mask) { return _mm256_movemask_ps(mask) == 0; }
    static LANES_INLINE I Round(F v) { return _mm256_cvtps_epi32(v); }
    static LANES_INLINE I Truncate(F v) { return _mm256_cvttps_epi32(v); }
    static LANES_INLINE F FromWords(I v) { return _mm256_cvtepi32_ps(v); }
    static LANES_INLINE I ShiftRight(I v, int bits) { return _mm256_srli_epi32(v, bits); }
    static LANES_INLINE I ShiftLeft(I v, int bits) { return _mm256_slli_epi32(v, bits); }
    static LANES_INLINE I OrWords(I a, I b) { return _mm256_or_si256(a, b); }
    static LANES_INLINE I AndWords(I a, I b) { return _mm256_and_si256(a, b); }
    static LANES_INLINE F Gather(const float* table, I index)
    {
        return _mm256_i32gather_ps(table, index, 4);
    }
};

#include "core/chalkboard_sketch_rows.inc"

}  // namespace eight
#pragma GCC pop_options

// SSE2 for the wood's few pixels, checked for before any sketching.
#define WIDE __attribute__((target("sse2")))
#define WIDE_HELPER inline __attribute__((always_inline, target("sse2")))

// The blend of `whenTrue` and `whenFalse` lane by lane.
WIDE_HELPER __m128 Choose(__m128 mask, __m128 whenTrue, __m128 whenFalse)
{
    return _mm_or_ps(_mm_and_ps(mask, whenTrue), _mm_andnot_ps(mask, whenFalse));
}

// pow(sin(pi * along), 0.6) at kEndSteps + 1 places of 0..1, each with the
// step to the next.
constexpr int kEndSteps = 256;
const std::vector<float>& StrokeEnds()
{
    static const std::vector<float> ends = [] {
        const auto end = [](int i) {
            return std::pow(std::max(0.0, std::sin(kPi * std::min(1.0, double(i) / kEndSteps))),
                            0.6);
        };
        std::vector<float> values;
        for (int i = 0; i <= kEndSteps; ++i) {
            values.push_back(static_cast<float>(end(i)));
            values.push_back(static_cast<float>(end(i + 1) - end(i)));
        }
        return values;
    }();
    return ends;
}

// A noise field read along every lattice row at each pixel's column, times
// `times`: a row of the picture then only goes between two of these.
class NoiseRows {
public:
    NoiseRows(const ValueNoise& octave, double times, const std::vector<double>& columnX,
              size_t padded)
        : m_octave(octave), m_padded(padded), m_values(static_cast<size_t>(octave.Rows()) * padded)
    {
        std::vector<int> cells;
        std::vector<float> within;
        for (double x : columnX) {
            const ValueNoise::Column column = octave.ColumnAt(x);
            cells.push_back(column.i);
            within.push_back(static_cast<float>(column.tx));
        }
        std::vector<float> values(static_cast<size_t>(octave.Columns()));
        std::vector<float> rises(values.size());
        for (int j = 0; j < octave.Rows(); ++j) {
            const double* lattice = octave.LatticeRow(j);
            for (size_t c = 0; c + 1 < values.size(); ++c) {
                values[c] = static_cast<float>(lattice[c] * times);
                rises[c] = static_cast<float>((lattice[c + 1] - lattice[c]) * times);
            }
            float* row = &m_values[static_cast<size_t>(j) * padded];
            for (size_t px = 0; px < cells.size(); ++px) {
                const size_t cell = static_cast<size_t>(cells[px]);
                row[px] = values[cell] + rises[cell] * within[px];
            }
        }
    }
    struct Between {
        const float* upper;
        const float* lower;
        float ty;
    };
    Between At(double y) const
    {
        const ValueNoise::Row row = m_octave.RowAt(y);
        const float* upper = &m_values[static_cast<size_t>(m_octave.RowIndex(row)) * m_padded];
        return {upper, upper + m_padded, static_cast<float>(row.ty)};
    }

private:
    const ValueNoise& m_octave;
    size_t m_padded;
    std::vector<float> m_values;
};

// A stroke placed on the picture, with the rays of its arc's ends, worked
// out once for all rows.
class SketchedSwipe {
public:
    explicit SketchedSwipe(const PlacedSwipe& placed) : m_placed(placed)
    {
        const Swipe& swipe = placed.swipe;
        m_narrows = swipe.end - swipe.start < 180;
        const double start = swipe.start * (kPi / 180), end = swipe.end * (kPi / 180);
        m_startCos = std::cos(start);
        m_startSin = std::sin(start);
        m_endCos = std::cos(end);
        m_endSin = std::sin(end);
    }

    const PlacedSwipe& Placed() const { return m_placed; }

    // Narrows [from, to] to the columns of the row dy from the centre where
    // the arc lies, a column more each way; false if there are none. An arc
    // under half a turn lies between the rays of its ends: counterclockwise
    // from the first, clockwise from the last.
    bool NarrowToArc(double dy, double* from, double* to) const
    {
        if (!m_narrows) return true;
        const double cx = m_placed.swipe.cx;
        const double tiny = 1e-9;
        // startSin * dx <= startCos * dy
        if (m_startSin > tiny) *to = std::min(*to, cx + m_startCos * dy / m_startSin + 1);
        if (m_startSin < -tiny) *from = std::max(*from, cx + m_startCos * dy / m_startSin - 1);
        // endSin * dx >= endCos * dy
        if (m_endSin > tiny) *from = std::max(*from, cx + m_endCos * dy / m_endSin - 1);
        if (m_endSin < -tiny) *to = std::min(*to, cx + m_endCos * dy / m_endSin + 1);
        return *from <= *to;
    }

private:
    PlacedSwipe m_placed;
    bool m_narrows;
    double m_startCos, m_startSin, m_endCos, m_endSin;
};

class Sketcher {
public:
    Sketcher(int dpi, int width, int height, bool eightLanes)
        : m_scale(dpi / double(kBaseDpi)),
          m_pixelsWide(width),
          m_padded((width + 7) / 8 * 8),
          m_width(width / m_scale),
          m_height(height / m_scale),
          m_rails(WoodGrain()),
          m_grainRandom(1470),
          m_words(Padded()),
          m_eightLanes(eightLanes),
          m_columnXf(Padded()),
          m_columnShadow(Padded()),
          m_erased(Padded()),
          m_erasedBlocks(Padded() / 4),
          m_row(Padded()),
          m_ends(StrokeEnds())
    {
        PythonRandom streaks(14700);
        for (float& value : m_streaks)
            value = static_cast<float>(0.55 + 0.45 * streaks.Uniform(-1, 1));
        for (const Swipe& swipe : kSwipes) m_swipes.emplace_back(Place(swipe, m_width, m_height));
        for (int px = 0; px < width; ++px) {
            const double x = (px + 0.5) / m_scale - 0.5;
            m_columnX.push_back(x);
            m_columnXf[static_cast<size_t>(px)] = static_cast<float>(x);
            const double fromLeft = x - kFrame;
            const double fromRight = m_width - kFrame - 1 - x;
            m_columnShadow[static_cast<size_t>(px)] = static_cast<float>(
                0.40 * std::exp(-fromLeft / 2.2) + 0.18 * std::exp(-fromRight / 1.4));
        }
        for (double x : m_columnX) {
            m_railColumns.push_back(RailColumnAt(x));
            for (int i = 0; i < 2; ++i)
                m_railWarp[i].push_back(static_cast<float>(m_railColumns.back().warp[i]));
        }
        for (Bar bar : {kTop, kBottom})
            m_railFibre.emplace_back(m_rails[bar].fibre, 1.0, m_columnX, Padded());
        for (int i = 0; i < kOctaves; ++i)
            m_octaves.emplace_back(m_mottleNoise.Octave(i), kOctaveWeights[i] * 3, m_columnX,
                                   Padded());
    }

    // Row py into `pixels`.
    void SketchRow(int py, uint32_t* pixels)
    {
        const double y = (py + 0.5) / m_scale - 0.5;
        m_grainRandom.FirstWordsOfPairs(m_words.data(), m_pixelsWide);
        const SlateRow row = RowFor(y);
        for (const SketchedSwipe& swipe : m_swipes) Erase(row, swipe, y);
        if (m_eightLanes)
            eight::ComposeRow(row);
        else
            four::ComposeRow(row);
        Frame(y);
        std::memcpy(pixels, m_row.data(), sizeof(uint32_t) * static_cast<size_t>(m_pixelsWide));
    }

private:
    size_t Padded() const { return static_cast<size_t>(m_padded) + 16; }

    SlateRow RowFor(double y)
    {
        SlateRow row;
        row.words = m_words.data();
        row.columnX = m_columnXf.data();
        row.columnShadow = m_columnShadow.data();
        for (int i = 0; i < kOctaves; ++i) {
            const NoiseRows::Between between = m_octaves[static_cast<size_t>(i)].At(y);
            row.upper[i] = between.upper;
            row.lower[i] = between.lower;
            row.ty[i] = between.ty;
        }
        row.rowShadow = static_cast<float>(0.45 * std::exp(-(y - kFrame) / 2.2) +
                                           0.18 * std::exp(-(m_height - kFrame - 1 - y) / 1.4));
        for (int i = 0; i < 3; ++i) {
            row.base[i] = static_cast<float>(kBoard[i]);
            row.dust[i] = static_cast<float>(kChalkDust[i]);
        }
        // Chalk dust settles just above the rail where the grain is light.
        const double bottom = m_height - kFrame;
        row.dustRow = Within(y, bottom - 14, bottom);
        row.closeness = static_cast<float>(0.09 * (1 - (bottom - y) / 14));
        row.dustFrom = static_cast<float>(kFrame - 0.5);
        row.dustTo = static_cast<float>(m_width - kFrame - 0.5);
        row.erased = m_erased.data();
        row.erasedBlocks = m_erasedBlocks.data();
        row.pixels = m_row.data();
        row.padded = m_padded;
        return row;
    }

    void Erase(const SlateRow& row, const SketchedSwipe& sketched, double y)
    {
        const PlacedSwipe& placed = sketched.Placed();
        if (!Within(y, placed.yFrom, placed.yTo)) return;
        const Swipe& swipe = placed.swipe;
        const double dy = y - swipe.cy;
        const double outer2 = placed.farthest2 - dy * dy;
        if (outer2 < 0) return;
        const double outer = std::sqrt(outer2);
        const double inner = std::sqrt(std::max(0.0, placed.nearest2 - dy * dy));
        double from = placed.xFrom - 1, to = placed.xTo;
        if (!sketched.NarrowToArc(dy, &from, &to)) return;
        StrokeRow stroke = StrokeAt(placed, dy);
        // The ring crosses the row left and right of its centre; where the
        // two meet, no pixel is taken twice.
        struct Side {
            double from, to;
        };
        const Side sides[] = {{swipe.cx - outer, swipe.cx - inner},
                              {swipe.cx + inner, swipe.cx + outer}};
        int next = 0;
        for (const Side& side : sides) {
            const double sideFrom = std::max(side.from, from), sideTo = std::min(side.to, to);
            if (sideFrom > sideTo) continue;
            // The pixels whose centres lie between those 96-dpi columns, a
            // pixel more each way.
            stroke.first =
                std::max(next, static_cast<int>(std::floor((sideFrom + 0.5) * m_scale)) - 1);
            stroke.last = std::min(m_pixelsWide - 1,
                                   static_cast<int>(std::ceil((sideTo + 0.5) * m_scale)) + 1);
            if (stroke.first > stroke.last) continue;
            if (m_eightLanes)
                eight::EraseRow(row, stroke);
            else
                four::EraseRow(row, stroke);
            next = stroke.last + 1;
        }
    }

    StrokeRow StrokeAt(const PlacedSwipe& placed, double dy) const
    {
        const Swipe& swipe = placed.swipe;
        StrokeRow stroke;
        stroke.first = stroke.last = 0;
        stroke.dy = static_cast<float>(dy);
        stroke.dy2 = stroke.dy * stroke.dy;
        stroke.cx = static_cast<float>(swipe.cx);
        stroke.xFrom = static_cast<float>(placed.xFrom - 0.5);
        stroke.xTo = static_cast<float>(placed.xTo - 0.5);
        stroke.nearest2 = static_cast<float>(placed.nearest2);
        stroke.farthest2 = static_cast<float>(placed.farthest2);
        stroke.radius = static_cast<float>(swipe.radius);
        stroke.perHalf = static_cast<float>(2 / swipe.width);
        stroke.midX = static_cast<float>(placed.midX);
        stroke.midYdy = static_cast<float>(placed.midY * dy);
        stroke.sectorCos = static_cast<float>(placed.sectorCos);
        stroke.start = static_cast<float>(swipe.start);
        stroke.perSpan = static_cast<float>(1 / (swipe.end - swipe.start));
        stroke.strength = static_cast<float>(swipe.strength);
        stroke.endSteps = kEndSteps;
        stroke.ends = m_ends.data();
        stroke.streaks = m_streaks;
        return stroke;
    }

    // The wood. A pixel belongs to the rail it is nearest, the top first,
    // then the left, the bottom and the right; along the middle of the top
    // and bottom rails and down the side rails between them that is plain,
    // and only the corners need the comparison.
    void Frame(double y)
    {
        const double inside = kFrame - 0.5;
        const double fromBottom = m_height - 1 - y;
        if (y < inside || fromBottom < inside) {
            const Bar bar = y <= fromBottom ? kTop : kBottom;
            const double across = bar == kTop ? y : fromBottom;
            // Columns farther than `across` from both sides, with a column
            // to spare, are on this rail.
            const int from = static_cast<int>(std::ceil((across + 1.5) * m_scale));
            const int to = m_pixelsWide - 1 - from;
            const NoiseRows::Between fibre = m_railFibre[bar == kBottom].At(std::max(0.0, across));
            if (from <= to) PaintRail(from, to, bar, across, fibre);
            for (int px = 0; px < m_pixelsWide; ++px) {
                if (px == from && from <= to) px = to + 1;
                if (px < m_pixelsWide) Wood(px, m_columnX[static_cast<size_t>(px)], y);
            }
            return;
        }
        // The side rails: whatever lies nearer the top or bottom than the
        // side is taken the general way.
        const double warps[2] = {m_rails[kLeft].warp.At(y, 0), m_rails[kRight].warp.At(y, 0)};
        const ValueNoise::Column along[2] = {m_rails[kLeft].fibre.ColumnAt(y),
                                             m_rails[kRight].fibre.ColumnAt(y)};
        const double nearerEnd = std::min(y, fromBottom) - 1;
        for (int px = 0; px < m_pixelsWide; ++px) {
            const double x = m_columnX[static_cast<size_t>(px)];
            const bool left = x < inside;
            const double across = left ? x : m_width - 1 - x;
            if (across >= inside) {
                px = std::max(px, m_pixelsWide - 2 - px);  // on to the right rail
                continue;
            }
            if (across >= nearerEnd) {
                Wood(px, x, y);
                continue;
            }
            const RailColumn& column = m_railColumns[static_cast<size_t>(px)];
            const double fibre = ValueNoise::At(column.across[!left], along[!left]);
            PaintWood(px, left ? kLeft : kRight, across, warps[!left], fibre, x, y);
        }
    }

    // Where a column lies along the top and bottom rails and across the
    // side rails.
    struct RailColumn {
        double warp[2];               // top, bottom
        ValueNoise::Column along[2];  // top, bottom
        ValueNoise::Row across[2];    // left, right
    };

    RailColumn RailColumnAt(double x) const
    {
        RailColumn column;
        for (Bar bar : {kTop, kBottom}) {
            column.warp[bar - kTop] = m_rails[bar].warp.At(x, 0);
            column.along[bar - kTop] = m_rails[bar].fibre.ColumnAt(x);
        }
        column.across[0] = m_rails[kLeft].fibre.RowAt(std::max(0.0, x));
        column.across[1] = m_rails[kRight].fibre.RowAt(std::max(0.0, m_width - 1 - x));
        return column;
    }

    // Any pixel of the frame, the rail found by comparing its distances.
    void Wood(int px, double x, double y)
    {
        const double across[] = {y, m_height - 1 - y, x, m_width - 1 - x};  // by Bar
        int bar = kTop;
        for (int b : {kLeft, kBottom, kRight})
            if (across[b] < across[bar]) bar = b;
        if (across[bar] >= kFrame - 0.5) return;
        const RailColumn& column = m_railColumns[static_cast<size_t>(px)];
        double warp = 0, fibre = 0;
        switch (bar) {
        case kTop:
        case kBottom:
            warp = column.warp[bar == kBottom];
            fibre = m_rails[bar].fibre.At(x, std::max(0.0, across[bar]));
            break;
        default:
            warp = m_rails[bar].warp.At(y, 0);
            fibre = ValueNoise::At(column.across[bar == kRight], m_rails[bar].fibre.ColumnAt(y));
        }
        PaintWood(px, static_cast<Bar>(bar), across[bar], warp, fibre, x, y);
    }

    // Columns from..to of a top or bottom rail row, four at a time; the
    // last four may run on into the corner, which is painted after. None of
    // them lies on a mitre.
    WIDE void PaintRail(int from, int to, Bar bar, double across, NoiseRows::Between fibre)
    {
        const double* profile = bar == kTop ? kProfileLitOutside : kProfileLitInside;
        const __m128 lit =
            _mm_set1_ps(static_cast<float>(profile[std::min(9, static_cast<int>(across + 0.5))]));
        const __m128 acrossPlusOne = _mm_set1_ps(static_cast<float>(across / 3.4 + 1));
        const __m128 warpShare = _mm_set1_ps(static_cast<float>(2.6 / 3.4));
        const __m128 ringFrom = _mm_set1_ps(static_cast<float>(kRingFrom));
        const __m128 ringTo = _mm_set1_ps(static_cast<float>(0.5 - kRingFrom));
        const __m128 onLine = _mm_set1_ps(0.90f), offLine = _mm_set1_ps(1.0f);
        const __m128 ty = _mm_set1_ps(fibre.ty), fibreShare = _mm_set1_ps(0.06f);
        const float* warps = m_railWarp[bar == kBottom].data();
        uint32_t* row = m_row.data();
        for (int px = from; px <= to; px += 4) {
            const __m128 upper = _mm_loadu_ps(fibre.upper + px);
            const __m128 fibreAt = _mm_add_ps(
                upper, _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(fibre.lower + px), upper), ty));
            // sin(2 pi t) > 0.82, without the sine; t is above 0 here.
            const __m128 t =
                _mm_add_ps(acrossPlusOne, _mm_mul_ps(warpShare, _mm_loadu_ps(warps + px)));
            const __m128 turn = _mm_sub_ps(t, _mm_cvtepi32_ps(_mm_cvttps_epi32(t)));
            const __m128 ring =
                _mm_and_ps(_mm_cmpgt_ps(turn, ringFrom), _mm_cmplt_ps(turn, ringTo));
            const __m128 line = Choose(ring, onLine, offLine);
            const __m128 factor = _mm_mul_ps(_mm_mul_ps(lit, line),
                                             _mm_add_ps(offLine, _mm_mul_ps(fibreShare, fibreAt)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + px), WoodPixels(factor));
        }
    }

    // The wood's colour times `factor`, rounded, for four pixels.
    static WIDE_HELPER __m128i WoodPixels(__m128 factor)
    {
        const __m128 brightest = _mm_set1_ps(kBrightest);
        __m128i pixels = _mm_setzero_si128();
        for (double wood : kWood) {
            const __m128 value =
                _mm_min_ps(brightest, _mm_mul_ps(_mm_set1_ps(static_cast<float>(wood)), factor));
            pixels = _mm_or_si128(_mm_slli_epi32(pixels, 8), _mm_cvtps_epi32(value));
        }
        return pixels;
    }

    WIDE void PaintWood(int px, Bar bar, double across, double warp, double fibre, double x,
                        double y)
    {
        const double* profile =
            bar == kTop || bar == kLeft ? kProfileLitOutside : kProfileLitInside;
        const int step = std::min(9, _mm_cvttsd_si32(_mm_set_sd(across + 0.5)));
        // sin(2 pi t) > 0.82, without the sine; t is above 0 here.
        const double t = (across + 2.6 * warp) * (1 / 3.4) + 1;
        const double turn = t - _mm_cvttsd_si32(_mm_set_sd(t));
        const double line = turn > kRingFrom && turn < 0.5 - kRingFrom ? 0.90 : 1.0;
        double factor = profile[step] * line * (1 + 0.06 * fibre);
        const double dx = std::min(x, m_width - 1 - x);
        const double dy = std::min(y, m_height - 1 - y);
        if (std::fabs(dx - dy) < 0.5 && dx < kFrame - 0.5) factor *= 0.84;
        m_row[static_cast<size_t>(px)] = static_cast<uint32_t>(
            _mm_cvtsi128_si32(WoodPixels(_mm_set1_ps(static_cast<float>(factor)))));
    }

    static constexpr double kRingFrom = 0.152457;  // asin(0.82) / (2 pi)

    double m_scale;
    int m_pixelsWide, m_padded;
    double m_width, m_height;  // of this picture, in 96-dpi pixels
    chalkboard::Mottle m_mottleNoise;
    std::vector<Rail> m_rails;
    float m_streaks[4096];  // 0.55 + 0.45 of each streak's random number
    PythonRandom m_grainRandom;
    std::vector<uint32_t> m_words;
    bool m_eightLanes;
    std::vector<SketchedSwipe> m_swipes;
    std::vector<double> m_columnX;
    std::vector<float> m_columnXf, m_columnShadow;
    std::vector<NoiseRows> m_octaves;
    // How far each pixel of the row moves towards the chalk dust, and which
    // blocks of four have any such pixel.
    std::vector<float> m_erased;
    std::vector<uint8_t> m_erasedBlocks;
    std::vector<uint32_t> m_row;
    const std::vector<float>& m_ends;
    std::vector<RailColumn> m_railColumns;
    // The top and bottom rails' fibre and warp at every column.
    std::vector<NoiseRows> m_railFibre;
    std::vector<float> m_railWarp[2];
};

// The lanes' spills need a stack aligned to 16 bytes, which 32-bit Windows
// promises no caller (Wine 10's window procedures give 4), so the stack is
// aligned here, where the sketch is entered.
__attribute__((force_align_arg_pointer)) void Sketch(int dpi, bool eightLanes, uint32_t* pixels)
{
    const int width = ScaleLength(kChalkboardWidth, dpi);
    const int height = ScaleLength(kChalkboardHeight, dpi);
    Sketcher sketcher(dpi, width, height, eightLanes);
    for (int y = 0; y < height; ++y)
        sketcher.SketchRow(y, pixels + static_cast<size_t>(y) * static_cast<size_t>(width));
}

}  // namespace

bool CanSketchChalkboard() { return __builtin_cpu_supports("sse2"); }

void SketchChalkboard(int dpi, uint32_t* pixels)
{
    if (CanSketchChalkboard()) Sketch(dpi, __builtin_cpu_supports("avx2"), pixels);
}

RgbPicture SketchChalkboardInFourLanes(int dpi)
{
    RgbPicture picture = BlankChalkboard(dpi);
    if (CanSketchChalkboard()) Sketch(dpi, false, picture.pixels.data());
    return picture;
}

#else

bool CanSketchChalkboard() { return false; }
void SketchChalkboard(int, uint32_t*) {}
RgbPicture SketchChalkboardInFourLanes(int dpi) { return BlankChalkboard(dpi); }

#endif

RgbPicture SketchChalkboard(int dpi)
{
    RgbPicture picture = BlankChalkboard(dpi);
    SketchChalkboard(dpi, picture.pixels.data());
    return picture;
}
