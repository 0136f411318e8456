"""Start-up of the Windows build under Wine against a bare static Qt window built the same way:
from the process's start to the moment its title window's background, 378 x 267 pixels of
(255, 224, 192), is on the X screen Wine draws into. Both are started alternately in one Wine
prefix whose server is already running, and the first run of each is left out.

Usage (in a prepared Wine prefix and display, see tools/windows/wine-run.sh):
wine_startup.py RUNS TremoLanda.exe bare_window.exe"""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "wine"))
import desktop  # noqa: E402

BACKGROUND = (255, 224, 192)
CLIENT = (378, 267)


def start_to_window(screen, exe):
    """Milliseconds from starting exe to its window's background on screen."""
    started = time.monotonic()
    program = subprocess.Popen(["wine", exe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while True:
            box = screen.box(BACKGROUND)
            if box is not None and box[2:] == CLIENT:
                return (time.monotonic() - started) * 1000
            if time.monotonic() - started > 60:
                raise AssertionError(f"{exe} showed no window within a minute")
            time.sleep(0.005)
    finally:
        program.kill()
        program.wait()
        while screen.box(BACKGROUND) is not None:
            time.sleep(0.02)


def main(runs, program, bare):
    screen = desktop.Screen()
    subprocess.Popen(["wineserver", "-p"]).wait()  # keep the server between the runs
    times = {program: [], bare: []}
    for run in range(runs + 1):
        for exe in (program, bare):
            figure = start_to_window(screen, exe)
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
