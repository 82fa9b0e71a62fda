/* Preloaded into 32-bit Wine processes by the end-to-end tests: shifts the
 * wall clock by FAKETIME_OFFSET_SECONDS so a test can start the board at a
 * chosen moment (just before midnight, just before a bell). The monotonic
 * clocks are left alone, so timers keep their real pace. 32-bit Wine reads
 * the time through the 64-bit-time entry points, which is why those are the
 * ones wrapped here. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdlib.h>

struct timespec64 { int64_t tv_sec; int32_t tv_nsec; int32_t pad; };
struct timeval64 { int64_t tv_sec; int64_t tv_usec; };

static int64_t offset_seconds(void)
{
    static int loaded;
    static int64_t offset;
    if (!loaded) {
        const char *text = getenv("FAKETIME_OFFSET_SECONDS");
        offset = text ? strtoll(text, NULL, 10) : 0;
        loaded = 1;
    }
    return offset;
}

static int is_wall_clock(int clock_id)
{
    return clock_id == 0 /* REALTIME */ || clock_id == 5 /* REALTIME_COARSE */;
}

int __clock_gettime64(int clock_id, struct timespec64 *ts)
{
    static int (*real)(int, struct timespec64 *);
    if (!real) real = (int (*)(int, struct timespec64 *))dlsym(RTLD_NEXT, "__clock_gettime64");
    int rc = real(clock_id, ts);
    if (rc == 0 && ts && is_wall_clock(clock_id)) ts->tv_sec += offset_seconds();
    return rc;
}

int __gettimeofday64(struct timeval64 *tv, void *tz)
{
    static int (*real)(struct timeval64 *, void *);
    if (!real) real = (int (*)(struct timeval64 *, void *))dlsym(RTLD_NEXT, "__gettimeofday64");
    int rc = real(tv, tz);
    if (rc == 0 && tv) tv->tv_sec += offset_seconds();
    return rc;
}

int64_t __time64(int64_t *out)
{
    static int64_t (*real)(int64_t *);
    if (!real) real = (int64_t (*)(int64_t *))dlsym(RTLD_NEXT, "__time64");
    int64_t now = real(NULL) + offset_seconds();
    if (out) *out = now;
    return now;
}
