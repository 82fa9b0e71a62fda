// Text.ini as its bytes: the form it was saved in, its values, and edits that keep every
// other byte as it was.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/ini_text.h"
#include "core/settings_keys.h"
#include "core/text_form.h"

// Text between the ANSI code page (GBK) and UTF-8; a character the target lacks becomes "?".
// The system has the tables, so the caller brings them.
struct CodePages {
    std::function<std::string(const std::string&)> ansiFromUtf8;
    std::function<std::string(const std::string&)> utf8FromAnsi;
};

class SettingsDocument {
public:
    // The section header tells the form: "[屏幕计时器]" spelt in GBK, in UTF-8 (with or without
    // a mark) or in UTF-16 (with its mark). The first header decides, as the profile functions
    // take the first section, so a GBK file whose bytes happen to be valid UTF-8 stays GBK.
    // Without a header the byte order mark decides, and without a mark it is GBK.
    SettingsDocument(const std::string& bytes, CodePages codePages);

    TextForm Form() const { return m_form; }
    // False for a UTF-16 file that is no whole text and so would not come back the same.
    bool Writable() const { return m_writable; }

    // A key's value in the ANSI code page, blanks around it and one pair of quotes dropped, cut
    // at a whole character to what the readers have always shown; nothing for a missing key.
    std::optional<std::string> Value(SettingKey key) const;
    StoredSetting Reader() const;

    // Sets a key to a value given in the ANSI code page. A key whose value already reads so
    // keeps its bytes as they are (a value cut for reading, a character GBK lacks, quotes);
    // any other gets its line, or a new one at the end of the section. A value is written up to
    // its first line break (OneLineValue), so the file keeps one section with every key in it.
    void Set(SettingKey key, const std::string& ansiValue);

    // The whole file, in its form, with its mark.
    std::string Bytes() const;

private:
    bool IsUnicode() const { return m_form != TextForm::Ansi; }
    std::string InForm(const std::string& ansi) const;
    std::string SectionName() const;
    // The section's lines are parsed once per text, not once per key.
    void ReadEntries() { m_entries = SectionEntriesOf(m_text, SectionName()); }

    CodePages m_codePages;
    TextForm m_form = TextForm::Ansi;
    bool m_writable = true;
    // GBK as it is, or any Unicode form as UTF-8, without its mark.
    std::string m_text;
    std::string m_ansiMark;    // a UTF-8 mark that a GBK section stands behind
    SectionEntries m_entries;  // the section of m_text
};
