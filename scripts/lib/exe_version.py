"""Prints the ProductVersion of a Windows exe's version resource, e.g. 1.0.

The version lives in one place, the VERSIONINFO block of res/Taviro.rc; this
reads it back from the built exe, so a package is named for what it holds."""
import re
import struct
import sys

KEY = "ProductVersion"


def product_version(data: bytes) -> str:
    key = (KEY + "\0").encode("utf-16-le")
    at = data.find(key)
    if at < 6:
        raise ValueError("no ProductVersion in the version resource")
    # A String entry: wLength, wValueLength (in characters, with the final
    # null), wType (1 for text), then the key; the value follows, aligned to
    # four bytes from the entry's start.
    _, value_length, value_type = struct.unpack_from("<HHH", data, at - 6)
    if value_type != 1 or value_length < 2:
        raise ValueError("the ProductVersion entry holds no text")
    start = at - 6
    value_at = at + len(key)
    value_at = start + (value_at - start + 3) // 4 * 4
    value = data[value_at:value_at + 2 * (value_length - 1)].decode("utf-16-le")
    if not re.fullmatch(r"[0-9]+(\.[0-9]+)*", value):
        raise ValueError(f"ProductVersion {value!r} is not a dotted number")
    return value


def main() -> int:
    with open(sys.argv[1], "rb") as exe:
        data = exe.read()
    try:
        print(product_version(data))
    except ValueError as error:
        print(f"exe_version: {sys.argv[1]}: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
