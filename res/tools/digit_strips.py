"""The digit strips: twelve 26x34 cells (digits 0-9, a blank cell, a minus
sign) of slanted seven-segment LED digits, 16 colours, hard edges only so
that every lit pixel is exactly the board colour."""

import raster
from imagefiles import VGA_PALETTE

CELL_WIDTH = 26
CELL_HEIGHT = 34
BLANK_CELL = 10
MINUS_CELL = 11
CELL_COUNT = 12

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

STRIP_COLOURS = {
    "digits_yellow.bmp": (255, 255, 0),
    "digits_red.bmp": (255, 0, 0),
    "digits_blue.bmp": (0, 0, 255),
    "digits_green.bmp": (0, 255, 0),
}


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


def _segment_body(picture, name, left):
    start, end = SEGMENT_LINES[name]
    points = [(x + left, y) for x, y in _segment_outline(start, end)]
    return picture.mask(raster.polygon(points))


def _draw_cell(picture, cell, colour_index, outline_index):
    """Lit segments in the board colour, each ringed by a one-pixel line in
    the outline colour; where two lit segments meet, that line is what keeps
    them apart."""
    bodies = [_segment_body(picture, name, cell * CELL_WIDTH)
              for name in _segments_of_cell(cell)]
    lit = set().union(*bodies)
    for x, y in lit:
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if (x + dx, y + dy) not in lit:
                picture.pixels[y + dy][x + dx] = outline_index
    for x, y in lit:
        picture.pixels[y][x] = colour_index


def strip_indices(segment_rgb):
    """Palette indices of a whole strip lit in segment_rgb."""
    colour_index = VGA_PALETTE.index(segment_rgb)
    outline_index = VGA_PALETTE.index(OUTLINE_RGB)
    picture = raster.IndexedPicture(CELL_WIDTH * CELL_COUNT, CELL_HEIGHT)
    for cell in range(CELL_COUNT):
        _draw_cell(picture, cell, colour_index, outline_index)
    return picture
