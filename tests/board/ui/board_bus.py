# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The board as a screen reader's client sees it on the desktop's accessibility bus: finding it,
waiting for it, pressing its controls, and playing a whole Ten Problem game through them. Every
wait is for a condition, with a deadline generous enough for a loaded machine."""
import sys
import time

import pyatspi
from gi.repository import GLib

APP = "zenquo-board-check"


def walk(node):
    if node is None:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i))


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def turn():
    # The bus's events reach the listeners only while the main context turns.
    while GLib.MainContext.default().iteration(False):
        pass


def wait_for(what, find, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        turn()
        try:
            found = find()
        except (LookupError, RuntimeError, GLib.GError):
            # A control that went while it was read: look again.
            found = None
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"not found within {seconds} s: {what}")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP:
            return app
    return None


def shown(app, test):
    return [n for n in walk(app) if showing(n) and test(n)]


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    if action.nActions == 1:
        action.doAction(0)
        return
    sys.exit(f"no Press action on '{node.name}'")


def start_button(app, names):
    """The start button once it takes a press and reads one of `names`."""
    found = shown(app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name in names and enabled(n))
    return found[0] if found else None


def answer_squares(app):
    return [n for n in shown(app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name.startswith("answer "))
            if enabled(n)]


def lines_of(path):
    with open(path, encoding="utf-8") as f:
        return f.read().splitlines()


def quiet(path, seconds):
    """True once the file has not grown for `seconds`: the board has said all it had to say."""
    state = {"lines": None, "since": time.monotonic()}

    def check():
        now = lines_of(path)
        if now != state["lines"]:
            state["lines"] = now
            state["since"] = time.monotonic()
            return False
        return time.monotonic() - state["since"] >= seconds
    return check


def play_ten_problems(app, said, first=1, before_answer=lambda number: None):
    """Plays a Ten Problem game from problem `first` to its end: presses the start button, answers
    each problem with its first answer square, and lets each solution run to its last step before
    the next problem. `said` is the file where the board writes each announcement."""
    for number in range(first, 11):
        button = wait_for(f"the start button before problem {number}",
                          lambda: start_button(app, ("start", "Next Problem")), 60)
        press(button)
        squares = wait_for(f"the answer squares of problem {number}", lambda: answer_squares(app), 60)
        before_answer(number)
        first = [n for n in squares if n.name.startswith("answer 1: ")]
        if not first:
            sys.exit(f"no 'answer 1' among the answer squares of problem {number}")
        press(first[0])
        last = "show scores" if number == 10 else "Next Problem"
        wait_for(f"the start button after problem {number}", lambda: start_button(app, (last,)), 60)
        wait_for(f"the end of the solution of problem {number}", quiet(said, 1.5), 60)
