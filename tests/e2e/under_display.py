#!/usr/bin/env python3
"""Runs a command under the harness's virtual X server, in a program's environment.

Usage: under_display.py COMMAND [ARGUMENT...]
The server is started as for every end-to-end test (harness.ensure_xvfb, with its retries);
the command's exit status is the script's.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip().split("\n")[1], file=sys.stderr)
        return 2
    harness.ensure_xvfb(sys.argv)
    harness.started_under_xvfb()
    sys.stdout.flush()
    os.execvpe(sys.argv[1], sys.argv[1:], harness.program_environment())


if __name__ == "__main__":
    sys.exit(main())
