#include "core/settings_document.h"

#include <iconv.h>
#include <gtest/gtest.h>

#include <string>

#include "core/board_settings.h"
#include "core/text_form.h"

namespace {

// As the system converts: a character the target lacks becomes "?".
std::string Convert(const std::string& text, const char* to, const char* from)
{
    iconv_t convert = iconv_open(to, from);
    if (convert == reinterpret_cast<iconv_t>(-1)) return "!";
    std::string in = text;
    std::string out;
    char* source = &in[0];
    size_t left = in.size();
    while (left > 0) {
        char buffer[64];
        char* target = buffer;
        size_t room = sizeof buffer;
        if (iconv(convert, &source, &left, &target, &room) == static_cast<size_t>(-1) &&
            errno == EILSEQ) {
            out.append(buffer, target);
            out += '?';
            // Past one UTF-8 character, or one byte of anything else.
            size_t skip = 1;
            while (skip < left && (static_cast<unsigned char>(source[skip]) & 0xC0) == 0x80) ++skip;
            source += skip;
            left -= skip;
            continue;
        }
        out.append(buffer, target);
    }
    iconv_close(convert);
    return out;
}

CodePages TestCodePages()
{
    return {[](const std::string& utf8) { return Convert(utf8, "GBK", "UTF-8"); },
            [](const std::string& gbk) { return Convert(gbk, "UTF-8", "GBK"); }};
}

std::string Utf8(const std::string& gbk) { return Convert(gbk, "UTF-8", "GBK"); }

std::string Utf16(const std::string& gbk, bool bigEndian)
{
    const std::string mark = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    return mark + Convert(gbk, bigEndian ? "UTF-16BE" : "UTF-16LE", "GBK");
}

// The file of a teacher who saved with today's Notepad: GBK literals here, as the program's.
const std::string kTeacherFile =
    "[屏幕计时器]\r\n标题=高考\r\n年=2027\r\n月=6\r\n日=7\r\n显示牌=红色\r\n自动=0\r\n"
    "撰写=一段中文格言\r\n签名=中文\r\n";

struct FormCase {
    const char* name;
    std::string bytes;
    TextForm form;
};

TEST(SettingsDocument, TheHeaderTellsTheFormAndTheValuesReadAlike)
{
    const FormCase cases[] = {
        {"Gbk", kTeacherFile, TextForm::Ansi},
        {"Utf8WithoutMark", Utf8(kTeacherFile), TextForm::Utf8WithoutMark},
        {"Utf8WithMark", "\xEF\xBB\xBF" + Utf8(kTeacherFile), TextForm::Utf8},
        {"Utf16LittleEndian", Utf16(kTeacherFile, false), TextForm::Utf16LittleEndian},
        {"Utf16BigEndian", Utf16(kTeacherFile, true), TextForm::Utf16BigEndian},
    };
    for (const FormCase& c : cases) {
        const SettingsDocument document(c.bytes, TestCodePages());
        EXPECT_EQ(document.Form(), c.form) << c.name;
        EXPECT_EQ(document.Value(kTitle), std::optional<std::string>("高考")) << c.name;
        const BoardSettings s = ReadBoardSettings(document.Reader(), 2026);
        EXPECT_EQ(s.targetDay, 7) << c.name;
        EXPECT_EQ(BoardColourOf(s), BoardColour::Red) << c.name;
        EXPECT_EQ(s.autoMotto, 0) << c.name;
        EXPECT_EQ(s.ownMotto, "一段中文格言") << c.name;
        EXPECT_EQ(document.Bytes(), c.bytes) << c.name << ": nothing set, nothing changed";
    }
}

// "联通" in GBK is also well-formed UTF-8; the header, not a guess, says GBK.
TEST(SettingsDocument, AGbkFileThatLooksLikeUtf8StaysGbk)
{
    const SettingsDocument document("[屏幕计时器]\r\n标题=联通\r\n", TestCodePages());
    EXPECT_EQ(document.Form(), TextForm::Ansi);
    EXPECT_EQ(document.Value(kTitle), std::optional<std::string>("联通"));
}

// Earlier builds appended a GBK section to a UTF-8 file; the first header decides.
TEST(SettingsDocument, TheFirstHeaderDecides)
{
    const std::string utf8First = Utf8(kTeacherFile) + "[屏幕计时器]\r\n分=30\r\n";
    const SettingsDocument a(utf8First, TestCodePages());
    EXPECT_EQ(a.Form(), TextForm::Utf8WithoutMark);
    EXPECT_EQ(a.Value(kTitle), std::optional<std::string>("高考"));
    EXPECT_EQ(a.Value(kMinute), std::nullopt);

    const std::string gbkFirst = "[屏幕计时器]\r\n分=30\r\n" + Utf8(kTeacherFile);
    const SettingsDocument b(gbkFirst, TestCodePages());
    EXPECT_EQ(b.Form(), TextForm::Ansi);
    EXPECT_EQ(b.Value(kMinute), std::optional<std::string>("30"));
    EXPECT_EQ(b.Value(kTitle), std::nullopt);
}

// A GBK section behind a UTF-8 mark (an editor added the mark, not the encoding).
TEST(SettingsDocument, AGbkSectionBehindAUtf8MarkIsReadAndKeepsTheMark)
{
    const std::string file = "\xEF\xBB\xBF" + kTeacherFile;
    SettingsDocument document(file, TestCodePages());
    EXPECT_EQ(document.Form(), TextForm::Ansi);
    EXPECT_EQ(document.Value(kTitle), std::optional<std::string>("高考"));
    EXPECT_TRUE(HoldsAnySetting(document.Reader()));
    EXPECT_EQ(document.Bytes(), file);
    document.Set(kMinute, "30");
    EXPECT_EQ(document.Bytes(), file + "分=30\r\n") << "one section, the mark kept";
}

// A value holding a NUL byte reads up to it, and a save that leaves it alone keeps every byte.
TEST(SettingsDocument, AValueWithANulByteReadsUpToItAndKeepsItsBytes)
{
    const std::string file = "[屏幕计时器]\r\n勉励字头=" + std::string(1, '\0') +
                             "勉我自强\r\n签名=" + std::string("三年") + std::string(1, '\0') +
                             "二班\r\n";
    SettingsDocument document(file, TestCodePages());
    EXPECT_EQ(document.Value(kMottoHeading), std::optional<std::string>(""));
    EXPECT_EQ(document.Value(kSignature), std::optional<std::string>("三年"));
    const BoardSettings read = ReadBoardSettings(document.Reader(), 2026);
    for (const auto& [key, value] : GroupSettings(read, KeyGroup::SettingsDialog))
        document.Set(key, value);
    EXPECT_EQ(document.Bytes().substr(0, file.size()), file) << "the two values kept whole";
}

// A save adds the keys a file lacks at the end of its section, in the order the settings
// dialog writes them; the keys the file holds stay where they are.
TEST(SettingsDocument, KeysASaveAddsComeInTheSettingsDialogsOrder)
{
    const std::string file = "[屏幕计时器]\r\n月=6\r\n勉励字体=宋体\r\n声分=5\r\n";
    SettingsDocument document(file, TestCodePages());
    BoardSettings edited = ReadBoardSettings(document.Reader(), 2026);
    edited.title = "高考";
    edited.mode = DisplayMode::Full;
    for (const auto& [key, value] : GroupSettings(edited, KeyGroup::SettingsDialog))
        document.Set(key, value);
    EXPECT_EQ(document.Bytes(), file +
                                    "标题=高考\r\n显示牌=\r\n年=0\r\n日=0\r\n时=0\r\n分=0\r\n"
                                    "秒=0\r\n启动=0\r\n自动=0\r\n撰写=\r\n签名=\r\n"
                                    "主标题色=0,0,0\r\n显示区色=0,0,0\r\n勉励色=0,0,0\r\n模式=1\r\n"
                                    "标题字体=\r\n显示区字体=\r\n勉励字头=\r\n");
}

TEST(SettingsDocument, WithoutAHeaderTheFileHoldsNoKeys)
{
    const std::string files[] = {"", "标题=高考\r\n", "[其他]\r\n标题=高考\r\n",
                                 "\xEF\xBB\xBF" + Utf8("[其他]\r\n"), std::string("\xFF\xFE", 2)};
    for (const std::string& bytes : files) {
        const SettingsDocument document(bytes, TestCodePages());
        EXPECT_FALSE(HoldsAnySetting(document.Reader())) << bytes;
        EXPECT_EQ(ReadBoardSettings(document.Reader(), 2026).title, "中考") << "as a new file";
    }
}

// A save sets every key of its dialog; what already reads so keeps its bytes, whatever its form.
TEST(SettingsDocument, AnUnchangedValueKeepsItsBytes)
{
    std::string longMotto;
    while (longMotto.size() < 3000) longMotto += "勤";
    // U+1F600 has no GBK form: it reads as "?".
    const std::string file = Utf8("[屏幕计时器]\n签名=三年二班") + "\xF0\x9F\x98\x80\n" +
                             Utf8("撰写=" + longMotto + "\n标题 = \"高考\" \n声分=05\n");
    SettingsDocument document(file, TestCodePages());
    ASSERT_EQ(document.Form(), TextForm::Utf8WithoutMark);
    EXPECT_EQ(document.Value(kSignature), std::optional<std::string>("三年二班?"));
    EXPECT_EQ(document.Value(kOwnMotto)->size(), kLongestValue - 1) << "cut at a whole character";
    const BoardSettings read = ReadBoardSettings(document.Reader(), 2026);
    for (const auto& [key, value] : GroupSettings(read, KeyGroup::SettingsDialog))
        if (key == kSignature || key == kOwnMotto || key == kTitle) document.Set(key, value);
    EXPECT_EQ(document.Bytes(), file);

    document.Set(kSoundMinute, "5");
    document.Set(kSignature, "初三");
    document.Set(kMode, "2");
    EXPECT_EQ(document.Bytes(), Utf8("[屏幕计时器]\n签名=初三\n撰写=" + longMotto +
                                     "\n标题 = \"高考\" \n声分=5\n模式=2\n"))
        << "one section, in UTF-8, with the file's line ends";
}

// A motto pasted with a carriage return before a bracketed line: written raw, the file would gain a
// section "[学海无涯]" holding every key after 撰写, the sound keys among them.
TEST(SettingsDocument, AValueWithALineBreakKeepsOneSectionWithEveryKey)
{
    for (const std::string& file : {kTeacherFile, Utf8(kTeacherFile)}) {
        SettingsDocument document(file, TestCodePages());
        BoardSettings edited = ReadBoardSettings(document.Reader(), 2026);
        edited.ownMotto = "书山有路勤为径\r[学海无涯]";
        edited.signature = "初三\n[二班]";
        edited.soundHour = 7;
        for (KeyGroup group : {KeyGroup::SettingsDialog, KeyGroup::SoundDialog})
            for (const auto& [key, value] : GroupSettings(edited, group)) document.Set(key, value);
        EXPECT_EQ(SectionNames(document.Bytes()).size(), 1u);
        const SettingsDocument saved(document.Bytes(), TestCodePages());
        for (int i = 0; i < kKeyCount; ++i)
            EXPECT_TRUE(saved.Value(static_cast<SettingKey>(i)))
                << KeyName(static_cast<SettingKey>(i));
        EXPECT_EQ(saved.Value(kOwnMotto), std::optional<std::string>("书山有路勤为径"));
        EXPECT_EQ(saved.Value(kSignature), std::optional<std::string>("初三"));
        EXPECT_EQ(saved.Value(kSoundHour), std::optional<std::string>("7"));
    }
}

// What reads as the cut value already keeps its bytes, its quotes included.
TEST(SettingsDocument, AValueThatReadsAsItsFirstLineKeepsItsBytes)
{
    const std::string file = "[屏幕计时器]\r\n撰写=\"书山有路\"\r\n";
    SettingsDocument document(file, TestCodePages());
    document.Set(kOwnMotto, "书山有路\r[学海无涯]");
    EXPECT_EQ(document.Bytes(), file);
}

TEST(SettingsDocument, ASetKeepsTheUtf16Form)
{
    for (bool bigEndian : {false, true}) {
        SettingsDocument document(Utf16(kTeacherFile, bigEndian), TestCodePages());
        document.Set(kMinute, "30");
        EXPECT_EQ(document.Bytes(), Utf16(kTeacherFile + "分=30\r\n", bigEndian)) << bigEndian;
    }
}

TEST(SettingsDocument, Utf16ThatIsNoWholeTextIsNotWritten)
{
    const SettingsDocument document(Utf16(kTeacherFile, false) + "x", TestCodePages());
    EXPECT_FALSE(document.Writable());
    EXPECT_TRUE(SettingsDocument(Utf16(kTeacherFile, false), TestCodePages()).Writable());
}

}  // namespace
