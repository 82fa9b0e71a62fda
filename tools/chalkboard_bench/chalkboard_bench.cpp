// Times the board's drawing of its chalkboard at 100, 125, 150, 200 and
// 300 %, as a start above 100 % draws it: into a bitmap's pixels, in the
// exe's own build of the drawing. Prints the best and the median of a few
// drawings at each scale; the best is what the drawing itself costs, the
// median what a start on this machine met.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/chalkboard.h"

namespace {

const int kDpis[] = {96, 120, 144, 192, 288};

double NowMs()
{
    LARGE_INTEGER frequency, now;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

int Rounds()
{
    const char* value = std::getenv("TAVIRO_BENCH_DRAWINGS");
    return value && std::atoi(value) > 0 ? std::atoi(value) : 7;
}

}  // namespace

int main()
{
    const int rounds = Rounds();
    std::printf("chalkboard drawing, %d drawings at each scale %12s %8s\n", rounds, "best",
                "median");
    for (int dpi : kDpis) {
        const int width = ScaleLength(kChalkboardWidth, dpi);
        const int height = ScaleLength(kChalkboardHeight, dpi);
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
        std::vector<double> times;
        for (int round = 0; round < rounds; ++round) {
            const double started = NowMs();
            DrawChalkboard(dpi, pixels.data());
            times.push_back(NowMs() - started);
        }
        std::sort(times.begin(), times.end());
        std::printf("  at %3d %% (%3d dpi), %4d by %3d pixels %12.1f ms %6.1f ms\n", dpi * 100 / 96,
                    dpi, width, height, times.front(), times[times.size() / 2]);
    }
    return 0;
}
