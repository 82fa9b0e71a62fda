"""Deterministic smooth noise fields for the painted textures. Everything is
drawn from a seeded random.Random, whose sequence Python keeps stable for
integer seeds, so the pictures come out byte-identical on every build."""

import random


def _smoothstep(t):
    return t * t * (3 - 2 * t)


def value_noise(width, height, cell_w, cell_h, rng):
    """A field in -1..1 interpolated smoothly between random lattice values
    cell_w by cell_h pixels apart (stretched cells give streaks)."""
    columns = int(width / cell_w) + 2
    rows = int(height / cell_h) + 2
    lattice = [[rng.uniform(-1, 1) for _ in range(columns)]
               for _ in range(rows)]
    field = []
    for y in range(height):
        gy = y / cell_h
        j = int(gy)
        ty = _smoothstep(gy - j)
        upper, lower = lattice[j], lattice[j + 1]
        row = []
        for x in range(width):
            gx = x / cell_w
            i = int(gx)
            tx = _smoothstep(gx - i)
            top = upper[i] + (upper[i + 1] - upper[i]) * tx
            bottom = lower[i] + (lower[i + 1] - lower[i]) * tx
            row.append(top + (bottom - top) * ty)
        field.append(row)
    return field


def fractal_noise(width, height, octaves, seed):
    """Sum of value noise fields; octaves: list of (cell size, weight)."""
    rng = random.Random(seed)
    total = [[0.0] * width for _ in range(height)]
    for cell, weight in octaves:
        layer = value_noise(width, height, cell, cell, rng)
        for y in range(height):
            row, add = total[y], layer[y]
            for x in range(width):
                row[x] += add[x] * weight
    return total


def white_noise(width, height, seed):
    rng = random.Random(seed)
    return [[rng.uniform(-1, 1) for _ in range(width)] for _ in range(height)]
