#!/usr/bin/python3
"""The page in headless Chromium, or in Firefox ESR under Xvfb, as a pupil meets it: served from
127.0.0.1, clicked and typed at, and read from its screenshots' pixels; the test page's probe tells
the texts and where each control lies.

Usage: page_test.py CASE --page DIR [--browser chromium|firefox] [--plan FILE] [--zip FILE]
                    [--pictures DIR] [--out DIR]
"""
import argparse
import json
import pathlib
import sys
import tempfile
import time
import zipfile

from browser import Browser, Server, wait_until
from firefox import Firefox
from PIL import Image, ImageChops, ImageStat

TEAL = (0, 128, 128)
TITLE_BACK = (255, 224, 192)
ENTRA_FACE = (255, 192, 192)
INIZIA_FACE = (255, 128, 128)
VERIFICA_FACE = (0, 255, 255)
PAGE_FILES = {"index.html", "loader.js", "page.css", "tremolanda.js", "tremolanda.wasm", "tremolanda.png"}


def twips(left, top, width, height):
    return (left // 15, top // 15, width // 15, height // 15)


# Places in the exercise window's client area, in pixels.
BUTTON = twips(240, 6360, 2295, 855)
MESSAGE = twips(2760, 6360, 6375, 855)
COUNT = twips(7320, 2760, 1215, 1335)
VERB = twips(2520, 240, 6975, 735)
PICTURES = {1: twips(8520, 2760, 1320, 1320), 2: twips(8520, 2760, 1335, 1335), 3: twips(8520, 2760, 1320, 1320),
            4: twips(8520, 2760, 1335, 1335), 5: twips(8520, 2760, 1425, 1320), 6: twips(8520, 2760, 1395, 1320)}


class Failure(AssertionError):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


def near(colour, wanted, tolerance=24):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


def crop(shot, origin, place):
    x, y, w, h = place
    return shot.crop((origin[0] + x, origin[1] + y, origin[0] + x + w, origin[1] + y + h))


def share(image, test):
    pixels = list(image.getdata())
    return sum(1 for p in pixels if test(p)) / max(1, len(pixels))


def probe(browser):
    return json.loads(browser.evaluate("window.tremolandaProbe ? window.tremolandaProbe() : 'null'"))


def title_painted(browser):
    """The title window, painted: its background around the centre of the page, ENTRA's face."""
    shot = browser.screenshot()
    centre = shot.getpixel((shot.width // 2, shot.height // 2))
    return shot if near(centre, TITLE_BACK, 2) else None


def exercise_painted(browser):
    shot = browser.screenshot()
    centre = shot.getpixel((shot.width // 2, shot.height // 2))
    return shot if near(centre, TEAL, 2) else None


def load(browser, url):
    browser.navigate(url)
    return wait_until("the title window painted", lambda: title_painted(browser), browser=browser)


class Pictures:
    """The six bracket pictures as the files hold them, to tell which one a screenshot shows."""

    def __init__(self, folder):
        self.images = {n: Image.open(pathlib.Path(folder) / f"image{n}.bmp").convert("RGB") for n in range(1, 7)}

    def shown(self, shot, origin):
        """0 for the window's background, else the picture in view, by the one nearest in pixels."""
        scores = {}
        for number, place in PICTURES.items():
            seen = crop(shot, origin, place)
            # Within 2 pixels of the edge a picture behind a smaller one may show.
            inner = (2, 2, seen.width - 3, seen.height - 3)
            drawn = self.images[number].resize(seen.size, Image.BILINEAR)
            difference = ImageChops.difference(seen.crop(inner), drawn.crop(inner))
            scores[number] = sum(ImageStat.Stat(difference).mean) / 3
        seen = crop(shot, origin, PICTURES[1])
        scores[0] = 0 if share(seen, lambda p: near(p, TEAL, 4)) > 0.98 else 255
        best = min(scores, key=scores.get)
        expect(scores[best] < 40, f"no bracket picture looks like what is shown: {scores}")
        return best


def check_seen(shot, origin, wanted, pictures, counts):
    """What the screenshot shows agrees with the state wanted: button, message, count, picture."""
    face = crop(shot, origin, BUTTON).getpixel((8, 8))
    if wanted["Command1"] is not None:
        expect(near(face, INIZIA_FACE), f"the advance button's face is {face}, not {INIZIA_FACE}")
    else:
        expect(near(face, VERIFICA_FACE), f"the check button's face is {face}, not {VERIFICA_FACE}")
    message = crop(shot, origin, MESSAGE)
    written = share(message, lambda p: not near(p, TEAL, 40))
    expect((written > 0.005) == bool(wanted["Label30"]),
           f"the message line shows {'text' if written > 0.005 else 'nothing'}, expected {wanted['Label30']!r}")
    red = share(message, lambda p: p[0] > 180 and p[1] < 80 and p[2] < 80)
    expect((red > 0.005) == wanted["Label30Red"], f"the message line is {'red' if red > 0.005 else 'not red'}")
    verb = crop(shot, origin, VERB)
    yellow = share(verb, lambda p: p[0] > 180 and p[1] > 180 and p[2] < 100)
    expect((yellow > 0.005) == bool(wanted["Label2"]), f"the verb display, expected {wanted['Label2']!r}")
    count = crop(shot, origin, COUNT)
    count = count.crop((4, 4, count.width - 4, count.height - 4))  # inside the box's frame
    inked = share(count, lambda p: max(p) < 100)
    expect((inked > 0.01) == bool(wanted["Text1"]), f"the error count box, expected {wanted['Text1']!r}")
    # The same count looks the same each time, and two counts never alike.
    drawn = count.tobytes()
    for text, seen in counts.items():
        expect((seen == drawn) == (text == wanted["Text1"]), f"the count {wanted['Text1']!r} drawn as {text!r}")
    counts.setdefault(wanted["Text1"], drawn)
    shown = pictures.shown(shot, origin)
    expect(shown == wanted["picture"], f"picture {shown} in view, expected {wanted['picture']}")


def check_probed(state, wanted):
    for key in ("Label30", "Label30Red", "Text1", "Label2", "Command1", "Command2", "picture", "tenseCaptions"):
        expect(state[key] == wanted[key], f"{key} is {state[key]!r}, expected {wanted[key]!r}")
    expect(sorted(state["ticked"]) == sorted(wanted["ticked"]), f"ticked {state['ticked']}, expected {wanted['ticked']}")
    expect(sorted(state["enabled"]) == sorted(wanted["enabled"]),
           f"enabled {sorted(state['enabled'])}, expected {wanted['enabled']}")


def centre_of(place):
    x, y, w, h = place
    return x + w / 2, y + h / 2


def settled(browser, previous):
    """Waits until the page has painted the answer to the last input: two screenshots alike."""
    browser.pump(0.05)
    shot = browser.screenshot()
    for _ in range(100):
        browser.pump(0.03)
        again = browser.screenshot()
        if again.tobytes() == shot.tobytes() and (previous is None or again.tobytes() != previous.tobytes()):
            return again
        shot = again
    return shot


def enter(browser, by_key):
    state = wait_until("the probe", lambda: probe(browser), browser=browser)
    if by_key:
        browser.key("Enter")
    else:
        browser.click(*centre_of(state["form2"]["Command1"]))
    wait_until("the exercise window painted", lambda: exercise_painted(browser), browser=browser)
    state = probe(browser)
    expect(not state["form2"]["visible"], "the title window is still shown after ENTRA")
    expect(state["form1"]["visible"], "the exercise window is not shown after ENTRA")
    return state


def check_centred(shot, frame):
    x, y, w, h = frame
    expect(abs((x + w / 2) - shot.width / 2) <= 1, f"window frame {frame} not centred across the page {shot.size}")
    expect(abs((y + h / 2) - shot.height / 2) <= 1, f"window frame {frame} not centred down the page {shot.size}")


def longest_run(shot, colour):
    """The longest row of pixels of this colour: the width of a window's empty background."""
    best = 0
    for y in range(shot.height):
        run = 0
        for x in range(shot.width):
            run = run + 1 if near(shot.getpixel((x, y)), colour, 2) else 0
            best = max(best, run)
    return best


def case_title(args):
    server = Server(args.page)
    try:
        with args.browser() as browser:
            shot = load(browser, server.url)
            # The window's client area, by its background: rows of it run the whole width.
            width = longest_run(shot, TITLE_BACK)
            expect(width == 378, f"the title window's background is {width} pixels wide, not 378")
            row = next(y for y in range(shot.height) if share(shot.crop((0, y, shot.width, y + 1)),
                                                             lambda p: near(p, TITLE_BACK, 2)) * shot.width >= 378)
            left = next(x for x in range(shot.width) if near(shot.getpixel((x, row)), TITLE_BACK, 2))
            expect(abs(left + 378 / 2 - shot.width / 2) <= 1, f"the title window's left edge at {left}: not centred")
            corner = shot.getpixel((5, 5))
            expect(near(corner, (51, 51, 51), 2), f"the page's background is {corner}")
            expect(browser.evaluate("document.title") == "Tremolanda", "the page's title")
            expect(browser.evaluate("document.documentElement.lang") == "it", "the page's language")
            expect(not [c for c in browser.console if c.startswith("exception")], f"errors: {browser.console}")
    finally:
        server.close()


def case_enter(args, by_key):
    server = Server(args.page)
    try:
        with args.browser() as browser:
            load(browser, server.url)
            state = enter(browser, by_key)
            shot = settled(browser, None)
            check_centred(shot, state["form1"]["frame"])
            form1 = state["form1"]
            expect(form1["focus"] == "Command1", f"the focus is on {form1['focus']!r}, not on INIZIA")
            x, y, w, h = form1["window"]
            expect((w, h) == (724, 501), f"the exercise window is {w} x {h}")
            # It does not move: dragged by its title bar, it goes back.
            browser.drag((x + 200, y - 8), (x + 100, y - 60))
            browser.pump(0.3)
            expect(probe(browser)["form1"]["window"] == form1["window"], "the exercise window moved")
            if by_key:
                # Space presses the focused INIZIA; Tab goes on to a box, and Space ticks it.
                browser.key("Space")
                browser.pump(0.3)
                state = probe(browser)["form1"]
                expect(state["Label2"] == "siamo andati", f"Space on INIZIA: the verb reads {state['Label2']!r}")
                browser.key("Tab")
                browser.pump(0.2)
                focus = probe(browser)["form1"]["focus"]
                expect(focus.startswith("Check1("), f"Tab took the focus to {focus!r}, not to a box")
                browser.key("Space")
                browser.pump(0.2)
                ticked = probe(browser)["form1"]["ticked"]
                expect(ticked == [int(focus[7:-1])], f"Space on {focus} ticked {ticked}")
    finally:
        server.close()


def case_run(args):
    plan = json.loads(pathlib.Path(args.plan).read_text(encoding="utf-8"))
    pictures = Pictures(args.pictures)
    server = Server(args.page)
    try:
        with args.browser() as browser:
            load(browser, server.url)
            state = enter(browser, by_key=False)
            shot = settled(browser, None)
            counts = {}
            item = 0
            for number, step in enumerate(plan):
                form1 = state["form1"]
                origin = form1["window"][:2]
                places = form1["places"]
                if step["action"] in ("advance", "check"):
                    # Two presses closer than a double click are one gesture, and one press.
                    time.sleep(0.5)
                if step["action"] == "advance":
                    item = step["target"]
                    # INIZIA by Enter on the focused button, the others by click.
                    if step["target"] == 1:
                        browser.key("Enter")
                    else:
                        browser.click(*centre_of(places["Command1"]))
                elif step["action"] == "tick":
                    browser.click(*centre_of(places[f"Check1({step['target']})"]))
                elif step["action"] == "check":
                    # VERIFICA by Enter, the default button, on even items; by click on odd ones.
                    if item % 2 == 0:
                        browser.key("Enter")
                    else:
                        browser.click(*centre_of(places["Command2"]))
                shot = settled(browser, shot if step["action"] != "start" else None)
                state = probe(browser)
                where = f"after {step['action']} {step['target']} (input {number})"
                try:
                    check_probed(state["form1"], step["expected"])
                    check_seen(shot, origin, step["expected"], pictures, counts)
                except Failure as failure:
                    shot.save(pathlib.Path(args.out) / "web-run-failure.png")
                    raise Failure(f"{where}: {failure}") from None
            expect(state["form1"]["Label30Red"], "the grade is not in red")
    finally:
        server.close()


def ended(browser):
    return browser.evaluate("!document.getElementById('ended').hidden && !document.getElementById('screen')")


def case_end(args):
    server = Server(args.page)
    try:
        for ending in ("ESCI", "exercise close box", "title close box"):
            with args.browser() as browser:
                load(browser, server.url)
                if ending == "title close box":
                    title = probe(browser)["form2"]["window"]
                    browser.click(title[0] + title[2] - 10, title[1] - 11)
                else:
                    form1 = enter(browser, by_key=False)["form1"]
                    if ending == "ESCI":
                        browser.click(*centre_of(form1["places"]["Command3"]))
                    else:
                        x, y, w, _ = form1["window"]
                        browser.click(x + w - 10, y - 11)
                wait_until(f"the end of the run by {ending}", lambda: ended(browser), seconds=10, browser=browser)
                text = browser.evaluate("document.getElementById('ended').innerText")
                expect("L'esercizio è finito." in text and "Ricomincia" in text, f"the end reads {text!r}")
                shot = browser.screenshot()
                expect(share(shot, lambda p: near(p, TEAL, 2) or near(p, TITLE_BACK, 2)) == 0,
                       f"a window is still in view after {ending}")
                again = json.loads(browser.evaluate(
                    "JSON.stringify((r => [r.x + r.width / 2, r.y + r.height / 2])"
                    "(document.getElementById('again').getBoundingClientRect()))"))
                browser.click_to_load(*again)
                wait_until("the title window again", lambda: title_painted(browser), browser=browser)
    finally:
        server.close()


def case_fetches(args):
    """Only the page's own files, and nothing more once the title window is painted:
    through ENTRA and INIZIA to the end of the run. Nothing stored."""
    server = Server(args.page)
    try:
        with args.browser() as browser:
            load(browser, server.url)
            browser.pump(1.0)
            loaded = list(server.requests)
            urls = browser.requested_urls()
            paths = [path for _, path in loaded]
            # The icon twice, perhaps: for the page and for the browser's tab.
            expect(set(paths) == {"/"} | {"/" + f for f in PAGE_FILES - {"index.html"}},
                   f"the page fetched {paths}")
            # A data: URL, as Firefox reports for the tab's icon, holds its bytes and goes nowhere.
            expect(all(u.startswith((server.url, "data:")) for u in urls), f"requests elsewhere: {urls}")
            # ENTRA, INIZIA, ESCI: the rest of a run fetches nothing.
            browser.key("Enter")
            wait_until("the exercise window painted", lambda: exercise_painted(browser), browser=browser)
            browser.key("Enter")
            browser.pump(1.0)
            shot = browser.screenshot()
            cx, cy = shot.width // 2, shot.height // 2
            browser.click(cx + 362 - 40, cy + 250 - 45)  # ESCI, at the exercise window's lower right
            wait_until("the end of the run", lambda: ended(browser), seconds=10, browser=browser)
            browser.pump(1.0)
            expect(server.requests == loaded, f"fetched after loading: {server.requests[len(loaded):]}")
            expect(browser.requested_urls() == urls, f"requested after loading: {browser.requested_urls()[len(urls):]}")
            stored = browser.evaluate(
                "(async () => JSON.stringify([document.cookie, localStorage.length, sessionStorage.length,"
                " (await indexedDB.databases()).length, (await caches.keys()).length]))()")
            expect(json.loads(stored) == ["", 0, 0, 0, 0], f"the page stored something: {stored}")
    finally:
        server.close()


def case_zip(args):
    """The zip holds exactly the page's files, as built, and they work unpacked elsewhere."""
    page = pathlib.Path(args.page)
    with zipfile.ZipFile(args.zip) as archive:
        names = sorted(archive.namelist())
        expect(names == sorted(PAGE_FILES), f"the zip holds {names}")
        built = sorted(p.name for p in page.iterdir() if p.name != pathlib.Path(args.zip).name)
        expect(built == sorted(PAGE_FILES), f"the page folder holds {built}")
        for name in names:
            expect(archive.read(name) == (page / name).read_bytes(), f"{name} in the zip differs from the page's")
        with tempfile.TemporaryDirectory(prefix="tremolanda-unpacked-") as elsewhere:
            archive.extractall(elsewhere)
            args.page = elsewhere
            case_title(args)
    shipped = (page / "tremolanda.wasm").read_bytes()
    expect(b"tremolandaProbe" not in shipped, "the shipped page carries the tests' probe")


def case_screenshots(args):
    """Both windows as Chromium shows them, for the documentation."""
    server = Server(args.page)
    out = pathlib.Path(args.out)
    try:
        with args.browser() as browser:
            shot = load(browser, server.url)
            shot.save(out / "web-title.png")
            enter(browser, by_key=True)
            shot = settled(browser, None)
            shot.save(out / "web-exercise.png")
    finally:
        server.close()


CASES = {
    "title": case_title,
    "enter_by_click": lambda args: case_enter(args, by_key=False),
    "enter_by_key": lambda args: case_enter(args, by_key=True),
    "run": case_run,
    "end": case_end,
    "fetches": case_fetches,
    "zip": case_zip,
    "screenshots": case_screenshots,
}


BROWSERS = {"chromium": Browser, "firefox": Firefox}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", choices=sorted(CASES))
    parser.add_argument("--browser", choices=sorted(BROWSERS), default="chromium")
    parser.add_argument("--page", required=True)
    parser.add_argument("--plan")
    parser.add_argument("--zip")
    parser.add_argument("--pictures")
    parser.add_argument("--out", default=".")
    args = parser.parse_args()
    args.browser = BROWSERS[args.browser]
    started = time.monotonic()
    try:
        CASES[args.case](args)
    except (Failure, AssertionError) as failure:
        print(f"FAIL {args.case}: {failure}", file=sys.stderr)
        return 1
    print(f"ok {args.case} ({time.monotonic() - started:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
