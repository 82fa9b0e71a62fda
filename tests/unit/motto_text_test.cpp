#include "core/motto_text.h"

#include <gtest/gtest.h>

namespace {

struct ExtractCase {
    const char* what;
    const char* reply;
    const char* body;
};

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

TEST(MottoText, ExtractsNoteThenContentByTheReplysLayout) {
    for (const ExtractCase& c : kExtractCases) {
        EXPECT_EQ(ExtractMottoText(c.reply), c.body) << c.what;
    }
}

TEST(MottoText, MarkerStartingOnSecondByteOfACharacterIsNotFound) {
    // 0x81 is a lead byte, so it and the quote after it form one character: the "note":
    // that a byte search would find there is not a key, and the real one further on is.
    const std::string reply =
        "{\"tag\":\"\x81"
        "\"note\":\"fake\",\"content\":\"A\",\"note\":\"B\"}";
    EXPECT_EQ(ExtractMottoText(reply), "B\r\n\tA");
}

}  // namespace
