#!/usr/bin/env bash
# Installs what is missing and builds the given targets in build/release.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release --target "$@"
