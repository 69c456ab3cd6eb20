#!/usr/bin/python3
# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole Ten Problem game of Figure Formula on the board through the accessibility bus
while the Orca screen reader runs, and reads what Orca said: each
announcement of the board (the problem, each hint, right or wrong with the points, each step of
the solution, the game-over total) must be among Orca's speech, in the order the board made
them. Usage: orca_check.py SAID SPEECH, where SAID is the file the board writes its
announcements to and SPEECH the one where Orca's speech server writes what it is given to say,
an utterance a line. Exits 0 when Orca said them all."""
import sys

from board_bus import application, lines_of, play_ten_problems, quiet, wait_for

said, speech_file = sys.argv[1], sys.argv[2]


def words(text):
    # Orca may pass runs of blanks on as one; the words are what is heard.
    return " ".join(text.split())


def spoken():
    return [words(line) for line in lines_of(speech_file)]


def in_order(expected, speech):
    """The first of `expected` that Orca did not say after the ones before it, or None."""
    at = 0
    for line in expected:
        while at < len(speech) and words(line) not in speech[at]:
            at += 1
        if at == len(speech):
            return line
        at += 1
    return None


def hints_shown(number):
    # The hints come a second apart; the problem waits until they are all on show.
    wait_for(f"the first hint of problem {number}", lambda: "Hint " in lines_of(said)[-1], 30)
    wait_for(f"the last hint of problem {number}", quiet(said, 2.5), 30)


app = wait_for("the application on the bus", application, 60)
play_ten_problems(app, said, before_answer=hints_shown)
wait_for("the game-over total", lambda: any(line.startswith("Total Score") for line in lines_of(said)), 30)
expected = lines_of(said)
for kind, words_of_kind in (("problem", "Problem "), ("hint", "Hint "), ("verdict", ". Score "),
                            ("step", "Step "), ("game over", "Game Over"), ("total", "Total Score")):
    if not any(words_of_kind in line for line in expected):
        sys.exit(f"the board announced no {kind}")
missing = None


def all_said():
    global missing
    missing = in_order(expected, spoken())
    return missing is None


try:
    wait_for("Orca saying every announcement", all_said, 60)
except SystemExit:
    print("said by the board:", *expected, sep="\n  ", file=sys.stderr)
    print("said by Orca:", *spoken(), sep="\n  ", file=sys.stderr)
    sys.exit(f"Orca did not say, in order: '{missing}'")
print("Orca said:", *spoken(), sep="\n  ")
print(f"Orca said all {len(expected)} announcements of the game in order")
