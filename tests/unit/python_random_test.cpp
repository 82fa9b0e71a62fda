#include "core/python_random.h"

#include <gtest/gtest.h>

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
