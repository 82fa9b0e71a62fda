/*
 * Drives the sound recorder's button logic and two wave-buffer checks without a sound device or a
 * dialog. Apply turns a Press into the query and notification calls a dialog would make and names
 * the resulting action; Reach uses it to bring a fresh recorder to a starting state, and the
 * transition table compares action and flags. RunScript does the same for letter sequences and
 * collects the elapsed texts. Chunk, Riff and Cut build whole and broken wave files in memory for
 * WaveHasSound and WaveIsWhole.
 */
#include "core/recorder_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Saving is split by its outcome, because the outcome decides whether the recording ends: a save
// that wrote nothing leaves it running.
enum class Press {
    StartOk,
    StartFails,
    PauseButton,
    SaveOk,
    SaveNotWritten,
    SaveDiscarded,
    CloseDialog
};

SaveOutcome OutcomeOf(Press press)
{
    switch (press) {
    case Press::SaveOk:
        return SaveOutcome::Saved;
    case Press::SaveDiscarded:
        return SaveOutcome::Discarded;
    // From Apply this is reached by SaveNotWritten alone; the start, pause and close presses
    // return before the outcome is asked for.
    default:
        return SaveOutcome::NotSaved;
    }
}

// Presses a button the way the sound dialog does and names what it did.
std::string Apply(RecorderState* recorder, Press press)
{
    switch (press) {
    case Press::StartOk:
    case Press::StartFails: {
        // Asked before StartPressed, which changes the state the answer depends on: a running
        // recording has to be closed first, even if the new start then fails.
        const std::string done = recorder->MustCloseBeforeStart() ? "close, open" : "open";
        recorder->StartPressed(press == Press::StartOk);
        return done;
    }
    case Press::PauseButton:
        switch (recorder->PausePressed()) {
        case PauseAction::NoRecording:
            return "no recording";
        case PauseAction::Pause:
            return "pause";
        case PauseAction::Resume:
            return "resume";
        }
        return "?";
    case Press::CloseDialog: {
        // The query comes before DialogClosed for the same reason: afterwards Recording() is
        // already false.
        const std::string done = recorder->MustCloseOnDialogEnd() ? "close" : "nothing";
        recorder->DialogClosed();
        return done;
    }
    default:
        break;
    }
    // The three save presses get here. SaveFinished is called just when SavePressed asked for a
    // save, so a press with nothing recording leaves the flags alone.
    if (recorder->SavePressed() == SaveAction::NoRecording) return "no recording";
    recorder->SaveFinished(OutcomeOf(press));
    return "save";
}

struct Flags {
    bool recording;
    bool paused;
    bool saved;
};

// EXPECT_EQ compares a row's flags with this operator and prints them with the stream operator
// below when they differ.
bool operator==(const Flags& a, const Flags& b)
{
    return a.recording == b.recording && a.paused == b.paused && a.saved == b.saved;
}

std::ostream& operator<<(std::ostream& out, const Flags& f)
{
    return out << "{recording " << f.recording << ", paused " << f.paused << ", saved " << f.saved
               << "}";
}

Flags FlagsOf(const RecorderState& recorder)
{
    return {recorder.Recording(), recorder.Paused(), recorder.Saved()};
}

enum class From { Idle, Recording, Paused, Saved, SavedWhilePaused };

// Goes through the real presses instead of setting flags, so a starting state is one the recorder
// can really get into.
RecorderState Reach(From from)
{
    RecorderState recorder;
    if (from == From::Idle) return recorder;
    Apply(&recorder, Press::StartOk);
    // The pause has to come before the save: once the save has ended the recording, a pause press
    // finds nothing to pause.
    if (from == From::Paused || from == From::SavedWhilePaused)
        Apply(&recorder, Press::PauseButton);
    if (from == From::Saved || from == From::SavedWhilePaused) Apply(&recorder, Press::SaveOk);
    return recorder;
}

constexpr Flags kIdle{false, false, false};
constexpr Flags kRecording{true, false, false};
constexpr Flags kPaused{true, true, false};
constexpr Flags kSaved{false, false, true};
// Paused outlives the recording: saving, discarding or closing while paused ends Recording() but
// leaves Paused() set, and the next successful start clears it.
constexpr Flags kSavedWhilePaused{false, true, true};
constexpr Flags kClosedWhilePaused{false, true, false};

struct Transition {
    From from;
    Press press;
    const char* done;
    Flags to;
};

// A kept save has already ended the recording, so a start after it says "open" and not "close,
// open". A failed start still drops what was there: from Recording it ends idle, and from Saved it
// clears the saved flag.
const Transition kTransitions[] = {
    {From::Idle, Press::StartOk, "open", kRecording},
    {From::Idle, Press::StartFails, "open", kIdle},
    {From::Idle, Press::PauseButton, "no recording", kIdle},
    {From::Idle, Press::SaveOk, "no recording", kIdle},
    {From::Idle, Press::CloseDialog, "nothing", kIdle},
    {From::Recording, Press::PauseButton, "pause", kPaused},
    {From::Recording, Press::SaveOk, "save", kSaved},
    {From::Recording, Press::SaveNotWritten, "save", kRecording},
    {From::Recording, Press::SaveDiscarded, "save", kIdle},
    {From::Recording, Press::StartOk, "close, open", kRecording},
    {From::Recording, Press::StartFails, "close, open", kIdle},
    {From::Recording, Press::CloseDialog, "close", kIdle},
    {From::Paused, Press::PauseButton, "resume", kRecording},
    {From::Paused, Press::SaveOk, "save", kSavedWhilePaused},
    {From::Paused, Press::SaveNotWritten, "save", kPaused},
    {From::Paused, Press::SaveDiscarded, "save", kClosedWhilePaused},
    {From::Paused, Press::StartOk, "close, open", kRecording},
    {From::Paused, Press::CloseDialog, "close", kClosedWhilePaused},
    {From::Saved, Press::PauseButton, "no recording", kSaved},
    {From::Saved, Press::SaveOk, "no recording", kSaved},
    {From::Saved, Press::StartOk, "open", kRecording},
    {From::Saved, Press::StartFails, "open", kIdle},
    {From::SavedWhilePaused, Press::StartOk, "open", kRecording},
};

TEST(RecorderState, FollowsTheRecorderStateTable)
{
    for (std::size_t row = 0; row < sizeof kTransitions / sizeof kTransitions[0]; ++row) {
        const Transition& t = kTransitions[row];
        RecorderState recorder = Reach(t.from);
        EXPECT_EQ(Apply(&recorder, t.press), t.done) << "row " << row;
        EXPECT_EQ(FlagsOf(recorder), t.to) << "row " << row;
    }
}

// Script letters: S start, T timer tick (shows a text), P pause button,
// V save kept, its notice read at once, K save kept with its notice still up,
// R the notice read, N save discarded, F save that wrote nothing, C dialog
// closes, O dialog opens again.
struct ElapsedCase {
    const char* script;
    const char* shown;  // the texts of the ticks and saves, joined by "|"
};

// A tick shows the count and then advances it, so the first one gives 0. STTTPTTPT shows 0, 1 and
// 2, then two paused ticks that don't count, then 3. With K the save is still pending, so ticks go
// on counting until R, and after F they carry on too. A new start begins at 0 again. In STVCOT the
// saved text survives closing and reopening the dialog.
const ElapsedCase kElapsedCases[] = {
    {"STTTPTTPT", "  0秒|  1秒|  2秒|暂停|暂停|  3秒"},
    {"STTV", "  0秒|  1秒|保存"},
    {"STTVST", "  0秒|  1秒|保存|  0秒"},
    {"SPTVST", "暂停|保存|  0秒"},
    {"STTTST", "  0秒|  1秒|  2秒|  0秒"},
    {"STTCOST", "  0秒|  1秒|  0秒"},
    {"STVCOT", "  0秒|保存|保存"},
    {"STTNST", "  0秒|  1秒|  0秒"},
    {"STTKTTR", "  0秒|  1秒|  2秒|  3秒|保存"},
    {"SPTKTR", "暂停|暂停|保存"},
    {"STTFTT", "  0秒|  1秒|  2秒|  3秒"},
};

std::string RunScript(const char* script)
{
    RecorderState recorder;
    std::string shown;
    // What has been shown so far decides on the bar, so the first text gets none.
    auto show = [&](const std::string& text) { shown += (shown.empty() ? "" : "|") + text; };
    for (const char* step = script; *step != '\0'; ++step) {
        switch (*step) {
        case 'S':
            Apply(&recorder, Press::StartOk);
            break;
        case 'T':
            show(recorder.ShowElapsed());
            break;
        case 'P':
            Apply(&recorder, Press::PauseButton);
            break;
        case 'V':
            // Apply makes both save calls in one go, so no tick can fall between them.
            Apply(&recorder, Press::SaveOk);
            show(recorder.ShowElapsed());
            break;
        case 'K':
            // Stops halfway: SaveFinished is left for R, and ticks between the two letters see a
            // save that isn't finished.
            EXPECT_EQ(recorder.SavePressed(), SaveAction::Save);
            break;
        case 'R':
            recorder.SaveFinished(SaveOutcome::Saved);
            show(recorder.ShowElapsed());
            break;
        case 'N':
            Apply(&recorder, Press::SaveDiscarded);
            break;
        case 'F':
            Apply(&recorder, Press::SaveNotWritten);
            break;
        case 'C':
            Apply(&recorder, Press::CloseDialog);
            break;
        case 'O':
            recorder.DialogOpened();
            break;
        }
    }
    return shown;
}

TEST(RecorderState, ElapsedBoxCountsPausesAndShowsTheSave)
{
    for (const ElapsedCase& c : kElapsedCases) {
        EXPECT_EQ(RunScript(c.script), c.shown) << c.script;
    }
}

struct CountCase {
    // Ticks made before the one that is checked; since the first shows 0, nine of them make the
    // tenth show 9.
    int ticksBefore;
    const char* shown;
};

// Counts below 100 are padded with blanks, and 1000 widens the text instead of being cut.
constexpr CountCase kCountCases[] = {
    {9, "  9秒"},
    {10, " 10秒"},
    {999, "999秒"},
    {1000, "1000秒"},
};

TEST(RecorderState, ElapsedCountIsRightAlignedInThreeColumns)
{
    for (const CountCase& c : kCountCases) {
        RecorderState recorder;
        recorder.StartPressed(true);
        for (int tick = 0; tick < c.ticksBefore; ++tick) recorder.ShowElapsed();
        EXPECT_EQ(recorder.ShowElapsed(), c.shown);
    }
}

// The paused tick leaves the count alone and the running one advances it, so there is a count to
// reset. The recording itself must go on.
TEST(RecorderState, NewShowingRestartsOnlyTheCount)
{
    RecorderState recorder;
    recorder.StartPressed(true);
    recorder.PausePressed();
    recorder.ShowElapsed();
    recorder.PausePressed();
    recorder.ShowElapsed();
    recorder.DialogOpened();
    EXPECT_EQ(recorder.Seconds(), 0);
    EXPECT_EQ(FlagsOf(recorder), kRecording);
}

// A wave file built from chunks; `present` bytes of a chunk's declared
// length are really there.
std::vector<std::uint8_t> Chunk(const char* id, std::uint32_t declared, std::size_t present)
{
    // Takes the four characters of the id without a terminator, so id must hold at least four.
    std::vector<std::uint8_t> bytes(id, id + 4);
    // Lowest byte first, as RIFF stores sizes: 11025 is 0x2B11 and gives 11 2B 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(declared >> shift));
    // The pad byte of an odd chunk has to be counted in present by the caller, as in 5 declared
    // and 6 present for LIST.
    bytes.resize(bytes.size() + present, 0x80);
    return bytes;
}

std::vector<std::uint8_t> Riff(const char* form,
                               const std::vector<std::vector<std::uint8_t>>& chunks)
{
    std::vector<std::uint8_t> body(form, form + 4);
    for (const auto& chunk : chunks) body.insert(body.end(), chunk.begin(), chunk.end());
    // The RIFF size counts the bytes really in the body, even if a chunk declares more: the empty
    // wave has 4 + 24 + 8 = 36, which makes 44 with this header of eight.
    std::vector<std::uint8_t> file = Chunk("RIFF", static_cast<std::uint32_t>(body.size()), 0);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// Works on a copy, so the caller can cut the same file again at another size.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

struct WaveCase {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool hasSound;
};

std::vector<WaveCase> WaveCases()
{
    const auto fmt = Chunk("fmt ", 16, 16);
    const auto empty = Riff("WAVE", {fmt, Chunk("data", 0, 0)});
    auto notRiff = Riff("WAVE", {fmt, Chunk("data", 4, 4)});
    notRiff[3] = 'X';
    // The empty wave has its format body at bytes 20 to 35 and its data header at 36 to 43, so the
    // cuts at 30 and 40 fall inside them. The huge format sizes are about overflow: in 32 bits, 20
    // + 0xFFFFFFF0 would wrap to 4, and rounding 0xFFFFFFFF up to even would give 0. Data cut
    // short still counts as sound while at least one byte of it is there.
    return {
        {"empty wave", empty, false},
        {"one second of sound", Riff("WAVE", {fmt, Chunk("data", 11025, 11025)}), true},
        {"one byte of sound", Riff("WAVE", {fmt, Chunk("data", 1, 1)}), true},
        {"odd chunk before the data", Riff("WAVE", {fmt, Chunk("LIST", 5, 6), Chunk("data", 4, 4)}),
         true},
        {"sound cut short", Riff("WAVE", {fmt, Chunk("data", 4000, 100)}), true},
        {"cut after the data header", Riff("WAVE", {fmt, Chunk("data", 4000, 0)}), false},
        {"empty data then junk", Riff("WAVE", {fmt, Chunk("data", 0, 0), Chunk("junk", 8, 8)}),
         false},
        {"cut inside the format", Cut(empty, 30), false},
        {"cut inside a chunk header", Cut(empty, 40), false},
        {"only the RIFF header", Cut(empty, 12), false},
        {"shorter than a RIFF header", Cut(empty, 7), false},
        {"no bytes", {}, false},
        {"not RIFF", notRiff, false},
        {"RIFF but not WAVE", Riff("AVI ", {fmt, Chunk("data", 4, 4)}), false},
        {"chunk longer than the file",
         Riff("WAVE", {Chunk("fmt ", 0xFFFFFFF0u, 16), Chunk("data", 4, 4)}), false},
        {"chunk of the largest size",
         Riff("WAVE", {Chunk("fmt ", 0xFFFFFFFFu, 16), Chunk("data", 4, 4)}), false},
    };
}

TEST(WaveHasSound, FindsSoundDataAndSurvivesBrokenFiles)
{
    const std::vector<WaveCase> cases = WaveCases();
    ASSERT_EQ(cases.front().bytes.size(), 44u) << "an empty wave is the usual 44 bytes";
    for (const WaveCase& c : cases) {
        EXPECT_EQ(WaveHasSound(c.bytes), c.hasSound) << c.what;
    }
}

TEST(WaveHasSound, NoBufferMeansNoSound) { EXPECT_FALSE(WaveHasSound(nullptr, 44)); }

struct WholeCase {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool whole;
};

// Here lengths matter and not sound, so the empty wave passes, while 4000 declared data bytes with
// 100 present fail.
std::vector<WholeCase> WholeCases()
{
    const auto fmt = Chunk("fmt ", 16, 16);
    // The data length is odd and no pad byte follows it, yet this file must count as whole.
    const auto second = Riff("WAVE", {fmt, Chunk("data", 11025, 11025)});
    auto riffTooLong = second;
    // Byte 4 is the lowest of the RIFF size. 11061 is 0x2B35, so adding 2 doesn't carry, and the
    // file now declares two bytes more than it has.
    riffTooLong[4] += 2;
    return {
        {"empty wave", Riff("WAVE", {fmt, Chunk("data", 0, 0)}), true},
        {"one second of sound", second, true},
        {"odd chunk before the data", Riff("WAVE", {fmt, Chunk("LIST", 5, 6), Chunk("data", 4, 4)}),
         true},
        {"sound cut short", Riff("WAVE", {fmt, Chunk("data", 4000, 100)}), false},
        {"cut after the data header", Riff("WAVE", {fmt, Chunk("data", 4000, 0)}), false},
        {"file cut inside the data", Cut(second, second.size() - 1), false},
        {"RIFF longer than the file", riffTooLong, false},
        {"no data chunk", Riff("WAVE", {fmt}), false},
        {"cut inside the format", Cut(second, 30), false},
        {"no bytes", {}, false},
        {"RIFF but not WAVE", Riff("AVI ", {fmt, Chunk("data", 4, 4)}), false},
    };
}

TEST(WaveIsWhole, HoldsEveryByteItDeclares)
{
    for (const WholeCase& c : WholeCases()) {
        EXPECT_EQ(WaveIsWhole(c.bytes), c.whole) << c.what;
    }
    EXPECT_FALSE(WaveIsWhole(nullptr, 44));
}

}  // namespace
