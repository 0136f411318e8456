#!/usr/bin/python3
"""The page as Orca speaks it. Chromium is shown on the session's X server with the page on the
AT-SPI bus (--force-renderer-accessibility); Orca runs with its debug log, where it writes each
thing it says. The plan's first item, a wrong answer included, is played through Chromium's
accessibility tree as reader_test.py plays it: the focus moved to each box and button, then its
default action. Orca must say what a reader hears on the desktop: each box by its caption as the
focus reaches it, the check button by its name, the verb, each message and the new error count.
Run inside tests/gui/with-atspi.sh.

Usage: orca_test.py --page DIR --plan FILE
"""
import argparse
import json
import pathlib
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from browser import Browser, Server, wait_until
from reader_test import EXERCISE, Failure, Tree, expect, news_wanted, open_page, press, settle

SAID = re.compile(r"SPEECH OUTPUT: '(.*)'[\[{]")


def spoken(log):
    """What Orca said, from its log's lines "SPEECH OUTPUT: 'words'" and the voice after them."""
    lines = log.read_text(encoding="utf-8", errors="replace").splitlines() if log.exists() else []
    return [found.group(1) for found in map(SAID.search, lines) if found]


def first_item(plan):
    """The presses up to the second item, and what Orca must say after each."""
    before = plan[0]["expected"]
    for step in plan[1:]:
        if step["action"] == "advance" and step["target"] == 2:
            return
        wanted = step["expected"]
        phrases = news_wanted(step["action"], before, wanted)
        if step["action"] == "tick":
            phrases.append(wanted["boxNames"][str(step["target"])] + " check box")
        elif step["action"] == "check":
            phrases.append("VERIFICA push button")
        yield step, before, phrases
        before = wanted


def run(args, log):
    plan = json.loads(pathlib.Path(args.plan).read_text(encoding="utf-8"))
    server = Server(args.page)
    try:
        with Browser(headless=False, flags=["--force-renderer-accessibility"]) as browser:
            tree = open_page(browser, server.url)
            # The page takes the X focus, as a pupil's click gives it: Orca follows the focus there.
            window = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "chromium"],
                                    capture_output=True, text=True).stdout.split()
            expect(window, "no Chromium window on the X display")
            subprocess.run(["xdotool", "windowfocus", "--sync", window[0], "mousemove", "--window", window[0],
                            "20", "300", "click", "1"], check=True)
            press(browser, tree.window("Tamboreva").one("button", "ENTRA"))
            wait_until("the exercise window in the tree", lambda: Tree(browser).window(EXERCISE), browser=browser)
            board = settle(browser, plan[0]["expected"], [], "after ENTRA")
            wanted_said = []
            for step, before, phrases in first_item(plan):
                window = board.window
                if step["action"] == "advance":
                    press(browser, window.one("button", before["Command1"]))
                elif step["action"] == "check":
                    press(browser, window.one("button", "VERIFICA"))
                else:
                    press(browser, window.one("checkbox", step["expected"]["boxNames"][str(step["target"])]))
                board = settle(browser, step["expected"], news_wanted(step["action"], before, step["expected"]),
                               f"after {step['action']} {step['target']}")
                wanted_said += phrases
            # Orca speaks the live region's news a little after it comes.
            browser.pump(2.0)
            return wanted_said
    finally:
        server.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--plan", required=True)
    args = parser.parse_args()
    if shutil.which("orca") is None:
        print("SKIPPED: no orca (Debian package orca)", file=sys.stderr)
        return 77
    started = time.monotonic()
    scratch = pathlib.Path(tempfile.mkdtemp(prefix="tremolanda-orca-"))
    log = scratch / "orca.log"
    orca = subprocess.Popen(["orca", "--replace", "--debug-file", str(log), "-u", str(scratch / "prefs")],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        # Orca writes its log in blocks: its first words show only later, so give it time to start.
        time.sleep(5)
        wanted = run(args, log)
    except (Failure, AssertionError) as failure:
        print(f"FAIL orca: {failure}", file=sys.stderr)
        return 1
    finally:
        # Interrupted, Orca ends cleanly and writes out the rest of its log.
        orca.send_signal(signal.SIGINT)
        try:
            orca.wait(15)
        except subprocess.TimeoutExpired:
            orca.kill()
            orca.wait()
    said = spoken(log)
    missing = [phrase for phrase in wanted if not any(" ".join(phrase.split()) in " ".join(s.split()) for s in said)]
    if missing:
        print(f"FAIL orca: never said {missing}; said {said}; Orca's log kept in {log}", file=sys.stderr)
        return 1
    shutil.rmtree(scratch, ignore_errors=True)
    for phrase in wanted:
        print(f"ok: Orca said {phrase!r}")
    print(f"ok orca ({time.monotonic() - started:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
