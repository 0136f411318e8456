#!/usr/bin/python3
"""The page's size and speed in headless Chromium, beside the bare Qt window built the same way,
in one run of one browser: the bytes each file takes, gzip-compressed as a web server sends it;
the time from navigation to the title window painted; and from the press on ENTRA to the
exercise window painted. Prints Markdown tables.

The paint times are the page's own clock: a watcher added to every document keeps the canvas's
drawing and reads it in each animation frame until the window's colour shows.

Usage: page_bench.py PAGE_DIR BARE_PAGE_DIR [RUNS]
"""
import gzip
import pathlib
import statistics
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from browser import Browser, Server, wait_until  # noqa: E402

# Per frame, after the toolkit's own drawing: the time the title window's colour first shows,
# and, after a press, the time the exercise window's does.
WATCHER = """
(() => {
  // Kept after each frame, so that the canvas can be read whenever the watcher looks.
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, attributes) {
    const context = getContext.call(this, kind, Object.assign({}, attributes, { preserveDrawingBuffer: true }));
    if (context && kind.startsWith("webgl")) this.watched = context;
    return context;
  };
  const seen = (gl, colour) => {
    const w = gl.drawingBufferWidth, h = gl.drawingBufferHeight;
    const pixels = new Uint8Array(w * h * 4);
    gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    for (let i = 0; i < pixels.length; i += 4 * 7)
      if (Math.abs(pixels[i] - colour[0]) < 3 && Math.abs(pixels[i + 1] - colour[1]) < 3
          && Math.abs(pixels[i + 2] - colour[2]) < 3) return true;
    return false;
  };
  window.bench = {};
  addEventListener("pointerdown", e => { window.bench.pressed = performance.now(); }, true);
  const frame = () => {
    const canvas = document.querySelector("#screen canvas");
    const gl = canvas && canvas.watched;
    if (gl) {
      if (window.bench.title === undefined && seen(gl, [255, 224, 192])) window.bench.title = performance.now();
      if (window.bench.pressed !== undefined && window.bench.exercise === undefined && seen(gl, [0, 128, 128]))
        window.bench.exercise = performance.now();
    }
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
})();
"""

FILES = ["index.html", "loader.js", "page.css", "tremolanda.js", "tremolanda.wasm", "tremolanda.png"]


def sizes(folder):
    return {name: (len(data), len(gzip.compress(data, 9)))
            for name in FILES for data in [(pathlib.Path(folder) / name).read_bytes()]}


def timed(browser, server, enter):
    browser.navigate(server.url)
    title = wait_until("the title window painted", lambda: browser.evaluate("window.bench.title"),
                       browser=browser)
    if not enter:
        return title, None
    browser.pump(0.5)
    button = browser.evaluate(
        "(() => { const c = document.querySelector('#screen canvas').getBoundingClientRect();"
        " return [c.width / 2, c.height / 2 + 110]; })()")
    browser.click(*button)
    exercise = wait_until("the exercise window painted", lambda: browser.evaluate(
        "window.bench.exercise && window.bench.exercise - window.bench.pressed"), browser=browser)
    return title, exercise


def main():
    page, bare = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    program_sizes, bare_sizes = sizes(page), sizes(bare)
    print("| file | program, bytes | program, gzip -9 | bare window, bytes | bare window, gzip -9 |")
    print("|---|---:|---:|---:|---:|")
    for name in FILES:
        print(f"| {name} | {program_sizes[name][0]} | {program_sizes[name][1]} "
              f"| {bare_sizes[name][0]} | {bare_sizes[name][1]} |")
    print(f"| all | {sum(v[0] for v in program_sizes.values())} | {sum(v[1] for v in program_sizes.values())} "
          f"| {sum(v[0] for v in bare_sizes.values())} | {sum(v[1] for v in bare_sizes.values())} |")
    print()
    servers = {"program": Server(page), "bare": Server(bare)}
    times = {"program": [], "bare": [], "enter": []}
    with Browser() as browser:
        browser.send("Page.addScriptToEvaluateOnNewDocument", source=WATCHER)
        browser.send("Network.setCacheDisabled", cacheDisabled=True)
        for _ in range(runs):
            for which in ("bare", "program"):
                title, exercise = timed(browser, servers[which], which == "program")
                times[which].append(title)
                if exercise is not None:
                    times["enter"].append(exercise)
    for server in servers.values():
        server.close()
    print(f"Medians of {runs} runs each, alternating, no cache, served from 127.0.0.1:\n")
    print("| | program | bare window | ratio |")
    print("|---|---:|---:|---:|")
    program, bare_median = statistics.median(times["program"]), statistics.median(times["bare"])
    print(f"| navigation → title window painted, ms | {program:.0f} | {bare_median:.0f} | {program / bare_median:.2f} |")
    print(f"| ENTRA → exercise window painted, ms | {statistics.median(times['enter']):.0f} | | |")
    print()
    print("Every run, ms: " + "; ".join(f"{k}: {', '.join(f'{t:.0f}' for t in v)}" for k, v in times.items()))


if __name__ == "__main__":
    main()
