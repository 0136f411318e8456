"""A whole run of Tremolanda through AT-SPI alone, as a screen reader drives it.

Starts the program given on the command line, enters from the title window, finds every
answer box by its caption, ticks through the boxes' toggle action, presses the buttons
through their press action, and reads the verb, the message, the error count and the
picture from the accessibility tree. Each new verb and message must also come as an
announcement (a notification shown anew), which screen readers speak wherever the focus is. One
deliberate mistake checks the count and the picture. Needs an AT-SPI bus (see
with-atspi.sh) and Debian's python3-pyatspi.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 15.0

# The answer key: each verb with the captions of its mood, tense and person boxes.
ANSWERS = [
    ("siamo andati", "Indicativo", "passato prossimo", "1° Plur"),
    ("correndo", "Gerundio", "presente", None),
    ("avessero mangiato", "Congiuntivo", "trapassato", "3° Plur"),
    ("andremo", "Indicativo", "futuro", "1° Plur"),
    ("tu abbia studiato", "Congiuntivo", "passato ", "2° Sing"),
    ("leggerebbe", "Condizionale", "presente", "3° Sing"),
    ("dormito", "Participio", "passato", None),
    ("giocavate", "Indicativo", "imperfetto", "2° Plur"),
    ("andammo", "Indicativo", "passato remoto", "1° Plur"),
    ("aver mangiato", "Infinito", "passato", None),
]
MOODS = ["Indicativo", "Congiuntivo", "Condizionale", "Imperativo", "Infinito", "Participio", "Gerundio"]
PERSONS = ["1° Sing", "2° Sing", "3° Sing", "1° Plur", "2° Plur", "3° Plur"]
MISTAKE_VERB = "correndo"  # ticks "Indicativo" instead of "Gerundio"


class Failure(Exception):
    pass


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe):
    """Polls probe() until it returns something true; the tree is re-read every time."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        pump()
        try:
            found = probe()
        except Exception:  # an object went away while it was read
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


def fresh(accessible):
    accessible.clear_cache()
    return accessible


def descendants(accessible):
    for index in range(fresh(accessible).childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(accessible):
    return fresh(accessible).getState().contains(pyatspi.STATE_SHOWING)


def find_all(root, role, name=None):
    return [child for child in descendants(root)
            if child.getRole() == role and (name is None or child.name == name)]


def find_one(root, role, name, what):
    def probe():
        matches = [child for child in find_all(root, role, name) if showing(child)]
        return matches[0] if len(matches) == 1 else None
    return wait_for(what, probe)


def act(accessible, action):
    actions = accessible.queryAction()
    names = [actions.getName(index) for index in range(actions.nActions)]
    if action not in names:
        raise Failure("%s %r offers %s, not %s" % (accessible.getRoleName(), accessible.name, names, action))
    actions.doAction(names.index(action))


def press(window, caption):
    act(find_one(window, pyatspi.ROLE_PUSH_BUTTON, caption, "the button " + caption), "Press")


def checked(box):
    return fresh(box).getState().contains(pyatspi.STATE_CHECKED)


def tick(window, caption):
    box = find_one(window, pyatspi.ROLE_CHECK_BOX, caption, "the box " + repr(caption))
    act(box, "Toggle")
    wait_for("a tick in " + repr(caption), lambda: checked(box))


def has_value(accessible):
    try:
        accessible.queryValue()
        return True
    except NotImplementedError:
        return False


def message_line(window):
    labels = [child for child in (window.getChildAtIndex(i) for i in range(window.childCount))
              if child is not None and child.getRole() == pyatspi.ROLE_NOTIFICATION]
    if len(labels) != 1:
        raise Failure("expected one message line, found %d" % len(labels))
    return labels[0]


class Announcements(list):
    """What a screen reader speaks wherever the focus is: each notification shown anew.

    Listening from before the exercise window exists, as a screen reader does, also makes
    the program report every change while it builds the window."""

    def __init__(self):
        super().__init__()
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:showing")

    def heard(self, event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            self.append(fresh(event.source).name)


class Run:
    def __init__(self, window, announced):
        self.window = window
        self.announced = announced
        self.message = message_line(window)
        # Named as its caption is, but it alone has a value.
        counts = [label for label in find_all(window, pyatspi.ROLE_LABEL, "I TUOI ERRORI") if has_value(label)]
        if len(counts) != 1:
            raise Failure("expected one error count, found %d" % len(counts))
        self.count = counts[0]
        self.last_message = None
        if fresh(self.message).getRole() != pyatspi.ROLE_NOTIFICATION:
            raise Failure("the message line is a %s, not a notification" % self.message.getRoleName())

    def new_message(self):
        previous = self.last_message

        def probe():
            text = fresh(self.message).name
            return text if text and text != previous else None
        self.last_message = wait_for("a new message after " + repr(previous), probe)
        self.heard(self.last_message)
        return self.last_message

    def heard(self, text):
        wait_for("the announcement of " + repr(text), lambda: text in self.announced)
        self.announced.remove(text)

    def message_cleared(self):
        """Each later item starts with an empty message line."""
        wait_for("an empty message line", lambda: fresh(self.message).name == "")
        self.last_message = ""

    def errors(self):
        return fresh(self.count).queryValue().currentValue

    def verb(self):
        """The verb display: the notification in a frame, not the window's message line."""
        shown = [fresh(label).name for label in find_all(self.window, pyatspi.ROLE_NOTIFICATION)
                 if label != self.message]
        return shown[0] if len(shown) == 1 else None


def check_boxes_at_start(window):
    for caption in MOODS + PERSONS:
        box = find_one(window, pyatspi.ROLE_CHECK_BOX, caption, "the box " + caption)
        related = [relation for relation in box.getRelationSet()
                   if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        if not related or related[0].getTarget(0).name != caption:
            raise Failure("the box %s is not labelled by its caption" % caption)
    boxes = find_all(window, pyatspi.ROLE_CHECK_BOX)
    unnamed = [box for box in boxes if not box.name]
    if len(boxes) != 21 or len(unnamed) != 8:
        raise Failure("expected 21 boxes, 8 of them unnamed tense boxes; found %d and %d" % (len(boxes), len(unnamed)))
    print("ok: 21 boxes, 13 named by their captions, 8 tense boxes without a name")


def run(program):
    desktop = pyatspi.Registry.getDesktop(0)
    process = subprocess.Popen([program])
    try:
        def application():
            for index in range(desktop.childCount):
                child = desktop.getChildAtIndex(index)
                if child is not None and child.get_process_id() == process.pid:
                    return child
            return None
        app = wait_for("the program on the accessibility bus", application)
        announced = Announcements()
        press(app, "ENTRA")
        window = find_one(app, pyatspi.ROLE_DIALOG, "Tamboreva - Tremolanda", "the exercise window")
        check_boxes_at_start(window)
        drill = Run(window, announced)

        press(window, "INIZIA")
        print("ok: INIZIA ->", repr(drill.new_message()))
        errors = 0
        for number, (verb, mood, tense, person) in enumerate(ANSWERS, start=1):
            if number > 1:
                press(window, "Prosegui")
                wait_for("the verb " + verb, lambda: drill.verb() == verb)
                drill.message_cleared()
            drill.heard(verb)
            wrong = verb == MISTAKE_VERB
            tick(window, "Indicativo" if wrong else mood)
            press(window, "VERIFICA")
            said = drill.new_message()
            if wrong:
                errors += 1
                wait_for("an error count of 1", lambda: drill.errors() == 1)
                find_one(window, pyatspi.ROLE_IMAGE, "Faccina contenta", "the content face")
            for caption in [tense] + ([person] if person else []):
                tick(window, caption)
                press(window, "VERIFICA")
                said = drill.new_message()
            print("ok: %-18s -> %r" % (verb, said))

        if drill.errors() != errors:
            raise Failure("the count reads %s, not %d" % (drill.errors(), errors))
        press(window, "VOTO")
        grade = drill.new_message()
        if grade != "DISTINTO":
            raise Failure("one error should grade DISTINTO, not %r" % grade)
        print("ok: VOTO ->", repr(grade))
        press(window, "ESCI")
        process.wait(timeout=TIMEOUT)
        if process.returncode != 0:
            raise Failure("the program ended with %d" % process.returncode)
        print("ok: ESCI ended the program")
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def main():
    try:
        run(sys.argv[1])
    except Failure as failure:
        print("FAIL:", failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
