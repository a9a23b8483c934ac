#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded number of inputs.
#   FUZZ_RUNS      inputs per target (default 20000)
#   FUZZ_CLI_RUNS  inputs for the JSON round trip, which costs far more per input (default 2000)
#   FUZZ_SECONDS   also stop each target after this many seconds
#   FUZZ_BUILD_DIR build directory (default build/fuzz); corpora live under it
set -euo pipefail
cd "$(dirname "$0")/.."

build=${FUZZ_BUILD_DIR:-build/fuzz}
runs=${FUZZ_RUNS:-20000}
cli_runs=${FUZZ_CLI_RUNS:-2000}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERDANEX_FUZZ=ON
cmake --build "$build"

time_limit=()
if [ -n "${FUZZ_SECONDS:-}" ]; then
  time_limit=(-max_total_time="$FUZZ_SECONDS")
fi

# Seeds that reach past the header at once: saves made by the tests' builders
# (every combination of optional fields, items, trailing bytes, later
# versions), an item file with a short description, and saves of every later release.
seed_corpus() {
  local corpus=$1 target=$2
  mkdir -p "$corpus"
  [ -n "$(ls -A "$corpus")" ] && return
  case $target in
    fuzz_save_reader | fuzz_open_checks | fuzz_cli_roundtrip) "$build/fuzz/save_seeds" "$corpus" ;;
    fuzz_item_reader) { head -c 35 /dev/zero; printf '\004\000\000\000ring'; } > "$corpus/seed-item" ;;
    fuzz_v96_reader | fuzz_mask_reader | fuzz_cli_later_roundtrip) "$build/fuzz/later_seeds" "$corpus" ;;
    fuzz_v96_items) "$build/fuzz/item_seeds" "$corpus" "$corpus/../resurrected-seeds" ;;
    fuzz_resurrected_items) "$build/fuzz/item_seeds" "$corpus/../v96-seeds" "$corpus" ;;
  esac
}

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in fuzz_save_reader fuzz_open_checks fuzz_item_reader fuzz_v96_reader fuzz_v96_items fuzz_resurrected_items \
  fuzz_mask_reader fuzz_cli_roundtrip fuzz_cli_later_roundtrip; do
  corpus="$build/corpus/$target"
  seed_corpus "$corpus" "$target"
  target_runs=$runs
  case $target in fuzz_cli_*) target_runs=$cli_runs ;; esac
  echo "== $target"
  "$build/fuzz/$target" -runs="$target_runs" "${time_limit[@]}" "$corpus"
done
