#!/usr/bin/env bash
# Installs what is missing, builds the screenshot program and remakes the
# README's pictures in docs/ from the real windows, on a virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-release.sh verdanex_screenshots
build=build/release

xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tools/screenshots/verdanex_screenshots" docs
