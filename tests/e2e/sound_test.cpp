// The sound settings dialog and its voice recorder, driven in a running board,
// and the board playing the recorded clip on its schedule.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/int_field.h"
#include "resource.h"
#include "tests/e2e/sound_support.h"

using namespace sound_e2e;
using settings_e2e::ComboSelection;
using settings_e2e::SampleSettings;
using settings_e2e::With;

namespace {

// These are whole notice texts, compared for equality with what TakeNotice and the notice's text
// control return, so wording, punctuation and the \r\n in the last one must match the program
// exactly.
const char kNoRecording[] = "当前无录制";
const char kSavedNotice[] = "保存成功！";
const char kNothingRecorded[] = "没有录到声音，请检查麦克风。";
const char kRecordingNotSaved[] = "录音未能保存，\r\n请检查text.wav。";
// The controls that follow the play box. The recorder buttons below form a separate group, because
// they also need IDC_SND_RECORD_OWN to be clicked first.
const int kSettingControls[] = {IDC_SND_SCHEDULE, IDC_SND_RECORD_OWN, IDC_SND_USE_FILE,
                                IDC_SND_HOUR,     IDC_SND_MINUTE,     IDC_SND_SECOND};
const int kRecorderButtons[] = {IDC_SND_RECORD, IDC_SND_PAUSE, IDC_SND_SAVE};

// Returns the raw bytes, so comparing the file before and after a step shows a change to any
// entry, not just to the one under test.
std::string SettingsFile(const std::string& folder) { return ReadFileBytes(folder + "\\Text.ini"); }
std::string RecordingIn(const std::string& folder) { return folder + "\\text.wav"; }

// What a save leaves in the board's folder: its files, sorted.
std::vector<std::string> SortedFilesIn(const std::string& folder)
{
    std::vector<std::string> names = FilesIn(folder);
    std::sort(names.begin(), names.end());
    return names;
}

// Must stay in the order std::sort gives: strings compare by byte, so the capital T of "Text.ini"
// comes before the small t of "text.wav".
const std::vector<std::string> kSettingsAndClip{"Text.ini", "text.wav"};

// Waits until every control has the state (clicks arrive asynchronously),
// then reports those that have not.
template <size_t N>
void ExpectEnabled(HWND dialog, const int (&ids)[N], bool enabled, const char* what)
{
    // WaitFor polls for a window handle and takes nullptr as "not yet". This made-up non-null
    // value stands for "all match"; it is no window and must not be passed to a window call.
    static HWND const kAll = reinterpret_cast<HWND>(1);
    WaitFor(
        [&]() -> HWND {
            for (int id : ids)
                if (IsItemEnabled(dialog, id) != enabled) return nullptr;
            return kAll;
        },
        3000);
    // The wait's result is dropped. Reading the controls again gives one failure for each that is
    // still wrong, with its id, where the wait could only tell that something was.
    for (int id : ids) EXPECT_EQ(enabled, IsItemEnabled(dialog, id)) << what << " " << id;
}

// A board with the sample settings changed as given, showing its sound dialog.
class SoundDialogTest : public ::testing::Test {
protected:
    // May be called again in the same test, once per case. The new Board is built before the
    // assignment destroys the previous one, and handles taken from the earlier dialogs are stale
    // afterwards. A failed ASSERT here leaves only this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test too.
    void Open(const IniEntries& entries, const char* name = "sound")
    {
        m_folder = FolderWith(name, entries);
        m_board = std::make_unique<Board>(m_folder);
        ASSERT_TRUE(m_board->WaitForWindow());
        m_dialogs = OpenSoundDialog(*m_board);
        ASSERT_NE(nullptr, m_dialogs.sound);
    }
    // Arms and starts the recorder and waits for its first second.
    void StartRecording()
    {
        // The order matters: the Record button is disabled until this click arms the recorder.
        Click(Sound(), IDC_SND_RECORD_OWN);
        Click(Sound(), IDC_SND_RECORD);
        ASSERT_TRUE(WaitForText(Sound(), IDC_SND_ELAPSED, "  0秒"));
    }
    void CloseSoundDialog(int button)
    {
        // Needs a button that closes the dialog. Waiting for the window to go keeps a following
        // read of Text.ini from running ahead of the click.
        Click(Sound(), button);
        ASSERT_TRUE(settings_e2e::WaitUntilGone(Sound()));
    }
    // Looks the handle up at each call, so a test that reopens the dialog just stores the new
    // handle in m_dialogs.sound and the helpers above follow it.
    HWND Sound() const { return m_dialogs.sound; }

    std::string m_folder;
    std::unique_ptr<Board> m_board;
    // The settings dialog stays open behind the sound dialog; its handle is what ReopenSoundDialog
    // needs after the sound dialog has closed.
    OpenedDialogs m_dialogs;
};

using SoundDialog = SoundDialogTest;
using Recorder = SoundDialogTest;

// `listed` holds the combo's items in order: the stored text first, then the three fixed choices.
// A stored text that equals a fixed choice is listed twice.
struct ScheduleCase {
    const char* stored;
    std::vector<std::string> listed;
};

TEST_F(SoundDialog, OffersTheStoredScheduleFirstAndOkWritesItBack)
{
    // With "每天" stored, the list has it at index 0 and again at index 1. With nothing stored,
    // index 0 is a blank item.
    const ScheduleCase cases[] = {
        {"每天", {"每天", "每天", "工作日[周一至周五]", "终点前24小时"}},
        {"", {"", "每天", "工作日[周一至周五]", "终点前24小时"}},
    };
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_NO_FATAL_FAILURE(Open(With(SampleSettings(), "定时", c.stored)));
        HWND list = ::GetDlgItem(Sound(), IDC_SND_SCHEDULE);
        EXPECT_EQ(c.listed, ComboTexts(list));
        // Index 0 is the stored text, so OK without a choice writes back what was there: a blank
        // schedule stays blank and does not turn into "每天".
        EXPECT_EQ(0, ComboSelection(list));
        ASSERT_NO_FATAL_FAILURE(CloseSoundDialog(IDOK));
        EXPECT_EQ(c.stored, IniValue(m_folder, "定时"));
    }
}

struct TimeCase {
    const char* key;
    const char* stored;
    int id;
    const char* shown;
    const char* typed;    // nullptr: left as shown
    const char* written;  // what the file holds after OK
};

// The boxes show the numbers the board plays at, a blank one 0; OK writes every one of them
// plain, changed or not.
TEST_F(SoundDialog, ReadsTheTimeAsNumbersAndWritesThemPlain)
{
    // "6点" loses its unit and shows 6. "05" shows 5 and is written as 5 although nobody touched
    // it. The blank shows 0, then the typed "08" is written as 8, so a leading zero does not make
    // it octal.
    const TimeCase cases[] = {
        {"声时", "6点", IDC_SND_HOUR, "6", nullptr, "6"},
        {"声分", "05", IDC_SND_MINUTE, "5", nullptr, "5"},
        {"声秒", "", IDC_SND_SECOND, "0", "08", "8"},
    };
    IniEntries entries = SampleSettings();
    // The three values go into one record, so one opening and one OK cover all the boxes together.
    for (const TimeCase& c : cases) entries = With(entries, c.key, c.stored);
    ASSERT_NO_FATAL_FAILURE(Open(entries));
    for (const TimeCase& c : cases) {
        EXPECT_EQ(c.shown, ItemText(Sound(), c.id)) << c.key;
        if (c.typed) SetItemText(Sound(), c.id, c.typed);
    }
    ASSERT_NO_FATAL_FAILURE(CloseSoundDialog(IDOK));
    for (const TimeCase& c : cases) EXPECT_EQ(c.written, IniValue(m_folder, c.key)) << c.key;
}

struct RefusedCase {
    int id;
    const char* typed;
    std::string prompt;
};

TEST_F(SoundDialog, RefusesATimeOutOfRangeOrNotANumberAndWritesNothing)
{
    // 24 and 60 are each one past the highest value allowed, and "x" is no number at all, which
    // brings a different prompt.
    const RefusedCase cases[] = {
        {IDC_SND_HOUR, "24", RangePrompt(0, 23)},
        {IDC_SND_MINUTE, "60", RangePrompt(0, 59)},
        {IDC_SND_SECOND, "x", kIntegerPrompt},
    };
    ASSERT_NO_FATAL_FAILURE(Open(SampleSettings()));
    const std::string before = SettingsFile(m_folder);
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // The valid text is put back at the end of the round, so that the next case has just one
        // bad box and its prompt can come from no other.
        const std::string kept = ItemText(Sound(), c.id);
        SetItemText(Sound(), c.id, c.typed);
        Click(Sound(), IDOK);
        EXPECT_EQ(c.prompt, TakePrompt(*m_board));
        // A refused OK leaves the dialog open for correction, which is also what lets the loop go
        // on with the same window.
        EXPECT_TRUE(::IsWindowVisible(Sound()));
        EXPECT_EQ(before, SettingsFile(m_folder));
        SetItemText(Sound(), c.id, kept);
    }
}

TEST_F(SoundDialog, UntickingPlayDisablesTheRecorderUntilItIsArmedAgain)
{
    ASSERT_NO_FATAL_FAILURE(Open(SampleSettings()));
    ExpectEnabled(Sound(), kSettingControls, true, "opened");
    // Play is ticked here, yet the recorder is off: ticking Play gives access to the settings, and
    // arming the recorder is a further step.
    ExpectEnabled(Sound(), kRecorderButtons, false, "opened");
    Click(Sound(), IDC_SND_RECORD_OWN);
    ExpectEnabled(Sound(), kRecorderButtons, true, "armed");

    Click(Sound(), IDC_SND_PLAY);
    ExpectEnabled(Sound(), kSettingControls, false, "unticked");
    ExpectEnabled(Sound(), kRecorderButtons, false, "unticked");

    Click(Sound(), IDC_SND_PLAY);
    // The settings are checked first because they change with this click. The recorder buttons
    // were disabled before it, so their check would pass even before the click had been handled.
    ExpectEnabled(Sound(), kSettingControls, true, "ticked again");
    ExpectEnabled(Sound(), kRecorderButtons, false, "ticked again");

    Click(Sound(), IDC_SND_RECORD_OWN);
    ExpectEnabled(Sound(), kRecorderButtons, true, "armed again");
}

TEST_F(SoundDialog, PlayBoxStartsFromTheBoardsFlagNotFromTheFile)
{
    ASSERT_NO_FATAL_FAILURE(Open(With(SampleSettings(), "播放", "0")));
    EXPECT_FALSE(settings_e2e::IsChecked(Sound(), IDC_SND_PLAY));
    ExpectEnabled(Sound(), kSettingControls, false, "off");
    // Ticking works inside the dialog and reaches the file through OK, but it does not change the
    // flag of the board that is already running.
    Click(Sound(), IDC_SND_PLAY);
    ExpectEnabled(Sound(), kSettingControls, true, "ticked");
    ASSERT_NO_FATAL_FAILURE(CloseSoundDialog(IDOK));
    EXPECT_EQ("1", IniValue(m_folder, "播放"));

    // By now the file holds 1 while the board started with 0. The reopened dialog has to show the
    // box unticked, which tells the two sources apart.
    m_dialogs.sound = ReopenSoundDialog(*m_board, m_dialogs.settings);
    ASSERT_NE(nullptr, Sound());
    EXPECT_FALSE(settings_e2e::IsChecked(Sound(), IDC_SND_PLAY)) << "the board still plays nothing";
}

struct FileFormCase {
    const char* form;
    // A plain function pointer; the lambdas in the table convert to it because they capture
    // nothing.
    std::string (*bytes)(const IniEntries& entries);
};

// Each opening reads the file as it is then, through the reader the board uses at its start,
// which reads the file in the form it was saved in: not the record the settings dialog read
// when it opened, nor the one this dialog showed before. Only the play box keeps to the board.
TEST_F(SoundDialog, EachOpeningShowsWhatTextIniHoldsThen)
{
    const FileFormCase cases[] = {
        {"GBK", [](const IniEntries& entries) { return IniText(entries); }},
        {"UTF-8 with a mark",
         [](const IniEntries& entries) {
             // The three bytes are the UTF-8 byte order mark. The same entries follow it,
             // converted, so both cases expect the same texts in the dialog.
             return "\xEF\xBB\xBF" + settings_e2e::Utf8(IniText(entries));
         }},
    };
    for (const FileFormCase& c : cases) {
        SCOPED_TRACE(c.form);
        ASSERT_NO_FATAL_FAILURE(Open(SampleSettings()));
        EXPECT_EQ("6", ItemText(Sound(), IDC_SND_HOUR));
        // Cancel, so the dialog does not write the file; the edit below is then the only change
        // between the two openings.
        ASSERT_NO_FATAL_FAILURE(CloseSoundDialog(IDCANCEL));

        IniEntries edited = SampleSettings();
        // The braced list is a temporary that lives until the loop ends, so the references to its
        // keys and values stay valid. With is applied to the growing result, one entry at a time.
        for (const auto& [key, value] : IniEntries{{"播放", "0"},
                                                   {"定时", "工作日[周一至周五]"},
                                                   {"声时", "14"},
                                                   {"声分", "5"},
                                                   {"声秒", "9"},
                                                   {"声音文件", "D:\\铃声\\下课.mp3"}})
            edited = With(edited, key, value);
        // Written behind the back of the running board while its settings dialog is open, so the
        // board's flag and the settings dialog's record are both older than the file.
        WriteFileBytes(m_folder + "\\Text.ini", c.bytes(edited));

        m_dialogs.sound = ReopenSoundDialog(*m_board, m_dialogs.settings);
        ASSERT_NE(nullptr, Sound());
        HWND list = ::GetDlgItem(Sound(), IDC_SND_SCHEDULE);
        // The edited schedule is now the stored one: it heads the list and appears again in its
        // fixed place.
        EXPECT_EQ((std::vector<std::string>{"工作日[周一至周五]", "每天", "工作日[周一至周五]",
                                            "终点前24小时"}),
                  ComboTexts(list));
        EXPECT_EQ(0, ComboSelection(list));
        EXPECT_EQ("14", ItemText(Sound(), IDC_SND_HOUR));
        EXPECT_EQ("5", ItemText(Sound(), IDC_SND_MINUTE));
        EXPECT_EQ("9", ItemText(Sound(), IDC_SND_SECOND));
        EXPECT_EQ("D:\\铃声\\下课.mp3", ItemText(Sound(), IDC_SND_FILE_SHOWN));
        // The file now says 0, but the board was started with playing on, and this box follows the
        // board.
        EXPECT_TRUE(settings_e2e::IsChecked(Sound(), IDC_SND_PLAY)) << "the board plays";
        ASSERT_NO_FATAL_FAILURE(CloseSoundDialog(IDCANCEL));
    }
}

struct ChooserCase {
    int button;
    bool takesTheFile;
};

TEST_F(SoundDialog, UseFileShowsTheChosenPathShortenedAndOkWritesItWhole)
{
    // Cancel comes first, while the box still shows the earlier file; after an accepted choice
    // that text would be gone.
    const ChooserCase cases[] = {{IDCANCEL, false}, {IDOK, true}};
    ASSERT_NO_FATAL_FAILURE(Open(SampleSettings()));
    const std::string earlier = ItemText(Sound(), IDC_SND_FILE_SHOWN);
    const std::string chosen = m_folder + "\\下课铃.mp3";
    // Three bytes are enough: the checks look at the file's path, not at its sound.
    WriteFileBytes(chosen, "ID3");
    for (const ChooserCase& c : cases) {
        SCOPED_TRACE(c.button);
        Click(Sound(), IDC_SND_USE_FILE);
        HWND chooser = WaitForFileChooser(*m_board);
        ASSERT_NE(nullptr, chooser);
        EXPECT_EQ((std::vector<std::string>{"声音文件(*.mp3)", "声音文件(*.wav)"}),
                  FileTypesOffered(chooser));
        // The name is typed in both cases, so the Cancel case shows that a name already entered is
        // dropped.
        TypeFileName(chooser, chosen);
        PostCommand(chooser, c.button);
        ASSERT_TRUE(settings_e2e::WaitUntilGone(chooser));
        // The first three characters are the drive, such as "C:\". The folders give way to three
        // dots and the name follows with no backslash: "C:\...下课铃.mp3".
        const std::string shown = c.takesTheFile ? chosen.substr(0, 3) + "...下课铃.mp3" : earlier;
        EXPECT_TRUE(WaitForText(Sound(), IDC_SND_FILE_SHOWN, shown))
            << ItemText(Sound(), IDC_SND_FILE_SHOWN);
    }
    ASSERT_NO_FATAL_FAILURE(CloseSoundDialog(IDOK));
    // The shortened text is for display only. The file gets the full path, so the setting must not
    // be taken from what the box shows.
    EXPECT_EQ(chosen, IniValue(m_folder, "声音文件"));
}

TEST_F(Recorder, PauseOrSaveBeforeARecordingSaysThereIsNone)
{
    ASSERT_NO_FATAL_FAILURE(Open(SampleSettings()));
    Click(Sound(), IDC_SND_RECORD_OWN);
    // Arming enables both buttons although nothing has been recorded yet, so each of them has to
    // answer with the notice itself.
    for (int button : {IDC_SND_PAUSE, IDC_SND_SAVE}) {
        Click(Sound(), button);
        EXPECT_EQ(kNoRecording, TakeNotice(*m_board)) << button;
    }
}

TEST_F(Recorder, ElapsedBoxCountsShowsThePauseAndGoesOnAfterResume)
{
    ASSERT_NO_FATAL_FAILURE(Open(SampleSettings()));
    Click(Sound(), IDC_SND_RECORD_OWN);
    Click(Sound(), IDC_SND_RECORD);
    // TextsUntil has to begin before the first tick to catch the empty box. The full list also
    // shows that no number is skipped.
    EXPECT_EQ((std::vector<std::string>{"", "  0秒", "  1秒"}),
              TextsUntil(Sound(), IDC_SND_ELAPSED, "  1秒"));
    // Taken while recording runs, as the reference for both later checks: the button must show
    // another icon when paused and this same handle again after resuming.
    const HANDLE pauseSign = ButtonIcon(Sound(), IDC_SND_PAUSE);

    Click(Sound(), IDC_SND_PAUSE);
    EXPECT_EQ((std::vector<std::string>{"  1秒", "暂停"}),
              TextsUntil(Sound(), IDC_SND_ELAPSED, "暂停"));
    EXPECT_NE(pauseSign, ButtonIcon(Sound(), IDC_SND_PAUSE));
    // The empty text is not expected to come, so the call runs for its full 1500 ms. That is
    // longer than one tick, and a count still running would add a second entry to the list.
    EXPECT_EQ(std::vector<std::string>{"暂停"}, TextsUntil(Sound(), IDC_SND_ELAPSED, "", 1500))
        << "the count stands still while paused";

    Click(Sound(), IDC_SND_PAUSE);
    // The count goes on from 1 to 2: the time spent paused is not added and the count does not
    // restart.
    EXPECT_EQ((std::vector<std::string>{"暂停", "  2秒"}),
              TextsUntil(Sound(), IDC_SND_ELAPSED, "  2秒"));
    EXPECT_EQ(pauseSign, ButtonIcon(Sound(), IDC_SND_PAUSE));
}

struct CloseCase {
    bool pausedFirst;
    int button;
    bool writesTheRecording;
};

TEST_F(Recorder, SavedRecordingIsAWaveWithSoundThatOkMakesTheSoundFile)
{
    // The first two cases differ in the closing button alone, the first and third in the pause
    // alone.
    const CloseCase cases[] = {{false, IDOK, true}, {false, IDCANCEL, false}, {true, IDOK, true}};
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.button) + (c.pausedFirst ? " paused" : ""));
        ASSERT_NO_FATAL_FAILURE(Open(SampleSettings()));
        const std::string before = SettingsFile(m_folder);
        ASSERT_NO_FATAL_FAILURE(StartRecording());
        ASSERT_TRUE(WaitForText(Sound(), IDC_SND_ELAPSED, "  1秒"));
        if (c.pausedFirst) {
            Click(Sound(), IDC_SND_PAUSE);
            ASSERT_TRUE(WaitForText(Sound(), IDC_SND_ELAPSED, "暂停"));
        }
        Click(Sound(), IDC_SND_SAVE);
        EXPECT_EQ(kSavedNotice, TakeNotice(*m_board));
        // A successful save disarms the recorder; the next recording needs IDC_SND_RECORD_OWN
        // again.
        ExpectEnabled(Sound(), kRecorderButtons, false, "saved");
        EXPECT_EQ(kRecording, ItemText(Sound(), IDC_SND_FILE_SHOWN));
        EXPECT_EQ("保存", ItemText(Sound(), IDC_SND_ELAPSED));

        // Read before the dialog closes: the Save button itself writes the clip, whichever button
        // closes the dialog later. In a wave file bytes 0-3 are "RIFF", 4-7 a size and 8-11
        // "WAVE".
        const std::string wave = ReadFileBytes(RecordingIn(m_folder));
        EXPECT_EQ("RIFF", wave.substr(0, 4));
        EXPECT_EQ("WAVE", wave.substr(8, 4));
        EXPECT_TRUE(IsWaveWithSound(wave)) << wave.size() << " bytes";
        EXPECT_EQ(kSettingsAndClip, SortedFilesIn(m_folder)) << "no second file";

        ASSERT_NO_FATAL_FAILURE(CloseSoundDialog(c.button));
        if (c.writesTheRecording) {
            EXPECT_EQ(kRecording, IniValue(m_folder, "声音文件"));
        } else {
            // Cancel gives up the new sound file setting, so Text.ini must be the same to the byte
            // although a clip was saved.
            EXPECT_EQ(before, SettingsFile(m_folder));
        }
    }
}

struct EarlierSoundCase {
    const char* soundFile;
    bool earlierRecording;  // a good text.wav is there before
};

TEST_F(Recorder, SaveWithoutACaptureDeviceKeepsTheEarlierSound)
{
    // The first case names a sound elsewhere, so no text.wav may appear in the folder. In the
    // second the earlier clip has the very name a save would write to.
    const EarlierSoundCase cases[] = {{"C:\\bell.wav", false}, {kRecording, true}};
    for (const EarlierSoundCase& c : cases) {
        SCOPED_TRACE(c.soundFile);
        // Has to exist before Open, since it affects only boards started after it. It is built
        // anew for each case and puts the sound configuration back at the end of the round.
        NoSoundDevices noDevices;
        if (!noDevices.Active()) GTEST_SKIP() << "needs Wine's ALSA driver";
        ASSERT_NO_FATAL_FAILURE(Open(With(SampleSettings(), "声音文件", c.soundFile), "no-device"));
        // Must follow Open, which begins with a fresh folder.
        if (c.earlierRecording) WriteFileBytes(RecordingIn(m_folder), SampleWave());
        // The elapsed box counts even with no device to record from, so this wait succeeds; the
        // failure is first told at the save.
        ASSERT_NO_FATAL_FAILURE(StartRecording());
        Click(Sound(), IDC_SND_SAVE);
        EXPECT_EQ(kNothingRecorded, TakeNotice(*m_board));

        EXPECT_EQ(c.soundFile, ItemText(Sound(), IDC_SND_FILE_SHOWN));
        // Unlike a successful save, this one leaves the recorder armed, so the user can press
        // Record again at once.
        ExpectEnabled(Sound(), kRecorderButtons, true, "ready to start again");
        EXPECT_EQ(c.earlierRecording, FileExists(RecordingIn(m_folder)));
        if (c.earlierRecording) {
            // Compared inside EXPECT_TRUE, so a failure does not print the clip's binary contents.
            EXPECT_TRUE(SampleWave() == ReadFileBytes(RecordingIn(m_folder)));
        }
        EXPECT_EQ(c.earlierRecording ? kSettingsAndClip : std::vector<std::string>{"Text.ini"},
                  SortedFilesIn(m_folder))
            << "no second file";
        // The buttons are still enabled, so their state cannot tell whether a recording is open.
        // The notice for a second save can.
        Click(Sound(), IDC_SND_SAVE);
        EXPECT_EQ(kNoRecording, TakeNotice(*m_board)) << "the recording has ended";

        ASSERT_NO_FATAL_FAILURE(CloseSoundDialog(IDOK));
        EXPECT_EQ(c.soundFile, IniValue(m_folder, "声音文件"));
    }
}

// The earlier clip is held open by another program, so nothing can replace
// it: the save is refused before the device writes anything, the recorder
// stays armed and the earlier clip stays as it was. Once the clip is free, a
// new recording is saved over it.
TEST_F(Recorder, SaveOverAClipAnotherProgramHoldsIsRefusedAndKeepsTheEarlierClip)
{
    ASSERT_NO_FATAL_FAILURE(Open(With(SampleSettings(), "声音文件", kRecording)));
    WriteFileBytes(RecordingIn(m_folder), SampleWave());
    // Held from before the recording starts until Release below, so the save meets a clip it
    // cannot replace.
    FileLock lock(RecordingIn(m_folder));
    ASSERT_NO_FATAL_FAILURE(StartRecording());
    Click(Sound(), IDC_SND_SAVE);
    EXPECT_EQ(kRecordingNotSaved, TakeNotice(*m_board));
    ExpectEnabled(Sound(), kRecorderButtons, true, "still recording");
    // The count reaching 2 shows that the refused save neither ended nor paused the recording, in
    // contrast to a save that found no sound.
    EXPECT_TRUE(WaitForText(Sound(), IDC_SND_ELAPSED, "  2秒")) << "the count goes on";
    EXPECT_EQ(kRecording, ItemText(Sound(), IDC_SND_FILE_SHOWN));

    // Must come before the read below: the lock shares nothing, so this test could not open the
    // clip either while holding it.
    lock.Release();
    EXPECT_TRUE(SampleWave() == ReadFileBytes(RecordingIn(m_folder)));
    EXPECT_EQ(kSettingsAndClip, SortedFilesIn(m_folder)) << "no second file";

    // Record is not clicked again in between, so the notice for a second save depends on the
    // refused one having kept the recording open.
    Click(Sound(), IDC_SND_SAVE);
    EXPECT_EQ(kSavedNotice, TakeNotice(*m_board)) << "the same recording, saved once it can be";
    EXPECT_TRUE(IsWaveWithSound(ReadFileBytes(RecordingIn(m_folder))));
    EXPECT_EQ(kSettingsAndClip, SortedFilesIn(m_folder)) << "no second file";
}

// The first two are made with Immutable, on the folder or on the clip alone; the third is the
// ordinary read-only file attribute.
enum class Guard { UnwritableFolder, UnwritableClip, ReadOnlyClip };

struct UnreplaceableCase {
    const char* what;
    Guard guard;
};

// Where the new recording cannot take the earlier clip's place, the teacher is
// told and the clip stays, byte for byte and read-only if it was: in a folder
// nothing can be written to, and over a text.wav nobody may change (a restore
// tool's lock), where the device said it had saved and the old clip stayed;
// and over a read-only text.wav, which a save made writable and replaced. The
// dialog keeps its sound file, and no second file is left.
TEST_F(Recorder, ASaveThatCannotReplaceTheClipSaysSoAndKeepsTheEarlierOne)
{
    const UnreplaceableCase cases[] = {{"unwritable folder", Guard::UnwritableFolder},
                                       {"unwritable text.wav", Guard::UnwritableClip},
                                       {"read-only text.wav", Guard::ReadOnlyClip}};
    for (const UnreplaceableCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Open(With(SampleSettings(), "声音文件", kRecording), "kept"));
        const std::string clip = RecordingIn(m_folder);
        WriteFileBytes(clip, SampleWave());
        const bool readOnly = c.guard == Guard::ReadOnlyClip;
        if (readOnly) {
            ASSERT_TRUE(::SetFileAttributesA(clip.c_str(), FILE_ATTRIBUTE_READONLY));
        }
        ASSERT_NO_FATAL_FAILURE(StartRecording());
        // Stays null in the read-only case. In the others it is created after the recorder has
        // started, so the obstacle is met by the save and not by the start.
        std::unique_ptr<Immutable> immutable;
        if (!readOnly) {
            immutable =
                std::make_unique<Immutable>(c.guard == Guard::UnwritableFolder ? m_folder : clip);
            ASSERT_TRUE(immutable->Active());
        }
        Click(Sound(), IDC_SND_SAVE);
        const std::string told = TakeNotice(*m_board);
        // An immutable folder also keeps new files from being created in it, so the device itself
        // may fail and its own error text is shown. With just the clip protected, a new file can
        // still be created beside it, and one fixed notice is expected.
        if (c.guard == Guard::UnwritableFolder) {
            // The device's own words, or the board's when the device said it saved.
            EXPECT_TRUE(told == kRecordingNotSaved || IsMciErrorText(told)) << told;
        } else {
            EXPECT_EQ(kRecordingNotSaved, told);
        }
        EXPECT_EQ(kRecording, ItemText(Sound(), IDC_SND_FILE_SHOWN));
        EXPECT_TRUE(SampleWave() == ReadFileBytes(clip)) << "the earlier clip is kept";
        // Checked in both directions: the attribute must still be set in the read-only case, and
        // must not have appeared in the other two.
        EXPECT_EQ(readOnly ? DWORD{FILE_ATTRIBUTE_READONLY} : 0u,
                  ::GetFileAttributesA(clip.c_str()) & FILE_ATTRIBUTE_READONLY);
        EXPECT_EQ(kSettingsAndClip, SortedFilesIn(m_folder)) << "no second file";
        // Lifted before the next round, because each round asks for a fresh folder under the same
        // name "kept" and nothing in an immutable folder can be deleted.
        immutable.reset();
        ASSERT_NO_FATAL_FAILURE(CloseSoundDialog(IDCANCEL));
    }
}

// A save killed half-way (a power cut) left its file; the next save takes it
// away.
TEST_F(Recorder, TheLeftoverOfAKilledSaveGoesWithTheNextSave)
{
    ASSERT_NO_FATAL_FAILURE(Open(SampleSettings()));
    // The name contains the process id of the running board, so it can be built only after Open.
    // For id 1234 it ends in "-1234.tmp".
    const std::string leftover =
        RecordingIn(m_folder) + ".Taviro-save-" + std::to_string(m_board->ProcessId()) + ".tmp";
    WriteFileBytes(leftover, SampleWave());
    ASSERT_NO_FATAL_FAILURE(StartRecording());
    Click(Sound(), IDC_SND_SAVE);
    EXPECT_EQ(kSavedNotice, TakeNotice(*m_board));
    // The leftover holds the sample sound, so a difference shows that the clip was newly recorded
    // and not made by moving the leftover into place.
    EXPECT_FALSE(SampleWave() == ReadFileBytes(RecordingIn(m_folder))) << "the new recording";
    EXPECT_EQ(kSettingsAndClip, SortedFilesIn(m_folder));
}

// The count runs on behind "保存成功！", as the recording did until the save;
// the box says "保存" once the teacher has read the notice.
TEST_F(Recorder, TheElapsedBoxCountsOnWhileTheSavedNoticeIsUp)
{
    ASSERT_NO_FATAL_FAILURE(Open(SampleSettings()));
    ASSERT_NO_FATAL_FAILURE(StartRecording());
    ASSERT_TRUE(WaitForText(Sound(), IDC_SND_ELAPSED, "  1秒"));
    Click(Sound(), IDC_SND_SAVE);
    // TakeNotice is not used here because it closes the notice, and the checks below need it to
    // stay up.
    HWND notice = settings_e2e::WaitForWindowOf(*m_board, settings_e2e::kNoticeCaption);
    ASSERT_NE(nullptr, notice);
    EXPECT_EQ(kSavedNotice, ItemText(notice, IDC_MSG_TEXT));
    const std::string first = ItemText(Sound(), IDC_SND_ELAPSED);
    EXPECT_NE(std::string::npos, first.find("秒")) << first;
    // Waits for any change and not for a certain number, since how far the count had got when the
    // notice came up is not fixed. The check after it makes sure the change was to another count
    // and not to "保存".
    EXPECT_TRUE(WaitUntil([&] { return ItemText(Sound(), IDC_SND_ELAPSED) != first; }, 5000));
    const std::string later = ItemText(Sound(), IDC_SND_ELAPSED);
    EXPECT_NE(std::string::npos, later.find("秒")) << later;
    EXPECT_TRUE(::IsWindowVisible(notice)) << "the notice is still up";

    settings_e2e::PressEscape(notice);
    ASSERT_TRUE(settings_e2e::WaitUntilGone(notice));
    EXPECT_TRUE(WaitForText(Sound(), IDC_SND_ELAPSED, "保存"));
}

TEST_F(Recorder, AfterASaveWhilePausedTheNextRecordingStartsUnpausedFromZero)
{
    ASSERT_NO_FATAL_FAILURE(Open(SampleSettings()));
    ASSERT_NO_FATAL_FAILURE(StartRecording());
    // Read before the pause, while the button shows its normal icon; after the paused save the
    // next recording must show this one again.
    const HANDLE pauseSign = ButtonIcon(Sound(), IDC_SND_PAUSE);
    Click(Sound(), IDC_SND_PAUSE);
    ASSERT_TRUE(WaitForText(Sound(), IDC_SND_ELAPSED, "暂停"));
    Click(Sound(), IDC_SND_SAVE);
    EXPECT_EQ(kSavedNotice, TakeNotice(*m_board));

    // The save disarmed the recorder, so it must be armed again before Record can be pressed.
    Click(Sound(), IDC_SND_RECORD_OWN);
    Click(Sound(), IDC_SND_RECORD);
    // "保存" stays in the box until the first tick of the new recording, which is why it heads the
    // list. A pause carried over would stop the list from reaching "  1秒".
    EXPECT_EQ((std::vector<std::string>{"保存", "  0秒", "  1秒"}),
              TextsUntil(Sound(), IDC_SND_ELAPSED, "  1秒"));
    EXPECT_EQ(pauseSign, ButtonIcon(Sound(), IDC_SND_PAUSE));
}

TEST_F(Recorder, StartingAgainDropsTheOpenRecordingAndCountsFromZero)
{
    ASSERT_NO_FATAL_FAILURE(Open(SampleSettings()));
    ASSERT_NO_FATAL_FAILURE(StartRecording());
    ASSERT_TRUE(WaitForText(Sound(), IDC_SND_ELAPSED, "  1秒"));
    // The recorder is still armed while a recording is open, so Record can be pressed again
    // directly and no question comes first.
    Click(Sound(), IDC_SND_RECORD);
    EXPECT_EQ((std::vector<std::string>{"  1秒", "  0秒"}),
              TextsUntil(Sound(), IDC_SND_ELAPSED, "  0秒"));
}

TEST_F(Recorder, ClosingTheDialogDropsTheOpenRecordingUnsaved)
{
    ASSERT_NO_FATAL_FAILURE(Open(SampleSettings()));
    ASSERT_NO_FATAL_FAILURE(StartRecording());
    ASSERT_NO_FATAL_FAILURE(CloseSoundDialog(IDCANCEL));
    EXPECT_FALSE(FileExists(RecordingIn(m_folder)));

    m_dialogs.sound = ReopenSoundDialog(*m_board, m_dialogs.settings);
    ASSERT_NE(nullptr, Sound());
    // Neither the armed state nor the recording survives the closed dialog. The recorder is armed
    // again below just to make Save reachable, and its notice then shows that no recording was
    // kept.
    ExpectEnabled(Sound(), kRecorderButtons, false, "reopened");
    Click(Sound(), IDC_SND_RECORD_OWN);
    Click(Sound(), IDC_SND_SAVE);
    EXPECT_EQ(kNoRecording, TakeNotice(*m_board));
}

TEST_F(Recorder, ClosingTheBoardWhileRecordingEndsTheProgramCleanly)
{
    ASSERT_NO_FATAL_FAILURE(Open(SampleSettings()));
    ASSERT_NO_FATAL_FAILURE(StartRecording());
    m_board->Close();
    // Starts as a failure value, so the check for 0 passes only if WaitForExit has filled in the
    // real exit code.
    DWORD exitCode = 1;
    ASSERT_TRUE(m_board->WaitForExit(10000, &exitCode));
    EXPECT_EQ(0u, exitCode);
}

// The ticks and the save refresh only the elapsed box and the file box: a number being typed
// is not thrown away by the dialog's older one.
TEST_F(Recorder, TicksAndTheSaveLeaveTheTimeTheUserIsTyping)
{
    ASSERT_NO_FATAL_FAILURE(Open(SampleSettings()));
    ASSERT_NO_FATAL_FAILURE(StartRecording());
    SetItemText(Sound(), IDC_SND_HOUR, "7");
    // At least one more tick has refreshed the dialog since the 7 was typed; checking the hour at
    // once would prove nothing.
    ASSERT_TRUE(WaitForText(Sound(), IDC_SND_ELAPSED, "  2秒"));
    EXPECT_EQ("7", ItemText(Sound(), IDC_SND_HOUR));
    Click(Sound(), IDC_SND_SAVE);
    EXPECT_EQ(kSavedNotice, TakeNotice(*m_board));
    EXPECT_EQ(kRecording, ItemText(Sound(), IDC_SND_FILE_SHOWN));
    EXPECT_EQ("7", ItemText(Sound(), IDC_SND_HOUR));
    ASSERT_NO_FATAL_FAILURE(CloseSoundDialog(IDOK));
    // OK takes the number from the box, so the typed 7 reaches the file and not the 6 the dialog
    // opened with.
    EXPECT_EQ("7", IniValue(m_folder, "声时"));
}

// A clip recorded and chosen in the dialog; the next board start plays it at
// the time set there, in one MCI window of its own.
TEST_F(Recorder, BoardPlaysTheRecordedClipAtItsTime)
{
    const int bellHour = 8;
    // A target after the chosen moment, so the seconds board ticks.
    ASSERT_NO_FATAL_FAILURE(Open(With(SampleSettings(), "年", "2031"), "bell"));
    ASSERT_NO_FATAL_FAILURE(StartRecording());
    Click(Sound(), IDC_SND_SAVE);
    EXPECT_EQ(kSavedNotice, TakeNotice(*m_board));
    SetItemText(Sound(), IDC_SND_HOUR, std::to_string(bellHour));
    SetItemText(Sound(), IDC_SND_MINUTE, "0");
    SetItemText(Sound(), IDC_SND_SECOND, "0");
    ASSERT_NO_FATAL_FAILURE(CloseSoundDialog(IDOK));
    // Ends the first board before another starts in the same folder. The new one reads the
    // schedule and sound file that OK has just written.
    m_board.reset();

    BoardOptions options;
    // The second board's clock starts at 07:59:52, eight seconds before the 08:00:00 set above.
    // That leaves time to see that nothing plays yet and keeps the wait short.
    options.clockOffset = OffsetTo(2030, 3, 11, bellHour - 1, 59, 52);
    Board board(m_folder, options);
    ASSERT_TRUE(board.WaitForWindow());
    EXPECT_TRUE(MciWindowsOf(board.Window()).empty()) << "nothing plays before its time";
    // The 20 seconds cover the eight until the set time and leave room for the player window to
    // appear.
    ASSERT_NE(nullptr, WaitFor(
                           [&]() -> HWND {
                               const std::vector<HWND> players = MciWindowsOf(board.Window());
                               return players.empty() ? nullptr : players.front();
                           },
                           20000));
    // A second player, if any, would come with the next ticks.
    EXPECT_TRUE(WaitForRepaints(board.Item(IDC_BOARD_SECONDS), 2));
    const std::vector<HWND> players = MciWindowsOf(board.Window());
    // An ASSERT, because the next line takes the first element and needs the list not to be empty.
    ASSERT_EQ(1u, players.size());
    EXPECT_EQ(kRecording, MciFileName(board, players.front()));
}

}  // namespace
