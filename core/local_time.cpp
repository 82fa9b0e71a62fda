#include "core/local_time.h"

#include <climits>

namespace {

#ifdef _WIN32
// msvcrt's plain time, mktime and localtime take a 32-bit time_t in a 32-bit
// build and fail from January 2038 on; its explicit 64-bit functions reach
// the year 3000 on every supported Windows. The 64-bit names are used here
// rather than a build-wide switch of time_t, which would disagree with the
// prebuilt static libraries (winpthreads' struct timespec) the exe links.
using Time64 = __time64_t;
Time64 NowSeconds() { return _time64(nullptr); }
Time64 MakeLocal(std::tm* fields) { return _mktime64(fields); }
const std::tm* ToLocal(const Time64* time) { return _localtime64(time); }
#else
using Time64 = std::time_t;
static_assert(sizeof(Time64) >= 8, "the board counts past January 2038");
Time64 NowSeconds() { return std::time(nullptr); }
Time64 MakeLocal(std::tm* fields) { return std::mktime(fields); }
const std::tm* ToLocal(const Time64* time) { return std::localtime(time); }
#endif

// tm fields are offsets (year from 1900, month from 0); false when the offset overflows int.
bool ToTmField(long long value, long long offset, int* field)
{
    const long long shifted = value - offset;
    if (shifted < INT_MIN || shifted > INT_MAX) return false;
    *field = static_cast<int>(shifted);
    return true;
}

}  // namespace

CTime CTime::GetCurrentTime() { return CTime(static_cast<int64_t>(NowSeconds())); }

bool CTime::FromLocal(int year, int month, int day, int hour, int minute, int second, CTime* out)
{
    std::tm fields{};
    if (!ToTmField(year, 1900, &fields.tm_year) || !ToTmField(month, 1, &fields.tm_mon)) {
        return false;
    }
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    const Time64 made = MakeLocal(&fields);
    if (made == static_cast<Time64>(-1)) return false;
    *out = CTime(static_cast<int64_t>(made));
    return true;
}

std::tm* CTime::GetLocalTm(std::tm* fields) const
{
    const Time64 time = static_cast<Time64>(seconds_);
    const std::tm* local = ToLocal(&time);
    // The year is kept as an offset from 1900; refuse one whose full value would overflow.
    if (local == nullptr || local->tm_year > INT_MAX - 1900) return nullptr;
    *fields = *local;
    return fields;
}

std::tm CTime::Local() const
{
    std::tm fields{};
    GetLocalTm(&fields);
    return fields;
}

int CTime::GetYear() const { return Local().tm_year + 1900; }
int CTime::GetMonth() const { return Local().tm_mon + 1; }
int CTime::GetDay() const { return Local().tm_mday; }
int CTime::GetHour() const { return Local().tm_hour; }
int CTime::GetMinute() const { return Local().tm_min; }
int CTime::GetSecond() const { return Local().tm_sec; }
int CTime::GetDayOfWeek() const { return Local().tm_wday; }
