"""Constants of the C++ core read where they are written (a header of core/),
so that the drawing tool and the program never hold two copies of one
fact."""

import os
import re

_CORE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                     "core")


def path(name):
    """The path of core/name."""
    return os.path.join(_CORE, name)


def text(name):
    """The text of core/name."""
    with open(path(name), encoding="utf-8") as handle:
        return handle.read()


def one(pattern, name):
    """The first group of pattern in core/name; ends the build, saying
    where, when it is not there."""
    found = re.search(pattern, text(name))
    if not found:
        raise SystemExit("%s not found in %s" % (pattern, path(name)))
    return found.group(1)


def int_constant(name, constant):
    """The value of `inline constexpr int constant = N;` in core/name."""
    return int(one(r"inline constexpr int %s = (\d+);" % re.escape(constant),
                   name))
