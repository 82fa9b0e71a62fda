/*
 * Keeps a settings file as one working text, with its form and any mark held apart. The
 * constructor settles the form, which then decides how section and key names are spelt for every
 * lookup and edit. An edit replaces the text and parses the entries again, so the two agree, and
 * Bytes restores the mark and encoding.
 */
#include "core/settings_document.h"

#include <algorithm>
#include <utility>

#include "core/gbk_text.h"
#include "core/ini_text.h"

namespace {

const char kUtf8Mark[] = "\xEF\xBB\xBF";

bool IsUtf16(TextForm form)
{
    return form == TextForm::Utf16LittleEndian || form == TextForm::Utf16BigEndian;
}

}  // namespace

SettingsDocument::SettingsDocument(const std::string& bytes, CodePages codePages)
    : m_codePages(std::move(codePages))
{
    const TextForm marked = FormOf(bytes);
    const std::string ansiName = kSettingsSection;
    const std::string utf8Name = m_codePages.utf8FromAnsi(ansiName);
    if (IsUtf16(marked)) {
        // Set before ReadEntries, because the section name it looks for is converted according to
        // the form.
        m_form = marked;
        m_writable = UnicodeFileText(bytes, marked, &m_text);
        ReadEntries();
        return;
    }
    const bool utf8Marked = marked == TextForm::Utf8;
    const std::string unmarked = utf8Marked ? bytes.substr(3) : bytes;
    // Stands only when no header below matches.
    m_form = utf8Marked ? TextForm::Utf8 : TextForm::Ansi;
    for (const std::string& name : SectionNames(unmarked)) {
        if (SameIniName(name, ansiName)) {
            m_form = TextForm::Ansi;
            break;
        }
        if (SameIniName(name, utf8Name)) {
            m_form = utf8Marked ? TextForm::Utf8 : TextForm::Utf8WithoutMark;
            break;
        }
    }
    // A GBK section after a UTF-8 mark: the section is read after the mark, and the mark is
    // written back in front of it.
    if (utf8Marked && m_form == TextForm::Ansi) m_ansiMark = kUtf8Mark;
    m_text = unmarked;
    ReadEntries();
}

std::string SettingsDocument::InForm(const std::string& ansi) const
{
    return IsUnicode() ? m_codePages.utf8FromAnsi(ansi) : ansi;
}

std::string SettingsDocument::SectionName() const { return InForm(kSettingsSection); }

std::optional<std::string> SettingsDocument::Value(SettingKey key) const
{
    const std::optional<std::string> value =
        SectionValue(m_entries, InForm(KeyName(key)), std::string::npos);
    if (!value) return std::nullopt;
    // Converted before the cuts below, so the length limit applies to ANSI bytes.
    std::string ansi = IsUnicode() ? m_codePages.ansiFromUtf8(*value) : *value;
    // The profile readers end a value at a NUL byte; what follows it is never shown.
    ansi.resize(std::min(ansi.size(), ansi.find('\0')));
    return ansi.substr(0, WholeCharacterHeadLength(ansi, kLongestValue));
}

StoredSetting SettingsDocument::Reader() const
{
    // The returned function holds a pointer to this document: it sees later edits and must not
    // outlive it.
    return [this](SettingKey key) { return Value(key); };
}

void SettingsDocument::Set(SettingKey key, const std::string& ansiValue)
{
    const std::string value = OneLineValue(ansiValue);
    // A missing key differs even from an empty value, so setting it to blank still adds its line.
    if (Value(key) == value) return;
    m_text = IniTextWith(m_text, SectionName(), {{InForm(KeyName(key)), InForm(value)}});
    ReadEntries();
}

std::string SettingsDocument::Bytes() const
{
    if (m_form == TextForm::Ansi) return m_ansiMark + m_text;
    if (m_form == TextForm::Utf8) return kUtf8Mark + m_text;
    // Left for UTF-8 without a mark and both UTF-16 forms.
    return UnicodeFileBytes(m_text, m_form);
}
