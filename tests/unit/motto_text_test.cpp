/*
 * Pins down how a motto is cut out of a raw JSON reply by looking for markers in the text rather
 * than parsing it: the body is the note, a line break with a tab, then the content. Tables of
 * replies drive ExtractMottoText, HoldsSentence and SentenceArrived, and the last test links them
 * by feeding ever longer starts of one reply. The texts are double-byte, so a backslash or quote
 * byte may belong to a character. Escapes are passed on undecoded.
 */
#include "core/motto_text.h"

#include <gtest/gtest.h>

namespace {

struct ExtractCase {
    const char* what;
    const char* reply;
    const char* body;
};

// The note ends at the next quote, even an escaped one, so 他说\"好\" yields just 他说\. The content
// ends where a following note key begins: with a date in between, A","date":"x is taken whole, and
// with no note key after it the content is empty. The separator is there even when both parts are
// empty.
const ExtractCase kExtractCases[] = {
    {"compact reply", "{\"content\":\"Keep going.\",\"note\":\"坚持下去。\"}\r\n",
     "坚持下去。\r\n\tKeep going."},
    {"members before and after", "{\"id\":\"7\",\"content\":\"A\",\"note\":\"B\",\"date\":\"x\"}",
     "B\r\n\tA"},
    {"another member after content", "{\"note\":\"B\",\"content\":\"A\",\"date\":\"x\"}",
     "B\r\n\t"},
    {"content runs to a later note", "{\"content\":\"A\",\"date\":\"x\",\"note\":\"B\"}",
     "B\r\n\tA\",\"date\":\"x"},
    {"escaped quote in note", "{\"content\":\"A\",\"note\":\"他说\\\"好\\\"\"}", "他说\\\r\n\tA"},
    {"escaped quote in content", "{\"content\":\"say \\\"hi\\\"\",\"note\":\"B\"}",
     "B\r\n\tsay \\\"hi\\\""},
    {"break inside the content", "{\"content\":\"line one\r\nline two\",\"note\":\"B\"}\r\n",
     "B\r\n\tline one\r\nline two"},
    {"unicode escapes stay", "{\"content\":\"\\u4e2d\",\"note\":\"\\u6587\"}",
     "\\u6587\r\n\t\\u4e2d"},
    {"double-byte characters ending in backslash", "{\"content\":\"砛\",\"note\":\"瞈\"}",
     "瞈\r\n\t砛"},
    {"no keys at all", "<html>502 Bad Gateway</html>\r\n", "\r\n\t"},
    {"empty reply", "", "\r\n\t"},
    {"note missing", "{\"content\":\"A\",\"note2\":\"B\"}", "\r\n\t"},
    {"content missing", "{\"note\":\"B\"}", "B\r\n\t"},
    {"note key at the very end", "{\"content\":\"A\",\"note\":", "\r\n\tA"},
    {"content key at the very end", "{\"content\":", "\r\n\t"},
    {"note never closed", "{\"content\":\"A\",\"note\":\"B", "\r\n\tA"},
    {"first occurrence wins", "{\"content\":\"A\",\"note\":\"B\",\"content\":\"C\",\"note\":\"D\"}",
     "B\r\n\tA"},
};

TEST(MottoText, ExtractsNoteThenContentByTheReplysLayout)
{
    for (const ExtractCase& c : kExtractCases) {
        EXPECT_EQ(ExtractMottoText(c.reply), c.body) << c.what;
    }
}

TEST(MottoText, MarkerStartingOnSecondByteOfACharacterIsNotFound)
{
    // 0x81 is a lead byte, so it and the quote after it form one character: the "note":
    // that a byte search would find there is not a key, and the real one further on is.
    const std::string reply =
        "{\"tag\":\"\x81"
        "\"note\":\"fake\",\"content\":\"A\",\"note\":\"B\"}";
    EXPECT_EQ(ExtractMottoText(reply), "B\r\n\tA");
}

struct SentenceCase {
    const char* what;
    const char* reply;
    bool holds;    // the whole reply holds a sentence
    bool arrived;  // this much of a reply already fixes the sentence
};

// The two flags can differ either way. One value is enough for a reply to hold a sentence, but
// until both have ended, more bytes can still change it; two empty values have arrived, yet hold
// nothing.
const SentenceCase kSentenceCases[] = {
    {"whole reply", "{\"content\":\"A\",\"note\":\"B\"}", true, true},
    {"note closed, reply not", "{\"content\":\"A\",\"note\":\"B\"", true, true},
    {"note still open", "{\"content\":\"A\",\"note\":\"B", true, false},
    {"content only", "{\"content\":\"A\",\"note\":", true, false},
    {"note only", "{\"note\":\"B\"}", true, false},
    {"cut off before content", "{\"id\":\"7\",\"cont", false, false},
    {"both values empty", "{\"content\":\"\",\"note\":\"\"}", false, true},
    {"html login page", "<html><form action=\"/login\">登录</form></html>", false, false},
    {"empty reply", "", false, false},
    {"gzip bytes", "\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", false, false},
};

TEST(MottoText, KnowsWhetherAReplyHoldsASentenceAndWhenItHasArrived)
{
    for (const SentenceCase& c : kSentenceCases) {
        EXPECT_EQ(HoldsSentence(c.reply), c.holds) << c.what;
        EXPECT_EQ(SentenceArrived(c.reply), c.arrived) << c.what;
    }
}

TEST(MottoText, WhatHasArrivedGivesTheSameSentenceAsTheWholeReply)
{
    const std::string whole = "{\"content\":\"A\",\"note\":\"B\",\"content\":\"C\"}";
    for (size_t length = 0; length <= whole.size(); ++length) {
        const std::string start = whole.substr(0, length);
        // Starts shorter than 25 characters, which end before the quote closing B, are skipped;
        // from there on the second content must not change the result.
        if (!SentenceArrived(start)) continue;
        EXPECT_EQ(ExtractMottoText(start), ExtractMottoText(whole)) << start;
    }
}

}  // namespace
