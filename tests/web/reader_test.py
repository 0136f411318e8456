#!/usr/bin/python3
"""The page as a screen reader meets it in headless Chromium: read from Chromium's accessibility
tree alone (Accessibility.getFullAXTree), and played through it. Each button and box is found by
its role and name and pressed the way a reader's default action presses it: Chromium sends a
mousedown, a mouseup and a click to the element, and the test sends the same three to the node's
element through Runtime.callFunctionOn. What the run must show after each press comes from the
plan; what a reader must hear from the live region.

Usage: reader_test.py CASE --page DIR [--plan FILE]
"""
import argparse
import json
import pathlib
import sys
import time
from collections import Counter

from browser import Browser, Server, wait_until

EXERCISE = "Tamboreva - Tremolanda"
COUNT = "I TUOI ERRORI"
PICTURES = {1: "Faccina contenta", 2: "Faccina imbronciata", 3: "Faccina arrabbiata", 4: "Faccina furiosa",
            5: "Faccina viola di rabbia", 6: "Scoppiata: POF !!!"}
# What a reader's default action sends to a mirrored control.
DEFAULT_ACTION = """function () {
    for (const type of ["mousedown", "mouseup", "click"]) {
        this.dispatchEvent(new MouseEvent(type, {bubbles: true, cancelable: true, view: window}));
    }
}"""


class Failure(AssertionError):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


def words(text):
    """A text as the page lays it out and a reader speaks it: its blanks at the ends dropped, and
    those within run together."""
    return " ".join(text.split())


class Node:
    def __init__(self, raw, tree):
        self.raw = raw
        self.tree = tree
        self.role = raw.get("role", {}).get("value")
        self.name = raw.get("name", {}).get("value", "")
        self.value = raw.get("value", {}).get("value", "")
        self.properties = {p["name"]: p["value"].get("value") for p in raw.get("properties", [])}
        self.backend = raw.get("backendDOMNodeId")

    def children(self):
        """The node's children that a reader meets: an ignored node hands on its own."""
        for child in self.raw.get("childIds", []):
            node = self.tree.nodes.get(child)
            if node is None:
                continue
            if node.raw.get("ignored"):
                yield from node.children()
            else:
                yield node

    def descendants(self):
        for child in self.children():
            yield child
            yield from child.descendants()

    def find(self, role, name=None):
        return [n for n in self.descendants() if n.role == role and (name is None or n.name == name)]

    def one(self, role, name):
        found = self.find(role, name)
        expect(len(found) == 1, f"{len(found)} nodes {role} {name!r}, not one")
        return found[0]

    def text(self):
        return "".join(n.name for n in self.descendants() if n.role == "StaticText")


class Tree:
    def __init__(self, browser):
        raw = browser.send("Accessibility.getFullAXTree")["nodes"]
        self.nodes = {}
        for node in raw:
            self.nodes[node["nodeId"]] = Node(node, self)
        self.root = self.nodes[raw[0]["nodeId"]]

    def window(self, name):
        """The shown window of this name: in the page's mirror, a dialog or a named group."""
        found = [n for n in self.root.descendants() if n.role in ("dialog", "group") and n.name == name]
        return found[0] if len(found) == 1 else None

    def canvas(self):
        found = self.root.find("application")
        expect(len(found) == 1, f"{len(found)} canvases in the tree")
        return found[0]

    def news(self):
        found = self.root.find("log")
        expect(len(found) == 1, f"{len(found)} live regions in the tree")
        region = found[0]
        expect(region.properties.get("live") == "polite", f"the news region is live {region.properties.get('live')!r}")
        return [n.text() for n in region.children()]


def press(browser, node):
    browser.send("DOM.focus", backendNodeId=node.backend)
    object_id = browser.send("DOM.resolveNode", backendNodeId=node.backend)["object"]["objectId"]
    browser.send("Runtime.callFunctionOn", objectId=object_id, functionDeclaration=DEFAULT_ACTION)


def open_page(browser, url):
    browser.send("Accessibility.enable")
    browser.send("DOM.enable")
    browser.navigate(url)
    return wait_until("the title window in the tree", lambda: title_shown(browser), browser=browser)


def title_shown(browser):
    tree = Tree(browser)
    entries = tree.root.find("button", "ENTRA")
    return tree if entries else None


def check_canvas(tree, window):
    canvas = tree.canvas()
    expect(canvas.name == window, f"the canvas is named {canvas.name!r}, not {window!r}")
    expect("editable" not in canvas.properties, f"the canvas is editable: {canvas.properties}")
    expect(canvas.properties.get("focusable"), "the canvas takes no focus")


def check_unseen(browser):
    """The mirror adds not a pixel to the page and moves nothing: the page looks the same without it."""
    place = ("JSON.stringify((() => { const c = document.querySelector('#screen canvas').getBoundingClientRect();"
             " return [c.x, c.y, c.width, c.height, document.documentElement.scrollWidth,"
             " document.documentElement.scrollHeight]; })())")
    with_mirror = browser.screenshot().tobytes()
    placed = browser.evaluate(place)
    browser.evaluate("document.querySelector('[role=log]').parentElement.style.display = 'none'")
    try:
        without = browser.screenshot().tobytes()
        expect(browser.evaluate(place) == placed, "the canvas moves with the mirror")
    finally:
        browser.evaluate("document.querySelector('[role=log]').parentElement.style.display = ''")
    expect(with_mirror == without, "the mirror shows on the page")


class Board:
    """The exercise window as the tree shows it."""

    def __init__(self, tree):
        self.window = tree.window(EXERCISE)
        expect(self.window is not None, "no exercise window in the tree")
        # The verb and the message are the window's two paragraphs, the message in the window
        # itself, the verb in a frame; an empty one is no paragraph at all.
        paragraphs = self.window.find("paragraph")
        direct = [p.text() for p in self.window.children() if p.role == "paragraph"]
        framed = [p.text() for g in self.window.children() if g.role == "group" for p in g.find("paragraph")]
        expect(len(paragraphs) == len(direct) + len(framed) and len(direct) <= 1 and len(framed) <= 1,
               f"paragraphs {[p.text() for p in paragraphs]}: not one message line and one verb")
        self.message = words("".join(direct))
        self.verb = words("".join(framed))
        self.boxes = self.window.find("checkbox")
        self.news = tree.news()

    def count(self):
        found = self.window.find("textbox", COUNT)
        expect(len(found) == 1, f"{len(found)} error counts")
        expect(found[0].properties.get("readonly"), "the error count can be written in")
        return found[0].value

    def differences(self, wanted):
        """What the tree shows against what the plan wants, as a list of faults."""
        faults = []

        def check(condition, fault):
            if not condition:
                faults.append(fault)

        check(self.message == words(wanted["Label30"]), f"the message is {self.message!r}, not {wanted['Label30']!r}")
        check(self.verb == words(wanted["Label2"]), f"the verb is {self.verb!r}, not {wanted['Label2']!r}")
        count = self.count()
        check(count == wanted["Text1"], f"the error count's value is {count!r}, not {wanted['Text1']!r}")
        buttons = sorted(b.name for b in self.window.find("button"))
        shown = sorted(["ESCI", wanted["Command1"] if wanted["Command1"] is not None else "VERIFICA"])
        check(buttons == shown, f"the buttons are {buttons}, not {shown}")
        faces = sorted(i.name for i in self.window.find("image") if i.name in PICTURES.values())
        # The pictures pile up, each new one in front, and the model calls every one of them shown.
        face = sorted(PICTURES[n] for n in range(1, wanted["picture"] + 1))
        check(faces == face, f"the pictures shown are {faces}, not {face}")
        seen = Counter()
        for box in self.boxes:
            seen[(box.name, box.properties.get("checked") == "true", not box.properties.get("disabled"))] += 1
        boxes = Counter()
        for index, name in wanted["boxNames"].items():
            boxes[(name, int(index) in wanted["ticked"], int(index) in wanted["enabled"])] += 1
        check(seen == boxes, f"the boxes (name, ticked, open) differ: shown but not wanted {sorted(seen - boxes)},"
                             f" wanted but not shown {sorted(boxes - seen)}")
        return faults


def news_wanted(action, before, after):
    """What a reader must hear after a press: a new verb, a new message, a new count. A tick
    writes nothing; a press of a button writes the message anew, even where its words repeat."""
    heard = []
    if after["Label2"] and after["Label2"] != before["Label2"]:
        heard.append(after["Label2"])
    if after["Label30"] and action != "tick":
        heard.append(after["Label30"])
    if after["Text1"] and after["Text1"] != before["Text1"]:
        heard.append(f"{COUNT}: {after['Text1']}")
    return heard


def settle(browser, wanted, news, where):
    """Waits for the tree to show the state wanted and the news, then checks it stays so."""
    last = []

    def matches():
        try:
            board = Board(Tree(browser))
            last[:] = board.differences(wanted)
        except Failure as failure:
            last[:] = [str(failure)]
            return None
        if Counter(map(words, board.news)) != Counter(map(words, news)):
            last.append(f"the live region says {board.news}, not {news}")
        return board if not last else None

    try:
        wait_until(where, matches, seconds=30, browser=browser)
        # A press that acted twice would change the board again within this time.
        browser.pump(0.4)
        board = matches()
    except AssertionError:
        board = None
    expect(board is not None, f"{where}: " + "; ".join(last))
    return board


def case_title(args):
    server = Server(args.page)
    try:
        with Browser() as browser:
            tree = open_page(browser, server.url)
            check_canvas(tree, "Tamboreva")
            title = tree.window("Tamboreva")
            expect(title is not None, "no title window in the tree")
            expect(title.find("image", "Ritratto"), "no portrait in the title window")
            check_unseen(browser)
            press(browser, title.one("button", "ENTRA"))
            wait_until("the exercise window in the tree", lambda: Tree(browser).window(EXERCISE), browser=browser)
            tree = Tree(browser)
            expect(tree.window("Tamboreva") is None, "the title window is still in the tree after ENTRA")
            check_canvas(tree, EXERCISE)
            # The keys stay with the canvas: Enter presses INIZIA, which has the focus.
            expect(tree.canvas().properties.get("focused"), "the canvas lost the focus to the mirror")
            browser.key("Enter")
            wait_until("the first verb", lambda: Board(Tree(browser)).verb == "siamo andati", browser=browser)
            check_unseen(browser)
            # A reader in focus mode presses the control it has focused with Space, once.
            box = Board(Tree(browser)).window.one("checkbox", "Indicativo")
            browser.send("DOM.focus", backendNodeId=box.backend)
            browser.key("Space")

            def ticked():
                return Board(Tree(browser)).window.one("checkbox", "Indicativo").properties.get("checked") == "true"
            wait_until("Space to tick the focused box", ticked, seconds=10, browser=browser)
            browser.pump(0.4)
            expect(ticked(), "Space on the focused box ticked it more than once")
    finally:
        server.close()


def case_run(args):
    plan = json.loads(pathlib.Path(args.plan).read_text(encoding="utf-8"))
    server = Server(args.page)
    try:
        with Browser() as browser:
            tree = open_page(browser, server.url)
            press(browser, tree.window("Tamboreva").one("button", "ENTRA"))
            wait_until("the exercise window in the tree", lambda: Tree(browser).window(EXERCISE), browser=browser)
            before = plan[0]["expected"]
            board = settle(browser, before, [], "after ENTRA")
            for number, step in enumerate(plan[1:], start=1):
                where = f"after {step['action']} {step['target']} (press {number})"
                window = board.window
                if step["action"] == "advance":
                    press(browser, window.one("button", before["Command1"]))
                elif step["action"] == "check":
                    press(browser, window.one("button", "VERIFICA"))
                else:
                    name = step["expected"]["boxNames"][str(step["target"])]
                    press(browser, window.one("checkbox", name))
                wanted = step["expected"]
                board = settle(browser, wanted, news_wanted(step["action"], before, wanted), where)
                if step["action"] == "check" and wanted["Text1"] != before["Text1"]:
                    print(f"ok: a wrong answer at check {step['target']}: the count reads {board.count()}")
                before = wanted
            expect(before["Label30Red"] and board.message == words(before["Label30"]), "the run did not reach its grade")
            print(f"ok: the grade {board.message!r}, reached in {len(plan) - 1} presses through the tree")
    finally:
        server.close()


CASES = {"title": case_title, "run": case_run}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", choices=sorted(CASES))
    parser.add_argument("--page", required=True)
    parser.add_argument("--plan")
    args = parser.parse_args()
    started = time.monotonic()
    try:
        CASES[args.case](args)
    except (Failure, AssertionError) as failure:
        print(f"FAIL reader {args.case}: {failure}", file=sys.stderr)
        return 1
    print(f"ok reader {args.case} ({time.monotonic() - started:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
