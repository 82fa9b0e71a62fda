"""The pictures made for fixed display scales and the digit boards' colours,
read from the table the C++ sources read (core/picture_table.h), so each is
written once: the DPIs, and for each colour its name, the resource id of its
96-dpi strip and its segments' colour."""

import re

import core_header

_HEADER = "picture_table.h"
_TEXT = core_header.text(_HEADER)

# The DPIs the strips are made for, smallest first.
DPIS = tuple(int(dpi) for dpi in core_header.one(
    r"kPictureDpis\[\] = \{([^}]*)\};", _HEADER).split(","))
SCALED_STRIP_IDS = core_header.int_constant(_HEADER, "kScaledStripIds")

# (name, id of the 96-dpi strip, segment colour), in the table's order.
COLOURS = tuple(
    (name, int(bitmap), (int(red), int(green), int(blue)))
    for name, bitmap, red, green, blue in re.findall(
        r'\{BoardColour::\w+, "[^"]*", "(\w+)", (\d+), (\d+), (\d+), (\d+)\}',
        _TEXT))
if not COLOURS or len(COLOURS) != _TEXT.count("{BoardColour::"):
    raise SystemExit("picture_table: a digit colour of %s is not in the form "
                     "this tool reads" % core_header.path(_HEADER))


def strips():
    """(resource id, file name, segment colour, dpi) of every strip, as
    DigitStripId in core/picture_table.cpp numbers them."""
    for row, (name, bitmap, rgb) in enumerate(COLOURS):
        for place, dpi in enumerate(DPIS):
            if place == 0:
                yield bitmap, "digits_%s.bmp" % name, rgb, dpi
            else:
                yield (SCALED_STRIP_IDS + 10 * row + place,
                       "digits_%s_%d.bmp" % (name, dpi), rgb, dpi)


def strip_id(name, dpi):
    """The resource id of colour name's strip made for dpi."""
    for row, (colour, _, _) in enumerate(COLOURS):
        if colour == name and dpi in DPIS:
            return list(strips())[row * len(DPIS) + DPIS.index(dpi)][0]
    raise KeyError("no %s strip made for %d dpi" % (name, dpi))


if __name__ == "__main__":
    import sys
    print(strip_id(sys.argv[1], int(sys.argv[2])))
