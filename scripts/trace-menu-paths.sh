#!/usr/bin/env bash
# Counts the system calls of one File > Open and one File > Save (Release
# build, offscreen), each path alone, as `strace -c` would: the calls between
# the marks bench/trace_menu_paths sets around each action.
# Usage: scripts/trace-menu-paths.sh [items]   (default 1000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build/release}
trace=$(mktemp)
trap 'rm -f "$trace"' EXIT
strace -f -qq -o "$trace" "$build/bench/trace_menu_paths" "${1:-1000}"
for path in open save; do
  echo "File > ${path^}:"
  awk -v begin="path-$path-begin" -v end="path-$path-end" '
    index($0, "/verdanex-mark/" begin) { on = 1; next }
    index($0, "/verdanex-mark/" end) { on = 0 }
    on && match($0, /[a-z_0-9]+\(/) { calls[substr($0, RSTART, RLENGTH - 1)]++ }
    END {
      for (name in calls) { printf "  %7d %s\n", calls[name], name; total += calls[name] }
      printf "  %7d total\n", total
    }' "$trace" | sort -k1,1nr
  syncs=$(awk -v begin="path-$path-begin" -v end="path-$path-end" '
    index($0, "/verdanex-mark/" begin) { on = 1; next }
    index($0, "/verdanex-mark/" end) { on = 0 }
    on && /(^|[ ])(fsync|fdatasync|sync_file_range|syncfs)\(/ { n++ }
    END { print n + 0 }' "$trace")
  echo "  syncs: $syncs"
done
