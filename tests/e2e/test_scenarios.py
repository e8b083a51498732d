#!/usr/bin/env python3
"""End-to-end tests of the hunt, treasure, fight and pair programs and of kel_kickstart.

Each run starts the program paused, checks in the paused picture that every object of the scenario
is drawn where it was set up, resumes, quits with Escape and checks the
console lines and the exit status.

Usage: test_scenarios.py SCENARIO --program PATH --models DIR
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import Failure, check_clean_end, check_lines, check_point  # noqa: E402
from test_prelude import EMPTY_POINTS, IMPASSABLE_CELLS, WALL_POINTS, grey  # noqa: E402


def gold(rgb):
    return rgb[0] > 150 and rgb[1] > 100 and rgb[2] < 90


def red(rgb):
    return rgb[0] > 130 and rgb[1] < 90 and rgb[2] < 90


def actor_colour(rgb):
    # The built-in cube: pastel faces with blue fixed near 128.
    return 100 < rgb[2] < 160 and rgb[1] > 150 and rgb[0] > 120


TREASURE, MONSTER, ACTOR = "treasure", "monster", "actor"

# Typed out here, not taken from the scenarios' tables: the test checks the programs against them.
HUNT = [(ACTOR, 195, 20), (ACTOR, -184, 97), (ACTOR, -127, 4)] + [
    (TREASURE, x, y) for x, y in [(173, -20), (134, -184), (-171, -32), (103, -68), (86, 155),
                                  (-123, 164), (-16, -7), (178, 73), (162, 105), (84, -136)]] + [
    (MONSTER, x, y) for x, y in [(26, -37), (-161, -33), (-137, -5), (-5, 8), (-21, -174),
                                 (-38, -5), (-4, -104), (-9, 33), (-63, -87), (164, -49)]]
TREASURE_SCENARIO = [(ACTOR, 190, 0), (ACTOR, -190, 0)] + [
    (TREASURE, x, y) for x, y in [(150, -20), (150, 20), (-150, -20), (-150, 20),
                                  (110, -20), (110, 20), (-110, -20), (-110, 20)]]
FIGHT = [(ACTOR, 190, 0), (ACTOR, -190, 0), (MONSTER, 100, 0), (MONSTER, -100, 0), (MONSTER, 0, -190)]
PAIR = [(ACTOR, 190, 0), (ACTOR, -190, 0)] + [
    (TREASURE, x, y) for x, y in [(150, -20), (150, 20), (-150, -20), (-150, 20)]]

SCENARIOS = {"hunt": HUNT, "treasure": TREASURE_SCENARIO, "fight": FIGHT, "pair": PAIR, "kickstart": PAIR}

# Paused before its first tick, an actor is drawn where it was set up: its cube covers about
# 4 by 4 world units around that point.
ACTOR_REACH = 3


def check_objects(shot, objects):
    for kind, x, y in objects:
        if kind == TREASURE:
            check_point(shot, x, y, lit=True, colour=gold, radius=2)
        elif kind == MONSTER:
            check_point(shot, x, y, lit=True, colour=red, radius=2)
        else:
            near = [(x + dx, y + dy) for dx in range(-ACTOR_REACH, ACTOR_REACH + 1)
                    for dy in range(-ACTOR_REACH, ACTOR_REACH + 1)]
            pixels = {harness.world_to_pixel(px, py) for px, py in near
                      if -200 <= px <= 200 and -200 <= py <= 200}
            if not any(actor_colour(shot.rgb(*p)) for p in pixels):
                raise Failure("no actor drawn within %d of (%g, %g) in %s" % (ACTOR_REACH, x, y, shot.path))
    for x, y in WALL_POINTS:
        check_point(shot, x, y, lit=True, colour=grey)
    for x, y in EMPTY_POINTS:
        check_point(shot, x, y, lit=False)


# --- the kickstart program's debug lines -------------------------------------------------

RANDOM_LIMIT_LINE = "2147483647"
PRELUDE_PLACES = ["50;0;0", "-50;0;0", "0;50;0", "0;-50;0", "0;0;50", "0;0;-50", "0;0;0", "0;0;0",
                  "-150;-50;0", "150;50;0", "100;-100;0", "-100;100;0", "195;20;0"]
KICKSTART_PLACES = PRELUDE_PLACES + ["190;0;0", "-190;0;0", "150;-20;0", "150;20;0", "-150;-20;0", "-150;20;0"]
CELL_LINE = re.compile(r"PathingCell\[(\d+)\]\[(\d+)\]\[0\] = \(([01])/(\S+);(\S+);0\)")
# Debug lines that a longer run may add between the camera line and the shut-down.
RUN_DEBUG_LINE = re.compile(r"i == mVars\.end\(\): [01]|hit|destroying \d+|.* hits .* for .*|current health .*")


def kickstart_lines_until_camera():
    start = list(harness.START_LINES)
    start.insert(2, RANDOM_LIMIT_LINE)
    creations = ["creating KelObject(%d)[%s][1;0;0;0]" % (number, place)
                 for number, place in enumerate(KICKSTART_PLACES)]
    set_up = [re.compile(harness.WORLD_LINE_START + re.escape(creations[0]))] + creations[1:] + [" ...done"]
    grid = ["Pathing Map [15/26.6667;15/26.6667;1/10]"] + [CELL_LINE] * 225 + ["End Pathing Map"]
    return start + set_up + grid + ["Camera[(0;0;200)/(0;0;-1)]"]


def check_kickstart_lines(text):
    lines = text[:-1].split("\n") if text.endswith("\n") else text.split("\n")
    head = kickstart_lines_until_camera()
    check_lines("\n".join(lines[:len(head)]) + "\n", head)
    impassable = set()
    for index, line in enumerate(lines[head.index("End Pathing Map") - 225:head.index("End Pathing Map")]):
        match = CELL_LINE.fullmatch(line)
        column, row = divmod(index, 15)
        if (int(match.group(1)), int(match.group(2))) != (column, row):
            raise Failure("pathing cell line %d: %r" % (index, line))
        if match.group(3) == "0":
            impassable.add((column, row))
    if impassable != IMPASSABLE_CELLS:
        raise Failure("impassable cells %s, expected %s" % (sorted(impassable), sorted(IMPASSABLE_CELLS)))
    tail = lines[len(head):]
    check_lines("\n".join(tail[-len(harness.SHUTDOWN_LINES):]) + "\n", harness.SHUTDOWN_LINES, "the shut-down")
    for line in tail[:-len(harness.SHUTDOWN_LINES)]:
        if not RUN_DEBUG_LINE.fullmatch(line):
            raise Failure("unexpected line during the run: %r" % line)


# --- the run ------------------------------------------------------------------------------

def run_scenario(args, artefacts):
    objects = SCENARIOS[args.scenario]
    debug = args.scenario == "kickstart"
    with harness.Run(args.program, args.models, harness.program_environment(), artefacts,
                     paused_start=True) as run:
        # Paused before the first tick, so no actor has walked onto (and picked up) a treasure.
        harness.start_paused(run, ready=r"Camera\[.*\n" if debug else harness.SET_UP_DONE)
        paused_first, _, _ = harness.pause_and_resume(run, paused_for=0.7, already_paused=True)
        run.key("Escape")
        run.wait_exit()
    check_clean_end(run, check_kickstart_lines if debug else None)
    check_objects(paused_first, objects)
    if args.save_png:
        paused_first.save_png(args.save_png)


def main():
    return harness.run_case_script(
        {name: run_scenario for name in SCENARIOS}, "kel-e2e-",
        lambda parser: parser.add_argument("--save-png", help="also keep the paused picture as this PNG file"),
        positional="scenario")


if __name__ == "__main__":
    sys.exit(main())
