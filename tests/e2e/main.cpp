#include <gtest/gtest.h>

// The display-change test runs part of itself inside a virtual desktop of its own.
int RunInsideDisplayChange(int argc, char** argv);

int main(int argc, char** argv)
{
    const int inside = RunInsideDisplayChange(argc, argv);
    if (inside >= 0) return inside;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
