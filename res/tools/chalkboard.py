"""The board's background: a dark green chalkboard with faint eraser swipes
in an orange wooden frame, with chalk lying on the bottom rail. The board
window is colour-keyed on pure white, so no pixel may ever be 255,255,255."""

import math
import random

import noise
import raster

WIDTH, HEIGHT = 617, 302
FRAME = 10
BOARD_RGB = (36, 66, 66)
WOOD_RGB = (212, 132, 17)
CHALK_DUST_RGB = (214, 226, 218)
BRIGHTEST = 250  # keeps every channel clear of the see-through white

# Eraser swipes: circle centre, radius, angle range (degrees, clockwise from
# 3 o'clock), stroke width and how much chalk haze they leave.
SWIPES = (
    ((150, 360), 270, (-112, -62), 44, 0.075),
    ((540, 40), 190, (70, 140), 36, 0.065),
    ((310, -620), 880, (74, 104), 30, 0.05),
    ((96, 236), 11, (0, 360), 22, 0.04),
    ((452, 120), 140, (-170, -120), 28, 0.045),
)


def _surface(fields):
    """Slate colour with slow mottling and fine grain."""
    mottle, grain = fields["mottle"], fields["grain"]
    rows = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            shade = mottle[y][x] * 3.0 + grain[y][x] * 1.6
            row.append([BOARD_RGB[0] + shade * 0.8, BOARD_RGB[1] + shade,
                        BOARD_RGB[2] + shade * 0.95])
        rows.append(row)
    return rows


def _mix_towards(pixel, target, amount):
    for i in range(3):
        pixel[i] += (target[i] - pixel[i]) * amount


def _swipe(rows, fields, swipe):
    """One eraser stroke: concentric streaks of chalk haze along an arc,
    strongest in the middle of the stroke and fading at both ends."""
    (cx, cy), radius, (start, end), width, strength = swipe
    half = width / 2
    streaks = fields["streaks"]
    patches = fields["mottle"]
    span = end - start
    x_from, x_to = max(FRAME, cx - radius - half), min(WIDTH - FRAME,
                                                      cx + radius + half)
    y_from, y_to = max(FRAME, cy - radius - half), min(HEIGHT - FRAME,
                                                      cy + radius + half)
    for y in range(int(y_from), int(y_to)):
        for x in range(int(x_from), int(x_to)):
            distance = math.hypot(x - cx, y - cy)
            across = abs(distance - radius) / half
            if across >= 1:
                continue
            angle = math.degrees(math.atan2(y - cy, x - cx))
            while angle < start:
                angle += 360
            along = (angle - start) / span
            if along > 1:
                continue
            ends = math.sin(math.pi * along) ** 0.6
            streak = 0.55 + 0.45 * streaks[int(distance * 2.3) % len(streaks)]
            patchy = 0.75 + 0.25 * patches[y][x]
            amount = strength * (1 - across * across) * ends * streak * patchy
            _mix_towards(rows[y][x], CHALK_DUST_RGB, amount)


def _dust_along_rail(rows, fields):
    """Chalk dust settles on the board just above the rail."""
    speckle = fields["grain"]
    bottom = HEIGHT - FRAME
    for y in range(bottom - 14, bottom):
        closeness = 1 - (bottom - y) / 14
        for x in range(FRAME, WIDTH - FRAME):
            if speckle[y][x] > 0.55:
                _mix_towards(rows[y][x], CHALK_DUST_RGB,
                             0.09 * closeness * (speckle[y][x] - 0.3))


def _frame_shadow(rows):
    """The frame stands above the slate; light from the top left throws a
    soft shadow onto its top and left edges."""
    for y in range(FRAME, HEIGHT - FRAME):
        for x in range(FRAME, WIDTH - FRAME):
            from_top, from_left = y - FRAME, x - FRAME
            from_bottom = HEIGHT - FRAME - 1 - y
            from_right = WIDTH - FRAME - 1 - x
            dark = (0.45 * math.exp(-from_top / 2.2) +
                    0.40 * math.exp(-from_left / 2.2) +
                    0.18 * math.exp(-from_bottom / 1.4) +
                    0.18 * math.exp(-from_right / 1.4))
            factor = 1 - min(0.6, dark)
            rows[y][x] = [c * factor for c in rows[y][x]]


def _bar_of(x, y):
    """Which rail a frame pixel belongs to (corners are mitred along the
    diagonal), how far it lies in from the outer edge, and its position
    along the rail."""
    distances = (("top", y, x), ("left", x, y),
                 ("bottom", HEIGHT - 1 - y, x), ("right", WIDTH - 1 - x, y))
    return min(distances, key=lambda item: item[1])


# Brightness across a rail, outer edge first: a dark edge, a bevel, the flat
# face, a bevel down to the slate and a dark joint. Rails facing the light
# (top, left) have a bright outer bevel; the others a bright inner one.
PROFILE_LIT_OUTSIDE = (0.62, 1.15, 1.09, 1.02, 1.0,
                       1.0, 0.98, 0.91, 0.82, 0.56)
PROFILE_LIT_INSIDE = (0.52, 0.80, 0.88, 0.97, 1.0,
                      1.0, 1.02, 1.07, 1.11, 0.60)


def _wood_factor(bar, across, along, grain):
    """Grain lines run along the rail and wander slowly across it."""
    warp = grain[bar]["warp"][along]
    fibre = grain[bar]["fibre"][across][along]
    ring = math.sin((across + 2.6 * warp) * 2 * math.pi / 3.4)
    line = 0.90 if ring > 0.82 else 1.0
    return line * (1 + 0.06 * fibre)


def _paint_frame(rows, grain):
    for y in range(HEIGHT):
        for x in range(WIDTH):
            bar, across, along = _bar_of(x, y)
            if across >= FRAME:
                continue
            lit_outside = bar in ("top", "left")
            profile = (PROFILE_LIT_OUTSIDE if lit_outside
                       else PROFILE_LIT_INSIDE)
            factor = profile[across] * _wood_factor(bar, across, along, grain)
            if _on_mitre(x, y):
                factor *= 0.84
            rows[y][x] = [c * factor for c in WOOD_RGB]


def _on_mitre(x, y):
    dx = min(x, WIDTH - 1 - x)
    dy = min(y, HEIGHT - 1 - y)
    return dx == dy and dx < FRAME


def _wood_grain(seed):
    """Per rail: a slow wander of the grain and fine fibres along it."""
    rng = random.Random(seed)
    grain = {}
    for bar, length in (("top", WIDTH), ("bottom", WIDTH), ("left", HEIGHT),
                        ("right", HEIGHT)):
        warp = noise.value_noise(length, 1, 57, 1, rng)[0]
        fibre = noise.value_noise(length, FRAME, 23, 1.3, rng)
        grain[bar] = {"warp": warp, "fibre": fibre}
    return grain


# Chalk lying on the bottom rail: left end, right end, top and bottom colour.
CHALK_STICKS = (
    (476, 500, (246, 244, 236), (188, 186, 176)),
    (507, 523, (244, 226, 128), (196, 170, 70)),
    (529, 536, (240, 238, 230), (184, 182, 172)),
)


def _chalk_on_rail(rows):
    rail_top = HEIGHT - FRAME
    canvas = raster.Canvas(WIDTH, FRAME)
    middle = 4.6
    for left, right, light, dark in CHALK_STICKS:
        canvas.fill(raster.line(left + 1.5, middle + 1.4, right + 1.5,
                                middle + 1.4, 4.6), (20, 12, 4), 0.35)
        canvas.fill(raster.line(left, middle, right, middle, 4.4),
                    raster.vertical_gradient(middle - 2.2, light,
                                             middle + 2.2, dark))
    for y, row in enumerate(canvas.rgba_rows()):
        for x, (r, g, b, a) in enumerate(row):
            if a:
                _mix_towards(rows[rail_top + y][x], (r, g, b), a / 255.0)


def chalkboard_rows():
    fields = {
        "mottle": noise.fractal_noise(WIDTH, HEIGHT,
                                      [(61, 0.6), (19, 0.3), (6, 0.1)], 147),
        "grain": noise.white_noise(WIDTH, HEIGHT, 1470),
        "streaks": noise.white_noise(4096, 1, 14700)[0],
    }
    rows = _surface(fields)
    for swipe in SWIPES:
        _swipe(rows, fields, swipe)
    _dust_along_rail(rows, fields)
    _frame_shadow(rows)
    _paint_frame(rows, _wood_grain(1471))
    _chalk_on_rail(rows)
    return [[tuple(min(BRIGHTEST, max(0, int(round(c)))) for c in pixel)
             for pixel in row] for row in rows]
