#!/usr/bin/env python3
"""End-to-end tests of a program whose scenario is the common prelude alone.

Usage: test_prelude.py CASE --program PATH --models DIR
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import Failure, check_clean_end, check_lines, check_point, check_status, start_running  # noqa: E402

CELL = 400.0 / 15


def cell_centre(column, row):
    return -200 + (column + 0.5) * CELL, -200 + (row + 0.5) * CELL


def grey(rgb):
    return max(rgb) - min(rgb) < 12


def blue(rgb):
    """The markers' colours; the walls and the path display's tiles are grey."""
    return rgb[0] < 60 and rgb[2] > 120


# Cells the five walls make impassable (column = x index, row = y index).
IMPASSABLE_CELLS = (
    {(7, row) for row in range(5, 10)}
    | {(column, 5) for column in range(0, 4)}
    | {(column, 9) for column in range(11, 15)}
    | {(column, row) for column in range(10, 13) for row in range(2, 5)}
    | {(column, row) for column in range(2, 5) for row in range(10, 13)}
)

# World points inside the walls (drawn grey): the thin wall across the origin, the two thin
# walls along x and the two blocks.
WALL_POINTS = [(0, 30), (0, -30), (-170, -50), (-130, -50), (170, 50), (130, 50),
               (100, -100), (120, -80), (-100, 100), (-80, 120)]
# Centres of passable cells, where the path display draws its marker.
TILE_POINTS = [cell_centre(0, 0), cell_centre(14, 14), cell_centre(0, 4), cell_centre(7, 4),
               cell_centre(13, 1), cell_centre(1, 13)]
# Empty: centres of impassable cells that no wall covers, and a corner between four tiles.
EMPTY_POINTS = [cell_centre(0, 5), cell_centre(14, 9), cell_centre(10, 2), cell_centre(4, 12),
                (-200 + CELL, -200 + CELL), (200 - 3 * CELL, 200 - 2 * CELL)]


def check_normal_shot(shot):
    for x, y in WALL_POINTS:
        check_point(shot, x, y, lit=True, colour=grey)
    for x, y in TILE_POINTS:
        check_point(shot, x, y, lit=True, colour=grey)
    for x, y in EMPTY_POINTS:
        check_point(shot, x, y, lit=False)
    # The walls look the same after a half turn of the picture; the markers on the x axis do
    # not: their tip points to world +x, so each is drawn to the left of its position.
    for marker_x in (50, -50):
        centre, row = harness.world_to_pixel(marker_x, 0)
        drawn = [px for px in range(centre - 8, centre + 9) if blue(shot.rgb(px, row))]
        if not drawn or (drawn[0] + drawn[-1]) / 2.0 >= centre:
            raise Failure("marker at world (%d, 0): drawn on pixels %s of row %d, expected left of %d in %s"
                          % (marker_x, drawn, row, centre, shot.path))


def check_walls(shot):
    for x, y in WALL_POINTS:
        check_point(shot, x, y, lit=True, colour=grey)


def case_normal(args, artefacts):
    with harness.Run(args.program, args.models, harness.program_environment(), artefacts,
                     paused_start=True) as run:
        window = harness.start_paused(run)
        geometry = subprocess.run(["xdotool", "getwindowgeometry", window], env=run.env,
                                  capture_output=True, text=True, check=True).stdout
        if "Position: 0,0" not in geometry or "Geometry: 1200x1200" not in geometry:
            raise Failure("window geometry: " + geometry)
        # The random walker crosses tiles and corners at 100 units a second: the full picture
        # is looked at paused, before its first step; while it runs, the walls, which it never
        # touches.
        shot, _, running = harness.pause_and_resume(run, paused_for=0.5, already_paused=True)
        run.key("Escape")
        run.wait_exit()
    check_clean_end(run)
    check_normal_shot(shot)
    check_walls(running)


def case_pause(args, artefacts):
    with harness.Run(args.program, args.models, harness.program_environment(), artefacts) as run:
        start_running(run)
        time.sleep(0.5)
        paused_first, _, _ = harness.pause_and_resume(run, paused_for=1.0)
        run.key("Escape")
        run.wait_exit()
    check_status(run, 0)
    check_lines(run.stdout(), harness.normal_run_lines())
    check_walls(paused_first)


def case_escape_while_paused(args, artefacts):
    with harness.Run(args.program, args.models, harness.program_environment(), artefacts) as run:
        start_running(run)
        run.key("space")
        harness.wait_still(run, 0.5)
        run.key("Escape")
        run.wait_exit()
    check_clean_end(run)


def case_missing_model(args, artefacts):
    empty = tempfile.mkdtemp(prefix="kel-e2e-empty-")
    try:
        with harness.Run(args.program, empty, harness.program_environment(), artefacts) as run:
            run.wait_exit()
    finally:
        os.rmdir(empty)
    check_model_not_found(run)


def case_fifo_models(args, artefacts):
    # Every model name is a FIFO that no one writes to: opening one would wait for ever.
    folder = tempfile.mkdtemp(prefix="kel-e2e-fifos-")
    try:
        for name in os.listdir(args.models):
            os.mkfifo(os.path.join(folder, name))
        with harness.Run(args.program, folder, harness.program_environment(), artefacts) as run:
            run.wait_exit()
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    check_model_not_found(run)


def check_model_not_found(run):
    check_status(run, signal.SIGABRT)
    stderr = run.stderr()
    for text in ("terminate called after throwing an instance of 'Kel::KelExcep'",
                 "what():  model file not found"):
        if text not in stderr:
            raise Failure("standard error lacks %r:\n%s" % (text, stderr))
    # The set-up's open line "loading world... " is still in the stream's buffer when the
    # process aborts, so it never reaches the file.
    check_lines(run.stdout(), harness.START_LINES)


def check_video_failure(run):
    check_status(run, 1)
    stderr = run.stderr()
    # A text-terminal video driver would have written its escape codes to the console.
    if "\x1b" in run.stdout() + stderr:
        raise Failure("terminal escape codes on the console:\nstdout: %r\nstderr: %r" % (run.stdout(), stderr))
    if not re.fullmatch(r"\nFailed to initialise SDL: .+\nExiting with error code 1\n", stderr):
        raise Failure("standard error: %r" % stderr)
    check_lines(run.stdout(), harness.START_LINES[:3] + ["Initialising SDL video subsystem... "],
                complete=False)


def run_until_it_ends(args, artefacts, **changes):
    """Runs the program untouched in an environment with changes (None removes a variable)."""
    env = harness.program_environment()
    for name, value in changes.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    with harness.Run(args.program, args.models, env, artefacts) as run:
        run.wait_exit()
    return run


def case_no_display(args, artefacts):
    check_video_failure(run_until_it_ends(args, artefacts, DISPLAY=None))


def case_no_display_no_driver(args, artefacts):
    # As a user starts it from a text console: no display and no driver named.
    check_video_failure(run_until_it_ends(args, artefacts, DISPLAY=None, SDL_VIDEODRIVER=None))


def case_invalid_display(args, artefacts):
    check_video_failure(run_until_it_ends(args, artefacts, DISPLAY=":4711"))


def case_no_window(args, artefacts):
    # SDL's dummy video driver starts but has no OpenGL: the window cannot be created.
    run = run_until_it_ends(args, artefacts, SDL_VIDEODRIVER="dummy")
    check_status(run, 1)
    if not re.fullmatch(r"\nFailed to create window: .+\nExiting with error code 1\n", run.stderr()):
        raise Failure("standard error: %r" % run.stderr())
    check_lines(run.stdout(), harness.START_LINES[:7] + [
        re.compile(r"Creating window \(with flags: \d+\)\.\.\. Stopping SDL\.\.\.  \.\.\.done")])


def case_debug_lines(args, artefacts):
    with harness.Run(args.program, args.models, harness.program_environment(), artefacts) as run:
        run.wait_window()
        run.wait_output(r"\nCamera\[")
        run.key("Escape")
        run.wait_exit()
    check_status(run, 0)
    lines = run.stdout().split("\n")
    try:
        first = lines.index("Pathing Map [15/26.6667;15/26.6667;1/10]")
    except ValueError:
        raise Failure("no pathing grid listing in:\n" + run.stdout())
    # With the debug lines on, the objects' creation lines fall inside the set-up's line.
    if not (any(l.startswith("loading world... ") for l in lines[:first]) and lines[first - 1].endswith(" ...done")):
        raise Failure("the pathing grid is not listed right after the set-up")
    cell_pattern = re.compile(r"PathingCell\[(\d+)\]\[(\d+)\]\[0\] = \(([01])/(\S+);(\S+);0\)")
    impassable = set()
    for index in range(225):
        match = cell_pattern.fullmatch(lines[first + 1 + index])
        column, row = divmod(index, 15)
        if not match or (int(match.group(1)), int(match.group(2))) != (column, row):
            raise Failure("pathing cell line %d: %r" % (index, lines[first + 1 + index]))
        if match.group(3) == "0":
            impassable.add((column, row))
    if impassable != IMPASSABLE_CELLS:
        raise Failure("impassable cells %s, expected %s" % (sorted(impassable), sorted(IMPASSABLE_CELLS)))
    if lines[first + 226:first + 228] != ["End Pathing Map", "Camera[(0;0;200)/(0;0;-1)]"]:
        raise Failure("after the cells: %r" % lines[first + 226:first + 228])


def main():
    return harness.run_case_script(harness.cases_in(globals()), "kel-e2e-",
                                   without_display={"no_display", "no_display_no_driver"})


if __name__ == "__main__":
    sys.exit(main())
