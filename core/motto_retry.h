// When the board asks the daily-sentence service again after a try that found no network.
#pragma once

#include <optional>

// How long after start the board keeps trying quietly before it tells the teacher: a PC at
// logon may be without a network for minutes.
inline constexpr long long kMottoRetrySeconds = 600;

// The moment (wall-clock seconds) of the next try after `failedTries` tries that found no
// network, the last of them ending at `failedAt`; nothing once the board has tried for
// kMottoRetrySeconds since `startedAt`. The gaps grow from a few seconds, so that a network
// that comes up soon after logon gives the sentence soon, to a minute. A clock set back
// before the start counts from where it now stands.
std::optional<long long> NextMottoTry(int failedTries, long long startedAt, long long failedAt);

// Whether a system error of a try means that the network is not there (yet): no connection,
// no name resolution, a time-out. Every other failure is an answer, and final.
bool IsNetworkAbsence(unsigned long error);
