/* Preloaded into the Wine processes of the end-to-end tests (built as wide as
 * the Wine that runs them): shifts the wall
 * clock of board processes (those running Taviro.exe) so a test can start the
 * board at a chosen moment (just before midnight, just before a bell). Wine
 * does not hand a Windows child's environment to its Unix side, so the offset
 * comes from the file named by FAKETIME_OFFSET_FILE, read once per process when
 * it first asks for the time. A test that moves the clock of a running board
 * (ten minutes on, at once) writes seconds into that name plus ".shift": it is
 * added to every board's clock and read again when it changes, looked at at
 * most once a second of the monotonic clock. FAKETIME_RUN_OFFSET, when set,
 * moves the wall clock of every process of the run (the driver, the boards,
 * Wine's own) on by that many seconds, so a whole run can be made to happen
 * at a chosen hour. The monotonic clocks are left alone, so timers keep their
 * real pace. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <sys/stat.h>
#include <sys/time.h>

static int is_board_process(void)
{
    char cmdline[4096];
    FILE* file = fopen("/proc/self/cmdline", "rb");
    if (!file) return 0;
    size_t length = fread(cmdline, 1, sizeof cmdline - 1, file);
    fclose(file);
    for (size_t i = 0; i < length; ++i)
        if (cmdline[i] == 0) cmdline[i] = ' ';
    cmdline[length] = 0;
    return strstr(cmdline, "Taviro.exe") != NULL;
}

static int is_board_process_cached(void)
{
    static int known, board;
    if (!known) {
        known = 1;
        board = is_board_process();
    }
    return board;
}

static long long shift_seconds(void);

static long long run_offset_seconds(void)
{
    static int loaded;
    static long long offset;
    if (!loaded) {
        loaded = 1;
        const char* text = getenv("FAKETIME_RUN_OFFSET");
        if (text) offset = atoll(text);
    }
    return offset;
}

static long long offset_seconds(void)
{
    static int loaded;
    static long long offset;
    if (!loaded) {
        loaded = 1;
        const char* path = getenv("FAKETIME_OFFSET_FILE");
        FILE* file = path && is_board_process_cached() ? fopen(path, "r") : NULL;
        long long value = 0;
        if (file) {
            if (fscanf(file, "%lld", &value) == 1) offset = value;
            fclose(file);
        }
    }
    return run_offset_seconds() + offset + shift_seconds();
}

static int (*real_clock_gettime)(clockid_t, struct timespec*);

static long long shift_seconds(void)
{
    static long long shift;
    static time_t looked_at = -1;
    static struct timespec changed;
    if (!is_board_process_cached()) return 0;
    if (!real_clock_gettime)
        real_clock_gettime =
            (int (*)(clockid_t, struct timespec*))dlsym(RTLD_NEXT, "clock_gettime");
    struct timespec now;
    if (!real_clock_gettime || real_clock_gettime(CLOCK_MONOTONIC, &now) != 0) return shift;
    if (now.tv_sec == looked_at) return shift;
    looked_at = now.tv_sec;
    const char* path = getenv("FAKETIME_OFFSET_FILE");
    char shift_path[4096];
    struct stat info;
    if (!path ||
        snprintf(shift_path, sizeof shift_path, "%s.shift", path) >= (int)sizeof shift_path)
        return shift;
    if (stat(shift_path, &info) != 0) return shift = 0;
    if (info.st_mtim.tv_sec == changed.tv_sec && info.st_mtim.tv_nsec == changed.tv_nsec)
        return shift;
    changed = info.st_mtim;
    FILE* file = fopen(shift_path, "r");
    long long value = 0;
    if (file) {
        if (fscanf(file, "%lld", &value) == 1) shift = value;
        fclose(file);
    }
    return shift;
}

static int is_wall_clock(clockid_t clock_id)
{
    return clock_id == CLOCK_REALTIME || clock_id == CLOCK_REALTIME_COARSE;
}

int clock_gettime(clockid_t clock_id, struct timespec* ts)
{
    if (!real_clock_gettime)
        real_clock_gettime =
            (int (*)(clockid_t, struct timespec*))dlsym(RTLD_NEXT, "clock_gettime");
    int rc = real_clock_gettime(clock_id, ts);
    if (rc == 0 && is_wall_clock(clock_id)) ts->tv_sec += offset_seconds();
    return rc;
}

int gettimeofday(struct timeval* tv, void* tz)
{
    static int (*real)(struct timeval*, void*);
    if (!real) real = (int (*)(struct timeval*, void*))dlsym(RTLD_NEXT, "gettimeofday");
    int rc = real(tv, tz);
    if (rc == 0) tv->tv_sec += offset_seconds();
    return rc;
}

time_t time(time_t* out)
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    if (out) *out = now.tv_sec;
    return now.tv_sec;
}

#ifdef __i386__
/* 32-bit Wine asks glibc through its 64-bit-time entry points. */
struct timespec64 {
    long long tv_sec;
    long long tv_nsec;
};
struct timeval64 {
    long long tv_sec;
    long long tv_usec;
};

int __clock_gettime64(clockid_t clock_id, struct timespec64* ts)
{
    static int (*real)(clockid_t, struct timespec64*);
    if (!real) real = (int (*)(clockid_t, struct timespec64*))dlsym(RTLD_NEXT, "__clock_gettime64");
    int rc = real(clock_id, ts);
    if (rc == 0 && is_wall_clock(clock_id)) ts->tv_sec += offset_seconds();
    return rc;
}

int __gettimeofday64(struct timeval64* tv, void* tz)
{
    static int (*real)(struct timeval64*, void*);
    if (!real) real = (int (*)(struct timeval64*, void*))dlsym(RTLD_NEXT, "__gettimeofday64");
    int rc = real(tv, tz);
    if (rc == 0 && tv) tv->tv_sec += offset_seconds();
    return rc;
}

long long __time64(long long* out)
{
    struct timespec64 now;
    __clock_gettime64(CLOCK_REALTIME, &now);
    if (out) *out = now.tv_sec;
    return now.tv_sec;
}
#endif
