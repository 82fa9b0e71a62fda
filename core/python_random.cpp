#include "core/python_random.h"

namespace {
constexpr int kShift = 397;
}

PythonRandom::PythonRandom(uint32_t seed)
{
    // Python seeds with the seed's 32-bit words as a key; one word here.
    m_state[0] = 19650218u;
    for (int i = 1; i < kSize; ++i)
        m_state[i] = 1812433253u * (m_state[i - 1] ^ (m_state[i - 1] >> 30)) + i;
    int i = 1;
    for (int k = kSize; k > 0; --k) {
        m_state[i] = (m_state[i] ^ ((m_state[i - 1] ^ (m_state[i - 1] >> 30)) * 1664525u)) + seed;
        if (++i >= kSize) {
            m_state[0] = m_state[kSize - 1];
            i = 1;
        }
    }
    for (int k = kSize - 1; k > 0; --k) {
        m_state[i] = (m_state[i] ^ ((m_state[i - 1] ^ (m_state[i - 1] >> 30)) * 1566083941u)) - i;
        if (++i >= kSize) {
            m_state[0] = m_state[kSize - 1];
            i = 1;
        }
    }
    m_state[0] = 0x80000000u;
}

// The next 624 words of state, in place. The loop is split where the
// neighbours wrap around, so no word needs a remainder to find them.
void PythonRandom::Twist()
{
    const auto mix = [this](int k, int next, int far) {
        const uint32_t y = (m_state[k] & 0x80000000u) | (m_state[next] & 0x7fffffffu);
        m_state[k] = m_state[far] ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
    };
    int k = 0;
    for (; k < kSize - kShift; ++k) mix(k, k + 1, k + kShift);
    for (; k < kSize - 1; ++k) mix(k, k + 1, k + kShift - kSize);
    mix(kSize - 1, 0, kShift - 1);
    m_index = 0;
}

uint32_t PythonRandom::Next()
{
    if (m_index >= kSize) Twist();
    uint32_t y = m_state[m_index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

double PythonRandom::Random()
{
    const uint32_t high = Next() >> 5;
    const uint32_t low = Next() >> 6;
    return (high * 67108864.0 + low) * (1.0 / 9007199254740992.0);
}
