#!/usr/bin/python3
"""Plays one game of Zorbatrix by keys while Orca listens.

Reads the field the way UI automation does, through the accessibility bus
(each ball's name and its control name), but only when it must: reading
some 130 balls takes seconds, so between reads the script keeps its own copy
of the field, moved the way the game moves it, and checks that copy against
what Orca says (the ball the cursor lands on, the size of each selection).
Any disagreement sends it back to the bus for a fresh read. What the game
says is matched in the language it speaks (spoken_texts.py).
Usage: orca_play.py ORCA_DEBUG_LOG NAME [LANGUAGE]
"""
import os
import re
import subprocess
import sys
import time
from collections import deque

import pyatspi

from spoken_texts import Spoken

LOG, NAME = sys.argv[1], sys.argv[2]
SAID = Spoken(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "translations"),
              sys.argv[3] if len(sys.argv) > 3 else "en")
# Each kind of ball by the English of its name, as the game's texts list them.
BALL_PLACE = ", column %1, row %2"
BALLS = {text[:-len(BALL_PLACE)]: text for text in SAID.english() if text.endswith(BALL_PLACE)}
ANY_BALL = "|".join(SAID.pattern(name) for name in BALLS.values())
BOMB_AT = "Bomb at column %1, row %2."
BLASTS = ("Bomb blast removed %n balls, %1 points. Score %2.", "Bomb blast removed %n balls. Score %1.")
SELECTED = "%n balls selected, worth %1."
LONE = "A lone ball, nothing selected."
REMOVED = "Removed %n balls for %1 points. Score %2."
GAME_OVER = "Game over! Score %1."
MOVES = ("Left", "Right", "Up", "Down", "Home", "End")


def any_of(*sentences):
    return "|".join(SAID.pattern(s) for s in sentences)


def ball_named(name):
    """(kind, column, row) of a ball's name, or None."""
    for kind, english in BALLS.items():
        place = SAID.values(english, name)
        if place and re.fullmatch(SAID.pattern(english), name):
            return kind, place["1"], place["2"]
    return None


def spoken():
    with open(LOG, "rb") as log:
        text = log.read().decode("utf-8", "replace")
    return re.findall(r"SPEECH OUTPUT: '([^']*)'", text)


def keys(*names, delay=25):
    subprocess.run(["xdotool", "key", "--delay", str(delay), *names], check=True)


def wait_for(pattern, after, seconds=15):
    """The first line Orca speaks matching pattern past line `after`, or None."""
    end = time.time() + seconds
    while time.time() < end:
        for line in spoken()[after:]:
            if re.search(pattern, line):
                return line
        time.sleep(0.05)
    return None


def game_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name and app.name.lower().startswith("zorbatrix"):
            return app
    raise SystemExit("orca_play: the game is not on the accessibility bus")


def control_name(node):
    """The control name automation finds: the "id" attribute the game adds
    with Qt 6.4, Qt's own AccessibleId from Qt 6.8."""
    return dict(a.split(":", 1) for a in node.getAttributes()).get("id") or node.get_accessible_id() or ""


def read_field(app, with_ids=False):
    """The balls on the field, {(column, row): colour}, and the place of the
    focused one, read over the accessibility bus."""
    balls, focused = {}, None
    pending = [app[0]]
    while pending:
        node = pending.pop()
        for child in node:
            if child is None:
                continue
            name = child.name or ""
            match = ball_named(name)
            if not match:
                if child.childCount and not name:
                    pending.append(child)
                continue
            state = child.getState()
            if not state.contains(pyatspi.STATE_SHOWING):
                continue
            place = (match[1], match[2])
            if with_ids:
                ident = control_name(child)
                assert ident.startswith("pcred("), f"the ball at {place} has no control name as id: {ident!r}"
            balls[place] = match[0]
            if state.contains(pyatspi.STATE_FOCUSED):
                focused = place
    return balls, focused


class Field:
    """The script's copy of the field: balls fall, emptied columns go left and
    the others close ranks against the right edge."""

    def __init__(self, balls, cursor):
        self.balls = dict(balls)
        self.cursor = cursor
        self.columns = max((c for c, _ in balls), default=0)
        self.rows = max((r for _, r in balls), default=0)

    def group(self, place):
        colour = self.balls[place]
        seen, todo = {place}, [place]
        while todo:
            c, r = todo.pop()
            for n in ((c + 1, r), (c - 1, r), (c, r + 1), (c, r - 1)):
                if n not in seen and self.balls.get(n) == colour:
                    seen.add(n)
                    todo.append(n)
        return seen

    def target(self):
        """A ball of the largest group, or None when no group is left."""
        best = None
        for place, colour in sorted(self.balls.items()):
            if colour == "bomb":
                continue
            size = len(self.group(place))
            if size > 1 and (best is None or size > best[0]):
                best = (size, place)
        return best and best[1]

    def remove(self, places):
        for p in places:
            del self.balls[p]
        stacks = []
        for c in range(1, self.columns + 1):
            stack = [self.balls[(c, r)] for r in range(self.rows, 0, -1) if (c, r) in self.balls]
            if stack:
                stacks.append(stack)
        self.balls = {}
        first = self.columns - len(stacks) + 1
        for i, stack in enumerate(stacks):
            for k, colour in enumerate(stack):
                self.balls[(first + i, self.rows - k)] = colour
        self.cursor = self.settle(self.cursor)

    def settle(self, place):
        if place in self.balls or not self.balls:
            return place if place in self.balls else None
        c0, r0 = place
        return min(self.balls, key=lambda p: ((p[0] - c0) ** 2 + (p[1] - r0) ** 2, -p[1], p[0]))

    def step(self, start, move):
        """Where the cursor stops: the nearest ball that way on the same line,
        else the nearest line beyond; Home and End the row's ends."""
        best, best_key = None, None
        for p in self.balls:
            dc, dr = p[0] - start[0], p[1] - start[1]
            along, across, side = {
                "Right": (dc, abs(dr), dr), "Left": (-dc, abs(dr), dr),
                "Down": (dr, abs(dc), dc), "Up": (-dr, abs(dc), dc),
                "Home": (-dc if dr == 0 else 0, 0, None), "End": (dc if dr == 0 else 0, 0, None),
            }[move]
            if along <= 0:
                continue
            if side is None:
                key = (0, -along, 0)
            else:
                key = (0 if across == 0 else 1, along if across == 0 else along * 100 + across, side)
            if best is None or key < best_key:
                best, best_key = p, key
        return best or start

    def path(self, goal):
        """The fewest keys taking the cursor to `goal`."""
        came = {self.cursor: None}
        todo = deque([self.cursor])
        while todo:
            at = todo.popleft()
            if at == goal:
                steps = []
                while came[at]:
                    at, move = came[at]
                    steps.append(move)
                return steps[::-1]
            for move in MOVES:
                nxt = self.step(at, move)
                if nxt not in came:
                    came[nxt] = (at, move)
                    todo.append(nxt)
        return None


class Bomb:
    """Clicks the bomb as soon as Orca tells where it is: it lasts 2.5 s."""

    @staticmethod
    def blast(timeout):
        line = wait_for(SAID.pattern(BOMB_AT), 0, timeout)
        if not line:
            return False
        place = SAID.values(BOMB_AT, line)
        column, row = place["1"], place["2"]
        # From anywhere: down to the bottom row, which has no gaps on an
        # untouched board, to its start, along it, then up the bomb's column.
        keys(*(["Down"] * 11 + ["Home"] + ["Right"] * (column - 1) + ["Up"] * (12 - row) + ["space"]), delay=8)
        return wait_for(any_of(*BLASTS), 0, 10) is not None


def ready_field(app):
    balls, cursor = read_field(app)
    if cursor is None and balls:
        mark = len(spoken())
        keys("Down")
        wait_for(ANY_BALL, mark, 5)
        balls, cursor = read_field(app)
    return Field(balls, cursor)


def over():
    return any(re.search(SAID.pattern(GAME_OVER), line) for line in spoken())


def main():
    app = game_app()
    read_field(app, with_ids=True)
    # The first bomb comes some 55 seconds after the deal, the same every
    # start: wait for it on the untouched board, while Orca has nothing else
    # to say, and blast it.
    if not Bomb.blast(75):
        raise SystemExit("orca_play: the bomb was missed")
    field, reads, moves = ready_field(app), 1, 0
    while not over() and moves < 150:
        goal = field.target() if field.cursor else None
        if goal is None:
            if wait_for(SAID.pattern(GAME_OVER), 0, 5):
                break
            field, reads = ready_field(app), reads + 1
            continue
        steps = field.path(goal)
        colour = field.balls[goal]
        mark = len(spoken())
        if steps:
            keys(*steps)
            # Orca names the ball the cursor lands on: it must be the one meant.
            if not wait_for(SAID.pattern(BALLS[colour], {"1": str(goal[0]), "2": str(goal[1])}) + r"(?!\d)", mark, 10):
                field, reads = ready_field(app), reads + 1
                continue
        field.cursor = goal
        members = field.group(goal)
        mark = len(spoken())
        keys("space")
        line = wait_for(any_of(SELECTED, LONE), mark, 10)
        if not line or (SAID.values(SELECTED, line) or {}).get("n") != len(members):
            field, reads = ready_field(app), reads + 1
            continue
        mark = len(spoken())
        keys("space")
        line = wait_for(any_of(REMOVED, LONE, *BLASTS), mark, 10)
        moves += 1
        if not line or (SAID.values(REMOVED, line) or {}).get("n") != len(members):
            field, reads = ready_field(app), reads + 1
            continue
        field.remove(members)
        if any(re.search(SAID.pattern(BOMB_AT), s) for s in spoken()[mark:]):
            # A later bomb stands in for a ball for a moment: read afresh once it is gone.
            time.sleep(3)
            field, reads = ready_field(app), reads + 1
    print(f"orca_play: {moves} removals, the field read {reads} times after the deal", file=sys.stderr)
    if not wait_for(SAID.pattern(GAME_OVER), 0, 30):
        raise SystemExit("orca_play: no game over")
    mark = len(spoken())
    time.sleep(0.5)
    subprocess.run(["xdotool", "type", "--delay", "40", NAME], check=True)
    keys("Return")
    if not wait_for(SAID.pattern("Recorded %1, rank %2, %3 points.", {"1": NAME}), mark, 15):
        raise SystemExit("orca_play: the name was not recorded")


main()
