#!/usr/bin/env bash
# An install into a temporary root: each manual page renders and names its
# program, and the completion script parses and completes from the installed
# verdanex-cli.
#   install_test.sh BUILD_FOLDER
set -euo pipefail
build=$1

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$root/usr" >"$root/install.log" 2>&1 || { cat "$root/install.log"; fail "cmake --install"; }

# The page, its NAME line, and a word its help gives.
for case in "verdanex|in a window|--new-instance" "verdanex-cli|from the shell|item import"; do
  IFS='|' read -r program name word <<<"$case"
  page=$root/usr/share/man/man1/$program.1
  [ -s "$page" ] || fail "$program.1 is not installed"
  text=$(MANPAGER=cat MANWIDTH=200 man -l "$page" 2>&1) || fail "man -l $program.1: $text"
  grep -q "^ *$program - .*$name" <<<"$text" || fail "$program.1 has no NAME line for $program: $text"
  grep -qF -- "$word" <<<"$text" || fail "$program.1 does not show '$word'"
done

completion=$root/usr/share/bash-completion/completions/verdanex-cli
[ -s "$completion" ] || fail "the completion script is not installed"
bash -n "$completion" || fail "the completion script does not parse"

# The words typed, the last one being completed | what must be offered | what must not.
cases=(
  "verdanex-cli |show set item|"
  "verdanex-cli it|item|export"
  "verdanex-cli item im|import|"
  "verdanex-cli help it|item|"
  "verdanex-cli help item |import export|"
  "verdanex-cli set hero.d2s str|strength=|hero.d2s"
  "verdanex-cli set -o out.d2s hero.d2s gold.|gold.person= gold.stash=|"
  "verdanex-cli set hero.d2s --o|--output|"
  "verdanex-cli item import --|--output --replace|"
)
for case in "${cases[@]}"; do
  IFS='|' read -r typed offered refused <<<"$case"
  replies=$(PATH="$root/usr/bin:$PATH" bash -c '
    source "$1"
    read -r -a COMP_WORDS <<<"$2"
    [[ $2 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _verdanex_cli
    printf "%s\n" "${COMPREPLY[@]}"' - "$completion" "$typed") || fail "completing '$typed' failed"
  for word in $offered; do
    grep -qxF -- "$word" <<<"$replies" || fail "completing '$typed' does not offer $word: $replies"
  done
  for word in $refused; do
    ! grep -qxF -- "$word" <<<"$replies" || fail "completing '$typed' offers $word"
  done
done
echo "PASS: both pages render; the completion parses and completes ${#cases[@]} lines"
