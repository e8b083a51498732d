#!/usr/bin/env python3
"""End-to-end tests of testbed_crowd: fifty actors and ten monsters among the prelude's furniture.

Usage: test_crowd.py CASE --program PATH --models DIR [--seconds N]
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import Failure, check_clean_end, check_lines, check_point, check_status  # noqa: E402
from test_prelude import cell_centre, grey  # noqa: E402


def red(rgb):
    return rgb[0] > 100 and rgb[1] < 90 and rgb[2] < 90


def actor_colour(rgb):
    # The built-in cube: every channel at least half lit, and not grey.
    return min(rgb) >= 100 and max(rgb) - min(rgb) >= 40


# Typed out here, not taken from the scenario's tables: the test checks the program against them.
WALL_POINTS = [(0, 30), (0, -30), (-170, -50), (130, 50), (100, -100), (-100, 100)]
TILE_POINTS = [cell_centre(0, 0), cell_centre(14, 14), cell_centre(13, 1), cell_centre(1, 13)]
MONSTERS = [(26, -37), (-161, -33), (-137, -5), (-5, 8), (-21, -174), (-38, -5), (-4, -104), (-9, 33),
            (-63, -87), (164, -49)]
# Never reached by an actor: they stand in cells that the wall through the origin blocks.
UNREACHABLE_MONSTERS = [(-5, 8), (-9, 33)]
ACTOR_STARTS = [(195, 20), (-184, 97), (-127, 4)]


def actor_pixels(shot):
    """World points (on a 1-unit grid) where an actor's colour is drawn."""
    found = []
    for y in range(-200, 201):
        for x in range(-200, 201):
            px, py = harness.world_to_pixel(x, y)
            if 0 <= px < harness.WINDOW_SIZE and 0 <= py < harness.WINDOW_SIZE and actor_colour(shot.rgb(px, py)):
                found.append((x, y))
    return found


def far_from_starts(points, distance=25):
    return [(x, y) for x, y in points
            if all((x - sx) ** 2 + (y - sy) ** 2 > distance ** 2 for sx, sy in ACTOR_STARTS)]


# The crowd's set-up takes longer than the prelude's.
START_TIMEOUT = 60


def grey_or_actor(rgb):
    return grey(rgb) or actor_colour(rgb)


def check_furniture(shot, monsters=MONSTERS):
    # Actors walk over the furniture (a path's first waypoint is a cell centre, where the path
    # display draws its marker), so a wall or marker point may show an actor instead, never black.
    for x, y in WALL_POINTS + TILE_POINTS:
        check_point(shot, x, y, lit=True, colour=grey_or_actor)
    for x, y in monsters:
        check_point(shot, x, y, lit=True, colour=red, radius=2)


def check_actors_drawn(shot):
    """Actors are drawn (a cube covers about 4 by 4 world units); returns where."""
    points = set(actor_pixels(shot))
    if len(points) < 30:
        raise Failure("too few actor pixels (%d) in %s" % (len(points), shot.path))
    return points


def spread_out(before, later):
    """The actors walk: most of what is drawn in their colour has moved since the start (before:
    where it was), and some stand far from every start."""
    after = check_actors_drawn(later)
    return len(after - before) >= len(after) // 2 and len(far_from_starts(after, 40)) >= 30


# Wall-clock seconds the actors get to spread out: about three of the crowd's time are needed,
# and its clock runs slow when frames take longer than its longest tick.
SPREAD_TIMEOUT = 90


def case_normal(args, artefacts):
    with harness.Run(args.program, args.models, harness.program_environment(), artefacts,
                     paused_start=True) as run:
        # The start is looked at paused: on a busy machine an actor could otherwise already
        # stand on a monster, fighting it, when the picture is taken.
        harness.start_paused(run, START_TIMEOUT)
        first, _ = harness.wait_still(run, 0.5, changes_allowed=0)
        check_furniture(first)
        before = check_actors_drawn(first)
        strays = far_from_starts(before, 4)
        if strays:
            raise Failure("actors drawn away from their starts before the first tick, at %s: %s"
                          % (strays[:5], first.path))
        run.key("space")
        # While they walk, every picture shows the furniture and the unreachable monsters.
        check = run.waiting_check(SPREAD_TIMEOUT, "the actors to spread out from their starts")
        while True:
            later = run.screenshot("later")
            check_furniture(later, UNREACHABLE_MONSTERS)
            if spread_out(before, later):
                break
            check()
            time.sleep(harness.SHOT_INTERVAL)
        run.key("Escape")
        run.wait_exit()
    check_clean_end(run)


def case_pause(args, artefacts):
    with harness.Run(args.program, args.models, harness.program_environment(), artefacts) as run:
        harness.start_running(run, START_TIMEOUT)
        time.sleep(1.0)
        paused_first, _, _ = harness.pause_and_resume(run, paused_for=1.5)
        run.key("Escape")
        run.wait_exit()
    check_clean_end(run)
    check_furniture(paused_first, UNREACHABLE_MONSTERS)


def case_escape_while_paused(args, artefacts):
    with harness.Run(args.program, args.models, harness.program_environment(), artefacts) as run:
        harness.start_running(run, START_TIMEOUT)
        run.key("space")
        harness.wait_still(run, 0.5)
        run.key("Escape")
        run.wait_exit()
    check_clean_end(run)


SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STACK_FRAME = re.compile(r"^\s*#\d+ 0x[0-9a-f]+ (.*)$")


def check_sanitizer_report(run):
    """Standard error holds no sanitizer report, or only leaks that X11, SDL and Mesa keep.

    Those libraries leave a few hundred bytes allocated at exit (and Mesa's driver is
    unloaded by then, so its frames have no module). A leak is the testbed's when one of
    its allocation frames lies in the program or in the testbed's sources.
    """
    stderr = run.stderr()
    if not stderr:
        return
    if "ERROR: LeakSanitizer: detected memory leaks" not in stderr or re.search(
            r"ERROR: AddressSanitizer|runtime error:", stderr):
        raise Failure("sanitizer report:\n" + stderr)
    for line in stderr.splitlines():
        frame = STACK_FRAME.match(line)
        if frame and (SOURCE_ROOT in frame.group(1) or run.program in frame.group(1)):
            raise Failure("the testbed leaks:\n" + stderr)


def case_long_run(args, artefacts):
    """Runs for --seconds; in the sanitizer build any memory error or undefined behaviour ends it."""
    env = harness.program_environment()
    # The leak check stays on; leaks are judged by their frames (check_sanitizer_report),
    # not by the exit status.
    env["LSAN_OPTIONS"] = "detect_leaks=1:exitcode=0"
    with harness.Run(args.program, args.models, env, artefacts) as run:
        harness.start_running(run, timeout=120)
        deadline = time.monotonic() + args.seconds
        while time.monotonic() < deadline:
            if not run.running():
                raise Failure("ended early with status %s\nstderr:\n%s" % (run.process.returncode, run.stderr()))
            time.sleep(1)
        shot = run.screenshot("end")
        run.key("Escape")
        run.wait_exit(120)
    check_status(run, 0)
    check_lines(run.stdout(), harness.normal_run_lines())
    check_sanitizer_report(run)
    check_furniture(shot, UNREACHABLE_MONSTERS)


def main():
    return harness.run_case_script(
        harness.cases_in(globals()), "kel-e2e-crowd-",
        lambda parser: parser.add_argument("--seconds", type=float, default=60))


if __name__ == "__main__":
    sys.exit(main())
