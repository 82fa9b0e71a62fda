"""Byte-exact writers for the two picture formats the resource compiler takes:
Windows BMP (4-bit indexed) and ICO (32-bit BGRA with AND mask)."""

import struct

# The standard 16-colour VGA table in its Windows order, as (red, green, blue).
VGA_PALETTE = (
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
)

BITMAPFILEHEADER_SIZE = 14
BITMAPINFOHEADER_SIZE = 40
PIXELS_PER_METRE = 2835  # 72 dpi, what paint programs write


def _row_stride(width, bits_per_pixel):
    """BMP rows are padded to a multiple of four bytes."""
    return (width * bits_per_pixel + 31) // 32 * 4


def _info_header(width, height, bits_per_pixel, image_size, colours_used):
    return struct.pack(
        "<IiiHHIIiiII", BITMAPINFOHEADER_SIZE, width, height, 1,
        bits_per_pixel, 0, image_size, PIXELS_PER_METRE, PIXELS_PER_METRE,
        colours_used, 0)


def _file_bytes(info, colour_table, pixel_bytes):
    offset = BITMAPFILEHEADER_SIZE + len(info) + len(colour_table)
    size = offset + len(pixel_bytes)
    header = struct.pack("<2sIHHI", b"BM", size, 0, 0, offset)
    return header + info + colour_table + pixel_bytes


def bmp_4bit(width, height, indices, palette=VGA_PALETTE):
    """indices: rows top to bottom, each a list of palette indices 0-15."""
    stride = _row_stride(width, 4)
    pixel_bytes = bytearray()
    for row in reversed(indices):  # BMP stores the bottom row first
        packed = bytearray(stride)
        for x, index in enumerate(row):
            shift = 4 if x % 2 == 0 else 0  # the left pixel is the high nibble
            packed[x // 2] |= (index & 0x0F) << shift
        pixel_bytes += packed
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    info = _info_header(width, height, 4, len(pixel_bytes), len(palette))
    return _file_bytes(info, table, bytes(pixel_bytes))


def _icon_image(size, rgba_rows):
    """One icon image: a header of double height, the BGRA rows, then the
    AND mask."""
    colour = bytearray()
    mask = bytearray()
    mask_stride = _row_stride(size, 1)
    for row in reversed(rgba_rows):
        mask_row = bytearray(mask_stride)
        for x, (r, g, b, a) in enumerate(row):
            colour += bytes((b, g, r, a))
            if a < 128:  # transparent where the system ignores the alpha
                mask_row[x // 8] |= 0x80 >> (x % 8)
        mask += mask_row
    info = _info_header(size, size * 2, 32, len(colour) + len(mask), 0)
    return info + bytes(colour) + bytes(mask)


def ico(images):
    """images: list of (size, rgba_rows), smallest first."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    entry_size = 16
    offset = len(directory) + entry_size * len(images)
    entries = bytearray()
    bodies = bytearray()
    for size, rows in images:
        body = _icon_image(size, rows)
        dimension = size if size < 256 else 0
        entries += struct.pack("<BBBBHHII", dimension, dimension, 0, 0, 1,
                               32, len(body), offset + len(bodies))
        bodies += body
    return directory + bytes(entries) + bytes(bodies)
