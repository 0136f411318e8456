#!/usr/bin/python3
"""Where the page cannot run, it says what is missing, and only that: in Firefox ESR with WebGL
taken away (headless, where Firefox has none), with WebAssembly turned off, with both, and with
everything there but the program's own file, where the start itself fails.

Usage: cannot_run_test.py ROW --page DIR
"""
import argparse
import pathlib
import shutil
import sys
import tempfile
import time

from browser import Server, wait_until
from firefox import Firefox

NEEDS = ("WebAssembly", "WebGL")
WEBASSEMBLY_OFF = {"javascript.options.wasm": False}

# Each row: what is missing, how this Firefox is started for it, and whether the program's file is served.
ROWS = {
    "webgl": (("WebGL",), {"headless": True}, True),
    "webassembly": (("WebAssembly",), {"prefs": WEBASSEMBLY_OFF}, True),
    "both": (("WebAssembly", "WebGL"), {"headless": True, "prefs": WEBASSEMBLY_OFF}, True),
    "start_failed": ((), {}, False),
}

PRESENT = {
    "WebAssembly": "typeof WebAssembly === 'object'",
    "WebGL": "!!document.createElement('canvas').getContext('webgl')",
}


class Failure(AssertionError):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


def shown_problem(browser):
    """The problem's visible text, once the page shows it."""
    return browser.evaluate("(p => p.hidden ? '' : p.innerText)(document.getElementById('problem'))")


def check_row(page, missing, start, served):
    with tempfile.TemporaryDirectory(prefix="tremolanda-page-") as copy:
        folder = page
        if not served:
            shutil.copytree(page, copy, dirs_exist_ok=True)
            (pathlib.Path(copy) / "tremolanda.wasm").unlink()
            folder = copy
        server = Server(folder)
        try:
            with Firefox(**start) as browser:
                browser.navigate(server.url)
                # The browser is as the row wants it: the page's judgement is put to the test, not assumed.
                for need in NEEDS:
                    there = browser.evaluate(PRESENT[need])
                    expect(there != (need in missing), f"{need} is {'there' if there else 'missing'} in this Firefox")
                text = " ".join(wait_until("the page's problem", lambda: shown_problem(browser), seconds=30,
                                           browser=browser).split())
                paragraphs = browser.evaluate(
                    "[...document.querySelectorAll('#problem p')].filter(p => !p.hidden).length")
                expect(paragraphs == 1, f"{paragraphs} paragraphs of the problem shown: {text!r}")
                for need in NEEDS:
                    expect((need in text) == (need in missing),
                           f"the page says {text!r}, {'naming' if need in text else 'not naming'} {need}")
                expect("browser non può" not in text, f"the page blames the browser: {text!r}")
                if not missing:
                    expect("Ricarica" in text, f"a failed start does not say to reload: {text!r}")
                shown = browser.evaluate("document.getElementById('status').hidden"
                                         " && document.getElementById('progress').hidden")
                expect(shown, "the loading message is still shown beside the problem")
        finally:
            server.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("row", choices=sorted(ROWS))
    parser.add_argument("--page", required=True)
    args = parser.parse_args()
    missing, start, served = ROWS[args.row]
    name = " and ".join(missing) or "the program's file"
    started = time.monotonic()
    try:
        check_row(args.page, missing, start, served)
    except (Failure, AssertionError) as failure:
        print(f"FAIL without {name}: {failure}", file=sys.stderr)
        return 1
    print(f"ok without {name} ({time.monotonic() - started:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
