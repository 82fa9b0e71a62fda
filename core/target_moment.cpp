#include "core/target_moment.h"

namespace {

constexpr int kFirstYear = 1970;
constexpr int kLastYear = 3000;

bool StoredDateInRange(int month, int day)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

}  // namespace

CTime DefaultTargetMoment(CTime now)
{
    CTime target;
    if (CTime::FromLocal(now.GetYear() + 1, 6, 21, 9, 0, 0, &target)) return target;
    // Only a clock beyond what the C library can convert gets here; a board counting to now
    // still runs.
    return now;
}

CTime TargetMoment(int year, int month, int day, int hour, int minute, int second, CTime now)
{
    if (!StoredDateInRange(month, day)) return DefaultTargetMoment(now);
    CTime target;
    if (!CTime::FromLocal(year, month, day, hour, minute, second, &target)) {
        return DefaultTargetMoment(now);
    }
    const int normalisedYear = target.GetYear();
    if (normalisedYear < kFirstYear || normalisedYear > kLastYear) return DefaultTargetMoment(now);
    return target;
}
