#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-release.sh verdanex
build=build/release

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Verdanex on a virtual X display (xvfb-run)." >&2
  echo "To see the window, run this from a desktop session instead." >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/src/verdanex" "$@"
fi
exec "$build/src/verdanex" "$@"
