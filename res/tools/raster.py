"""A tiny rasteriser: shapes are point-in-shape tests with a bounding box,
filled by sampling each pixel on a grid of sub-pixel points. One sample per
pixel gives hard edges (for indexed pictures); more give anti-aliasing."""

import math


class Shape:
    def __init__(self, contains, left, top, right, bottom):
        self.contains = contains
        self.box = (left, top, right, bottom)


def polygon(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]

    def contains(x, y):
        inside = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y):
                if x < xi + (y - yi) * (xj - xi) / (yj - yi):
                    inside = not inside
            j = i
        return inside

    return Shape(contains, min(xs), min(ys), max(xs), max(ys))


def rect(left, top, right, bottom):
    return Shape(lambda x, y: left <= x < right and top <= y < bottom,
                 left, top, right, bottom)


def ellipse(cx, cy, rx, ry):
    return Shape(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1,
                 cx - rx, cy - ry, cx + rx, cy + ry)


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def ring(cx, cy, r_outer, r_inner):
    def contains(x, y):
        d2 = (x - cx) ** 2 + (y - cy) ** 2
        return r_inner ** 2 <= d2 <= r_outer ** 2
    return Shape(contains, cx - r_outer, cy - r_outer, cx + r_outer,
                 cy + r_outer)


def _distance_to_segment(x, y, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else ((x - x0) * dx + (y - y0) * dy) / length2
    t = max(0.0, min(1.0, t))
    return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy))


def line(x0, y0, x1, y1, width):
    """A stroke with round caps."""
    h = width / 2
    return Shape(lambda x, y: _distance_to_segment(x, y, x0, y0, x1, y1) <= h,
                 min(x0, x1) - h, min(y0, y1) - h, max(x0, x1) + h,
                 max(y0, y1) + h)


def arc(cx, cy, r, width, start_deg, end_deg):
    """A stroke along a circle; angles count clockwise from 3 o'clock because
    y grows downwards."""
    h = width / 2
    start, end = math.radians(start_deg), math.radians(end_deg)

    def contains(x, y):
        if abs(math.hypot(x - cx, y - cy) - r) > h:
            return False
        angle = math.atan2(y - cy, x - cx)
        while angle < start:
            angle += 2 * math.pi
        return angle <= end
    return Shape(contains, cx - r - h, cy - r - h, cx + r + h, cy + r + h)


def rounded_rect(left, top, right, bottom, radius):
    def contains(x, y):
        if not (left <= x <= right and top <= y <= bottom):
            return False
        nx = min(max(x, left + radius), right - radius)
        ny = min(max(y, top + radius), bottom - radius)
        return (x - nx) ** 2 + (y - ny) ** 2 <= radius ** 2
    return Shape(contains, left, top, right, bottom)


def coverage(shape, width, height, samples):
    """Yields (x, y, fraction of the pixel inside) for touched pixels."""
    left, top, right, bottom = shape.box
    x_from = max(0, int(math.floor(left)))
    y_from = max(0, int(math.floor(top)))
    x_to = min(width, int(math.ceil(right)) + 1)
    y_to = min(height, int(math.ceil(bottom)) + 1)
    offsets = [(i + 0.5) / samples for i in range(samples)]
    total = samples * samples
    for y in range(y_from, y_to):
        for x in range(x_from, x_to):
            hits = sum(1 for oy in offsets for ox in offsets
                       if shape.contains(x + ox, y + oy))
            if hits:
                yield x, y, hits / total


class IndexedPicture:
    """Palette indices, hard edges only, so every pixel is an exact colour."""

    def __init__(self, width, height, background=0):
        self.width, self.height = width, height
        self.pixels = [[background] * width for _ in range(height)]

    def fill(self, shape, index):
        for x, y, _ in coverage(shape, self.width, self.height, 1):
            self.pixels[y][x] = index

    def mask(self, shape):
        return {(x, y) for x, y, _ in
                coverage(shape, self.width, self.height, 1)}


class Canvas:
    """Straight (not premultiplied) RGBA in floats, 0-255, composited 'over'.
    A colour may be a tuple or a function of (x, y) for gradients."""

    SAMPLES = 4

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[(0.0, 0.0, 0.0, 0.0)] * width for _ in range(height)]

    def fill(self, shape, colour, opacity=1.0):
        for x, y, cover in coverage(shape, self.width, self.height,
                                    self.SAMPLES):
            c = colour(x + 0.5, y + 0.5) if callable(colour) else colour
            alpha = cover * opacity * (c[3] / 255.0 if len(c) > 3 else 1.0)
            self._blend(x, y, c, alpha)

    def _blend(self, x, y, c, alpha):
        r, g, b, a = self.pixels[y][x]
        a_dst = a / 255.0
        a_out = alpha + a_dst * (1 - alpha)
        if a_out <= 0:
            return
        mix = [(c[i] * alpha + old * a_dst * (1 - alpha)) / a_out
               for i, old in enumerate((r, g, b))]
        self.pixels[y][x] = (mix[0], mix[1], mix[2], a_out * 255.0)

    def rgba_rows(self):
        return [[tuple(int(round(min(255.0, max(0.0, v)))) for v in p)
                 for p in row] for row in self.pixels]


def vertical_gradient(top_y, top_colour, bottom_y, bottom_colour):
    def colour(x, y):
        t = 0.0 if bottom_y == top_y else (y - top_y) / (bottom_y - top_y)
        t = max(0.0, min(1.0, t))
        return tuple(a + (b - a) * t
                     for a, b in zip(top_colour, bottom_colour))
    return colour


def radial_gradient(cx, cy, r, inner_colour, outer_colour):
    def colour(x, y):
        t = min(1.0, math.hypot(x - cx, y - cy) / r)
        return tuple(a + (b - a) * t
                     for a, b in zip(inner_colour, outer_colour))
    return colour
