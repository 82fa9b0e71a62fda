#pragma once

#include <cstdint>
#include <ctime>

// winbase.h defines GetCurrentTime() as a macro for GetTickCount(); it would rename the member
// below in any file that includes <windows.h> first.
#ifdef GetCurrentTime
#undef GetCurrentTime
#endif

// A moment as whole seconds since 1970 UTC, read and built in local time through the C
// library's 64-bit time functions only, so it behaves alike natively and in msvcrt, in a
// 32-bit build too, before and after January 2038.
class CTime {
public:
    CTime() = default;
    explicit CTime(int64_t seconds) : seconds_(seconds) {}

    static CTime GetCurrentTime();
    // Builds a local date and time the way mktime does with the daylight flag -1, normalising
    // fields out of their ranges (hour 24 is 00:00 of the next day). False when mktime fails.
    static bool FromLocal(int year, int month, int day, int hour, int minute, int second,
                          CTime* out);

    // Local fields; a moment the C library cannot convert reads as 1900-01-00 00:00:00.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;  // 0 is Sunday
    // All local fields in one conversion; null (and *fields untouched) when it fails.
    std::tm* GetLocalTm(std::tm* fields) const;

    int64_t Seconds() const { return seconds_; }

private:
    std::tm Local() const;

    int64_t seconds_ = 0;
};

// The signed number of seconds from b to a.
inline int64_t operator-(const CTime& a, const CTime& b) { return a.Seconds() - b.Seconds(); }
inline bool operator==(const CTime& a, const CTime& b) { return a.Seconds() == b.Seconds(); }
inline bool operator!=(const CTime& a, const CTime& b) { return !(a == b); }
