"""Start-up of the Windows build under Wine against a bare static Qt window built the same way:
from the process's start to the moment its title window's background, 378 x 267 pixels of
(255, 224, 192), is on the X screen Wine draws into. Both are started alternately in one Wine
prefix whose server is already running, and the first run of each is left out: it shows where
the window opens, so that the timed runs watch only that rectangle, a copy of a few hundred
kilobytes from the server instead of the whole screen's five megabytes, about 1 ms a look
instead of 20.

Usage (in a prepared Wine prefix and display, see tools/windows/wine-run.sh):
wine_startup.py RUNS TremoLanda.exe bare_window.exe"""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "wine"))
import desktop  # noqa: E402
from Xlib import X  # noqa: E402

BACKGROUND = (255, 224, 192)
CLIENT = (378, 267)


def shown_at(screen, place):
    """Whether the window's background reaches every edge of the rectangle place (left, top,
    width, height), as screen.box() finds it on the whole screen."""
    left, top, width, height = place
    data = screen.root.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF).data
    pattern = bytes((BACKGROUND[2], BACKGROUND[1], BACKGROUND[0]))
    stride = width * 4
    rows = [data[y * stride:(y + 1) * stride] for y in range(height)]
    if desktop._aligned_find(rows[0], pattern) < 0 or desktop._aligned_find(rows[-1], pattern) < 0:
        return False
    firsts = [desktop._aligned_find(row, pattern) for row in rows]
    lasts = [desktop._aligned_rfind(row, pattern) for row in rows]
    return 0 in firsts and max(lasts) == stride - 4


def start_to_window(screen, exe, place):
    """Milliseconds from starting exe to its window's background on screen, and where it was.
    Given place, where the window opened before, only that rectangle is watched; after five
    seconds without it there, the whole screen, to see where the window opened instead."""
    started = time.monotonic()
    program = subprocess.Popen(["wine", exe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while True:
            waited = time.monotonic() - started
            if place is not None and shown_at(screen, place):
                return waited * 1000, place
            if place is None or waited > 5:
                box = screen.box(BACKGROUND)
                if box is not None and box[2:] == CLIENT:
                    return (time.monotonic() - started) * 1000, box
            if waited > 60:
                raise AssertionError(f"{exe} showed no window within a minute")
            time.sleep(0.001)
    finally:
        program.kill()
        program.wait()
        while screen.box(BACKGROUND) is not None:
            time.sleep(0.02)


def main(runs, program, bare):
    screen = desktop.Screen()
    subprocess.Popen(["wineserver", "-p"]).wait()  # keep the server between the runs
    times = {program: [], bare: []}
    places = {program: None, bare: None}
    for run in range(runs + 1):
        for exe in (program, bare):
            while True:
                figure, place = start_to_window(screen, exe, places[exe])
                if place == places[exe]:
                    break
                places[exe] = place  # opened elsewhere: timed again, watching the new place
            if run > 0:
                times[exe].append(figure)
    median = {exe: statistics.median(values) for exe, values in times.items()}
    print(f"{runs} runs each, alternately; medians, with the spread from the lowest to the highest run.")
    print()
    print("| program | process start → title window on screen |")
    print("|---|---|")
    for exe, label in ((program, "Tremolanda (TremoLanda.exe)"), (bare, "bare static Qt window")):
        print(f"| {label} | {median[exe]:.0f} ms ({min(times[exe]):.0f}-{max(times[exe]):.0f}) |")
    print(f"| ratio | {median[program] / median[bare]:.2f}× |")


if __name__ == "__main__":
    main(int(sys.argv[1]), sys.argv[2], sys.argv[3])
