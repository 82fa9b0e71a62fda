// The random numbers of Python's random.Random for an integer seed (the
// Mersenne Twister as Python seeds it), so pictures drawn here from a seed
// match those the drawing tool draws from the same seed.
#pragma once

#include <cstdint>

class PythonRandom {
public:
    explicit PythonRandom(uint32_t seed);
    double Random();  // in [0, 1), 53 bits
    double Uniform(double low, double high) { return low + (high - low) * Random(); }
    // The first words of the next `count` pairs, tempered: the pairs
    // Random() would take, each giving all but the last 26 bits of its number.
    void FirstWordsOfPairs(uint32_t* words, int count);

private:
    uint32_t Next();
    void Twist();

    static constexpr int kSize = 624;
    uint32_t m_state[kSize];
    int m_index = kSize;
};
