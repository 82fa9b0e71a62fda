#include "core/local_time.h"

#include <climits>

namespace {

// tm fields are offsets (year from 1900, month from 0); false when the offset overflows int.
bool ToTmField(long long value, long long offset, int* field) {
    const long long shifted = value - offset;
    if (shifted < INT_MIN || shifted > INT_MAX) return false;
    *field = static_cast<int>(shifted);
    return true;
}

}  // namespace

CTime CTime::GetCurrentTime() { return CTime(static_cast<int64_t>(std::time(nullptr))); }

bool CTime::FromLocal(int year, int month, int day, int hour, int minute, int second, CTime* out) {
    std::tm fields{};
    if (!ToTmField(year, 1900, &fields.tm_year) || !ToTmField(month, 1, &fields.tm_mon)) {
        return false;
    }
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    const std::time_t made = std::mktime(&fields);
    if (made == static_cast<std::time_t>(-1)) return false;
    *out = CTime(static_cast<int64_t>(made));
    return true;
}

std::tm* CTime::GetLocalTm(std::tm* fields) const {
    const std::time_t time = static_cast<std::time_t>(seconds_);
    const std::tm* local = std::localtime(&time);
    // The year is kept as an offset from 1900; refuse one whose full value would overflow.
    if (local == nullptr || local->tm_year > INT_MAX - 1900) return nullptr;
    *fields = *local;
    return fields;
}

std::tm CTime::Local() const {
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
