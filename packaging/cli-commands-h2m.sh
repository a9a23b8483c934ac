#!/usr/bin/env bash
# Writes the COMMANDS section of verdanex-cli's manual page for help2man
# --include: each command's own --help, as the program prints it.
#   cli-commands-h2m.sh PROGRAM OUTPUT
set -euo pipefail
program=$1
output=$2

# The subcommands listed in the help of "$@".
commands() { "$program" "$@" --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'; }

# Text as roff prints it: backslashes kept, no line read as a request, each
# line its own (filled to the page's width), a blank line a space.
roff() { sed -e 's/\\/\\e/g' -e "s/^[.']/\\\\\&&/" -e 's/^$/.sp/' -e '/^[^.]/a .br'; }

# One command's help under its name; "$@" is the command's words.
section() {
  echo ".SS \"$*\""
  "$program" "$@" --help | roff
}

{
  echo "[COMMANDS]"
  for command in $(commands); do
    subcommands=$(commands "$command")
    if [ -z "$subcommands" ]; then
      section "$command"
    else
      for subcommand in $subcommands; do section "$command" "$subcommand"; done
    fi
  done
} >"$output"
