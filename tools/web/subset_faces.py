#!/usr/bin/python3
"""Cuts the faces built into the page down to the characters the program can show.

The program shows only its own texts: the string literals of its sources (the script's verbs,
messages and captions, the layouts' captions, the grades) and the error count's digits. Every
character of those literals is kept, and printable ASCII besides, so that a new text in plain
ASCII never needs a new subset. Hinting and every layout feature stay, so that each kept glyph is
drawn exactly as the whole face draws it.

A cut face is a modified version, which the faces' licence (SIL Open Font License 1.1) forbids to
carry the family name it reserves: each is renamed, and families.txt tells the program which
family each new name stands for.

Usage: subset_faces.py OUTPUT_DIR --sources FILE... --faces FILE... --rename FAMILY=NEW...
Writes each face under its own file name into OUTPUT_DIR, families.txt (a family and its new name,
tab-separated, a line each), and characters.txt, the characters kept.
"""

import argparse
import logging
import pathlib
import re
import sys

from fontTools import subset

PRINTABLE_ASCII = {chr(code) for code in range(0x20, 0x7F)}

# A comment, a character literal or a string literal (with an encoding prefix); raw strings apart.
TOKEN = re.compile(
    r"""//[^\n]*|/\*.*?\*/|(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*'"""
    r"""|(?:u8|u|U|L)?R"(?P<delimiter>[^(\s]*)\((?P<raw>.*?)\)(?P=delimiter)\""""
    r"""|(?:u8|u|U|L)?"(?P<text>(?:\\.|[^"\\\n])*)\"""",
    re.DOTALL,
)
# The records that name the face (family, unique identifier, full, PostScript, typographic and
# variation names); the copyright and trademark notices keep theirs.
NAME_IDS = {1, 3, 4, 6, 16, 18, 21, 25}
ESCAPE = re.compile(r"""\\(x[0-9a-fA-F]+|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|[0-7]{1,3}|.)""")
SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}


def unescape(text):
    """The characters of a literal's text; byte escapes are read as the UTF-8 they spell."""
    data = bytearray()
    position = 0
    for match in ESCAPE.finditer(text):
        data += text[position : match.start()].encode()
        escape = match.group(1)
        if escape[0] == "x":
            data.append(int(escape[1:], 16) & 0xFF)
        elif escape[0] in "uU":
            data += chr(int(escape[1:], 16)).encode()
        elif escape[0] in "01234567":
            data.append(int(escape, 8) & 0xFF)
        else:
            data += SIMPLE_ESCAPES.get(escape, escape).encode()
        position = match.end()
    data += text[position:].encode()
    return data.decode("utf-8", errors="replace")


def literal_characters(source):
    characters = set()
    for match in TOKEN.finditer(source):
        if match.group("text") is not None:
            characters |= set(unescape(match.group("text")))
        elif match.group("raw") is not None:
            characters |= set(match.group("raw"))
    return characters


def shown_characters(sources):
    characters = set(PRINTABLE_ASCII)
    for path in sources:
        characters |= literal_characters(pathlib.Path(path).read_text(encoding="utf-8"))
    # Line ends and tabs are laid out, never drawn.
    return sorted(c for c in characters if c.isprintable())


def rename(font, renames):
    """Gives the face its new family name wherever a name record carries the old one."""
    family = font["name"].getDebugName(1)
    if family not in renames:
        raise SystemExit(f"no new name for the family {family!r}")
    new = renames[family]
    for record in font["name"].names:
        if record.nameID not in NAME_IDS:
            continue
        text = str(record)
        text = text.replace(family, new).replace(family.replace(" ", ""), new.replace(" ", ""))
        record.string = text
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [name.replace(family.replace(" ", ""), new.replace(" ", "")) for name in cff.fontNames]
        top = cff.topDictIndex[0]
        for key in ("FamilyName", "FullName"):
            if hasattr(top, key):
                setattr(top, key, getattr(top, key).replace(family, new))
    return family


def subset_face(face, output, characters, renames):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    # The faces' own claims of the scripts they cover stay, so that the toolkit matches them as before.
    options.prune_unicode_ranges = False
    font = subset.load_font(face, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)
    family = rename(font, renames)
    subset.save_font(font, output, options)
    return family


def main():
    # fontTools names each table it drops (the faces' FontForge stamps): nothing the build needs.
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output_dir", type=pathlib.Path)
    parser.add_argument("--sources", nargs="+", required=True)
    parser.add_argument("--faces", nargs="+", required=True)
    parser.add_argument("--rename", nargs="+", required=True, metavar="FAMILY=NEW")
    arguments = parser.parse_args()
    renames = dict(pair.split("=", 1) for pair in arguments.rename)
    characters = shown_characters(arguments.sources)
    arguments.output_dir.mkdir(parents=True, exist_ok=True)
    families = set()
    for face in arguments.faces:
        families.add(subset_face(face, arguments.output_dir / pathlib.Path(face).name, characters, renames))
    lines = "".join(f"{family}\t{renames[family]}\n" for family in sorted(families))
    (arguments.output_dir / "families.txt").write_text(lines, encoding="utf-8")
    (arguments.output_dir / "characters.txt").write_text("".join(characters) + "\n", encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
