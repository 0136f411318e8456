"""Takes the README's pictures of both windows under Wine's Windows frames: the title window, then
the exercise window after "ENTRA". Not a test.

Usage: tools/windows/wine-run.sh with WINE_RUN_KEEP_ENV=1, then screenshots.py TremoLanda.exe OUT_DIR"""

import os
import struct
import subprocess
import sys
import zlib

import desktop
from run_test import EXERCISE_BACKGROUND, EXERCISE_CLIENT, EXIT, TITLE_BACKGROUND, TITLE_CLIENT


def frame_around(screen, data, client):
    """Grows the client box outward until it meets the desktop's colour on every side."""
    left, top, width, height = client
    right, bottom = left + width - 1, top + height - 1
    is_frame = lambda x, y: screen.pixel(data, x, y) != desktop.DESKTOP_COLOUR
    grown = True
    while grown:
        grown = False
        if left > 0 and any(is_frame(left - 1, y) for y in range(top, bottom + 1)):
            left, grown = left - 1, True
        if right < screen.width - 1 and any(is_frame(right + 1, y) for y in range(top, bottom + 1)):
            right, grown = right + 1, True
        if top > 0 and any(is_frame(x, top - 1) for x in range(left, right + 1)):
            top, grown = top - 1, True
        if bottom < screen.height - 1 and any(is_frame(x, bottom + 1) for x in range(left, right + 1)):
            bottom, grown = bottom + 1, True
    return (left, top, right - left + 1, bottom - top + 1)


def save_png(path, screen, data, box):
    left, top, width, height = box
    rows = b"".join(b"\0" + bytes(c for x in range(left, left + width) for c in screen.pixel(data, x, y))
                    for y in range(top, top + height))
    chunk = lambda kind, body: struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                   + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    print("wrote", path)


def main(exe, out):
    desktop.use_virtual_desktop()
    screen = desktop.Screen()
    program = subprocess.Popen(["wine", exe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        title = screen.wait_for_box(TITLE_BACKGROUND, TITLE_CLIENT)
        data = screen.grab()
        save_png(os.path.join(out, "windows-title.png"), screen, data, frame_around(screen, data, title))
        screen.key("Return")
        exercise = screen.wait_for_box(EXERCISE_BACKGROUND, EXERCISE_CLIENT)
        screen.wait_until_gone(TITLE_BACKGROUND)
        data = screen.grab()
        save_png(os.path.join(out, "windows-exercise.png"), screen, data, frame_around(screen, data, exercise))
        screen.click(*desktop.at_twips(exercise, *EXIT))
        program.wait(timeout=30)
    finally:
        if program.poll() is None:
            program.kill()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
