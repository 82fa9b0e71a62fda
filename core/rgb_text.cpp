#include "core/rgb_text.h"

#include "core/text_int.h"

namespace {

// The most characters of one component that a reader holds.
constexpr size_t kComponentChars = 3;

// Takes the run of non-comma characters starting at *pos and moves *pos to the comma after
// it (or the end).
std::string TakeRun(const std::string& text, size_t* pos)
{
    size_t end = text.find(',', *pos);
    if (end == std::string::npos) end = text.size();
    std::string run = text.substr(*pos, end - *pos);
    *pos = end;
    return run;
}

// Moves past the comma at *pos; false when there is none.
bool SkipComma(const std::string& text, size_t* pos)
{
    if (*pos >= text.size() || text[*pos] != ',') return false;
    ++*pos;
    return true;
}

int ReadComponent(const std::string& run) { return ReadInt(run.substr(0, kComponentChars)); }

}  // namespace

uint32_t MakeRgb(int red, int green, int blue)
{
    return static_cast<uint32_t>(red & 0xFF) | static_cast<uint32_t>(green & 0xFF) << 8 |
           static_cast<uint32_t>(blue & 0xFF) << 16;
}

int RedOf(uint32_t colour) { return static_cast<int>(colour & 0xFF); }
int GreenOf(uint32_t colour) { return static_cast<int>(colour >> 8 & 0xFF); }
int BlueOf(uint32_t colour) { return static_cast<int>(colour >> 16 & 0xFF); }

bool ParseRgbText(const std::string& text, uint32_t* colour)
{
    std::string components[3];
    size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && !SkipComma(text, &pos)) break;
        components[i] = TakeRun(text, &pos);
        // An empty run ends the reading; the third may be empty without consequence.
        if (components[i].empty()) break;
    }
    *colour = MakeRgb(ReadComponent(components[0]), ReadComponent(components[1]),
                      ReadComponent(components[2]));
    return true;
}

bool FormatRgbText(std::string* text, uint32_t colour)
{
    *text = FormatInt(RedOf(colour)) + "," + FormatInt(GreenOf(colour)) + "," +
            FormatInt(BlueOf(colour));
    return true;
}
