#!/usr/bin/env python3
"""End-to-end harness: runs a testbed program under a virtual X server as a user would.

A run starts the program in a folder (the model files' folder, or another), waits for its
window, presses and releases real keys through XTEST, takes screenshots of the screen and
collects standard output, standard error and the exit status. A program that does not end
in time is killed with SIGKILL, so a test can fail but never hang (SDL turns SIGTERM and
SIGINT into a quit request that the program ignores).

Screen geometry: the window (1200 x 1200) sits at the top-left of a 1280 x 1280 screen and
shows the world from above with world +x to the left and +y down, so world (x, y) is drawn
at pixel (600 - 3x, 600 + 3y).

Use it as a library (see test_prelude.py) or from the command line for a plain check of a
program: expected console lines of the scenario, lit and dark world points, a screenshot.
Only the standard library is used; screenshots are taken with ImageMagick's `import`.
"""

import argparse
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

import x11

SCREEN_SIZE = 1280
WINDOW_SIZE = 1200
# -noreset: by default the server resets when its last client leaves (the display probe
# below), and a program connecting during the reset is refused.
XVFB_SERVER_ARGS = "-screen 0 %dx%dx24 -noreset" % (SCREEN_SIZE, SCREEN_SIZE)
# Set in the environment of the re-executed harness once it runs under xvfb-run.
UNDER_XVFB_VARIABLE = "KEL_E2E_UNDER_XVFB"
XVFB_ATTEMPTS = 3
# How long a wait for the program may last: generous, so that a slow start on a loaded machine
# is never taken for a failure; a stuck program still fails well before CTest's limit.
WAIT_SECONDS = 60


class Failure(Exception):
    """A check failed; the message says which and what was seen."""


def world_to_pixel(x, y):
    return int(round(WINDOW_SIZE / 2 - 3 * x)), int(round(WINDOW_SIZE / 2 + 3 * y))


# --- console lines ----------------------------------------------------------------

# main's lines and the 3D engine's around the scenario set-up's own line.
START_LINES = [
    "Kickstarting Kel engine",
    "Initialising SDL...  ...done",
    "Kel 3d engine starting",
    "Initialising SDL video subsystem...  ... done",
    "Probing SDL for Video info...  ...done",
    "Setting SDL video flags...  ...done",
    "Setting OpenGL colour and buffers...  ...done",
    re.compile(r"Creating window \(with flags: (536870914|536870915)\)\.\.\.  \.\.\.done"),
    "Kel 3d engine start up complete",
    "Kickstart complete",
]
SHUTDOWN_LINES = [
    "Shutting down Kel 3d engine",
    "Stopping SDL video subsystem...  ...done",
    "Kel 3d engine shutdown complete",
    "Shutting down Kel engine",
    "Shutdown complete",
]
WORLD_LINE_START = r"loading world\.\.\. \(world at memory location: 0x[0-9a-f]+\) "
# The set-up line of a scenario whose set-up prints nothing between its two halves.
PLAIN_WORLD_LINE = re.compile(WORLD_LINE_START + r" \.\.\.done")


def normal_run_lines(scenario_lines=(PLAIN_WORLD_LINE,)):
    return list(START_LINES) + list(scenario_lines) + list(SHUTDOWN_LINES)


def line_matches(expected, actual):
    if isinstance(expected, str):
        return expected == actual
    return expected.fullmatch(actual) is not None


def check_lines(text, expected, what="standard output", complete=True):
    """Every line of text matches its expected string or pattern, in order.

    complete: the text ends with a line end; otherwise its last, open line is checked as is.
    """
    if complete and not text.endswith("\n"):
        raise Failure("%s does not end with a line end: %r" % (what, text[-200:]))
    lines = text[:-1].split("\n") if text.endswith("\n") else text.split("\n")
    for number, (want, got) in enumerate(zip(expected, lines), 1):
        if not line_matches(want, got):
            raise Failure("%s line %d: expected %r, got %r" % (what, number, describe(want), got))
    if len(lines) != len(expected):
        raise Failure("%s has %d lines, expected %d:\n%s" % (what, len(lines), len(expected), text))


def describe(expected):
    return expected if isinstance(expected, str) else expected.pattern


# --- pictures -----------------------------------------------------------------------

class Picture:
    """An RGB picture read from a binary PPM (P6, 8 bits)."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        fields = []
        position = 0
        while len(fields) < 4:
            while data[position:position + 1].isspace():
                position += 1
            if data[position:position + 1] == b"#":
                position = data.index(b"\n", position) + 1
                continue
            end = position
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[position:end])
            position = end
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise Failure("%s: not an 8-bit binary PPM" % path)
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[position + 1:position + 1 + 3 * self.width * self.height]
        self.path = path

    def rgb(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self.pixels[offset:offset + 3])

    def same_as(self, other):
        return (self.width, self.height, self.pixels) == (other.width, other.height, other.pixels)

    def save_png(self, path, width=None, height=None):
        """Saves the top-left width x height pixels (all by default) as an RGB PNG."""
        width, height = width or self.width, height or self.height
        rows = b"".join(b"\0" + self.pixels[3 * self.width * y:3 * (self.width * y + width)]
                        for y in range(height))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff))

        header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                    + chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


def is_lit(rgb):
    return sum(rgb) > 60


def check_point(picture, x, y, lit, colour=None, radius=1):
    """The pixels of world point (x, y) and its neighbours within radius: some lit / all dark.

    colour: for a lit point, a predicate on (r, g, b) that one lit pixel must satisfy.
    """
    px, py = world_to_pixel(x, y)
    seen = [picture.rgb(px + dx, py + dy)
            for dx in range(-radius, radius + 1) for dy in range(-radius, radius + 1)]
    if lit:
        if not any(is_lit(c) and (colour is None or colour(c)) for c in seen):
            raise Failure("world (%g, %g) at pixel (%d, %d) of %s: expected drawn, saw %s"
                          % (x, y, px, py, picture.path, seen))
    elif any(is_lit(c) for c in seen):
        raise Failure("world (%g, %g) at pixel (%d, %d) of %s: expected empty, saw %s"
                      % (x, y, px, py, picture.path, seen))


# --- running a program --------------------------------------------------------------

class Run:
    """One run of a program. Use as a context manager: the program never outlives it."""

    def __init__(self, program, workdir, env=None, artefacts=None, paused_start=False):
        """paused_start: the harness maps the program's window itself, Space pressed into it
        first, so that the program is paused before its first tick (see start_paused)."""
        self.program = os.path.abspath(program)
        self.name = os.path.basename(program)
        self.workdir = workdir
        self.env = dict(os.environ if env is None else env)
        self.artefacts = artefacts or tempfile.mkdtemp(prefix="kel-e2e-")
        os.makedirs(self.artefacts, exist_ok=True)
        self.process = None
        self.shots = 0
        self.returncode = None
        self.paused_start = paused_start
        self._first_map = None

    def __enter__(self):
        if self.paused_start:
            try:
                self._first_map = x11.FirstMap(self.env["DISPLAY"])
            except RuntimeError as error:
                raise Failure(str(error))
            self._first_map.move_pointer(WINDOW_SIZE // 2, WINDOW_SIZE // 2)
        self.stdout_path = os.path.join(self.artefacts, self.name + ".stdout")
        self.stderr_path = os.path.join(self.artefacts, self.name + ".stderr")
        self._stdout = open(self.stdout_path, "wb")
        self._stderr = open(self.stderr_path, "wb")
        self.process = subprocess.Popen([self.program], cwd=self.workdir, env=self.env,
                                        stdin=subprocess.DEVNULL, stdout=self._stdout,
                                        stderr=self._stderr)
        return self

    def __exit__(self, *exc):
        if self._first_map:
            self._first_map.close()
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self._stdout.close()
        self._stderr.close()
        return False

    def stdout(self):
        with open(self.stdout_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def stderr(self):
        with open(self.stderr_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def running(self):
        return self.process.poll() is None

    def wait_for(self, condition, timeout, what):
        check = self.waiting_check(timeout, what)
        while not condition():
            check()
            time.sleep(0.05)

    def waiting_check(self, timeout, what):
        """A function that fails once the program has ended or timeout seconds have passed."""
        deadline = time.monotonic() + timeout

        def check():
            if not self.running():
                raise Failure("%s ended (status %s) while waiting for %s\nstdout:\n%s\nstderr:\n%s"
                              % (self.name, self.process.returncode, what, self.stdout(), self.stderr()))
            if time.monotonic() >= deadline:
                raise Failure("timed out after %gs waiting for %s\nstdout:\n%s" % (timeout, what, self.stdout()))
        return check

    def map_window_paused(self, timeout=WAIT_SECONDS):
        """For a run with paused_start: maps the program's window with Space pressed into it."""
        self._first_map.serve(["space"], self.waiting_check(timeout, "the window of " + self.name))
        self._first_map.close()
        self._first_map = None

    def wait_window(self, timeout=WAIT_SECONDS):
        """Waits for the program's window (SDL names its class after the program)."""
        found = []

        def window_exists():
            result = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "^%s$" % re.escape(self.name)],
                                    env=self.env, capture_output=True, text=True)
            found[:] = result.stdout.split()
            return bool(found)

        self.wait_for(window_exists, timeout, "the window of " + self.name)
        # With no window manager the keyboard follows the pointer: put it inside the window.
        xdotool(self.env, "mousemove", str(WINDOW_SIZE // 2), str(WINDOW_SIZE // 2))
        return found[0]

    def wait_output(self, pattern, timeout=WAIT_SECONDS):
        regex = re.compile(pattern)
        self.wait_for(lambda: regex.search(self.stdout()), timeout, "output matching %r" % pattern)

    def key(self, name):
        """Presses and releases one key."""
        xdotool(self.env, "key", name)

    def screenshot(self, label):
        self.shots += 1
        path = os.path.join(self.artefacts, "%s-%02d-%s.ppm" % (self.name, self.shots, label))
        subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:" + path],
                       env=self.env, check=True, capture_output=True)
        return Picture(path)

    def wait_exit(self, timeout=WAIT_SECONDS):
        """The exit status; a program still running after timeout is killed and the check fails."""
        try:
            self.returncode = self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise Failure("%s did not end within %gs; killed with SIGKILL\nstdout:\n%s"
                          % (self.name, timeout, self.stdout()))
        return self.returncode


def xdotool(env, *args):
    subprocess.run(["xdotool"] + list(args), env=env, check=True, capture_output=True)


def check_status(run, expected):
    """expected: an exit status (int) or a signal (signal.Signals)."""
    got = run.returncode
    if isinstance(expected, signal.Signals):
        if got != -expected.value:
            raise Failure("expected the process to end by %s, status %s\nstderr:\n%s"
                          % (expected.name, got, run.stderr()))
    elif got != expected:
        raise Failure("expected exit status %d, got %s\nstderr:\n%s" % (expected, got, run.stderr()))


def program_environment():
    """The environment of a program under test: X11 video, Mesa's software renderer."""
    env = dict(os.environ)
    env["SDL_VIDEODRIVER"] = "x11"
    env["LIBGL_ALWAYS_SOFTWARE"] = "1"
    # In a sanitizer build the leak check at exit reports the X11 and GL libraries' own
    # allocations, some from driver modules already unloaded, which no suppression can name.
    # The engine's own code is checked for leaks by the unit tests.
    env["LSAN_OPTIONS"] = ":".join(filter(None, [env.get("LSAN_OPTIONS"), "detect_leaks=0"]))
    return env


def ensure_xvfb(argv):
    """Re-executes the calling script under xvfb-run unless it already runs there.

    xvfb-run -a picks a free display; when another server takes it first, Xvfb fails to start
    and the inner script never runs, so the start is retried a few times.
    """
    if os.environ.get(UNDER_XVFB_VARIABLE):
        return
    for attempt in range(XVFB_ATTEMPTS):
        marker = tempfile.NamedTemporaryFile(prefix="kel-e2e-started-", delete=False)
        marker.close()
        os.unlink(marker.name)
        env = dict(os.environ, **{UNDER_XVFB_VARIABLE: marker.name})
        result = subprocess.run(["xvfb-run", "-a", "-s", XVFB_SERVER_ARGS, sys.executable] + argv, env=env)
        if os.path.exists(marker.name):
            os.unlink(marker.name)
            sys.exit(result.returncode)
        time.sleep(1 + attempt)
    print("xvfb-run could not start a virtual X server", file=sys.stderr)
    sys.exit(1)


def started_under_xvfb():
    """Confirms to ensure_xvfb that the virtual display works; else ends for a retry.

    Two xvfb-run -a started at the same moment can pick the same display number; the
    loser then talks to the other's server with a cookie that server refuses.
    """
    marker = os.environ.get(UNDER_XVFB_VARIABLE)
    if not marker:
        return
    probe = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True)
    if probe.returncode != 0 or probe.stdout.split() != [str(SCREEN_SIZE), str(SCREEN_SIZE)]:
        print("virtual display %s unusable: %s" % (os.environ.get("DISPLAY"), probe.stderr.strip()),
              file=sys.stderr)
        sys.exit(1)
    open(marker, "w").close()


def run_checks(checks, artefacts):
    """Runs a named check function and reports like a test: status 0 on success."""
    try:
        checks()
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        print("artefacts kept in %s" % artefacts, file=sys.stderr)
        return 1
    shutil.rmtree(artefacts, ignore_errors=True)
    print("passed")
    return 0


# --- shared by the test scripts --------------------------------------------------------

SET_UP_DONE = r"loading world.*\.\.\.done\n"


def start_running(run, timeout=WAIT_SECONDS, ready=SET_UP_DONE):
    """Waits for the window and then for the output that says the scenario is set up."""
    run.wait_window(timeout)
    run.wait_output(ready, timeout)


def start_paused(run, timeout=WAIT_SECONDS, ready=SET_UP_DONE):
    """For a run with paused_start: maps the window with Space pressed into it, then waits for
    the set-up output. The program reads the Space before its first tick, so its pictures show
    the scenario exactly as it was set up, however busy the machine is. Returns the window.
    """
    run.map_window_paused(timeout)
    window = run.wait_window(timeout)
    run.wait_output(ready, timeout)
    return window


# Pictures are taken this far apart (seconds) while the harness watches the screen.
SHOT_INTERVAL = 0.3
# A pause takes hold at the frame loop's next read of input: the frame under way when Space
# came may still be drawn, and one more while the X server catches up with its queues.
FRAMES_AFTER_PAUSE = 2


def drawn(picture):
    """Something is drawn: the window stays black until the program's first frame."""
    return max(picture.pixels) > 60


def wait_still(run, still_for, changes_allowed=FRAMES_AFTER_PAUSE, timeout=WAIT_SECONDS):
    """After a pause, waits until the picture has stood still for still_for seconds.

    From the first drawn picture on, the picture may change at most changes_allowed times
    (frames drawn before the pause took hold). Returns the first and the last picture of the
    still stretch.
    """
    check = run.waiting_check(timeout, "the picture to stand still")
    still, since, changes = None, None, 0
    while True:
        shot = run.screenshot("paused")
        now = time.monotonic()
        if drawn(shot):
            if still is None:
                still, since = shot, now
            elif not shot.same_as(still):
                changes += 1
                if changes > changes_allowed:
                    raise Failure("the picture changed while paused: %s, %s" % (still.path, shot.path))
                still, since = shot, now
            elif now - since >= still_for:
                return still, shot
        check()
        time.sleep(SHOT_INTERVAL)


def wait_moved(run, since, timeout=WAIT_SECONDS):
    """After resuming, waits for the first picture that differs from since."""
    check = run.waiting_check(timeout, "the picture to change after resuming from %s" % since.path)
    while True:
        shot = run.screenshot("resumed")
        if not shot.same_as(since):
            return shot
        check()
        time.sleep(SHOT_INTERVAL)


def pause_and_resume(run, paused_for, already_paused=False):
    """Pauses with Space, waits until the picture has stood still for paused_for seconds, resumes
    and waits until it moves. already_paused: the run was started with start_paused, so nothing
    may move from its first frame on.

    Returns the pictures (first paused, last paused, resumed).
    """
    if not already_paused:
        run.key("space")
    paused_first, paused_second = wait_still(run, paused_for, 0 if already_paused else FRAMES_AFTER_PAUSE)
    run.key("space")
    return paused_first, paused_second, wait_moved(run, paused_second)


def check_clean_end(run, check_output=None):
    """Status 0, the console lines of a normal run (or check_output's) and no standard error."""
    check_status(run, 0)
    if check_output is None:
        check_lines(run.stdout(), normal_run_lines())
    else:
        check_output(run.stdout())
    if run.stderr():
        raise Failure("unexpected standard error:\n" + run.stderr())


def cases_in(namespace):
    """The functions named case_NAME in a script's namespace, by NAME."""
    return {name[len("case_"):]: function for name, function in namespace.items() if name.startswith("case_")}


def run_case_script(cases, artefact_prefix, add_arguments=None, without_display=(), positional="case"):
    """The main of a test script: runs the case named on the command line, under Xvfb unless
    the case is one of without_display; each case is called as case(args, artefacts).

    Arguments: the case, --program, --models and whatever add_arguments(parser) adds.
    """
    parser = argparse.ArgumentParser()
    parser.add_argument(positional, choices=sorted(cases))
    parser.add_argument("--program", required=True)
    parser.add_argument("--models", required=True)
    if add_arguments:
        add_arguments(parser)
    args = parser.parse_args()
    case = getattr(args, positional)
    if case not in without_display:
        ensure_xvfb(sys.argv)
        started_under_xvfb()
    artefacts = tempfile.mkdtemp(prefix="%s%s-" % (artefact_prefix, case))
    return run_checks(lambda: cases[case](args, artefacts), artefacts)


# --- command line -------------------------------------------------------------------

def parse_point(text):
    x, y = text.split(",")
    return float(x), float(y)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--workdir", required=True, help="the folder the program runs in (model files)")
    parser.add_argument("--scenario-lines", help="file of the scenario's console lines between "
                        "'Kickstart complete' and the shut-down lines; a line starting with "
                        "'re:' is a regular expression")
    parser.add_argument("--lit", action="append", default=[], type=parse_point, metavar="X,Y",
                        help="a world point that must be drawn")
    parser.add_argument("--dark", action="append", default=[], type=parse_point, metavar="X,Y",
                        help="a world point that must stay black")
    parser.add_argument("--run-seconds", type=float, default=1.0, help="running time before the screenshot")
    parser.add_argument("--save-png", help="also save the window's picture as this PNG file")
    parser.add_argument("--timeout", type=float, default=30)
    args = parser.parse_args()
    ensure_xvfb(sys.argv)
    started_under_xvfb()

    artefacts = tempfile.mkdtemp(prefix="kel-e2e-")

    def checks():
        with Run(args.program, args.workdir, program_environment(), artefacts) as run:
            start_running(run, args.timeout)
            time.sleep(args.run_seconds)
            shot = run.screenshot("running")
            run.key("Escape")
            run.wait_exit(args.timeout)
        if args.save_png:
            shot.save_png(args.save_png, WINDOW_SIZE, WINDOW_SIZE)
        for x, y in args.lit:
            check_point(shot, x, y, lit=True)
        for x, y in args.dark:
            check_point(shot, x, y, lit=False)
        check_status(run, 0)
        if args.scenario_lines:
            with open(args.scenario_lines) as f:
                scenario = [re.compile(l[3:]) if l.startswith("re:") else l for l in f.read().splitlines()]
            check_lines(run.stdout(), normal_run_lines(scenario))
        if run.stderr():
            raise Failure("unexpected standard error:\n" + run.stderr())

    return run_checks(checks, artefacts)


if __name__ == "__main__":
    sys.exit(main())
