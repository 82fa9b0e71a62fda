#!/usr/bin/env python3
"""Draws every picture that Taviro.rc embeds and writes it into OUTDIR:

    python3 res/tools/draw_resources.py OUTDIR

Standard library only; the output is the same, byte for byte, on every run."""

import os
import sys

sys.dont_write_bytecode = True  # the build may run this from a read-only tree

import chalkboard  # noqa: E402
import digit_strips  # noqa: E402
import icons  # noqa: E402
import imagefiles  # noqa: E402

CREDITS_BACK_SIZE = 48


def _write(out_dir, name, data):
    with open(os.path.join(out_dir, name), "wb") as handle:
        handle.write(data)


def strip_file_name(name, dpi):
    """digits_red.bmp at 96 dpi, digits_red_144.bmp at 144."""
    return name if dpi == 96 else name.replace(".bmp", "_%d.bmp" % dpi)


def write_digit_strips(out_dir):
    for name, segment_rgb in digit_strips.STRIP_COLOURS.items():
        for dpi in digit_strips.STRIP_DPIS:
            picture = digit_strips.strip_indices(segment_rgb, dpi)
            _write(out_dir, strip_file_name(name, dpi), imagefiles.bmp_4bit(
                picture.width, picture.height, picture.pixels))


def write_chalkboard(out_dir):
    rows = chalkboard.chalkboard_rows()
    _write(out_dir, "chalkboard.bmp", imagefiles.bmp_24bit(
        chalkboard.WIDTH, chalkboard.HEIGHT, rows))


def write_credits_back(out_dir):
    """All black: tiled behind the credits it makes their background."""
    black = [[0] * CREDITS_BACK_SIZE for _ in range(CREDITS_BACK_SIZE)]
    _write(out_dir, "credits_back.bmp", imagefiles.bmp_4bit(
        CREDITS_BACK_SIZE, CREDITS_BACK_SIZE, black))


def write_icons(out_dir):
    for name, draw in icons.ICONS.items():
        images = [(size, draw(size).rgba_rows()) for size in icons.SIZES]
        _write(out_dir, name, imagefiles.ico(images))


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: draw_resources.py OUTDIR\n")
        return 2
    out_dir = argv[1]
    os.makedirs(out_dir, exist_ok=True)
    write_digit_strips(out_dir)
    write_chalkboard(out_dir)
    write_credits_back(out_dir)
    write_icons(out_dir)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
