#include "core/motto_retry.h"

namespace {

// The gap before each further try, in seconds; the last one repeats.
constexpr long long kGaps[] = {2, 3, 5, 8, 12, 20, 30, 45, 60};
constexpr int kGapCount = sizeof kGaps / sizeof kGaps[0];

// WinINet's and Winsock's error numbers for a network that is not there.
constexpr unsigned long kAbsenceErrors[] = {
    12002,  // the request timed out
    12007,  // the server name could not be resolved
    12029,  // the connection could not be made
    12030,  // the connection was aborted
    12031,  // the connection was reset
    12163,  // the network was disconnected
    10050,  // the network is down
    10051,  // the network is unreachable
    10060,  // the connection timed out
    10061,  // the connection was refused
    10065,  // the host is unreachable
};

}  // namespace

std::optional<long long> NextMottoTry(int failedTries, long long startedAt, long long failedAt)
{
    if (failedTries < 1) failedTries = 1;
    if (failedAt >= startedAt && failedAt - startedAt >= kMottoRetrySeconds) return std::nullopt;
    const int index = failedTries - 1 < kGapCount ? failedTries - 1 : kGapCount - 1;
    return failedAt + kGaps[index];
}

bool IsNetworkAbsence(unsigned long error)
{
    for (unsigned long absence : kAbsenceErrors)
        if (error == absence) return true;
    return false;
}
