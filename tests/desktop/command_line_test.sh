#!/usr/bin/env bash
# The command line answers without a window and without a display: --help and
# --version on stdout with exit status 0; an unknown option puts the usage on
# stderr and exits with 2.
#   command_line_test.sh VERDANEX VERSION
set -uo pipefail
verdanex=$1
version=$2

out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# No display of any kind: a window would make the program stop at once.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$verdanex" "$@" >"$out" 2>"$err"; }
fail() {
  echo "FAIL: $*"
  echo "--- stdout"; cat "$out"
  echo "--- stderr"; cat "$err"
  exit 1
}

run --version
status=$?
[ "$status" -eq 0 ] || fail "--version exited with $status"
[ "$(cat "$out")" = "verdanex $version" ] || fail "--version printed something else than 'verdanex $version'"
[ ! -s "$err" ] || fail "--version wrote to stderr"

for option in --help -h; do
  run "$option"
  status=$?
  [ "$status" -eq 0 ] || fail "$option exited with $status"
  grep -q '^Usage: .*verdanex \[options\] \[FILE…\]$' "$out" || fail "$option printed no usage line"
  grep -q -- '--version' "$out" || fail "$option does not list --version"
  [ ! -s "$err" ] || fail "$option wrote to stderr"
done

for option in --frobnicate -x --platform; do
  run "$option"
  status=$?
  [ "$status" -eq 2 ] || fail "$option exited with $status, not 2"
  [ ! -s "$out" ] || fail "$option wrote to stdout"
  grep -q "^verdanex: " "$err" || fail "$option: no message naming the program"
  grep -q '^Usage: ' "$err" || fail "$option: no usage on stderr"
done
echo "PASS: --help, --version and a wrong option, with no display"
