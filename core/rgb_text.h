#pragma once

#include <cstdint>
#include <string>

// A colour is a COLORREF-shaped value: red in the low byte, then green, then blue.
uint32_t MakeRgb(int red, int green, int blue);
int RedOf(uint32_t colour);
int GreenOf(uint32_t colour);
int BlueOf(uint32_t colour);

// Reads RGB text ("255,0,0") of the settings file. Every text yields a colour, so the result
// is always true. Components are the runs between commas; an empty first run gives black and
// an empty second run leaves green and blue 0. Each component is read with atoi and keeps its
// low 8 bits ("300,-1,7" is 44,255,7). Readers hold at most three characters per component,
// so only the first three characters of a longer run are read ("1234" reads as 123).
bool ParseRgbText(const std::string& text, uint32_t* colour);

// Writes a colour as RGB text, red, green and blue in decimal joined by commas. Always true.
bool FormatRgbText(std::string* text, uint32_t colour);
