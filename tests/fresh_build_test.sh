#!/bin/sh
# Configures a fresh build folder with the Makefile generator and builds the given targets one
# after another, each with only what the ones before it built, as `make run PROGRAM=...` does on
# a fresh clone. A rule that reads the files of a target it does not depend on finds none there
# and fails the build, whatever the machine's speed. Compiled without optimisation to stay cheap.
# Usage: fresh_build_test.sh <cmake> <source dir> <scratch build dir> <c++ compiler> <target...>
set -eu
cmake=$1
source_dir=$2
build_dir=$3
cxx=$4
shift 4
# Under `make test` the job server of the enclosing make is out of this build's reach.
unset MAKEFLAGS MFLAGS MAKELEVEL
rm -rf "$build_dir"
trap 'rm -rf "$build_dir"' EXIT
mkdir -p "$build_dir"
log=$build_dir/log.txt
if ! "$cmake" -S "$source_dir" -B "$build_dir" -G "Unix Makefiles" -DCMAKE_CXX_COMPILER="$cxx" \
     -DCMAKE_BUILD_TYPE= -DTESTBED_TESTS=OFF >"$log" 2>&1; then
  cat "$log"
  exit 1
fi
for target in "$@"; do
  if ! "$cmake" --build "$build_dir" -j 2 --target "$target" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "FAILED: $target does not build by itself after: ${built-nothing}"
    exit 1
  fi
  built="${built+$built }$target"
  echo "built $target"
done
