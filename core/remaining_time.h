#pragma once

#include <cstdint>

// The remaining time split the way the boards show it. Components come from truncating
// division, so after the target every component is 0 or negative.
struct RemainingTime {
    long long days;
    long long hours;
    long long minutes;
    long long seconds;
};

RemainingTime SplitRemaining(long long spanSeconds);

// What the four boards show: the remaining time, and all zeros once the target has passed, so
// that time after the exam never reads as time left.
RemainingTime ShownRemaining(long long spanSeconds);

// Whole days from now until the target, truncated toward zero (negative once it has passed).
long long WholeDaysUntil(int64_t target, int64_t now);
