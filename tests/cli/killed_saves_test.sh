#!/usr/bin/env bash
# verdanex-cli set killed at random moments while it edits a large save, and
# at once whenever a temporary file of it shows, then one more save: no
# temporary file is left beside the save or in backups/, the save and every
# backup are whole, and hidden files that are not ours stay.
#   killed_saves_test.sh VERDANEX_CLI [KILLS] [ITEMS]
set -uo pipefail
cli=$1
kills=${2:-12}
items=${3:-8000}
. "$(dirname "$0")/save_files.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
save="$work/h.d2s"
fail() {
  echo "FAIL: $*"
  ls -la "$work" "$work/backups"
  exit 1
}

write_save "$save" "$items"
size=$(stat -c %s "$save")
start=$(date +%s%N)
"$cli" set "$save" strength=1 >/dev/null 2>&1 || fail "the first set failed"
took=$((($(date +%s%N) - start) / 1000))  # microseconds

now() { echo "${EPOCHREALTIME/./}"; }
for ((k = 0; k < kills; ++k)); do
  "$cli" set "$save" strength=$((k + 2)) >/dev/null 2>&1 &
  pid=$!
  deadline=$(($(now) + took * (RANDOM % 110) / 100))
  # No forks in the wait, so that a temporary that lives for milliseconds is seen.
  while kill -0 $pid 2>/dev/null && [ "${EPOCHREALTIME/./}" -lt $deadline ]; do
    for temporary in "$work"/.h.d2s.*.new "$work"/backups/.h.d2s.*.new; do [ -e "$temporary" ] && break 2; done
  done
  kill -KILL $pid 2>/dev/null
  wait $pid 2>/dev/null
done

temporaries() { (cd "$work" && { ls -A; ls -A backups 2>/dev/null | sed 's|^|backups/|'; } | grep -E '(^|/)\.h\.d2s\.[0-9a-f]{8}\.new$'); }
after_kills=$(temporaries | wc -l)

# What a save killed by an older verdanex left, and files of others.
mkdir -p "$work/backups"
: >"$work/.h.d2s.0badf00d.new"
: >"$work/backups/.h.d2s.0badf00d.new"
: >"$work/.h.d2s.notours"
: >"$work/.hero.d2s.0badf00d.new"

"$cli" set "$save" strength=99 >/dev/null 2>&1 || fail "the save after the kills failed"
left=$(temporaries)
[ -z "$left" ] || fail "temporaries left: $left (the kills left $after_kills)"
[ -e "$work/.h.d2s.notours" ] && [ -e "$work/.hero.d2s.0badf00d.new" ] || fail "a file that is not ours was removed"
[ "$(stat -c %s "$save")" -eq "$size" ] && [ "$(attribute "$save" 565)" -eq 99 ] || fail "the save is not the last one"
for backup in "$work"/backups/h.d2s.*.bak; do
  [ "$(stat -c %s "$backup")" -eq "$size" ] || fail "$backup is not whole"
done
echo "$kills kills of a save of $items items left $after_kills temporaries; one more save left none"
