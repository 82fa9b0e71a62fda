#pragma once

#include <cstdint>
#include <string>

enum class PlaySchedule { kNever, kEveryDay, kWorkdays, kBeforeTarget24Hours };

// The schedule words, in the order the sound dialog lists them; the first is a new file's.
// They are compared exactly; any other text means no scheduled play.
struct ScheduleWord {
    PlaySchedule schedule;
    const char* word;
};
inline constexpr ScheduleWord kScheduleWords[] = {
    {PlaySchedule::kEveryDay, "每天"},
    {PlaySchedule::kWorkdays, "工作日[周一至周五]"},
    {PlaySchedule::kBeforeTarget24Hours, "终点前24小时"},
};
PlaySchedule ScheduleFromWord(const std::string& word);

struct TickEvents {
    bool restart = false;  // a new local day has begun: start a fresh board
    bool play = false;     // the sound's scheduled moment has come
};

// The longest step from one tick to the next that still counts as a late tick: a tick is
// delayed a few seconds on a busy PC, or while a dialog's opening or save waits up to 3 s for a
// Text.ini another program holds, while a clock set forward by a minute or more is no tick of
// the board's and must ring nothing.
inline constexpr int64_t kLateTickSeconds = 10;

// Decides, tick by tick, whether the midnight restart and the scheduled sound are due.
// A tick fires the moments its clock passed since the previous tick, that is those with
// previous tick < moment <= this tick, when the step between them is a late tick's: a second
// that a late tick skipped still fires, once, and two ticks in one second fire once. A longer
// step (the PC slept, the clock was set forward) and a step back (the clock was set back)
// fire nothing. The restart comes with the first second of each local day; a play time that
// a daylight-saving change skips does not play that day, as no clock reads it.
class TickSchedule {
public:
    // hour, minute and second are the daily play time; a time that no clock ever reads
    // (hour 24, say) never plays. The target is only used by the 24-hours-before schedule.
    TickSchedule(int64_t target, bool playOn, const std::string& scheduleWord, int hour, int minute,
                 int second);

    TickEvents OnTick(int64_t now);

private:
    bool PlaysAt(int64_t moment) const;

    int64_t target_;
    PlaySchedule schedule_;
    int hour_;
    int minute_;
    int second_;
    bool ticked_ = false;
    int64_t previous_ = 0;
};
