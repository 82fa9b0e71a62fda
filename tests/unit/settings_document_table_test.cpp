#include <iconv.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/settings_keys.h"

namespace {

// The table's texts are GBK, as the program's literals are; the document is UTF-8.
std::string Utf8FromGbk(const std::string& gbk)
{
    iconv_t convert = iconv_open("UTF-8", "GBK");
    if (convert == reinterpret_cast<iconv_t>(-1)) return "?";
    std::string in = gbk;
    std::string out(gbk.size() * 2 + 1, '\0');
    char* from = &in[0];
    char* to = &out[0];
    size_t left = in.size();
    size_t room = out.size();
    iconv(convert, &from, &left, &to, &room);
    iconv_close(convert);
    out.resize(out.size() - room);
    return out;
}

std::string SettingsDocument()
{
    std::string source = __FILE__;
    source.erase(source.rfind("tests/unit/"));
    std::ifstream file(source + "docs/settings.md");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string TableLine(const KeyDescription& key)
{
    return "| " + Utf8FromGbk(key.name) + " | " + key.form + " | " + Utf8FromGbk(key.defaultText) +
           " | " + Utf8FromGbk(key.blankReads) + " | " + key.dialogAccepts + " |\n";
}

}  // namespace

// The documented table of keys is the settings table in words: every line of it stands there.
TEST(SettingsKeyTable, StandsInTheSettingsDocument)
{
    const std::string document = SettingsDocument();
    ASSERT_FALSE(document.empty());
    std::string table;
    for (const KeyDescription& key : DescribeKeys()) table += TableLine(key);
    EXPECT_NE(std::string::npos, document.find(table)) << "expected in docs/settings.md:\n"
                                                       << table;
}
