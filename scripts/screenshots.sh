#!/usr/bin/env bash
# Installs what is missing, builds the screenshot program and remakes the
# README's pictures in docs/ from the real windows, on a virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target verdanex_screenshots

xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tools/screenshots/verdanex_screenshots" docs
