#!/usr/bin/env python3
"""Every path of the tree that the README and docs/ name in backticks exists, and every source
file of gui/ and exercise/ is on the map, docs/architecture.md.

A path is a backticked word that starts with one of the tree's top folders; a `*` in it is a
glob that must match, a word with `<...>` in it is a pattern for the reader, not a path, and a
program of the build tree is named by its source (`tests/stress/form1_stress` by its `.cpp`).
On the map, a source file is named in backticks by its path, by its file name (file names are
unique in those rooms), or by its stem and `.*`, as `placement.*` names placement.cpp and
placement.h. Prints each missing path as file:line, and each source file not on the map, and exits 1.

Usage: docs_paths.py [SOURCE_ROOT]
"""
import pathlib
import re
import sys

TOP = ("assets", "bench", "cmake", "debian", "docs", "exercise", "gui", "tests", "tools")
PATH = re.compile(r"`((?:%s)/[^`\s]*)" % "|".join(TOP))


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2]).resolve()
    missing = []
    for doc in [root / "README.md", *sorted((root / "docs").glob("*.md"))]:
        for number, line in enumerate(doc.read_text(encoding="utf-8").splitlines(), start=1):
            for path in PATH.findall(line):
                if "<" in path:
                    continue
                bare = path.rstrip("/")
                found = list(root.glob(bare)) if "*" in bare else [root / (bare + s) for s in ("", ".cpp", ".py", ".sh")]
                if not any(p.exists() for p in found):
                    missing.append(f"{doc.relative_to(root)}:{number}: `{path}` is not in the tree")
    named = set(re.findall(r"`([^`\s]+)`", (root / "docs" / "architecture.md").read_text(encoding="utf-8")))
    for room in ("gui", "exercise"):
        for source in sorted((root / room).rglob("*")):
            if source.suffix not in (".cpp", ".h"):
                continue
            path = source.relative_to(root).as_posix()
            names = {path, source.name, source.stem + ".*", path[: -len(source.suffix)] + ".*"}
            if not names & named:
                missing.append(f"docs/architecture.md: `{path}` is not on the map")
    for line in missing:
        print(line)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
