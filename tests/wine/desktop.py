"""The Wine desktop as the tests see it: screenshots of the X server Wine draws into, windows
found by their background colour, and the pupil's mouse and keyboard through XTEST."""

import os
import subprocess
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

TWIPS_PER_PIXEL = 15
DESKTOP = (1024, 768)
DESKTOP_COLOUR = (32, 32, 32)  # set by tools/windows/wine-prefix-setup.sh


class Screen:
    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root
        self.width = self.display.screen().width_in_pixels
        self.height = self.display.screen().height_in_pixels

    def grab(self):
        image = self.root.get_image(0, 0, self.width, self.height, X.ZPixmap, 0xFFFFFFFF)
        return image.data

    def pixel(self, data, x, y):
        at = (y * self.width + x) * 4
        return data[at + 2], data[at + 1], data[at]

    def box(self, colour, data=None):
        """The bounding box (left, top, width, height) of every pixel of that colour, or None."""
        data = self.grab() if data is None else data
        pattern = bytes((colour[2], colour[1], colour[0]))
        stride = self.width * 4
        left, top, right, bottom = self.width, None, -1, None
        for y in range(self.height):
            row = data[y * stride:(y + 1) * stride]
            first = _aligned_find(row, pattern)
            if first < 0:
                continue
            last = _aligned_rfind(row, pattern)
            top = y if top is None else top
            bottom = y
            left = min(left, first // 4)
            right = max(right, last // 4)
        if top is None:
            return None
        return (left, top, right - left + 1, bottom - top + 1)

    def count(self, box, accept, data=None):
        """How many pixels inside box (left, top, width, height) satisfy accept((r, g, b))."""
        data = self.grab() if data is None else data
        left, top, width, height = box
        return sum(1 for y in range(top, top + height) for x in range(left, left + width)
                   if accept(self.pixel(data, x, y)))

    def wait_for_box(self, colour, size, timeout=60.0):
        """Waits until a region of that colour and size in pixels is on screen; its box."""
        deadline = time.monotonic() + timeout
        found = None
        while time.monotonic() < deadline:
            found = self.box(colour)
            if found is not None and found[2:] == size:
                time.sleep(0.5)  # let the window finish its first paint
                return self.box(colour)
            time.sleep(0.25)
        raise AssertionError(f"no {size[0]}x{size[1]} region of colour {colour} on screen; last seen {found}")

    def wait_until_gone(self, colour, timeout=30.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.box(colour) is None:
                return
            time.sleep(0.25)
        raise AssertionError(f"colour {colour} still on screen")

    def move(self, x, y):
        xtest.fake_input(self.display, X.MotionNotify, x=int(x), y=int(y))
        self.display.sync()

    def click(self, x, y, pause=0.25):
        self.move(x, y)
        time.sleep(0.05)
        xtest.fake_input(self.display, X.ButtonPress, 1)
        self.display.sync()
        time.sleep(0.05)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()
        time.sleep(pause)

    def double_click(self, x, y, pause=0.4):
        """Two clicks 80 ms apart, well within any desktop's double-click time."""
        self.click(x, y, pause=0.08)
        self.click(x, y, pause=pause)

    def pixels(self, box, data=None):
        """The colours inside box (left, top, width, height), row by row."""
        data = self.grab() if data is None else data
        left, top, width, height = box
        return [self.pixel(data, x, y) for y in range(top, top + height) for x in range(left, left + width)]

    def drag(self, start, offset, steps=10):
        self.move(*start)
        time.sleep(0.1)
        xtest.fake_input(self.display, X.ButtonPress, 1)
        self.display.sync()
        for step in range(1, steps + 1):
            time.sleep(0.05)
            self.move(start[0] + offset[0] * step / steps, start[1] + offset[1] * step / steps)
        time.sleep(0.2)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()
        time.sleep(0.8)

    def key(self, name, modifier=None, pause=0.25):
        code = self.display.keysym_to_keycode(XK.string_to_keysym(name))
        held = self.display.keysym_to_keycode(XK.string_to_keysym(modifier)) if modifier else None
        if held:
            xtest.fake_input(self.display, X.KeyPress, held)
        xtest.fake_input(self.display, X.KeyPress, code)
        self.display.sync()
        time.sleep(0.05)
        xtest.fake_input(self.display, X.KeyRelease, code)
        if held:
            xtest.fake_input(self.display, X.KeyRelease, held)
        self.display.sync()
        time.sleep(pause)


def _aligned_find(row, pattern):
    at = row.find(pattern)
    while at >= 0 and at % 4:
        at = row.find(pattern, at + 1)
    return at


def _aligned_rfind(row, pattern):
    at = row.rfind(pattern)
    while at >= 0 and at % 4:
        at = row.rfind(pattern, 0, at + len(pattern) - 1)
    return at


def centre(box):
    return (box[0] + box[2] / 2, box[1] + box[3] / 2)


def at_twips(client, left, top, width=0, height=0):
    """The screen point of a control's centre, from its place in twips in a client area."""
    return (client[0] + (left + width / 2) / TWIPS_PER_PIXEL, client[1] + (top + height / 2) / TWIPS_PER_PIXEL)


def use_virtual_desktop():
    """Makes Wine draw its own Windows frames and system menus, in one desktop window."""
    for args in (["HKCU\\Software\\Wine\\Explorer", "/v", "Desktop", "/d", "Default"],
                 ["HKCU\\Software\\Wine\\Explorer\\Desktops", "/v", "Default", "/d", "%dx%d" % DESKTOP]):
        subprocess.run(["wine", "reg", "add", *args, "/f"], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["wineserver", "-w"], check=True)


def set_dots_per_inch(dots):
    """Wine's display scale for the programs started from now on: 144 is 150 %."""
    subprocess.run(["wine", "reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                    "/d", str(dots), "/f"], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["wineserver", "-w"], check=True)


def windows_path(unix_path):
    return "Z:" + os.path.abspath(unix_path).replace("/", "\\")
