#!/usr/bin/env python3
"""Checks the include lines of the program's sources against the rooms' rule.

The Qt side's rooms include only from rooms below them: forms -> access -> controls -> text;
desktop includes none of the others, and only forms uses it. The start (gui/main.cpp,
gui/program.*) may include from every room. Only gui/desktop/x11/ includes xcb's headers, only
gui/desktop/win32/ includes windows.h and its kin, only gui/desktop/web/ includes emscripten's, and
exercise/ includes no Qt at all. Prints each include that breaks the rule as file:line and exits 1.

Usage: include_rules.py [SOURCE_ROOT]
"""
import pathlib
import re
import sys

# Which rooms each room may include from, itself included.
ALLOWED = {
    "forms": {"forms", "access", "controls", "text", "desktop"},
    "access": {"access", "controls", "text"},
    "controls": {"controls", "text"},
    "text": {"text"},
    "desktop": {"desktop"},
}
# System headers that belong to one platform's folder alone.
PLATFORM_HEADERS = [
    (re.compile(r"^(xcb/|X11/)"), "gui/desktop/x11/", "xcb's headers"),
    (re.compile(r"^(windows|winuser|commctrl|dwmapi|shellapi)\.h$", re.I), "gui/desktop/win32/", "Windows' headers"),
    (re.compile(r"^emscripten(/|\.h$)"), "gui/desktop/web/", "emscripten's headers"),
]
QT_HEADER = re.compile(r"^Q[A-Za-z0-9]*(/|$)|^qt", re.I)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def room_of(root, path):
    """The room of a file under gui/: its first folder, or "start" for the files beside them."""
    parts = path.relative_to(root / "gui").parts
    return parts[0] if len(parts) > 1 else "start"


def resolve(root, source, name):
    """The tree's file a quoted include names: beside the includer, then from gui/ or exercise/."""
    for base in (source.parent, root / "gui", root / "exercise"):
        candidate = base / name
        if candidate.is_file():
            return candidate.resolve()
    return None  # generated in the build tree, as the version header and moc's output


def violations(root):
    for source in sorted(p for d in ("gui", "exercise") for p in (root / d).rglob("*") if p.suffix in (".h", ".cpp")):
        relative = source.relative_to(root).as_posix()
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, name = match.groups()
            where = f"{relative}:{number}: #include {kind}{name}{'>' if kind == '<' else kind}"
            for header, folder, what in PLATFORM_HEADERS:
                if header.search(name) and not relative.startswith(folder):
                    yield f"{where}: {what} belong in {folder} alone"
            if relative.startswith("exercise/"):
                target = resolve(root, source, name) if kind == '"' else None
                if (kind == "<" and QT_HEADER.search(name)) or (target and (root / "gui") in target.parents):
                    yield f"{where}: the drill's logic includes no Qt"
                continue
            if kind != '"':
                continue
            target = resolve(root, source, name)
            if target is None or (root / "gui") not in target.parents:
                continue
            room, other = room_of(root, source), room_of(root, target)
            if room != "start" and other not in ALLOWED[room]:
                if other == "start":
                    yield f"{where}: {room} includes the program's start, which no room may"
                else:
                    yield f"{where}: {room} may include only from {', '.join(sorted(ALLOWED[room]))}, not from {other}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2]).resolve()
    found = list(violations(root))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include line(s) against the rooms' rule; see docs/architecture.md")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
