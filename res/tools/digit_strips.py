"""The digit strips: cells of slanted seven-segment LED digits (the digits
0-9, a blank cell, a minus sign; their size and order as core/digit_cells.h
gives them), 16 colours, hard edges only so that every lit pixel is exactly
the board colour. The same digits are drawn for larger display scales: the
drawing is mapped onto the larger cell, so segments, gaps and outline grow
with it and stay hard-edged."""

import core_header
import raster
from imagefiles import VGA_PALETTE

_CELLS = "digit_cells.h"
CELL_WIDTH = core_header.int_constant(_CELLS, "kDigitCellWidth")
CELL_HEIGHT = core_header.int_constant(_CELLS, "kDigitCellHeight")
BLANK_CELL = core_header.int_constant(_CELLS, "kBlankCell")
MINUS_CELL = core_header.int_constant(_CELLS, "kMinusCell")
CELL_COUNT = core_header.int_constant(_CELLS, "kDigitStripCells")

OUTLINE_RGB = (0, 128, 128)

# Segment centre lines, before slanting: a top, b top right, c bottom right,
# d bottom, e bottom left, f top left, g middle.
LEFT, RIGHT = 6.5, 19.5
TOP, MIDDLE, BOTTOM = 4.5, 16.5, 29.5
SEGMENT_LINES = {
    "a": ((LEFT, TOP), (RIGHT, TOP)),
    "b": ((RIGHT, TOP), (RIGHT, MIDDLE)),
    "c": ((RIGHT, MIDDLE), (RIGHT, BOTTOM)),
    "d": ((LEFT, BOTTOM), (RIGHT, BOTTOM)),
    "e": ((LEFT, MIDDLE), (LEFT, BOTTOM)),
    "f": ((LEFT, TOP), (LEFT, MIDDLE)),
    "g": ((LEFT, MIDDLE), (RIGHT, MIDDLE)),
}
THICKNESS = 4.0
END_GAP = 0.9  # keeps neighbouring segments apart, as on a real display
SLANT = 0.09   # horizontal shift per pixel of height: the usual LED italic

DIGIT_SEGMENTS = {
    0: "abcdef", 1: "bc", 2: "abdeg", 3: "abcdg", 4: "bcfg",
    5: "acdfg", 6: "acdefg", 7: "abc", 8: "abcdefg", 9: "abcdfg",
}

def scale_length(length, dpi):
    """length pixels at 96 dpi, at dpi: the nearest pixel, halves up, as the
    board rounds them."""
    return (length * dpi + 48) // 96


class Cell:
    """The cell at one DPI: its size, and how the 96-dpi drawing maps onto
    it. The outline is about a 96-dpi pixel wide."""

    def __init__(self, dpi):
        self.width = scale_length(CELL_WIDTH, dpi)
        self.height = scale_length(CELL_HEIGHT, dpi)
        self.sx = self.width / CELL_WIDTH
        self.sy = self.height / CELL_HEIGHT
        self.outline = max(1, scale_length(1, dpi))


def _slanted(x, y):
    return (x + SLANT * (MIDDLE - y), y)


def _segment_outline(start, end):
    """A hexagon with pointed ends along the centre line start-end."""
    (x0, y0), (x1, y1) = start, end
    length = ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5
    dx, dy = (x1 - x0) / length, (y1 - y0) / length
    nx, ny = -dy, dx
    h = THICKNESS / 2

    def at(along, across):
        return (x0 + dx * along + nx * across, y0 + dy * along + ny * across)

    points = [at(END_GAP, 0), at(END_GAP + h, h), at(length - END_GAP - h, h),
              at(length - END_GAP, 0), at(length - END_GAP - h, -h),
              at(END_GAP + h, -h)]
    return [_slanted(x, y) for x, y in points]


def _segments_of_cell(cell):
    if cell == MINUS_CELL:
        return "g"
    if cell == BLANK_CELL:
        return ""
    return DIGIT_SEGMENTS[cell]


def _segment_body(picture, name, left, geometry):
    start, end = SEGMENT_LINES[name]
    points = [(x * geometry.sx + left, y * geometry.sy)
              for x, y in _segment_outline(start, end)]
    return picture.mask(raster.polygon(points))


def _ring(picture, lit, index):
    """Marks the pixels next to lit (left, right, above, below) that are not
    lit; returns them."""
    ring = set()
    for x, y in lit:
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            neighbour = (x + dx, y + dy)
            if neighbour not in lit and 0 <= neighbour[0] < picture.width \
                    and 0 <= neighbour[1] < picture.height:
                ring.add(neighbour)
    for x, y in ring:
        picture.pixels[y][x] = index
    return ring


def _draw_cell(picture, cell, colour_index, outline_index, geometry):
    """Lit segments in the board colour, each ringed by a line in the outline
    colour; where two lit segments meet, that line is what keeps them
    apart."""
    bodies = [_segment_body(picture, name, cell * geometry.width, geometry)
              for name in _segments_of_cell(cell)]
    lit = set().union(*bodies)
    ringed = set(lit)
    for _ in range(geometry.outline):
        ringed |= _ring(picture, ringed, outline_index)
    for x, y in lit:
        picture.pixels[y][x] = colour_index


def strip_indices(segment_rgb, dpi=96):
    """Palette indices of a whole strip lit in segment_rgb, made for dpi."""
    colour_index = VGA_PALETTE.index(segment_rgb)
    outline_index = VGA_PALETTE.index(OUTLINE_RGB)
    geometry = Cell(dpi)
    picture = raster.IndexedPicture(geometry.width * CELL_COUNT,
                                    geometry.height)
    for cell in range(CELL_COUNT):
        _draw_cell(picture, cell, colour_index, outline_index, geometry)
    return picture
