#pragma once

#include <cstdint>
#include <string>

// The three schedule words, compared exactly; any other text means no scheduled play.
enum class PlaySchedule { kNever, kEveryDay, kWorkdays, kBeforeTarget24Hours };
PlaySchedule ScheduleFromWord(const std::string& word);

struct TickEvents {
    bool restart = false;  // a new local day has begun: start a fresh board
    bool play = false;     // the sound's scheduled moment has passed
};

// Decides, tick by tick, whether the midnight restart and the scheduled sound are due.
// Each moment fires once when the clock passes it between two ticks, that is when
// previous tick < moment <= this tick, so a tick repeated within one second cannot fire twice
// and a second that no tick lands in is not missed. A clock set back fires nothing; after a
// long gap (the PC slept) the restart fires once, and a bell only if its moment is at most
// kLatestBellSeconds old. The restart comes with the first
// second of each local day; a play time that a daylight-saving change skips does not play
// that day, as no clock reads it.
//
// How late a bell may still ring after its moment when ticks were delayed.
inline constexpr int64_t kLatestBellSeconds = 300;

class TickSchedule {
public:
    // hour, minute and second are the daily play time; a time that no clock ever reads
    // (hour 24, say) never plays. The target is only used by the 24-hours-before schedule.
    TickSchedule(int64_t target, bool playOn, const std::string& scheduleWord, int hour, int minute,
                 int second);

    TickEvents OnTick(int64_t now);

private:
    bool PlayDue(int64_t previous, int64_t now) const;

    int64_t target_;
    PlaySchedule schedule_;
    int hour_;
    int minute_;
    int second_;
    bool ticked_ = false;
    int64_t previous_ = 0;
};
