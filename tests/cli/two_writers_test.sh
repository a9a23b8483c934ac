#!/usr/bin/env bash
# Two verdanex-cli set runs on one save at once, each editing a field of its
# own: both edits reach the file every time, or one run exits 3 having said
# why and writes nothing. Four saves take pairs side by side.
#   two_writers_test.sh VERDANEX_CLI [PAIRS]
set -uo pipefail
cli=$1
pairs=${2:-200}
lanes=4
. "$(dirname "$0")/save_files.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fields=(strength energy dexterity vitality)
offsets=(565 569 573 577)

lane() {
  local lane=$1 save="$work/lane$1.d2s" refused=0 i a b ca cb pa pb
  for ((i = lane; i < pairs; i += lanes)); do
    write_save "$save" 5
    a=$((i % 4))
    b=$(((a + 1 + i / 4 % 3) % 4))
    "$cli" set "$save" "${fields[a]}=$((i + 1000))" >/dev/null 2>"$work/err$lane.a" &
    pa=$!
    "$cli" set "$save" "${fields[b]}=$((i + 2000))" >/dev/null 2>"$work/err$lane.b" &
    pb=$!
    wait $pa; ca=$?
    wait $pb; cb=$?
    local got_a got_b
    got_a=$(attribute "$save" "${offsets[a]}")
    got_b=$(attribute "$save" "${offsets[b]}")
    if [ "$ca" -eq 0 ] && [ "$cb" -eq 0 ]; then
      [ "$got_a" -eq $((i + 1000)) ] && [ "$got_b" -eq $((i + 2000)) ] && continue
      echo "FAIL: pair $i: both exited 0, but ${fields[a]} is $got_a and ${fields[b]} is $got_b"
      return 1
    fi
    local side
    for side in a b; do
      local code=$ca kept=$got_b lost=$got_a want=$((i + 2000))
      [ $side = b ] && code=$cb kept=$got_a lost=$got_b want=$((i + 1000))
      [ "$code" -eq 3 ] || continue
      if [ -s "$work/err$lane.$side" ] && [ "$kept" -eq "$want" ] && [ "$lost" -eq 0 ]; then
        refused=$((refused + 1))
        continue 2
      fi
    done
    echo "FAIL: pair $i: exits $ca and $cb, ${fields[a]} $got_a, ${fields[b]} $got_b"
    cat "$work/err$lane.a" "$work/err$lane.b"
    return 1
  done
  echo "$refused" >"$work/refused$lane"
}

status=0
for ((l = 0; l < lanes; ++l)); do lane $l & done
for job in $(jobs -p); do wait "$job" || status=1; done
[ $status -eq 0 ] || exit 1
echo "$pairs pairs: both edits kept in each, $(cat "$work"/refused* | paste -sd+ | bc) refused with a reason"
