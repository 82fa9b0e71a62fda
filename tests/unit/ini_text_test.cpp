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

}  // namespace
