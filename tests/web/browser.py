"""The page in a real browser: a local HTTP server on 127.0.0.1 that logs what it serves, and
Debian's headless Chromium driven through its DevTools protocol.

Used by the browser tests, the screenshots and the bench alike.
"""
import base64
import functools
import http.server
import io
import json
import os
import pathlib
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket
from PIL import Image


class Server:
    """Serves one folder on 127.0.0.1, as any static web server would, and logs every request."""

    def __init__(self, folder):
        self.requests = []
        log = self.requests

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".js": "text/javascript"}

            def log_message(self, *args):
                pass

            def send_head(self):
                log.append((time.monotonic(), self.path))
                return super().send_head()

        self.httpd = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Handler, directory=str(folder)))
        self.url = f"http://127.0.0.1:{self.httpd.server_port}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def chromium_command(profile, width, height, headless=True, flags=()):
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if chromium is None:
        raise RuntimeError("no chromium on PATH")
    command = [
        chromium, *(["--headless=new"] if headless else []), *flags, "--enable-unsafe-swiftshader", "--no-first-run",
        "--no-default-browser-check", "--disable-background-networking",
        "--disable-component-update", "--disable-sync", "--disable-quic",
        "--disable-extensions", "--disable-default-apps", "--mute-audio",
        f"--user-data-dir={profile}", "--remote-debugging-port=0", "--remote-allow-origins=*",
        f"--window-size={width},{height}", "--force-device-scale-factor=1", "about:blank",
    ]
    # Chromium's sandbox refuses to start as root; nowhere else is it turned off.
    if os.geteuid() == 0:
        command.insert(1, "--no-sandbox")
    return command


class RemoteBrowser:
    """What both drivers share: a browser driven over one web socket, by commands that each wait
    for their answer while the events that come meanwhile are taken in. A driver gives `socket`,
    `next_id`, `_take(message)`, `_failure(message)` and `close()`."""

    def __enter__(self):
        return self

    def __exit__(self, *args):
        self.close()

    def send(self, method, **params):
        self.next_id += 1
        wanted = self.next_id
        self.socket.send(json.dumps({"id": wanted, "method": method, "params": params}))
        # A browser that stops answering fails the test rather than hang it.
        self.socket.settimeout(60)
        try:
            while True:
                message = json.loads(self.socket.recv())
                if message.get("id") == wanted:
                    failure = self._failure(message)
                    if failure:
                        raise RuntimeError(f"{method}: {failure}")
                    return message.get("result", {})
                self._take(message)
        finally:
            self.socket.settimeout(None)

    def pump(self, seconds=0.0):
        """Takes in the events that arrive within the given time."""
        self.socket.settimeout(max(seconds, 0.001))
        deadline = time.monotonic() + seconds
        try:
            while True:
                try:
                    self._take(json.loads(self.socket.recv()))
                except websocket.WebSocketTimeoutException:
                    if time.monotonic() >= deadline:
                        return
        finally:
            self.socket.settimeout(None)


class Browser(RemoteBrowser):
    """One headless Chromium with a fresh profile, and its one tab; or one shown on the X display,
    with further switches."""

    def __init__(self, width=1024, height=768, headless=True, flags=()):
        self.profile = tempfile.mkdtemp(prefix="tremolanda-chromium-")
        self.process = subprocess.Popen(chromium_command(self.profile, width, height, headless, flags),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = pathlib.Path(self.profile) / "DevToolsActivePort"
        deadline = time.monotonic() + 30
        while not port_file.exists() or not port_file.read_text().strip():
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise RuntimeError("chromium did not open its DevTools port")
            time.sleep(0.05)
        port = port_file.read_text().split()[0]
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = next(t for t in targets if t["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], suppress_origin=True)
        self.next_id = 0
        self.events = []
        self.console = []
        self.send("Page.enable")
        self.send("Runtime.enable")
        self.send("Network.enable")

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)

    def _take(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            self.console.append(" ".join(str(a.get("value", "")) for a in message["params"]["args"]))
        elif message.get("method") == "Runtime.exceptionThrown":
            self.console.append("exception: " + json.dumps(message["params"]["exceptionDetails"]))
        self.events.append(message)

    def _failure(self, message):
        return message.get("error")

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def navigate(self, url):
        """Goes to the page and returns once its document has loaded."""
        self.events.clear()
        self.send("Page.navigate", url=url)
        wait_until("the page's load", lambda: any(e.get("method") == "Page.loadEventFired" for e in self.events),
                   browser=self)

    def screenshot(self):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def tap(self, x, y):
        """A tap of one finger, where touch is emulated."""
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def emulate(self, width, height, ratio, touch):
        """A device's viewport, in CSS pixels at this pixel ratio; with touch, a phone's or a tablet's."""
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio,
                  mobile=touch)
        self.send("Emulation.setTouchEmulationEnabled", enabled=touch, maxTouchPoints=1)

    def drag(self, start, end):
        self.send("Input.dispatchMouseEvent", type="mousePressed", x=start[0], y=start[1], button="left",
                  clickCount=1)
        self.send("Input.dispatchMouseEvent", type="mouseMoved", x=end[0], y=end[1], button="left")
        self.send("Input.dispatchMouseEvent", type="mouseReleased", x=end[0], y=end[1], button="left",
                  clickCount=1)

    def key(self, name, shift=False):
        codes = {"Enter": (13, "\r"), "Tab": (9, ""), "Space": (32, " ")}
        code, text = codes[name]
        key = " " if name == "Space" else name
        modifiers = 8 if shift else 0
        self.send("Input.dispatchKeyEvent", type="keyDown", key=key, code=name, windowsVirtualKeyCode=code,
                  text=text, modifiers=modifiers)
        self.send("Input.dispatchKeyEvent", type="keyUp", key=key, code=name, windowsVirtualKeyCode=code,
                  modifiers=modifiers)

    def requested_urls(self):
        return [e["params"]["request"]["url"] for e in self.events if e.get("method") == "Network.requestWillBeSent"]

    def click_to_load(self, x, y):
        """Clicks where that loads a document, and returns once it has loaded."""
        self.events.clear()
        self.click(x, y)
        wait_until("the page loaded again",
                   lambda: any(e.get("method") == "Page.loadEventFired" for e in self.events), browser=self)


def wait_until(what, check, seconds=60, step=0.05, browser=None):
    """Polls check() until it returns something true, and returns that; fails after the time."""
    deadline = time.monotonic() + seconds
    while True:
        found = check()
        if found:
            return found
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        if browser is not None:
            browser.pump(step)
        else:
            time.sleep(step)

