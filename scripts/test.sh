#!/usr/bin/env bash
# Installs what is missing, runs each fuzz target for a bounded number of
# inputs, tests the Release build as installed and on a virtual display, then
# builds everything with the sanitizers and runs every test on Qt's offscreen
# platform. The test summary is the last thing printed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

scripts/fuzz.sh

# The program as shipped: a Release build, its Debian package, and the program
# itself driven on a virtual X display.
scripts/build-release.sh verdanex verdanex-cli verdanex_e2e_saves
ctest --test-dir build/release -L desktop --output-on-failure

build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVERDANEX_SANITIZE=ON
cmake --build "$build"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
