#include "core/target_moment.h"

#include "core/settings_keys.h"
#include "core/text_int.h"

namespace {

constexpr int kFirstYear = 1970;
constexpr int kLastYear = 3000;

bool StoredDateInRange(int month, int day)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

}  // namespace

// The moment a new settings file holds, from the defaults it is written with.
CTime DefaultTargetMoment(CTime now)
{
    const int year = now.GetYear();
    auto stored = [year](SettingKey key) { return ReadInt(DefaultValue(key, year)); };
    CTime target;
    if (CTime::FromLocal(stored(kYear), stored(kMonth), stored(kDay), stored(kHour),
                         stored(kMinute), stored(kSecond), &target))
        return target;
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
