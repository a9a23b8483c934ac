#!/usr/bin/env bash
# The real program on a real X server: it opens a built save named on its
# command line; the name field is clicked, a new name typed and the save keys
# pressed, as a person would; then the file holds exactly the expected bytes.
# A second run clicks a quest flag and saves, undoes the click with Ctrl+Z and
# saves again: the file holds the bytes it had, and of the two backups the
# saves kept, the second holds the flag clicked.
# A third types a refused value into Gold in stash, dismisses the report and
# types on: the keys go to the same edit, and the value saved is the one typed.
# A fourth starts the program again while it runs: the second start hands
# its file to the first and ends with 0; --new-instance runs apart.
# Skipped (exit status 77) only when no X server can be started.
#   end_to_end_test.sh VERDANEX SAVE_WRITER
set -euo pipefail
screen=(-s "-screen 0 1280x1024x24")

if [ "${1:-}" = --inside ]; then
  # Runs on the virtual display.
  scenario=$2
  verdanex=$3
  save=$4
  if [ "$scenario" = second ]; then
    "$verdanex" &
  else
    "$verdanex" "$save" &
  fi
  program=$!
  # The main window: the title names the active save once one is open; Qt's
  # own helper windows have no class.
  window=$(timeout 20 xdotool search --sync --all --class --name 'Verdanex$' | head -n 1)
  # The desktop entry pairs the window with itself by this class.
  xprop -id "$window" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p' >"$(dirname "$save")/wm-class"
  if [ "$scenario" = second ]; then
    timeout 20 "$verdanex" "$save" || { echo "FAIL: the second start did not hand its file over and end with 0"; exit 1; }
    # A start apart from the running one keeps running on its own.
    "$verdanex" --new-instance &
    apart=$!
    sleep 2
    kill -0 "$apart" 2>/dev/null || { echo "FAIL: verdanex --new-instance did not keep running"; exit 1; }
    kill "$apart"
  fi
  # The save is open once it is among the recent files.
  for _ in $(seq 100); do
    grep -qF "$save" "$XDG_CONFIG_HOME/Verdanex/Verdanex.conf" 2>/dev/null && break
    sleep 0.1
  done
  xdotool windowfocus --sync "$window"
  # The new character window sits at the frame's top left, below the menu
  # bar, the tool bar and its own title bar, 62 right and 83 down of its
  # controls' designed places.
  if [ "$scenario" = second ]; then
    :  # the save was opened by the running program; Ctrl+Q below ends it
  elif [ "$scenario" = refused ]; then
    # Gold in stash: three back from the name field, past Edit Items and Level.
    xdotool key shift+Tab shift+Tab shift+Tab
    xdotool key ctrl+a
    xdotool type --delay 20 12k
    xdotool key Tab
    # The report is up; OK closes it, and the keyboard is back in the window.
    xdotool search --sync --all --class --name '^Verdanex$' >/dev/null
    sleep 0.5
    xdotool key Return
    sleep 0.5
    xdotool windowfocus --sync "$window"
    xdotool type --delay 20 1200
    xdotool key Tab
  elif [ "$scenario" = rename ]; then
    # The name field: designed at 95, 7 (121 by 22).
    # Tab first, so that only the click can bring the focus back to the name.
    xdotool key Tab
    xdotool mousemove --window "$window" 157 90 click 1
    xdotool key ctrl+a
    xdotool type --delay 20 Zerae
  else
    # "Quest Started": designed at 8, 37 in the quest group, itself at 5, 119
    # in the act group at 323, 62.
    xdotool mousemove --window "$window" 345 299 click 1
    xdotool key ctrl+s
    xdotool key ctrl+z
  fi
  xdotool key ctrl+s
  # Keys are taken in turn: the program ends after the save is on disk.
  xdotool key ctrl+q
  timeout 10 tail --pid="$program" -f /dev/null
  exit 0
fi

verdanex=$1
writer=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! xvfb-run -a "${screen[@]}" true >/dev/null 2>&1; then
  echo "SKIP: no X server could be started (xvfb-run -a true failed), so the real program cannot be driven"
  exit 77
fi

"$writer" "$work"
# A first run: no settings of the user's are read or written.
export XDG_CONFIG_HOME=$work/config
xvfb-run -a "${screen[@]}" "$0" --inside rename "$verdanex" "$work/hero.d2s"
if ! cmp "$work/hero.d2s" "$work/expected.d2s"; then
  echo "FAIL: the saved file differs from the expected bytes (offset, saved, expected):"
  cmp -l "$work/hero.d2s" "$work/expected.d2s" | head -n 20 || true
  exit 1
fi
echo "PASS: renamed through the keyboard and saved with the shortcut; $(stat -c %s "$work/hero.d2s") bytes as expected"

mkdir "$work/undo"
cp "$work/expected.d2s" "$work/undo/hero.d2s"
xvfb-run -a "${screen[@]}" "$0" --inside undo "$verdanex" "$work/undo/hero.d2s"
clicked=0
for backup in "$work/undo/backups"/*; do
  [ -e "$backup" ] && ! cmp -s "$backup" "$work/expected.d2s" && clicked=$((clicked + 1))
done
if [ "$(ls "$work/undo/backups" 2>/dev/null | wc -l)" != 2 ] || [ "$clicked" != 1 ]; then
  echo "FAIL: the quest flag's run did not save the clicked flag and then the file again (backups: $(ls "$work/undo/backups" 2>/dev/null | tr '\n' ' '))"
  exit 1
fi
if ! cmp "$work/undo/hero.d2s" "$work/expected.d2s"; then
  echo "FAIL: a quest flag clicked and undone changed the saved file (offset, saved, expected):"
  cmp -l "$work/undo/hero.d2s" "$work/expected.d2s" | head -n 20 || true
  exit 1
fi
echo "PASS: a quest flag clicked, undone with Ctrl+Z and saved leaves the file as it was"

mkdir "$work/gold"
cp "$work/gold.d2s" "$work/gold/hero.d2s"
xvfb-run -a "${screen[@]}" "$0" --inside refused "$verdanex" "$work/gold/hero.d2s"
if ! cmp "$work/gold/hero.d2s" "$work/gold-expected.d2s"; then
  echo "FAIL: after a refused value the keys typed did not reach Gold in stash (offset, saved, expected):"
  cmp -l "$work/gold/hero.d2s" "$work/gold-expected.d2s" | head -n 20 || true
  exit 1
fi
echo "PASS: a refused value gives the focus back to its edit; the value typed there next is saved"

mkdir "$work/second"
cp "$work/hero.d2s" "$work/second/hero.d2s"
xvfb-run -a "${screen[@]}" "$0" --inside second "$verdanex" "$work/second/hero.d2s"
if ! grep -qF "$work/second/hero.d2s" "$XDG_CONFIG_HOME/Verdanex/Verdanex.conf"; then
  echo "FAIL: the running program did not open the save handed over by the second start"
  exit 1
fi
echo "PASS: a second start hands its save to the running program and ends with 0"

entry=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../packaging/verdanex.desktop.in")
if [ "$(cat "$work/second/wm-class")" != "$entry" ]; then
  echo "FAIL: the window's WM_CLASS is '$(cat "$work/second/wm-class")', the desktop entry's StartupWMClass '$entry'"
  exit 1
fi
echo "PASS: the desktop entry's StartupWMClass is the window's WM_CLASS ($entry)"
