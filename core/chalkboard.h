// The board's background at any DPI: a dark green chalkboard with faint
// eraser swipes in an orange wooden frame, with chalk lying on the bottom
// rail. The rules are those of the drawing tool (res/tools/chalkboard.py),
// which draws the 96-dpi picture; here they are evaluated on the finer pixel
// grid of a larger scale, so the board keeps its look and only gets sharper.
// No pixel is ever pure white, the board window's see-through colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/display_scale.h"

// The picture at 96 dpi, in pixels.
inline constexpr int kChalkboardWidth = 617;
inline constexpr int kChalkboardHeight = 302;

// ScaleLength(617, dpi) by ScaleLength(302, dpi) pixels.
RgbPicture DrawChalkboard(int dpi);

// A black picture of that size, to draw into.
RgbPicture BlankChalkboard(int dpi);

// The scales whose corrections the exe keeps (125, 150 and 200 %).
const std::vector<int>& KeptChalkboardDpis();

// Whether this processor can sketch (it needs SSE2).
bool CanSketchChalkboard();

// The same picture sketched quickly: nearly every pixel as drawn, and the
// same in every run of one build, so what differs can be put right from
// corrections made with that build.
RgbPicture SketchChalkboard(int dpi);
void SketchChalkboard(int dpi, uint32_t* pixels);

// The sketch four lanes at a time, as a processor without AVX2 makes it:
// the same pixels, or the corrections would not fit there.
RgbPicture SketchChalkboardInFourLanes(int dpi);

// What turns `sketch` into `picture` (both of one size).
std::vector<uint8_t> ChalkboardCorrections(const RgbPicture& picture, const RgbPicture& sketch);

// `sketch` put right by `corrections`; false, and the sketch no longer to
// be used, if they are damaged or were made for another picture.
bool CorrectChalkboard(const uint8_t* corrections, size_t size, RgbPicture* sketch);

// The picture at `dpi` from its sketch and the corrections made for it;
// drawn in full when they are missing, damaged or made for another picture.
// Into `pixels`: the picture's size, rows from the top.
RgbPicture DrawChalkboard(int dpi, const uint8_t* corrections, size_t size);
void DrawChalkboard(int dpi, const uint8_t* corrections, size_t size, uint32_t* pixels);
