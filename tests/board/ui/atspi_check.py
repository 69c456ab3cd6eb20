#!/usr/bin/python3
# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the board through the desktop's accessibility bus, as a screen reader does: finds the
start button and presses it, finds the squares by name, answers with the first answer square,
reads the first step of the solution, and hears the announcements of the answer and the step.
Exits 0 when all of it is found."""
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


heard = []


def hear(event):
    # The event names the region; its name is read at once, before the next event changes it.
    if event.source is not None and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        heard.extend(event.source.name.split("\n"))


def wait_for(what, find, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        # The bus's events reach hear() only while the main context turns.
        while GLib.MainContext.default().iteration(False):
            pass
        found = find()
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


pyatspi.Registry.registerEventListener(hear, "object:property-change:accessible-name")
app = wait_for("the application on the bus", application, 20)
start = wait_for("the start button",
                 lambda: shown(app, lambda n: n.name == "start" and n.getRole() == pyatspi.ROLE_PUSH_BUTTON), 10)[0]
press(start)

squares = wait_for("the table's squares",
                   lambda: shown(app, lambda n: n.name.startswith(("x equals", "y equals", "z equals"))), 10)
answers = wait_for("five answer squares that take a click",
                   lambda: [n for n in shown(app, lambda n: n.name.startswith("answer "))
                            if n.getState().contains(pyatspi.STATE_ENABLED)], 10)
if len(answers) != 5:
    sys.exit(f"{len(answers)} answer squares, expected 5")
for node in squares + answers:
    print(f"{node.getRoleName()}: {node.name}")
first = [n for n in answers if n.name.startswith("answer 1: ")]
if not first:
    sys.exit("no 'answer 1' among the answer squares")
press(first[0])

step = wait_for("the first solution step",
                lambda: shown(app, lambda n: n.description == "solution step 1" and n.name), 10)[0]
print(f"{step.getRoleName()}: {step.name}")
if not step.name.startswith("Step 1"):
    sys.exit(f"the first solution step reads '{step.name}'")

verdict = wait_for("the announcement of the answer",
                   lambda: [h for h in heard if h.startswith(("Right. ", "Wrong. "))], 5)[0]
wait_for("the announcement of the first step", lambda: step.name in heard, 5)
print(f"heard: {verdict} / {step.name}")
