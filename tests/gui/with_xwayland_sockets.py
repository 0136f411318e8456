#!/usr/bin/env python3
"""Runs a compositor with X display sockets made for its Xwayland here, as KWin's own wrapper does.

Left to itself, kwin_wayland looks for a free display by lock files, which the suite's Xvfb servers
do not write, and on its way it unlinks the socket of a server that is running: another test's
program then finds no display. Here a display is taken only once its abstract socket is ours (the
kernel refuses one in use) and no socket file or lock file stands in its place.
Usage: with_xwayland_sockets.py COMPOSITOR ARGUMENTS...; the compositor gets --xwayland-display
and --xwayland-fd for both sockets appended.
"""
import os
import signal
import socket
import subprocess
import sys

# Far above the numbers that servers picking the lowest free display reach.
FIRST, LAST = 400, 600


def claim():
    for number in range(FIRST, LAST):
        path = "/tmp/.X11-unix/X%d" % number
        lock = "/tmp/.X%d-lock" % number
        abstract = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            abstract.bind("\0" + path)
        except OSError:
            abstract.close()
            continue
        try:
            descriptor = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            abstract.close()
            continue
        os.write(descriptor, b"%10d\n" % os.getpid())
        os.close(descriptor)
        named = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            named.bind(path)  # fails, rather than replaces, where a socket file is left
        except OSError:
            named.close()
            abstract.close()
            os.unlink(lock)
            continue
        for listener in (named, abstract):
            listener.listen(16)
            os.set_inheritable(listener.fileno(), True)
        return number, named, abstract, [path, lock]
    sys.exit("no free X display between :%d and :%d" % (FIRST, LAST))


def main():
    number, named, abstract, files = claim()
    command = sys.argv[1:] + ["--xwayland-display", ":%d" % number,
                              "--xwayland-fd", str(named.fileno()), "--xwayland-fd", str(abstract.fileno())]
    try:
        compositor = subprocess.Popen(command, pass_fds=(named.fileno(), abstract.fileno()))
        signal.signal(signal.SIGTERM, lambda *_: compositor.terminate())
        status = compositor.wait()
    finally:
        for name in files:
            os.unlink(name)
    sys.exit(status)


main()
