"""The program's icons, drawn on a 16-unit grid (the recorder buttons show
them at 16x16, so their edges sit on whole pixels) or, for the two larger
pictures, on a 32-unit grid. Each function paints one size onto a Canvas."""

import picture_table
from raster import (Canvas, arc, circle, line, polygon, radial_gradient, rect,
                    ring, rounded_rect, vertical_gradient)

# Small icons (16 at 100 %) at every scale of the table of pictures, large
# ones (32) up to 200 %: 16, 20, 24, 32, 40, 48 and 64 pixels.
LARGE_ICONS_UP_TO_DPI = 192
SIZES = tuple(sorted(
    {(16 * dpi + 48) // 96 for dpi in picture_table.DPIS} |
    {(32 * dpi + 48) // 96 for dpi in picture_table.DPIS
     if dpi <= LARGE_ICONS_UP_TO_DPI}))

INK_TOP, INK_BOTTOM = (74, 84, 104), (30, 36, 50)
NEAR_WHITE = (250, 250, 246)


def pause(size):
    u = size / 16
    canvas = Canvas(size, size)
    ink = vertical_gradient(3 * u, INK_TOP, 13 * u, INK_BOTTOM)
    canvas.fill(rect(4 * u, 3 * u, 7 * u, 13 * u), ink)
    canvas.fill(rect(9 * u, 3 * u, 12 * u, 13 * u), ink)
    return canvas


def play(size):
    u = size / 16
    canvas = Canvas(size, size)
    green = vertical_gradient(2 * u, (70, 190, 70), 14 * u, (18, 112, 24))
    canvas.fill(polygon([(4 * u, 2 * u), (13.5 * u, 8 * u), (4 * u, 14 * u)]),
                green)
    if size >= 32:
        canvas.fill(polygon([(8, 6), (12, 8.5), (8, 11)]), (255, 255, 255, 70))
    return canvas


def speaker(size):
    """A loudspeaker with two sound waves in a blue disc."""
    u = size / 16
    canvas = Canvas(size, size)
    c = 8 * u
    canvas.fill(circle(c, c, 7.5 * u),
                radial_gradient(5 * u, 4 * u, 11 * u, (120, 182, 245),
                                (24, 78, 178)))
    canvas.fill(ring(c, c, 7.5 * u, 7.5 * u - 1), (18, 52, 130))
    canvas.fill(rect(3 * u, 6 * u, 5 * u, 10 * u), NEAR_WHITE)
    canvas.fill(polygon([(5 * u, 6 * u), (8 * u, 3 * u), (8 * u, 13 * u),
                         (5 * u, 10 * u)]), NEAR_WHITE)
    stroke = 1.0 if size < 32 else 1.8
    canvas.fill(arc(8 * u, c, 2.5 * u, stroke, -48, 48), NEAR_WHITE)
    canvas.fill(arc(8 * u, c, 4.6 * u, stroke, -44, 44), NEAR_WHITE)
    return canvas


def microphone(size):
    u = size / 16
    canvas = Canvas(size, size)
    stand = (52, 56, 68)

    def metal(x, y):
        """Three vertical bands: lit, mid and shaded side of the head."""
        if x < 7.4 * u:
            return (150, 156, 170)
        return (96, 102, 118) if x < 8.6 * u else (58, 62, 74)

    canvas.fill(rounded_rect(5.5 * u, 1 * u, 10.5 * u, 10 * u, 2.5 * u), metal)
    if size >= 32:
        for y in (6, 9, 12, 15):
            canvas.fill(rect(12, y, 20, y + 1), (40, 44, 54, 120))
    canvas.fill(arc(8 * u, 7 * u, 4.5 * u, 1.25 * u, 0, 180), stand)
    canvas.fill(rect(7 * u, 11.5 * u, 9 * u, 14 * u), stand)
    canvas.fill(rounded_rect(4.5 * u, 13.5 * u, 11.5 * u, 15 * u, 0.6 * u),
                stand)
    return canvas


def disc(size):
    """The floppy-disc sign for saving."""
    u = size / 16
    canvas = Canvas(size, size)
    outline = [(1 * u, 1 * u), (13 * u, 1 * u), (15 * u, 3 * u),
               (15 * u, 15 * u), (1 * u, 15 * u)]
    canvas.fill(polygon(outline), (16, 36, 96))
    inset = [(x + (1 if x < 8 * u else -1), y + (1 if y < 8 * u else -1))
             for x, y in outline]
    # Along the cut corner a one-pixel shift leaves a thinner edge: widen it.
    inset[1] = (inset[1][0] + 0.4, inset[1][1])
    canvas.fill(polygon(inset),
                vertical_gradient(1 * u, (62, 112, 206), 15 * u,
                                  (30, 66, 152)))
    canvas.fill(rect(4 * u, 1 * u, 11 * u, 6 * u),
                vertical_gradient(1 * u, (226, 230, 238), 6 * u,
                                  (160, 168, 182)))
    canvas.fill(rect(8 * u, 2 * u, 10 * u, 5 * u), (40, 52, 80))
    canvas.fill(rect(3 * u, 8 * u, 13 * u, 14 * u), NEAR_WHITE)
    if size >= 32:
        for y in (20, 23):
            canvas.fill(rect(9, y, 23, y + 1), (150, 160, 190))
    return canvas


def book(size):
    """A blue book with a red bookmark ribbon, drawn on a 32-unit grid."""
    u = size / 32
    canvas = Canvas(size, size)
    canvas.fill(rounded_rect(8 * u, 5 * u, 28 * u, 30 * u, 1.5 * u),
                (18, 38, 104))
    canvas.fill(rect(7 * u, 4 * u, 26.5 * u, 28.5 * u),
                vertical_gradient(4 * u, (252, 248, 232), 28 * u,
                                  (222, 214, 190)))
    if size >= 32:
        for x in (25, 27):
            canvas.fill(rect(x * u, 6 * u, x * u + 1, 29 * u), (170, 160, 140))
    canvas.fill(rounded_rect(4 * u, 2 * u, 24 * u, 27 * u, 1.5 * u),
                vertical_gradient(2 * u, (70, 126, 228), 27 * u,
                                  (26, 64, 170)))
    canvas.fill(rect(4 * u, 2.5 * u, 7.5 * u, 26.5 * u), (22, 50, 140))
    canvas.fill(rect(7.5 * u, 2.5 * u, 8.5 * u, 26.5 * u),
                (110, 160, 240, 150))
    canvas.fill(rect(10 * u, 15 * u, 20 * u, 20 * u), (232, 196, 74))
    canvas.fill(rect(11 * u, 16.5 * u, 19 * u, 18.5 * u), (176, 136, 30))
    ribbon = [(16 * u, 0), (20 * u, 0), (20 * u, 12 * u), (18 * u, 10 * u),
              (16 * u, 12 * u)]
    canvas.fill(polygon(ribbon),
                vertical_gradient(0, (236, 56, 48), 12 * u, (168, 14, 14)))
    return canvas


def _clock(canvas, cx, cy, r, u):
    canvas.fill(circle(cx + 0.6 * u, cy + 0.8 * u, r), (0, 0, 0, 70))
    canvas.fill(circle(cx, cy, r),
                radial_gradient(cx - r / 2, cy - r / 2, 2 * r, (246, 70, 60),
                                (170, 16, 16)))
    canvas.fill(circle(cx, cy, r * 0.72), (248, 244, 232))
    hand = max(1.0, 1.4 * u)
    canvas.fill(line(cx, cy, cx, cy - r * 0.55, hand), (40, 30, 30))
    canvas.fill(line(cx, cy, cx + r * 0.42, cy, hand), (40, 30, 30))


def taviro(size):
    """The application: a chalkboard on an easel with a red clock. No pure
    white, since the board draws this icon when it is minimised."""
    if size < 32:
        return _taviro_small(size)
    u = size / 32
    canvas = Canvas(size, size)
    wood, wood_dark = (212, 132, 17), (140, 80, 8)
    canvas.fill(line(9 * u, 22 * u, 5 * u, 31 * u, 2.2 * u), wood_dark)
    canvas.fill(line(23 * u, 22 * u, 27 * u, 31 * u, 2.2 * u), wood_dark)
    canvas.fill(rect(0, 3 * u, 32 * u, 25 * u), wood_dark)
    canvas.fill(rect(1 * u, 4 * u, 31 * u, 24 * u), wood)
    canvas.fill(rect(3 * u, 6 * u, 29 * u, 22 * u), (36, 66, 66))
    chalk = (200, 214, 206)
    canvas.fill(rect(6 * u, 9 * u, 17 * u, 10 * u), chalk)
    canvas.fill(rect(6 * u, 13 * u, 13 * u, 14 * u), chalk, 0.8)
    if size >= 32:
        canvas.fill(rect(6 * u, 17 * u, 11 * u, 18 * u), chalk, 0.6)
    _clock(canvas, 22 * u, 18 * u, 8.5 * u, u)
    return canvas



def _taviro_small(size):
    """At 16 pixels the easel legs and chalk writing would be mush: a wider
    board and a clock that still reads as one."""
    canvas = Canvas(size, size)
    canvas.fill(rect(0, 1, 16, 13), (140, 80, 8))
    canvas.fill(rect(1, 2, 15, 12), (212, 132, 17))
    canvas.fill(rect(2, 3, 14, 11), (36, 66, 66))
    canvas.fill(rect(3, 5, 8, 6), (200, 214, 206))
    canvas.fill(rect(3, 7, 6, 8), (200, 214, 206), 0.8)
    _clock(canvas, 10.5, 10.5, 5.2, 0.5)
    return canvas


ICONS = {
    "taviro.ico": taviro,
    "book.ico": book,
    "pause.ico": pause,
    "play.ico": play,
    "speaker.ico": speaker,
    "microphone.ico": microphone,
    "disc.ico": disc,
}
