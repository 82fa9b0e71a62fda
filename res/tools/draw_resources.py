#!/usr/bin/env python3
"""Draws every picture that Taviro.rc embeds but the chalkboard (drawn by
tools/chalkboard_picture from the board's own rules) and writes it into
OUTDIR, with the resource script's lines for the digit strips
(digit_strips.rc), which come from the table in core/picture_table.h:

    python3 res/tools/draw_resources.py OUTDIR
    python3 res/tools/draw_resources.py --list    # the files it writes

Standard library only; the output is the same, byte for byte, on every run."""

import os
import sys

sys.dont_write_bytecode = True  # the build may run this from a read-only tree

import digit_strips  # noqa: E402
import icons  # noqa: E402
import imagefiles  # noqa: E402
import picture_table  # noqa: E402

CREDITS_BACK_SIZE = 48


def _write(out_dir, name, data):
    with open(os.path.join(out_dir, name), "wb") as handle:
        handle.write(data)


STRIPS_SCRIPT = "digit_strips.rc"


def write_digit_strips(out_dir):
    lines = ["// Written by res/tools/draw_resources.py from core/picture_table.h.\n"]
    for resource, name, segment_rgb, dpi in picture_table.strips():
        picture = digit_strips.strip_indices(segment_rgb, dpi)
        _write(out_dir, name, imagefiles.bmp_4bit(
            picture.width, picture.height, picture.pixels))
        lines.append('%d BITMAP "%s"\n' % (resource, name))
    _write(out_dir, STRIPS_SCRIPT, "".join(lines).encode("ascii"))


def write_credits_back(out_dir):
    """All black: tiled behind the credits it makes their background."""
    black = [[0] * CREDITS_BACK_SIZE for _ in range(CREDITS_BACK_SIZE)]
    _write(out_dir, "credits_back.bmp", imagefiles.bmp_4bit(
        CREDITS_BACK_SIZE, CREDITS_BACK_SIZE, black))


def write_icons(out_dir):
    for name, draw in icons.ICONS.items():
        images = [(size, draw(size).rgba_rows()) for size in icons.SIZES]
        _write(out_dir, name, imagefiles.ico(images))


def written_files():
    return ([name for _, name, _, _ in picture_table.strips()] +
            [STRIPS_SCRIPT, "credits_back.bmp"] + list(icons.ICONS))


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: draw_resources.py OUTDIR | --list\n")
        return 2
    if argv[1] == "--list":
        print(";".join(written_files()))
        return 0
    out_dir = argv[1]
    os.makedirs(out_dir, exist_ok=True)
    write_digit_strips(out_dir)
    write_credits_back(out_dir)
    write_icons(out_dir)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
