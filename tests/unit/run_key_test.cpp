/*
 * Checks the command line stored to start the program with its settings folder: when the stored
 * value is written, kept or deleted, how the command is built, and how the folder is read back
 * from it. Tables drive DecideRunKey, RunCommand and SettingsFolderFromCommandLine, and the last
 * test joins building and reading.
 */
#include "core/run_key.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char kThisCommand[] = "\"C:\\新学年\\倒计时\\Taviro.exe\" \"C:\\新学年\\倒计时\"";

struct DecideCase {
    const char* name;
    const char* stored;  // nullptr: no value
    bool wanted;
    RunKeyAction action;
};

// With the box ticked, a value other than this exact command is replaced, even if just the folder
// differs. With it clear, whatever is stored is deleted, and Keep is left for having nothing to
// delete.
const DecideCase kDecideCases[] = {
    {"TickedWithoutAValueWrites", nullptr, true, RunKeyAction::Write},
    {"TickedWithThisCommandKeeps", kThisCommand, true, RunKeyAction::Keep},
    {"TickedWithAnotherFolderWrites",
     "\"C:\\班级 文件\\倒计时\\Taviro.exe\" \"C:\\班级 文件\\倒计时\"", true, RunKeyAction::Write},
    {"TickedWithThisExeInAnotherFolderWrites", "\"C:\\新学年\\倒计时\\Taviro.exe\" \"D:\\\"", true,
     RunKeyAction::Write},
    {"ClearWithThisExeDeletes", kThisCommand, false, RunKeyAction::Delete},
    {"ClearWithThisExeInOtherLettersDeletes", "\"c:\\新学年\\倒计时\\TAVIRO.EXE\" \"D:\\\"", false,
     RunKeyAction::Delete},
    {"ClearWithThisExeUnquotedDeletes", "C:\\新学年\\倒计时\\Taviro.exe", false,
     RunKeyAction::Delete},
    {"ClearWithAnotherExeDeletes", "\"C:\\班级 文件\\倒计时\\Taviro.exe\" \"C:\\班级 文件\"", false,
     RunKeyAction::Delete},
    {"ClearWithAnyTextDeletes", "notepad.exe", false, RunKeyAction::Delete},
    {"ClearWithoutAValueKeeps", nullptr, false, RunKeyAction::Keep},
};

TEST(RunKey, TheValueFollowsTheBox)
{
    for (const DecideCase& c : kDecideCases) {
        // A null row becomes an empty optional, which means no value and is not the same as an
        // empty string.
        const std::optional<std::string> stored =
            c.stored ? std::optional<std::string>(c.stored) : std::nullopt;
        EXPECT_EQ(DecideRunKey(stored, c.wanted, kThisCommand), c.action) << c.name;
    }
}

struct CommandCase {
    const char* exePath;
    const char* folder;
    const char* command;
};

const CommandCase kCommandCases[] = {
    {"C:\\Program Files\\Taviro\\Taviro.exe", "D:\\初三(2)班",
     "\"C:\\Program Files\\Taviro\\Taviro.exe\" \"D:\\初三(2)班\""},
    {"C:\\Taviro.exe", "D:\\My Settings\\", "\"C:\\Taviro.exe\" \"D:\\My Settings\""},
    {"C:\\Taviro.exe", "D:\\Settings\\\\", "\"C:\\Taviro.exe\" \"D:\\Settings\""},
    {"C:\\Taviro.exe", "C:\\", "\"C:\\Taviro.exe\" \"C:\\.\""},
    {"C:\\Taviro.exe", "\\\\server\\share\\", "\"C:\\Taviro.exe\" \"\\\\server\\share\""},
    // The last byte is the trail byte 0x5C of "錦", not a backslash.
    {"C:\\Taviro.exe", "D:\\錦", "\"C:\\Taviro.exe\" \"D:\\錦\""},
    {"C:\\Taviro.exe", "D:\\錦\\", "\"C:\\Taviro.exe\" \"D:\\錦\""},
};

TEST(RunKey, CommandQuotesProgramAndSettingsFolder)
{
    for (const CommandCase& c : kCommandCases) {
        EXPECT_EQ(RunCommand(c.exePath, c.folder), c.command) << c.folder;
    }
}

struct ParseCase {
    const char* commandLine;
    bool found;
    const char* folder;  // expected when found
};

// Exactly two arguments are accepted, quoted or not, and two quoted ones need no blank between
// them. An unquoted folder with a blank makes a third argument and is refused, as are an empty
// folder, an unclosed quote and text stuck to a quote.
const ParseCase kParseCases[] = {
    {"\"C:\\Program Files\\Taviro\\Taviro.exe\" \"D:\\My Settings\"", true, "D:\\My Settings"},
    {"\"C:\\Taviro.exe\" \"C:\\.\"", true, "C:\\."},
    {"\"C:\\Taviro.exe\"   \"D:\\班级\"  ", true, "D:\\班级"},
    {"C:\\Taviro.exe D:\\Settings", true, "D:\\Settings"},
    {"C:\\Taviro.exe\tD:\\Settings", true, "D:\\Settings"},
    {"\"C:\\Taviro.exe\"\"D:\\Settings\"", true, "D:\\Settings"},
    {"\"C:\\Taviro.exe\" \"D:\\錦\"", true, "D:\\錦"},
    {"\"C:\\Program Files\\Taviro\\Taviro.exe\"", false, ""},
    {"\"C:\\Program Files\\Taviro\\Taviro.exe\"   ", false, ""},
    {"C:\\Taviro.exe", false, ""},
    {"", false, ""},
    {"\"C:\\Taviro.exe\" \"\"", false, ""},
    {"\"C:\\Taviro.exe\" \"D:\\One\" \"D:\\Two\"", false, ""},
    {"C:\\Taviro.exe D:\\My Settings", false, ""},
    {"\"C:\\Taviro.exe\" \"D:\\Unclosed", false, ""},
    {"\"C:\\Taviro.exe\" \"D:\\Settings\"x", false, ""},
    {"C:\\Taviro.exe D:\\Half\"Quoted", false, ""},
};

TEST(RunKey, FindsTheSettingsFolderOnlyInTheStoredForm)
{
    for (const ParseCase& c : kParseCases) {
        // The preset text shows that a refused command line leaves the caller's folder untouched.
        std::string folder = "unchanged";
        EXPECT_EQ(SettingsFolderFromCommandLine(c.commandLine, &folder), c.found) << c.commandLine;
        EXPECT_EQ(folder, c.found ? c.folder : "unchanged") << c.commandLine;
    }
}

TEST(RunKey, BoardStartedFromTheStoredCommandFindsTheSavedFolder)
{
    for (const CommandCase& c : kCommandCases) {
        const std::string command = RunCommand(c.exePath, c.folder);
        std::string folder;
        ASSERT_TRUE(SettingsFolderFromCommandLine(command, &folder)) << command;
        EXPECT_EQ(RunCommand(c.exePath, folder), command)
            << "the folder read back is the one stored";
    }
}

}  // namespace
