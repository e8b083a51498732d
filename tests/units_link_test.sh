#!/bin/sh
# Links every debug unit object with the debug objects of the code the units are meant to be
# linked with (clock, input, agent, actor, monster), and nothing of the project besides: an
# undefined or twice-defined symbol fails the link, and so the test.
# Usage: units_link_test.sh <c++ compiler> <units dir> <debug objects dir> <link flags and libraries...>
set -eu
cxx=$1
units=$2
objects=$3
shift 3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$cxx" -o "$out/kel_kickstart" "$units"/*.o "$objects"/*.o "$@"
echo "linked: $(cd "$units" && echo *.o) + $(cd "$objects" && echo *.o)"
