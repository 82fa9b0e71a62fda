/*
 * Produces Mersenne Twister numbers from a state of 624 words that is renewed in one pass once its
 * words are used up. The constructor fills the state and leaves m_index at the end, so the first
 * draw twists before it reads. Next() hands out one tempered word, Random() joins two, and
 * FirstWordsOfPairs() takes the first of each pair in bulk, with SSE2 or AVX2 where the processor
 * has them. They all advance the same m_index, so calls can be mixed and the sequence simply
 * carries on.
 */
#include "core/python_random.h"

#include <algorithm>

#if defined(__i386__) || defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr int kShift = 397;
constexpr uint32_t kUpper = 0x80000000u, kLower = 0x7fffffffu, kMatrix = 0x9908b0dfu;

// Scrambles a copy of a state word on its way out. The stored word must stay untempered, because
// the next twist is built from it.
uint32_t Temper(uint32_t y)
{
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    return y ^ (y >> 18);
}

#if defined(__i386__) || defined(__x86_64__)

// Asked at run time: the target attributes below compile SSE2 and AVX2 code whatever the build's
// baseline, and a processor without them would stop at an illegal instruction.
bool HasWideIntegers() { return __builtin_cpu_supports("sse2"); }
bool HasWiderIntegers() { return __builtin_cpu_supports("avx2"); }

// state[k] from state[k], state[k + 1] and state[far], four k at a time.
// Every word read is either not yet twisted (k + 1 and beyond) or already
// twisted (far below k), so a block of four sees what one at a time would.
__attribute__((target("sse2"))) void TwistRun(uint32_t* state, int from, int to, int farOffset)
{
    const __m128i upper = _mm_set1_epi32(static_cast<int>(kUpper));
    const __m128i lower = _mm_set1_epi32(static_cast<int>(kLower));
    const __m128i matrix = _mm_set1_epi32(static_cast<int>(kMatrix));
    const __m128i one = _mm_set1_epi32(1);
    int k = from;
    // A block reads state[k + 1] to state[k + 4], so it reaches index `to` at most; with `to` =
    // 623 that is the last word of the state.
    for (; k + 4 <= to; k += 4) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state + k));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state + k + 1));
        const __m128i far =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(state + k + farOffset));
        const __m128i y = _mm_or_si128(_mm_and_si128(here, upper), _mm_and_si128(next, lower));
        // The comparison gives all ones in each lane where y is odd and zero elsewhere, so the AND
        // below picks kMatrix or 0 without a branch.
        const __m128i odd = _mm_cmpeq_epi32(_mm_and_si128(y, one), one);
        const __m128i mixed =
            _mm_xor_si128(_mm_xor_si128(far, _mm_srli_epi32(y, 1)), _mm_and_si128(odd, matrix));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(state + k), mixed);
    }
    for (; k < to; ++k) {
        const uint32_t y = (state[k] & kUpper) | (state[k + 1] & kLower);
        state[k] = state[k + farOffset] ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
    }
}

// The same, eight k at a time.
__attribute__((target("avx2"))) void TwistRunOfEight(uint32_t* state, int from, int to,
                                                     int farOffset)
{
    const __m256i upper = _mm256_set1_epi32(static_cast<int>(kUpper));
    const __m256i lower = _mm256_set1_epi32(static_cast<int>(kLower));
    const __m256i matrix = _mm256_set1_epi32(static_cast<int>(kMatrix));
    const __m256i one = _mm256_set1_epi32(1);
    int k = from;
    for (; k + 8 <= to; k += 8) {
        const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(state + k));
        const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(state + k + 1));
        const __m256i far =
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(state + k + farOffset));
        const __m256i y =
            _mm256_or_si256(_mm256_and_si256(here, upper), _mm256_and_si256(next, lower));
        const __m256i odd = _mm256_cmpeq_epi32(_mm256_and_si256(y, one), one);
        const __m256i mixed = _mm256_xor_si256(_mm256_xor_si256(far, _mm256_srli_epi32(y, 1)),
                                               _mm256_and_si256(odd, matrix));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(state + k), mixed);
    }
    // The run from 0 has 227 words, 28 blocks of eight with 3 left over; the run from 227 has 396,
    // 49 blocks with 4 left over.
    TwistRun(state, k, to, farOffset);
}

// Does the work of PythonRandom::Twist() on the bare state, but leaves m_index for the caller to
// reset.
void TwistFour(uint32_t* state)
{
    constexpr int size = 624;
    if (HasWiderIntegers()) {
        TwistRunOfEight(state, 0, size - kShift, kShift);
        // The offset is now -227: word 227 takes state[0], which the run above has already
        // renewed, so the two runs cannot change places.
        TwistRunOfEight(state, size - kShift, size - 1, kShift - size);
    } else {
        TwistRun(state, 0, size - kShift, kShift);
        TwistRun(state, size - kShift, size - 1, kShift - size);
    }
    // The last word stays out of the runs because its neighbour is state[0], not state[624]; it
    // needs the new state[0], so it comes last.
    const uint32_t y = (state[size - 1] & kUpper) | (state[0] & kLower);
    state[size - 1] = state[kShift - 1] ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
}

// Tempers state[0], state[2], ... state[2 * (count - 1)].
__attribute__((target("sse2"))) void TemperFirstOfFourOnly(const uint32_t* state, uint32_t* words,
                                                           int count)
{
    const __m128i b = _mm_set1_epi32(static_cast<int>(0x9d2c5680u));
    const __m128i c = _mm_set1_epi32(static_cast<int>(0xefc60000u));
    int i = 0;
    // Four results read eight state words, up to state[2 * i + 7], so the state must hold a full
    // pair for every result asked for.
    for (; i + 4 <= count; i += 4) {
        const __m128 low = _mm_loadu_ps(reinterpret_cast<const float*>(state + 2 * i));
        const __m128 high = _mm_loadu_ps(reinterpret_cast<const float*>(state + 2 * i + 4));
        // Picks lanes 0 and 2 of both registers: words 0 2 4 6. The float types serve only to
        // reach this two-register shuffle; the bits move unchanged.
        __m128i y = _mm_castps_si128(_mm_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0)));
        y = _mm_xor_si128(y, _mm_srli_epi32(y, 11));
        y = _mm_xor_si128(y, _mm_and_si128(_mm_slli_epi32(y, 7), b));
        y = _mm_xor_si128(y, _mm_and_si128(_mm_slli_epi32(y, 15), c));
        y = _mm_xor_si128(y, _mm_srli_epi32(y, 18));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(words + i), y);
    }
    for (; i < count; ++i) words[i] = Temper(state[2 * i]);
}

// The same, eight at a time where the processor can.
__attribute__((target("avx2"))) void TemperFirstOfEight(const uint32_t* state, uint32_t* words,
                                                        int count)
{
    const __m256i b = _mm256_set1_epi32(static_cast<int>(0x9d2c5680u));
    const __m256i c = _mm256_set1_epi32(static_cast<int>(0xefc60000u));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256 low = _mm256_loadu_ps(reinterpret_cast<const float*>(state + 2 * i));
        const __m256 high = _mm256_loadu_ps(reinterpret_cast<const float*>(state + 2 * i + 8));
        // Firsts 0 1 4 5 | 2 3 6 7, then in order.
        const __m256 firsts = _mm256_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0));
        // The shuffle works within each 128-bit half, hence the mixed order; taking the 64-bit
        // quarters 0, 2, 1, 3 restores it.
        __m256i y = _mm256_permute4x64_epi64(_mm256_castps_si256(firsts), _MM_SHUFFLE(3, 1, 2, 0));
        y = _mm256_xor_si256(y, _mm256_srli_epi32(y, 11));
        y = _mm256_xor_si256(y, _mm256_and_si256(_mm256_slli_epi32(y, 7), b));
        y = _mm256_xor_si256(y, _mm256_and_si256(_mm256_slli_epi32(y, 15), c));
        y = _mm256_xor_si256(y, _mm256_srli_epi32(y, 18));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(words + i), y);
    }
    TemperFirstOfFourOnly(state + 2 * i, words + i, count - i);
}

void TemperFirstOfFour(const uint32_t* state, uint32_t* words, int count)
{
    if (HasWiderIntegers())
        TemperFirstOfEight(state, words, count);
    else
        TemperFirstOfFourOnly(state, words, count);
}

#else

// With false here FirstWordsOfPairs() takes its scalar path and never calls the two empty
// functions, which only let it compile.
bool HasWideIntegers() { return false; }
void TwistFour(uint32_t*) {}
void TemperFirstOfFour(const uint32_t*, uint32_t*, int) {}

#endif

}  // namespace

PythonRandom::PythonRandom(uint32_t seed)
{
    // Python seeds with the seed's 32-bit words as a key; one word here.
    m_state[0] = 19650218u;
    for (int i = 1; i < kSize; ++i)
        m_state[i] = 1812433253u * (m_state[i - 1] ^ (m_state[i - 1] >> 30)) + i;
    int i = 1;
    for (int k = kSize; k > 0; --k) {
        // The general seeding adds the key word and its index; with a key of one word the index
        // stays 0, so only the seed is added.
        m_state[i] = (m_state[i] ^ ((m_state[i - 1] ^ (m_state[i - 1] >> 30)) * 1664525u)) + seed;
        if (++i >= kSize) {
            // Copying the last word to place 0 lets the step at i = 1 read m_state[i - 1] as if
            // the array were a ring.
            m_state[0] = m_state[kSize - 1];
            i = 1;
        }
    }
    // i carries on from the first pass and must not be reset: after 624 steps it has wrapped once
    // and stands at 2.
    for (int k = kSize - 1; k > 0; --k) {
        m_state[i] = (m_state[i] ^ ((m_state[i - 1] ^ (m_state[i - 1] >> 30)) * 1566083941u)) - i;
        if (++i >= kSize) {
            m_state[0] = m_state[kSize - 1];
            i = 1;
        }
    }
    // A set top bit keeps the state from being all zero, which a twist would leave at zero for
    // good.
    m_state[0] = 0x80000000u;
}

// The next 624 words of state, in place. The loop is split where the
// neighbours wrap around, so no word needs a remainder to find them.
void PythonRandom::Twist()
{
    const auto mix = [this](int k, int next, int far) {
        const uint32_t y = (m_state[k] & kUpper) | (m_state[next] & kLower);
        m_state[k] = m_state[far] ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
    };
    int k = 0;
    for (; k < kSize - kShift; ++k) mix(k, k + 1, k + kShift);
    // From k = 227 the far word is k - 227, one this pass has already renewed; the order of k is
    // therefore part of the result.
    for (; k < kSize - 1; ++k) mix(k, k + 1, k + kShift - kSize);
    mix(kSize - 1, 0, kShift - 1);
    m_index = 0;
}

uint32_t PythonRandom::Next()
{
    if (m_index >= kSize) Twist();
    return Temper(m_state[m_index++]);
}

// Twists and tempers four words at a time where the processor can. The
// words are those Next() gives; only the way to them differs.
void PythonRandom::FirstWordsOfPairs(uint32_t* words, int count)
{
    const bool wide = HasWideIntegers();
    while (count > 0) {
        if (m_index >= kSize) {
            if (wide)
                TwistFour(m_state);
            else
                Twist();
            m_index = 0;
        }
        // At index 623 the pair's second word is word 0 of the next state. The second Next()
        // twists and leaves m_index at 1, from where 311 pairs lead to 623 again.
        if (m_index == kSize - 1) {  // a pair across a twist
            *words++ = Next();
            Next();
            --count;
            continue;
        }
        const int take = std::min(count, (kSize - m_index) / 2);
        if (wide)
            TemperFirstOfFour(m_state + m_index, words, take);
        else
            for (int i = 0; i < take; ++i) words[i] = Temper(m_state[m_index + 2 * i]);
        // The second word of each pair is stepped over untempered, yet still counts as used, as it
        // would after Random().
        m_index += 2 * take;
        words += take;
        count -= take;
    }
}

double PythonRandom::Random()
{
    // The first word gives the upper 27 bits and the second the lower 26. Two statements fix the
    // order of the calls, which a single expression would leave open.
    const uint32_t high = Next() >> 5;
    const uint32_t low = Next() >> 6;
    // high * 2^26 + low is below 2^53, so a double holds it exactly and the result stays below 1.
    return (high * 67108864.0 + low) * (1.0 / 9007199254740992.0);
}
