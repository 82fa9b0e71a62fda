/*
 * Parses an extended dialog template front to back through a cursor that checks every read against
 * the size, and turns dialog units into pixels. The reads share one position that only moves
 * forward, so they must follow the template's field order exactly, including fields whose values
 * are not kept. Any failed read ends the parse.
 */
#include "core/dialog_template.h"

#include <cstdlib>

namespace {

const uint16_t kDsSetFont = 0x40;
const uint16_t kDsShellFont = 0x48;

class Reader {
public:
    // Only the pointer is kept, so the bytes must outlive the reader.
    Reader(const uint8_t* bytes, size_t size) : m_bytes(bytes), m_size(size) {}

    // Low byte first: 0x34 0x12 gives 0x1234. On failure neither the position nor the value
    // changes.
    bool Word(uint16_t* value)
    {
        if (m_at + 2 > m_size) return false;
        *value = static_cast<uint16_t>(m_bytes[m_at] | (m_bytes[m_at + 1] << 8));
        m_at += 2;
        return true;
    }
    // The signed cast keeps negative positions: 0xFFFF becomes -1.
    bool Short(int* value)
    {
        uint16_t word = 0;
        if (!Word(&word)) return false;
        *value = static_cast<int16_t>(word);
        return true;
    }
    bool Dword(uint32_t* value)
    {
        uint16_t low = 0, high = 0;
        if (!Word(&low) || !Word(&high)) return false;
        *value = low | (static_cast<uint32_t>(high) << 16);
        return true;
    }
    bool Skip(size_t bytes)
    {
        if (m_at + bytes > m_size) return false;
        m_at += bytes;
        return true;
    }
    // A null `text` skips the string. The terminating zero is consumed too, and running out of
    // bytes before it is a failure.
    bool String(std::u16string* text)
    {
        for (uint16_t c = 0;;) {
            if (!Word(&c)) return false;
            if (c == 0) return true;
            if (text) text->push_back(static_cast<char16_t>(c));
        }
    }
    // A name or a number: nothing (0), a number (0xFFFF and the number), or
    // a string.
    bool NameOrNumber()
    {
        uint16_t first = 0;
        if (!Word(&first)) return false;
        if (first == 0) return true;
        if (first == 0xFFFF) return Skip(2);
        // The word already read was the first character, so this skips the rest.
        return String(nullptr);
    }
    // Counted from the start of the template: at 6 it skips 2, and at 8 the outer remainder turns
    // 4 into 0.
    bool AlignToDword() { return Skip((4 - m_at % 4) % 4); }

private:
    const uint8_t* m_bytes;
    size_t m_size;
    size_t m_at = 0;
};

int MulDivRounded(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    // Rounding works on the magnitude, so both signs round alike: 5 * 6 / 4 is 7.5 and gives (60 +
    // 4) / 8 = 8, and -5 gives -8. The denominator must be positive.
    const long long rounded = (std::llabs(product) * 2 + denominator) / (2LL * denominator);
    return static_cast<int>(product < 0 ? -rounded : rounded);
}

}  // namespace

bool ReadDialogTemplate(const uint8_t* bytes, size_t size, DialogTemplateLayout* layout)
{
    Reader reader(bytes, size);
    uint16_t version = 0, signature = 0, count = 0;
    uint32_t helpId = 0, exStyle = 0, style = 0;
    DialogUnitsRect window;
    if (!reader.Word(&version) || !reader.Word(&signature) || version != 1 || signature != 0xFFFF)
        return false;
    if (!reader.Dword(&helpId) || !reader.Dword(&exStyle) || !reader.Dword(&style) ||
        !reader.Word(&count) || !reader.Short(&window.x) || !reader.Short(&window.y) ||
        !reader.Short(&window.cx) || !reader.Short(&window.cy))
        return false;
    // Menu, window class and title, in that order.
    if (!reader.NameOrNumber() || !reader.NameOrNumber() || !reader.String(nullptr)) return false;
    // Filled locally, so a template that fails halfway leaves the caller's layout untouched.
    DialogTemplateLayout read;
    read.cx = window.cx;
    read.cy = window.cy;
    // The font fields exist only with this style; reading them without it, or missing them, would
    // shift every item after them.
    if ((style & kDsSetFont) || (style & kDsShellFont) == kDsShellFont) {
        uint16_t points = 0;
        // The four bytes are weight, italic and character set.
        if (!reader.Word(&points) || !reader.Skip(4) || !reader.String(&read.fontFace))
            return false;
        read.pointSize = points;
    }
    for (int i = 0; i < count; ++i) {
        DialogTemplateItem item;
        uint32_t id = 0;
        uint16_t extra = 0;
        // Items start on four-byte boundaries; the 12 bytes skipped are help id, extended style
        // and style.
        if (!reader.AlignToDword() || !reader.Skip(12) || !reader.Short(&item.rect.x) ||
            !reader.Short(&item.rect.y) || !reader.Short(&item.rect.cx) ||
            !reader.Short(&item.rect.cy) || !reader.Dword(&id) || !reader.NameOrNumber() ||
            !reader.NameOrNumber() || !reader.Word(&extra) || !reader.Skip(extra))
            return false;
        // Through the signed type, an id of 0xFFFFFFFF becomes -1.
        item.id = static_cast<int>(static_cast<int32_t>(id));
        read.items.push_back(item);
    }
    *layout = std::move(read);
    return true;
}

// Four horizontal units make one base width: 10 units at base 7 are 17.5, so 18 pixels.
int HorizontalDialogUnits(int units, int baseX) { return MulDivRounded(units, baseX, 4); }
int VerticalDialogUnits(int units, int baseY) { return MulDivRounded(units, baseY, 8); }
