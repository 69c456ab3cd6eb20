#!/usr/bin/python3
# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the board through the desktop's accessibility bus, as a screen reader does: finds the
start button and presses it, finds the squares by name, answers with the first answer square,
reads the first step of the solution, and hears the announcements of the answer and the step;
then plays the game to its end and hears every announcement once, in the order the board made
them. Usage: atspi_check.py SAID, where SAID is the file the board writes its announcements to.
Exits 0 when all of it is found."""
import sys

import pyatspi

from board_bus import application, lines_of, play_ten_problems, press, quiet, shown, wait_for

said = sys.argv[1]
heard = []


def hear(event):
    # An announcement is a notification that appears; its name is its words and never changes, so
    # reading it when the event arrives reads what was said, however late.
    if event.detail1 and event.source is not None and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        heard.append(event.source.name)


pyatspi.Registry.registerEventListener(hear, "object:state-changed:showing")
app = wait_for("the application on the bus", application, 30)
start = wait_for("the start button",
                 lambda: shown(app, lambda n: n.name == "start" and n.getRole() == pyatspi.ROLE_PUSH_BUTTON), 20)[0]
press(start)

squares = wait_for("the table's squares",
                   lambda: shown(app, lambda n: n.name.startswith(("x equals", "y equals", "z equals"))), 20)
answers = wait_for("five answer squares that take a click",
                   lambda: [n for n in shown(app, lambda n: n.name.startswith("answer "))
                            if n.getState().contains(pyatspi.STATE_ENABLED)], 20)
if len(answers) != 5:
    sys.exit(f"{len(answers)} answer squares, expected 5")
for node in squares + answers:
    print(f"{node.getRoleName()}: {node.name}")
first = [n for n in answers if n.name.startswith("answer 1: ")]
if not first:
    sys.exit("no 'answer 1' among the answer squares")
press(first[0])

step = wait_for("the first solution step",
                lambda: shown(app, lambda n: n.description == "solution step 1" and n.name), 20)[0]
print(f"{step.getRoleName()}: {step.name}")
if not step.name.startswith("Step 1"):
    sys.exit(f"the first solution step reads '{step.name}'")

verdict = wait_for("the announcement of the answer",
                   lambda: [h for h in heard if h.startswith(("Right. ", "Wrong. "))], 20)[0]
wait_for("the announcement of the first step", lambda: step.name in heard, 20)
print(f"heard: {verdict} / {step.name}")
wait_for("the end of the first solution", quiet(said, 1.5), 60)

# The rest of the game: every announcement arrives once, none lost, none doubled, in order.
play_ten_problems(app, said, first=2)
wait_for("the game-over total", lambda: any(line.startswith("Total Score") for line in lines_of(said)), 30)
wait_for("every announcement on the bus", lambda: len(heard) >= len(lines_of(said)), 30)
expected = lines_of(said)
if heard != expected:
    print("said by the board:", *expected, sep="\n  ", file=sys.stderr)
    print("heard on the bus:", *heard, sep="\n  ", file=sys.stderr)
    sys.exit(f"{len(heard)} announcements heard on the bus, {len(expected)} said by the board")
for kind, prefix in (("problem", "Problem "), ("verdict", ("Right. ", "Wrong. ")), ("step", "Step ")):
    if not any(h.startswith(prefix) for h in heard):
        sys.exit(f"no {kind} among the announcements")
print(f"heard all {len(heard)} announcements of the game in order")
