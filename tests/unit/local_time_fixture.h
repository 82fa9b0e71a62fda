#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <ostream>
#include <string>

#include "core/local_time.h"

// Puts the process into a time zone (a POSIX TZ text) for one test and back afterwards, so
// tests of local time never depend on the machine's own zone.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone)
    {
        const char* saved = std::getenv("TZ");
        hadZone_ = saved != nullptr;
        if (hadZone_) savedZone_ = saved;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope()
    {
        if (hadZone_) {
            setenv("TZ", savedZone_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    bool hadZone_ = false;
    std::string savedZone_;
};

// China Standard Time: UTC+8 without daylight saving.
class FixedTimeZoneTest : public ::testing::Test {
private:
    ZoneScope zone_{"CST-8"};
};

// Lets a failed comparison show a moment as local time.
inline void PrintTo(const CTime& t, std::ostream* os)
{
    *os << t.GetYear() << "-" << t.GetMonth() << "-" << t.GetDay() << " " << t.GetHour() << ":"
        << t.GetMinute() << ":" << t.GetSecond();
}
