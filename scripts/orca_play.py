#!/usr/bin/python3
"""Plays one game of Zorbatrix by keys while Orca listens.

Reads the field the way UI automation does, through the accessibility bus
(each ball's name and its "id" attribute), moves the keyboard cursor with
xdotool and waits for Orca to speak each step before the next.
Usage: orca_play.py ORCA_DEBUG_LOG NAME
"""
import re
import subprocess
import sys
import time

import pyatspi

LOG, NAME = sys.argv[1], sys.argv[2]
BALL = re.compile(r"^(red ball|green ball|blue ball|yellow ball|purple ball|bomb), column (\d+), row (\d+)$")


def spoken():
    with open(LOG, "rb") as log:
        text = log.read().decode("utf-8", "replace")
    return re.findall(r"SPEECH OUTPUT: '([^']*)'", text)


def keys(*names, delay=25):
    subprocess.run(["xdotool", "key", "--delay", str(delay), *names], check=True)


class Bomb:
    """Clicks the bomb as soon as Orca tells where it is: it lasts 2.5 s."""
    clicked = False
    tried = 0  # bomb sentences acted on

    @classmethod
    def check(cls, lines):
        if cls.clicked:
            return
        told = [line for line in lines if "Bomb at column" in line]
        for line in told[cls.tried:]:
            cls.tried = len(told)
            match = re.search(r"Bomb at column (\d+), row (\d+)", line)
            if match:
                column, row = int(match.group(1)), int(match.group(2))
                # From anywhere: down to the bottom row, which has no gaps, to
                # its start, along it, then up the bomb's column.
                keys(*(["Down"] * 11 + ["Home"] + ["Right"] * (column - 1) + ["Up"] * (12 - row) + ["space"]),
                     delay=8)
                return


def wait_for(pattern, after, seconds=15):
    """Waits until Orca speaks a line matching pattern past line `after`."""
    end = time.time() + seconds
    while time.time() < end:
        lines = spoken()
        Bomb.check(lines)
        if any(re.search(pattern, line) for line in lines[after:]):
            return True
        time.sleep(0.05)
    return False


def game_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name and app.name.lower().startswith("zorbatrix"):
            return app
    raise SystemExit("orca_play: the game is not on the accessibility bus")


def field(app, with_ids):
    """The balls on the field, {(column, row): (colour, id)}, and the place of
    the focused one."""
    balls, focused = {}, None
    pending = [app[0]]
    while pending:
        node = pending.pop()
        for child in node:
            if child is None:
                continue
            name = child.name or ""
            match = BALL.match(name)
            if not match:
                if child.childCount and not name:
                    pending.append(child)
                continue
            state = child.getState()
            if not state.contains(pyatspi.STATE_SHOWING):
                continue
            place = (int(match.group(2)), int(match.group(3)))
            ident = dict(a.split(":", 1) for a in child.getAttributes()).get("id", "") if with_ids else ""
            balls[place] = (match.group(1), ident)
            if state.contains(pyatspi.STATE_FOCUSED):
                focused = place
    return balls, focused


def path_keys(balls, start, goal):
    """Keys from `start` to `goal`, counting the stops on the way: columns
    have no gaps, and a row has balls in every column tall enough for it."""
    def across(row, to_column, column):
        step = 1 if to_column > column else -1
        stops = [c for c in range(column + step, to_column + step, step) if (c, row) in balls]
        return ["Right" if step > 0 else "Left"] * len(stops)

    (column, row), (to_column, to_row) = start, goal
    if to_row >= row:  # lower: down the column, then along the goal's row
        return ["Down"] * (to_row - row) + across(to_row, to_column, column)
    return across(row, to_column, column) + ["Up"] * (row - to_row)


def group_ball(balls):
    for (c, r), (colour, _) in sorted(balls.items()):
        if colour == "bomb":
            continue
        for n in ((c + 1, r), (c, r + 1)):
            if balls.get(n, ("",))[0] == colour:
                return (c, r)
    return None


def main():
    app = game_app()
    # The first bomb comes some 55 seconds after the deal, the same every
    # start: wait for it on the untouched board, while Orca has nothing else
    # to say, and blast it.
    if not wait_for(r"Bomb blast", 0, 75):
        print("orca_play: the bomb was missed", file=sys.stderr)
    Bomb.clicked = True
    first = True
    for _ in range(200):
        if any("Game over!" in line for line in spoken()):
            break
        balls, cursor = field(app, with_ids=first)
        if first and balls:
            missing = [p for p, (_, i) in balls.items() if not i.startswith("pcred(")]
            assert not missing, f"balls without their control name as id: {missing[:3]}"
            first = False
        if cursor is None:
            mark = len(spoken())
            keys("Down")
            wait_for(r"ball, column", mark)
            continue
        target = group_ball(balls)
        if target is None:
            wait_for(r"Game over!", 0, 5)
            continue
        mark = len(spoken())
        steps = path_keys(balls, cursor, target)
        if steps:
            keys(*steps)
            colour = balls[target][0]
            wait_for(rf"{colour}, column {target[0]}, row {target[1]}", mark, 10)
        mark = len(spoken())
        keys("space")
        if not wait_for(r"selected, worth|lone ball", mark, 5):
            continue
        mark = len(spoken())
        keys("space")
        wait_for(r"Removed|Game over|lone ball", mark, 10)
    if not wait_for(r"Game over!", 0, 30):
        raise SystemExit("orca_play: no game over")
    mark = len(spoken())
    time.sleep(0.5)
    subprocess.run(["xdotool", "type", "--delay", "40", NAME], check=True)
    keys("Return")
    wait_for(r"Recorded " + NAME, mark, 15)


main()
