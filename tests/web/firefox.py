"""The page in Debian's Firefox ESR, driven through WebDriver BiDi, with the interface of
browser.Browser, so that a case is written once and runs in both browsers.

Headless Firefox has no WebGL, so by default it runs on an X server of its own (Xvfb), drawing
WebGL with Mesa's software OpenGL; each Firefox has its own display, profile and port, so that
tests run side by side.
"""
import base64
import io
import json
import os
import pathlib
import shutil
import subprocess
import tempfile
import time

import websocket
from PIL import Image

from browser import RemoteBrowser, wait_until

# Prefs of a profile that stays quiet: no first-run pages, no prompts; device pixels are CSS pixels.
PREFS = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "layout.css.devPixelsPerPx": "1.0",
}

# The keys as WebDriver names them.
KEYS = {"Enter": "\ue006", "Tab": "\ue004", "Space": " "}


class Display:
    """An Xvfb server on a display number it picks itself, free of any other test's. It never
    resets when its last client leaves, which would drop a client just opening its connection."""

    def __init__(self, width=1280, height=1024):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-noreset", "-screen", "0", f"{width}x{height}x24"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()
        if not number:
            error = self.process.stderr.read().decode(errors="replace")
            self.process.wait()
            raise RuntimeError(f"Xvfb did not start: {error}")
        self.process.stderr.close()
        self.name = f":{number}"

    def close(self):
        self.process.terminate()
        self.process.wait()


def remote_value(value):
    """A BiDi RemoteValue as the Python value a JSON result would give."""
    kind = value["type"]
    if kind in ("undefined", "null"):
        return None
    if kind in ("string", "boolean"):
        return value["value"]
    if kind == "number":
        # NaN, -0 and the infinities come as text, which float() reads.
        number = value["value"]
        return float(number) if isinstance(number, str) else number
    if kind == "array":
        return [remote_value(item) for item in value["value"]]
    if kind == "object":
        return {key: remote_value(item) for key, item in value["value"]}
    raise RuntimeError(f"a script result of type {kind} has no plain value")


class Firefox(RemoteBrowser):
    """One Firefox ESR with a fresh profile, and its one tab, through WebDriver BiDi."""

    def __init__(self, width=1024, height=768, headless=False, prefs=None):
        firefox = shutil.which("firefox-esr") or shutil.which("firefox")
        if firefox is None:
            raise RuntimeError("no firefox-esr on PATH")
        self.profile = pathlib.Path(tempfile.mkdtemp(prefix="tremolanda-firefox-"))
        (self.profile / "user.js").write_text(
            "".join(f"user_pref({json.dumps(k)}, {json.dumps(v)});\n" for k, v in {**PREFS, **(prefs or {})}.items()))
        # A MOZ_HEADLESS from outside, say, would take WebGL away.
        environment = {k: v for k, v in os.environ.items() if not k.startswith("MOZ_")}
        environment["MOZ_CRASHREPORTER_DISABLE"] = "1"
        self.display = None
        command = [firefox, "--remote-debugging-port", "0", "--profile", str(self.profile), "--no-remote",
                   "--new-instance"]
        if headless:
            command.append("--headless")
        else:
            self.display = Display()
            # On that display, not on a Wayland desktop the test may have been started from.
            environment["DISPLAY"] = self.display.name
            environment.pop("WAYLAND_DISPLAY", None)
            # Room for the viewport set below and the browser's own bars around it.
            command += ["--width", str(width + 100), "--height", str(height + 200)]
        self.process = subprocess.Popen(command + ["about:blank"], env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.socket = None
        try:
            self._connect()
            self.next_id = 0
            self.events = []
            self.console = []
            self.send("session.new", capabilities={})
            self.context = self.send("browsingContext.getTree")["contexts"][0]["context"]
            self.send("session.subscribe",
                      events=["log.entryAdded", "browsingContext.load", "network.beforeRequestSent"])
            self.send("browsingContext.setViewport", context=self.context,
                      viewport={"width": width, "height": height})
        except BaseException:
            self.close()
            raise

    def _connect(self):
        # With port 0 Firefox picks a free one and writes it into the profile.
        port_file = self.profile / "WebDriverBiDiServer.json"
        deadline = time.monotonic() + 30
        while True:
            try:
                port = json.loads(port_file.read_text())["ws_port"]
                break
            except (OSError, ValueError, KeyError):
                if time.monotonic() > deadline or self.process.poll() is not None:
                    raise RuntimeError("firefox did not open its WebDriver BiDi port") from None
                time.sleep(0.05)
        self.socket = websocket.create_connection(f"ws://127.0.0.1:{port}/session", suppress_origin=True)

    def close(self):
        try:
            if self.socket is not None:
                try:
                    self.send("browser.close")
                except (RuntimeError, websocket.WebSocketException, OSError):
                    pass
                self.socket.close()
        finally:
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            if self.display is not None:
                self.display.close()
            shutil.rmtree(self.profile, ignore_errors=True)

    def _take(self, message):
        if message.get("method") == "log.entryAdded":
            entry = message["params"]
            if entry["type"] == "javascript":
                self.console.append("exception: " + entry.get("text", ""))
            else:
                self.console.append(entry.get("text", ""))
        self.events.append(message)

    def _failure(self, message):
        if message.get("type") == "error":
            return f"{message['error']}: {message.get('message')}"
        return None

    def evaluate(self, expression):
        result = self.send("script.evaluate", expression=expression, target={"context": self.context},
                           awaitPromise=True, resultOwnership="none")
        if result["type"] == "exception":
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return remote_value(result["result"])

    def navigate(self, url):
        """Goes to the page and returns once its document has loaded."""
        self.events.clear()
        self.send("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def screenshot(self):
        data = self.send("browsingContext.captureScreenshot", context=self.context)["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def _pointer(self, *actions):
        self.send("input.performActions", context=self.context, actions=[
            {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": list(actions)}])

    def click(self, x, y):
        self._pointer({"type": "pointerMove", "x": round(x), "y": round(y)},
                      {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0})

    def drag(self, start, end):
        self._pointer({"type": "pointerMove", "x": round(start[0]), "y": round(start[1])},
                      {"type": "pointerDown", "button": 0},
                      {"type": "pointerMove", "x": round(end[0]), "y": round(end[1])},
                      {"type": "pointerUp", "button": 0})

    def key(self, name):
        self.send("input.performActions", context=self.context, actions=[
            {"type": "key", "id": "keyboard",
             "actions": [{"type": "keyDown", "value": KEYS[name]}, {"type": "keyUp", "value": KEYS[name]}]}])

    def requested_urls(self):
        return [e["params"]["request"]["url"] for e in self.events if e.get("method") == "network.beforeRequestSent"]

    def click_to_load(self, x, y):
        """Clicks where that loads a document, and returns once it has loaded."""
        self.events.clear()
        self.click(x, y)
        wait_until("the page loaded again",
                   lambda: any(e.get("method") == "browsingContext.load" for e in self.events), browser=self)
