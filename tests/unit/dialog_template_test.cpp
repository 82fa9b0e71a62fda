/*
 * Checks that an extended dialog template is read into a layout and that dialog units become
 * pixels with the expected rounding. TemplateBytes builds the input in memory, each call appending
 * to `bytes` and returning the builder so that calls chain in field order. BoardLikeTemplate()
 * makes one valid template with two controls. One test reads it whole, and another cuts it short
 * or damages its signature.
 */
#include "core/dialog_template.h"

#include <gtest/gtest.h>

namespace {

// An extended dialog template written out field by field, as the resource
// compiler lays it down.
class TemplateBytes {
public:
    TemplateBytes& Word(uint16_t value)
    {
        // Low byte first, as the format wants, whatever the byte order of the machine running the
        // test.
        bytes.push_back(static_cast<uint8_t>(value));
        bytes.push_back(static_cast<uint8_t>(value >> 8));
        return *this;
    }
    // The low word goes first, so the four bytes come out little-endian as well.
    TemplateBytes& Dword(uint32_t value) { return Word(value & 0xFFFF).Word(value >> 16); }
    TemplateBytes& Text(const std::u16string& text)
    {
        // UTF-16 units followed by a zero word. An empty text is that zero word alone.
        for (char16_t c : text) Word(c);
        return Word(0);
    }
    // Pads with zeros to the next multiple of four counted from the template's start, and adds
    // nothing when already there. Each item must begin on such a boundary, and the texts before it
    // can end off it.
    TemplateBytes& Align()
    {
        while (bytes.size() % 4) bytes.push_back(0);
        return *this;
    }
    TemplateBytes& Item(int id, int x, int y, int cx, int cy, const std::u16string& title)
    {
        // Help id, extended style, then style: a visible child window.
        Align().Dword(0).Dword(0).Dword(0x50000000);
        // Negative numbers wrap to their unsigned form, so id -1 is stored as 0xFFFFFFFF and must
        // be read back as -1.
        Word(x).Word(y).Word(cx).Word(cy).Dword(id);
        Word(0xFFFF).Word(0x0082);  // the static class, by number
        // The last word is the size of the creation data: none.
        return Text(title).Word(0);
    }
    std::vector<uint8_t> bytes;
};

TemplateBytes BoardLikeTemplate()
{
    TemplateBytes t;
    // Version 1 and signature 0xFFFF mark the extended form. The 0x40 bit in the style says that
    // font fields follow the title, and the last word is the number of items, which must match the
    // Item() calls below.
    t.Word(1).Word(0xFFFF).Dword(0).Dword(0x40080).Dword(0x90000040).Word(2);
    t.Word(0).Word(0).Word(416).Word(206);
    t.Word(0).Word(0).Text(u"");                           // no menu, own class, no title
    t.Word(9).Word(0).Word(0x0100).Text(u"\x5b8b\x4f53");  // 9 point 宋体
    t.Item(1000, 7, 18, 400, 43, u"Static");
    t.Item(-1, 77, 70, 29, 24, u"St");
    return t;
}

TEST(ReadDialogTemplate, GivesTheWindowFontAndEveryControlInDialogUnits)
{
    const TemplateBytes t = BoardLikeTemplate();
    DialogTemplateLayout layout;
    ASSERT_TRUE(ReadDialogTemplate(t.bytes.data(), t.bytes.size(), &layout));
    EXPECT_EQ(416, layout.cx);
    EXPECT_EQ(206, layout.cy);
    EXPECT_EQ(9, layout.pointSize);
    EXPECT_EQ(u"\x5b8b\x4f53", layout.fontFace);
    ASSERT_EQ(2u, layout.items.size());
    EXPECT_EQ(1000, layout.items[0].id);
    EXPECT_EQ(7, layout.items[0].rect.x);
    EXPECT_EQ(43, layout.items[0].rect.cy);
    EXPECT_EQ(-1, layout.items[1].id);
    EXPECT_EQ(77, layout.items[1].rect.x);
    EXPECT_EQ(24, layout.items[1].rect.cy);
}

TEST(ReadDialogTemplate, RefusesCutOffOrForeignBytes)
{
    const TemplateBytes t = BoardLikeTemplate();
    DialogTemplateLayout layout;
    // Nothing at all, a cut inside the fixed header, and a cut inside the last item's closing
    // words.
    for (size_t size : {size_t{0}, size_t{10}, t.bytes.size() - 3})
        EXPECT_FALSE(ReadDialogTemplate(t.bytes.data(), size, &layout)) << size;
    std::vector<uint8_t> classic = t.bytes;
    classic[2] = 0;  // not the extended template's signature
    EXPECT_FALSE(ReadDialogTemplate(classic.data(), classic.size(), &layout));
}

TEST(DialogUnits, ConvertAsTheDialogManagerRounds)
{
    // A horizontal unit is a quarter of the character width and a vertical one an eighth of its
    // height: 416 * 6 / 4 = 624 and 206 * 16 / 8 = 412. Halves round away from zero, so -7 gives
    // -10.5 and then -11.
    EXPECT_EQ(624, HorizontalDialogUnits(416, 6));
    EXPECT_EQ(412, VerticalDialogUnits(206, 16));
    EXPECT_EQ(11, HorizontalDialogUnits(7, 6));  // 10.5
    EXPECT_EQ(6, VerticalDialogUnits(7, 7));     // 6.125
    EXPECT_EQ(1, VerticalDialogUnits(1, 4));     // 0.5
    EXPECT_EQ(-11, HorizontalDialogUnits(-7, 6));
}

}  // namespace
