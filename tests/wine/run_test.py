"""TremoLanda.exe under Wine's own Windows frames, driven as a pupil drives it: the title window
opens centred and can be moved; "ENTRA" by Enter; the exercise window opens centred and stays in
place after a caption drag and after the system menu's Move and Size; a whole run answered right
by clicks and Enter reaches the grade; "ESCI" ends the program. Then, each in a run of its own,
the title window's close box and Alt+F4, and the exercise window's close box and Alt+F4, end it.

Usage (in a prepared Wine prefix and display, see tools/windows/wine-run.sh): run_test.py TremoLanda.exe"""

import subprocess
import sys
import time

import desktop

TITLE_BACKGROUND = (255, 224, 192)
TITLE_CLIENT = (378, 267)
EXERCISE_BACKGROUND = (0, 128, 128)
EXERCISE_CLIENT = (724, 501)

# Where the pupil clicks on the exercise window, in twips from its client area's top-left corner.
ADVANCE_OR_CHECK = (240, 6360, 2295, 855)
EXIT = (9720, 6240, 975, 975)
GRADE_LINE = (2760, 6360, 6375, 855)
ERROR_COUNT = (7320, 2760, 1215, 1335)
PICTURE = (8520, 2760, 1335, 1320)
BOX_SIDE = 255
BOXES = {
    0: (2040, 1560), 1: (3120, 1560), 2: (4200, 1560), 3: (5400, 1560), 4: (6360, 1560),
    5: (7440, 1560), 6: (8640, 1560), 7: (1800, 2400), 8: (1800, 3000), 9: (1800, 3600),
    10: (1800, 4200), 11: (4920, 2400), 12: (4920, 3000), 13: (4920, 3600), 14: (4920, 4200),
    15: (2640, 5520), 16: (3600, 5520), 17: (4680, 5520), 24: (6120, 5520), 25: (8520, 5520),
    26: (7320, 5520),
}
# The right answers of the ten verbs, one box per stage: mood, tense, and person where there is one.
RIGHT_ANSWERS = [
    (0, 11, 24),  # siamo andati
    (6, 7),  # correndo
    (1, 12, 25),  # avessero mangiato
    (0, 10, 24),  # andremo
    (1, 11, 16),  # tu abbia studiato
    (2, 7, 17),  # leggerebbe
    (5, 11),  # dormito
    (0, 8, 26),  # giocavate
    (0, 9, 24),  # andammo
    (4, 11),  # aver mangiato
]
FIRST_PICTURE_YELLOW = (241, 252, 66)
DOUBLE_CLICK_TIME = 0.6  # seconds: Windows' default is 0.5
# The outermost pixels of Wine's window frame: the light top edge and the dark right edge.
FRAME_TOP_EDGE = (227, 227, 227)
FRAME_RIGHT_EDGE = (106, 106, 106)
CLOSE_GLYPH = (0, 0, 0)


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def check_centred(window, desk, name):
    """The frame is centred on the desktop: the client area's centre, below it by half the caption."""
    cx, cy = desktop.centre(window)
    dx, dy = desktop.centre(desk)
    expect(abs(cx - dx) <= 1, f"{name} is not centred across: client {window}, desktop {desk}")
    expect(0 <= cy - dy <= 20, f"{name} is not centred from top to bottom: client {window}, desktop {desk}")


def twips_box(window, place, inset=0):
    """A control's box on the screen, from its place in twips, less an inset in pixels."""
    left, top, width, height = (value // desktop.TWIPS_PER_PIXEL for value in place)
    return (window[0] + left + inset, window[1] + top + inset, width - 2 * inset, height - 2 * inset)


def caption_point(window):
    return (window[0] + window[2] // 3, window[1] - 8)


def close_box(window):
    """The middle of the close box at the frame's top right, above the client area."""
    return (window[0] + window[2] - 12, window[1] - 10)


def end_on_title_window(screen, by_key):
    title = screen.wait_for_box(TITLE_BACKGROUND, TITLE_CLIENT)
    if by_key:
        screen.key("F4", modifier="Alt_L")
    else:
        screen.click(*close_box(title))


def end_on_exercise_window(screen, by_key):
    screen.wait_for_box(TITLE_BACKGROUND, TITLE_CLIENT)
    screen.key("Return")
    exercise = screen.wait_for_box(EXERCISE_BACKGROUND, EXERCISE_CLIENT)
    if by_key:
        screen.key("F4", modifier="Alt_L")
    else:
        screen.click(*close_box(exercise))


def too_large_for_the_screen(screen):
    """At 150 % the exercise window (1086 x 752 pixels inside its frame) is larger than the
    1024 x 768 desktop. Its frame keeps its top edge and its right edge on the screen, so the
    title bar and the close box stay within reach."""
    screen.wait_for_box(TITLE_BACKGROUND, tuple(int(side * 1.5 + 0.5) for side in TITLE_CLIENT))
    desk = screen.box(desktop.DESKTOP_COLOUR)
    expect(desk is not None and desk[2:] == desktop.DESKTOP, f"no {desktop.DESKTOP} desktop: {desk}")
    screen.key("Return")
    time.sleep(2)
    screen.wait_until_gone(TITLE_BACKGROUND)
    client = screen.box(EXERCISE_BACKGROUND)
    expect(client is not None, "the exercise window did not open")
    left, top, right, bottom = desk[0], desk[1], desk[0] + desk[2] - 1, desk[1] + desk[3] - 1
    shot = screen.grab()
    middle = (left + right) // 2
    expect(screen.pixel(shot, middle, top) == FRAME_TOP_EDGE and client[1] - top >= 20,
           f"the title bar is not on the screen: client area {client}, desktop {desk}")
    # At a scale of 1.5 the frame may end a pixel short of the screen's edge.
    edge = [screen.pixel(shot, x, client[1] + 100) for x in (right - 1, right)]
    expect(FRAME_RIGHT_EDGE in edge,
           f"the frame's right edge is not at the screen's right edge: client area {client}, desktop {desk}, "
           f"pixels at the edge {edge}")
    close = (right - 40, top, 40, client[1] - top)
    expect(screen.count(close, lambda p: p == CLOSE_GLYPH, shot) > 20, "no close box at the title bar's right end")
    screen.key("F4", modifier="Alt_L")


def run_program(exe, screen, scenario, name):
    program = subprocess.Popen(["wine", exe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        scenario(screen)
        status = program.wait(timeout=30)
    finally:
        if program.poll() is None:
            program.kill()
    expect(status == 0, f"{name}: the program ended with status {status}")
    print(f"PASS: {name}")


def main(exe):
    desktop.use_virtual_desktop()
    screen = desktop.Screen()
    run_program(exe, screen, run, "the whole run under Wine's frames")
    for name, scenario in (
        ("the title window's close box", lambda s: end_on_title_window(s, by_key=False)),
        ("Alt+F4 on the title window", lambda s: end_on_title_window(s, by_key=True)),
        ("the exercise window's close box", lambda s: end_on_exercise_window(s, by_key=False)),
        ("Alt+F4 on the exercise window", lambda s: end_on_exercise_window(s, by_key=True)),
    ):
        run_program(exe, screen, scenario, name)
    desktop.set_dots_per_inch(144)
    run_program(exe, screen, too_large_for_the_screen, "the exercise window on a 1024 x 768 desktop at 150 %")


def run(screen):
    title = screen.wait_for_box(TITLE_BACKGROUND, TITLE_CLIENT)
    desk = screen.box(desktop.DESKTOP_COLOUR)
    expect(desk is not None and desk[2:] == desktop.DESKTOP, f"no {desktop.DESKTOP} desktop: {desk}")
    check_centred(title, desk, "the title window")

    # The title window moves with its caption.
    screen.drag(caption_point(title), (-120, -60))
    moved = screen.box(TITLE_BACKGROUND)
    expect(moved == (title[0] - 120, title[1] - 60, *TITLE_CLIENT), f"the title window did not move: {title} -> {moved}")

    screen.key("Return")  # "ENTRA" has the focus
    exercise = screen.wait_for_box(EXERCISE_BACKGROUND, EXERCISE_CLIENT)
    screen.wait_until_gone(TITLE_BACKGROUND)
    check_centred(exercise, desk, "the exercise window")

    # The exercise window stays where it is: caption drag, then the system menu's Move and Size
    # by the keyboard, as far as they are offered.
    screen.drag(caption_point(exercise), (150, 90))
    expect(screen.box(EXERCISE_BACKGROUND) == exercise, "a caption drag moved the exercise window")
    for command, arrows in (("m", ["Right", "Down"]), ("s", ["Right", "Down"])):
        screen.key("space", modifier="Alt_L", pause=0.6)
        screen.key(command, pause=0.4)
        for arrow in arrows * 8:
            screen.key(arrow, pause=0.05)
        screen.key("Return", pause=0.4)
        screen.key("Escape", pause=0.4)
        now = screen.box(EXERCISE_BACKGROUND)
        expect(now == exercise, f"the system menu's '{command}' moved or sized the exercise window: {exercise} -> {now}")

    # The whole run, every stage answered right, every click a double click; "VERIFICA"
    # alternately by mouse and by Enter. Were the second click of any double click a press, it
    # would press "VERIFICA" on an empty stage, or untick the box, and the error count would show.
    count_box = twips_box(exercise, ERROR_COUNT, inset=4)
    no_error = screen.pixels(count_box)

    def double_click(place, name):
        screen.double_click(*desktop.at_twips(exercise, *place))
        now = screen.pixels(count_box)
        expect(now == no_error, f"a double click on {name} counted an error: it pressed twice")

    double_click(ADVANCE_OR_CHECK, "INIZIA")
    checks = 0
    for verb in RIGHT_ANSWERS:
        for box in verb:
            left, top = BOXES[box]
            double_click((left, top, BOX_SIDE, BOX_SIDE), f"the box Check1({box})")
            checks += 1
            if checks % 2:
                double_click(ADVANCE_OR_CHECK, f"VERIFICA, check {checks}")
            else:
                screen.key("Return")
        # A click on the button that took the check button's place, within the double-click
        # time, would be the second click of a double click, which presses nothing.
        time.sleep(DOUBLE_CLICK_TIME)
        double_click(ADVANCE_OR_CHECK, "VOTO" if checks == 27 else "Prosegui")
    time.sleep(0.5)

    shot = screen.grab()
    grade = (exercise[0] + GRADE_LINE[0] // 15, exercise[1] + GRADE_LINE[1] // 15, GRADE_LINE[2] // 15, GRADE_LINE[3] // 15)
    red = screen.count(grade, lambda p: p[0] > 200 and p[1] < 80 and p[2] < 80, shot)
    expect(red > 50, f"no grade written in red on the message line ({red} red pixels)")
    picture = (exercise[0] + PICTURE[0] // 15, exercise[1] + PICTURE[1] // 15, PICTURE[2] // 15, PICTURE[3] // 15)
    yellow = screen.count(picture, lambda p: p == FIRST_PICTURE_YELLOW, shot)
    expect(yellow > 500, f"the first, content face is not in view after a run with no error ({yellow} yellow pixels)")

    screen.click(*desktop.at_twips(exercise, *EXIT))


if __name__ == "__main__":
    main(sys.argv[1])
