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


def wait_for(pattern, after, seconds=15):
    """Waits until Orca speaks a line matching pattern past line `after`."""
    end = time.time() + seconds
    while time.time() < end:
        lines = spoken()
        for line in lines[after:]:
            if re.search(pattern, line):
                return True
        time.sleep(0.05)
    return False


def keys(*names, delay=25):
    subprocess.run(["xdotool", "key", "--delay", str(delay), *names], check=True)


def game_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name and app.name.lower().startswith("zorbatrix"):
            return app
    raise SystemExit("orca_play: the game is not on the accessibility bus")


def field(app):
    """Balls on the field: {(column, row): (colour, id)} and the focused place."""
    balls, focused = {}, None
    frame = app[0]

    def walk(node, depth):
        for child in node:
            if child is None:
                continue
            match = BALL.match(child.name or "")
            state = child.getState()
            if match and state.contains(pyatspi.STATE_SHOWING):
                attributes = dict(a.split(":", 1) for a in child.getAttributes())
                place = (int(match.group(2)), int(match.group(3)))
                balls[place] = (match.group(1), attributes.get("id", ""))
                if state.contains(pyatspi.STATE_FOCUSED):
                    nonlocal_focus[0] = place
            elif depth < 4 and child.childCount:
                walk(child, depth + 1)

    nonlocal_focus = [None]
    walk(frame, 0)
    focused = nonlocal_focus[0]
    return balls, focused


def path_keys(start, goal):
    """Keys from `start` to `goal`: down to the bottom row, which has no gaps,
    along it, then up the goal's column, which has none either."""
    column, row = start
    out = ["Down"] * (12 - row)
    if goal[0] > column:
        out += ["Right"] * (goal[0] - column)
    else:
        out += ["Left"] * (column - goal[0])
    out += ["Up"] * (12 - goal[1])
    return out


def group_ball(balls):
    for (c, r), (colour, _) in sorted(balls.items()):
        if colour == "bomb":
            continue
        for n in ((c + 1, r), (c, r + 1)):
            if balls.get(n, ("",))[0] == colour:
                return (c, r)
    return None


def bomb_place(lines, seen):
    for line in lines[seen:]:
        match = re.search(r"Bomb at column (\d+), row (\d+)", line)
        if match:
            return int(match.group(1)), int(match.group(2))
    return None


def main():
    app = game_app()
    ids_checked = False
    bombed = False
    seen_bombs = 0
    for _ in range(200):
        lines = spoken()
        if any("Game over!" in line for line in lines):
            break
        balls, cursor = field(app)
        if not ids_checked and balls:
            assert all(i.startswith("pcred(") for _, i in balls.values()), "a ball without its control name as id"
            ids_checked = True
        if cursor is None:
            keys("Down")
            wait_for(r"ball, column", len(lines))
            continue
        bomb = bomb_place(lines, seen_bombs)
        if bomb and not bombed:
            seen_bombs = len(lines)
            mark = len(spoken())
            keys(*path_keys(cursor, bomb), "space", delay=12)
            bombed = wait_for(r"Bomb blast", mark, 5) or bombed
            continue
        target = group_ball(balls)
        if target is None:
            time.sleep(0.5)
            continue
        mark = len(spoken())
        steps = path_keys(cursor, target)
        if steps:
            keys(*steps)
        colour = balls[target][0]
        wait_for(rf"{colour}, column {target[0]}, row {target[1]}", mark, 10)
        mark = len(spoken())
        keys("space")
        if not wait_for(r"selected, worth", mark, 5):
            continue
        mark = len(spoken())
        keys("space")
        wait_for(r"Removed|Game over", mark, 10)
        if not bombed and not any("Bomb at" in l for l in spoken()) and len(balls) < 40:
            # The first bomb comes about 55 seconds after the deal: wait for it.
            wait_for(r"Bomb at", len(spoken()), 60)
    if not wait_for(r"Game over!", 0, 30):
        raise SystemExit("orca_play: no game over")
    mark = len(spoken())
    time.sleep(0.5)
    subprocess.run(["xdotool", "type", "--delay", "40", NAME], check=True)
    keys("Return")
    wait_for(r"Recorded " + NAME, mark, 15)


main()
