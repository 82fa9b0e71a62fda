"""Turns docs/guide.zh.md into the plain-text guide of the package.

    python3 guide_text.py GUIDE.md VERSION OUT.txt

The result opens as it is in Notepad on any Windows PC: UTF-8 with a byte
order mark, CRLF line ends, lines wrapped (older Notepad does not wrap by
itself), the version in the title. Pictures are left out; headings are
underlined, small headings bracketed; emphasis, code marks and link targets
are dropped; an indented block keeps its lines."""
import re
import sys
import unicodedata

WIDTH = 76
# Never at the start of a line (they stay behind the character before them).
NO_LINE_START = set("，。、；：？！）」』”’》…,.;:?!)")
# Never at the end of a line (they move on with the character after them).
NO_LINE_END = set("（「『“‘《(")


def display_width(text: str) -> int:
    return sum(2 if unicodedata.east_asian_width(ch) in "WF" else 1 for ch in text)


def inline_text(text: str) -> str:
    text = re.sub(r"\[([^\]]*)\]\(([^)]*)\)", r"\1", text)
    text = re.sub(r"\*\*(.+?)\*\*", r"\1", text)
    return text.replace("`", "")


def units(text: str):
    """Pieces a line may break between: a wide character, or a run of narrow
    ones without blanks, each with the blanks that follow it."""
    return re.findall(r"[^\x00-\xff]\s*|[\x00-\xff]+?(?=[^\x00-\xff]|\s|$)\s*", text)


def wrap(text: str, first_prefix: str, next_prefix: str):
    lines = []
    line = first_prefix
    for unit in units(text):
        word = unit.rstrip()
        fits = display_width(line + word) <= WIDTH
        if not fits and line.strip() and word[:1] not in NO_LINE_START:
            carried = ""
            while line.rstrip() and line.rstrip()[-1] in NO_LINE_END:
                carried = line.rstrip()[-1] + carried
                line = line.rstrip()[:-1]
            lines.append(line.rstrip())
            line = next_prefix + carried
        line += unit
    lines.append(line.rstrip())
    return lines


def heading(text: str, rule: str):
    return [text, rule * display_width(text)]


def convert(markdown: str, version: str):
    out = []
    paragraph = None  # [first prefix, next prefix, text]

    def flush():
        nonlocal paragraph
        if paragraph:
            out.extend(wrap(paragraph[2], paragraph[0], paragraph[1]))
        paragraph = None

    for raw in markdown.splitlines():
        line = raw.rstrip()
        if line.startswith("!["):
            continue
        title = re.match(r"# (.*)", line)
        section = re.match(r"## (.*)", line)
        question = re.match(r"### (.*)", line)
        item = re.match(r"(\s*)(- |\d+\. )(.*)", line)
        if line.startswith("    ") and not item and not paragraph:
            # A block quoted line by line, as the program shows a notice.
            out.append(line)
            continue
        if line and paragraph and not (title or section or question or item):
            # A paragraph continued on the next source line.
            joiner = " " if re.match(r"[\x00-\xff]", line.strip()[:1]) else ""
            paragraph[2] += joiner + inline_text(line.strip())
            continue
        flush()
        if not line:
            if out and out[-1] != "":
                out.append("")
        elif title:
            out.extend(heading(f"{inline_text(title.group(1))}（版本 {version}）", "="))
        elif section:
            out.extend(heading(inline_text(section.group(1)), "-"))
        elif question:
            out.extend(wrap(inline_text(question.group(1)), "【", "  "))
            out[-1] += "】"
        elif item:
            indent, marker, text = item.groups()
            marker = "· " if marker == "- " else marker
            prefix = indent + marker
            paragraph = [prefix, " " * display_width(prefix), inline_text(text)]
        else:
            paragraph = ["", "", inline_text(line)]
    flush()
    while out and out[-1] == "":
        out.pop()
    return out


def main() -> int:
    source, version, target = sys.argv[1:4]
    with open(source, encoding="utf-8") as guide:
        lines = convert(guide.read(), version)
    with open(target, "wb") as text:
        text.write("\ufeff".encode("utf-8"))
        text.write(("\r\n".join(lines) + "\r\n").encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
