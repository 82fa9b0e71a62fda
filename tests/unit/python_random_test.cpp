#include "core/python_random.h"

#include <gtest/gtest.h>

#include <vector>

// Values Python 3 gives for random.Random(seed): the chalkboard drawn here
// must come from the same numbers as the one the drawing tool drew.
TEST(PythonRandom, GivesPythonsNumbersForTheSameSeed)
{
    PythonRandom mottle(147);
    EXPECT_EQ(0.6052398804018957, mottle.Random());
    EXPECT_EQ(-0.7024048726708823, mottle.Uniform(-1, 1));
    PythonRandom grain(1470);
    EXPECT_EQ(0.9854064830155458, grain.Uniform(-1, 1));
    EXPECT_EQ(0.9827771096660893, grain.Uniform(-1, 1));
}

// The sketch of the chalkboard takes only the first word of each pair, many
// at a time and across the generator's refills: they must be the words
// Random() builds its numbers from.
TEST(PythonRandom, FirstWordsOfPairsAreThoseOfRandom)
{
    PythonRandom words(1470), numbers(1470);
    for (int count : {1, 3, 311, 312, 700, 1234, 5}) {
        std::vector<uint32_t> firsts(static_cast<size_t>(count));
        words.FirstWordsOfPairs(firsts.data(), count);
        for (int i = 0; i < count; ++i) {
            const auto high = static_cast<uint32_t>(numbers.Random() * 134217728.0);
            ASSERT_EQ(high, firsts[static_cast<size_t>(i)] >> 5) << count << ", " << i;
        }
    }
}
