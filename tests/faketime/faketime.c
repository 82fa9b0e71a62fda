/* Preloaded into the Wine processes of the end-to-end tests: shifts the wall
 * clock by FAKETIME_OFFSET_SECONDS so a test can start the board at a chosen
 * moment (just before midnight, just before a bell). The monotonic clocks are
 * left alone, so timers keep their real pace. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <sys/time.h>
#include <time.h>

static time_t offset_seconds(void)
{
    static int loaded;
    static time_t offset;
    if (!loaded) {
        const char *text = getenv("FAKETIME_OFFSET_SECONDS");
        offset = text ? (time_t)strtoll(text, NULL, 10) : 0;
        loaded = 1;
    }
    return offset;
}

static int is_wall_clock(clockid_t clock_id)
{
    return clock_id == CLOCK_REALTIME || clock_id == CLOCK_REALTIME_COARSE;
}

int clock_gettime(clockid_t clock_id, struct timespec *ts)
{
    static int (*real)(clockid_t, struct timespec *);
    if (!real) real = (int (*)(clockid_t, struct timespec *))dlsym(RTLD_NEXT, "clock_gettime");
    int rc = real(clock_id, ts);
    if (rc == 0 && ts && is_wall_clock(clock_id)) ts->tv_sec += offset_seconds();
    return rc;
}

int gettimeofday(struct timeval *tv, void *tz)
{
    static int (*real)(struct timeval *, void *);
    if (!real) real = (int (*)(struct timeval *, void *))dlsym(RTLD_NEXT, "gettimeofday");
    int rc = real(tv, tz);
    if (rc == 0 && tv) tv->tv_sec += offset_seconds();
    return rc;
}

time_t time(time_t *out)
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    if (out) *out = now.tv_sec;
    return now.tv_sec;
}
