#include "core/ini_text.h"

#include <gtest/gtest.h>

namespace {

const char kSection[] = "屏幕计时器";

struct EditCase {
    const char* name;
    const char* before;
    KeyValueList values;
    const char* after;
};

const EditCase kEditCases[] = {
    {"NewFileHoldsTheKeysInOrder",
     "",
     {{"标题", "中考"}, {"年", "2025"}, {"撰写", ""}},
     "[屏幕计时器]\r\n标题=中考\r\n年=2025\r\n撰写=\r\n"},
    {"KeyKeepsItsLine",
     "[屏幕计时器]\r\n标题=中考\r\n年=2025\r\n",
     {{"标题", "高考"}},
     "[屏幕计时器]\r\n标题=高考\r\n年=2025\r\n"},
    {"SameValueGivesTheSameBytes",
     "[屏幕计时器]\r\n声时=06\r\n",
     {{"声时", "06"}},
     "[屏幕计时器]\r\n声时=06\r\n"},
    {"ValueMayBecomeEmpty",
     "[屏幕计时器]\r\n签名=三班\r\n",
     {{"签名", ""}},
     "[屏幕计时器]\r\n签名=\r\n"},
    {"MissingKeyFollowsTheSectionsLastLine",
     "[屏幕计时器]\r\n标题=中考\r\n\r\n[其他]\r\nx=1\r\n",
     {{"模式", "2"}},
     "[屏幕计时器]\r\n标题=中考\r\n模式=2\r\n\r\n[其他]\r\nx=1\r\n"},
    {"MissingSectionGoesAtTheEnd",
     "[其他]\r\nx=1",
     {{"模式", "2"}},
     "[其他]\r\nx=1\r\n[屏幕计时器]\r\n模式=2\r\n"},
    {"LastLineWithoutBreakGetsOne",
     "[屏幕计时器]\r\n标题=中考",
     {{"年", "2025"}},
     "[屏幕计时器]\r\n标题=中考\r\n年=2025\r\n"},
    {"LineFeedsAndCommentsStay",
     "; 老师的笔记\n[屏幕计时器]\n标题=中考\n旧键=1\n",
     {{"标题", "期末"}},
     "; 老师的笔记\n[屏幕计时器]\n标题=期末\n旧键=1\n"},
    {"BlanksAroundTheKeyDoNotCount",
     "[屏幕计时器]\r\n  模式 = 3 \r\n",
     {{"模式", "1"}},
     "[屏幕计时器]\r\n模式=1\r\n"},
    {"AsciiKeysMatchInEitherCase",
     "[屏幕计时器]\r\nKEY=1\r\n",
     {{"key", "2"}},
     "[屏幕计时器]\r\nKEY=2\r\n"},
    {"OnlyTheFirstOfTwoSectionsChanges",
     "[屏幕计时器]\r\na=1\r\n[屏幕计时器]\r\na=2\r\n",
     {{"a", "3"}},
     "[屏幕计时器]\r\na=3\r\n[屏幕计时器]\r\na=2\r\n"},
    {"KeyOfAnotherSectionIsNotTouched",
     "[其他]\r\n标题=x\r\n[屏幕计时器]\r\n",
     {{"标题", "中考"}},
     "[其他]\r\n标题=x\r\n[屏幕计时器]\r\n标题=中考\r\n"},
    // Two characters with one lead byte whose trail bytes read as "B" and "b".
    {"TrailBytesAreNotLetters",
     "[屏幕计时器]\r\n\xD2\x42=1\r\n",
     {{"\xD2\x62", "2"}},
     "[屏幕计时器]\r\n\xD2\x42=1\r\n\xD2\x62=2\r\n"},
    {"CarriageReturnsEndLinesAndNewLinesTakeThem",
     "[屏幕计时器]\r标题=\r",
     {{"标题", "高考"}, {"月", "6"}},
     "[屏幕计时器]\r标题=高考\r月=6\r"},
    {"LastLineAfterCarriageReturnsGetsOne",
     "[屏幕计时器]\r标题=中考",
     {{"年", "2025"}},
     "[屏幕计时器]\r标题=中考\r年=2025\r"},
    {"EachLineKeepsItsOwnEnd",
     "[屏幕计时器]\n标题=中考\r\n年=2025\r签名=\n",
     {{"年", "2026"}, {"模式", "2"}},
     "[屏幕计时器]\n标题=中考\r\n年=2026\r签名=\n模式=2\n"},
    {"BlanksInsideTheBracketsDoNotCount",
     "[ 屏幕计时器 ]\r\n标题=高考\r\n",
     {{"标题", "中考"}, {"月", "6"}},
     "[ 屏幕计时器 ]\r\n标题=中考\r\n月=6\r\n"},
    {"ANewSectionTakesTheFilesLineEnd",
     "[其他]\nx=1",
     {{"模式", "2"}},
     "[其他]\nx=1\n[屏幕计时器]\n模式=2\n"},
    {"DamagedTextKeepsItsBytes",
     "\x01\xFF garbage\r\n",
     {{"模式", "1"}},
     "\x01\xFF garbage\r\n[屏幕计时器]\r\n模式=1\r\n"},
};

TEST(IniText, SetsEachKeyAsTheProfileWriterWouldAndKeepsEveryOtherByte)
{
    for (const EditCase& c : kEditCases) {
        EXPECT_EQ(IniTextWith(c.before, kSection, c.values), c.after) << c.name;
    }
}

// A value pasted with a line break in it: a "[name]" after the break would become a section of
// its own, and every key written after it would move there.
struct OneLineCase {
    const char* name;
    const char* value;
    const char* line;
};

const OneLineCase kOneLineCases[] = {
    {"OneLineStays", "书山有路勤为径", "书山有路勤为径"},
    {"LoneCarriageReturn", "书山有路勤为径\r[学海无涯]", "书山有路勤为径"},
    {"LoneLineFeed", "书山有路\n勤为径", "书山有路"},
    {"CarriageReturnLineFeed", "a\r\nb", "a"},
    {"TheFirstBreakCuts", "a\nb\rc", "a"},
    {"BreakFirst", "\r[学海无涯]", ""},
    {"Empty", "", ""},
    // Trail bytes of 0x0D or 0x0A would be cut inside a character; GBK has none.
    {"DoubleByteCharactersStayWhole", "\xB0\xA1\xFE\xFE\r", "\xB0\xA1\xFE\xFE"},
};

TEST(IniText, AValueIsWrittenAsOneLine)
{
    for (const OneLineCase& c : kOneLineCases) {
        EXPECT_EQ(OneLineValue(c.value), c.line) << c.name;
        EXPECT_EQ(IniTextWith("[屏幕计时器]\r\n撰写=\r\n声时=6\r\n", kSection,
                              {{"撰写", c.value}, {"签名", "三班\n[x]"}}),
                  std::string("[屏幕计时器]\r\n撰写=") + c.line + "\r\n声时=6\r\n签名=三班\r\n")
            << c.name;
    }
}

// What the key reader gave for each key, checked under Wine against the section reader's
// entries for the same file.
struct ValueCase {
    const char* name;
    SectionEntries entries;
    const char* key;
    std::optional<std::string> value;
};

const ValueCase kValueCases[] = {
    {"PlainValue", {"标题=中考", "年=2030"}, "年", "2030"},
    {"EmptyValueIsStored", {"签名="}, "签名", ""},
    {"MissingKey", {"标题=中考"}, "年", std::nullopt},
    {"EntryWithoutEqualsNamesNoKey", {"模式"}, "模式", std::nullopt},
    {"BlanksAroundNameAndValue", {"  模式 = 3 "}, "模式", "3"},
    {"FirstOfTwoEntriesWins", {"a=1", "A=dup"}, "a", "1"},
    {"AsciiNamesMatchInEitherCase", {"KEY=1"}, "key", "1"},
    {"TrailBytesAreNotLetters", {"\xD2\x42=1"}, "\xD2\x62", std::nullopt},
    {"DoubleQuotesComeOff", {"撰写=\"一寸光阴\""}, "撰写", "一寸光阴"},
    {"SingleQuotesComeOff", {"撰写='x'"}, "撰写", "x"},
    {"BlanksInsideQuotesStay", {"f=\"  sp  \""}, "f", "  sp  "},
    {"LoneQuoteStays", {"d=\""}, "d", "\""},
    {"UnmatchedQuotesStay", {"g=\"ab'"}, "g", "\"ab'"},
    {"EqualsInTheValueStays", {"撰写=a=b"}, "撰写", "a=b"},
};

TEST(IniText, SectionEntriesGiveWhatTheKeyReaderGives)
{
    for (const ValueCase& c : kValueCases) {
        EXPECT_EQ(SectionValue(c.entries, c.key, 1023), c.value) << c.name;
    }
}

TEST(IniText, LongValueIsCutAtAWholeCharacter)
{
    std::string chinese;
    while (chinese.size() < 1100) chinese += "中";
    const std::string odd = "x" + chinese;
    // 1022 bytes when the 1023rd would be half a character.
    EXPECT_EQ(SectionValue({"撰写=" + chinese}, "撰写", 1023), chinese.substr(0, 1022));
    EXPECT_EQ(SectionValue({"撰写=" + odd}, "撰写", 1023), odd.substr(0, 1023));
    // The quotes come off before the cut.
    EXPECT_EQ(SectionValue({"撰写=\"" + odd + "\""}, "撰写", 1023), odd.substr(0, 1023));
}

// The board's own reading of the file: the first section of the name, up to the next one.
TEST(IniText, SectionEntriesAreTheLinesOfTheFirstSectionOfThatName)
{
    const std::string text =
        "; note\r\n[其他]\r\n标题=x\r\n [屏幕计时器] \r\n标题=高考\r\n\r\n  模式 = 2 \r\n"
        "注释行\r\n[其他]\r\n签名=y\r\n[屏幕计时器]\r\n标题=期末\n";
    EXPECT_EQ(SectionEntriesOf(text, kSection),
              (SectionEntries{"标题=高考", "模式 = 2", "注释行"}));
    EXPECT_EQ(SectionValue(SectionEntriesOf(text, kSection), "模式", 1023), "2");
    EXPECT_TRUE(SectionEntriesOf("[其他]\r\nx=1", kSection).empty());
    EXPECT_TRUE(SectionEntriesOf("", kSection).empty());
    EXPECT_EQ(SectionEntriesOf("[屏幕计时器]\n模式=3", kSection), (SectionEntries{"模式=3"}));
}

// Files read the way Wine's GetPrivateProfileStringA read the same bytes (the end-to-end suite
// asks it again beside the board): any line end counts, and blanks inside the brackets do not.
struct ProfileReadCase {
    const char* name;
    const char* text;
    const char* key;
    std::optional<std::string> value;
};

const ProfileReadCase kProfileReads[] = {
    {"CarriageReturnsOnly", "[屏幕计时器]\r标题=高考\r年=2027\r", "年", "2027"},
    {"LineFeedsOnly", "[屏幕计时器]\n标题=高考\n年=2027\n", "标题", "高考"},
    {"MixedLineEnds", "[屏幕计时器]\r\n月=6\r日=21\n时=9", "日", "21"},
    {"BlanksInsideTheBrackets", "[ 屏幕计时器 ]\n标题=高考\n", "标题", "高考"},
    {"TabsInsideTheBrackets", "[\t屏幕计时器\t]\r\n标题=高考\r\n", "标题", "高考"},
    {"AnotherSectionAfterACarriageReturn", "[屏幕计时器]\r标题=高考\r[其他]\r年=1\r", "年",
     std::nullopt},
};

TEST(IniText, ReadsEveryFileAsTheProfileReaderDoes)
{
    for (const ProfileReadCase& c : kProfileReads)
        EXPECT_EQ(SectionValue(SectionEntriesOf(c.text, kSection), c.key, 1023), c.value) << c.name;
}

}  // namespace
