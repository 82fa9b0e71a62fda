// How far the daily sentence's fetch may go: every bound in one place. A server that is slow,
// silent, endless or keeps redirecting must not keep the board from showing.
#pragma once

#include <chrono>
#include <cstddef>

namespace fetch_bounds {

using std::chrono::seconds;

// The whole fetch, from the first request to the board going on without it.
inline constexpr seconds kWholeFetch{30};
// Reading the reply, from its first byte.
inline constexpr seconds kReading{20};
// Each call into the internet layer: connecting, sending, receiving.
inline constexpr seconds kEachCall{15};
// Left at the end of the whole fetch for cancelling it and waiting for the download to end.
inline constexpr seconds kClosing{1};

// The most bytes of the reply kept: the motto shows a few lines.
inline constexpr size_t kReplyBytes = 64 * 1024;
// Redirects followed before the fetch gives up.
inline constexpr int kRedirects = 5;

// A call that hangs ends at its own limit while the fetch still waits for it, so a slow server
// gets a failure of its own words rather than the fetch's time-out; so does the reading.
static_assert(kEachCall < kWholeFetch - kClosing, "a call's limit must end before the fetch");
static_assert(kReading < kWholeFetch - kClosing, "reading must end before the fetch");
static_assert(kClosing < kEachCall, "closing is a short part of the fetch");

}  // namespace fetch_bounds
