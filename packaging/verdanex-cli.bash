# Bash completion for verdanex-cli. The commands and options are read from the
# program's own --help and the field keys from its hidden `fields` command, so
# the completion follows the program it completes.

# The subcommands listed in the help of "$@".
_verdanex_cli_commands() {
  "$1" "${@:2}" --help 2>/dev/null | sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'
}

# The long and short options listed in the help of "$@".
_verdanex_cli_options() {
  "$1" "${@:2}" --help 2>/dev/null | grep -oE '^ +-[^ ]+' | tr ',' '\n' | grep -oE -- '-[-a-zA-Z]+'
}

_verdanex_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local program=${COMP_WORDS[0]}
  local -a line=()
  local word i
  # The command words typed so far (item and its subcommand), then the
  # operands before the one being completed.
  local operands=0
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    case $word in
      -o | --output) ((i++)) ;;
      -*) ;;
      *)
        if ((${#line[@]} == 0)) || { [[ ${line[0]} == item ]] && ((${#line[@]} == 1)); } ||
          [[ ${line[0]} == help ]]; then
          line+=("$word")
        else
          ((operands++))
        fi
        ;;
    esac
  done

  local previous=${COMP_WORDS[COMP_CWORD - 1]}
  if [[ $previous == -o || $previous == --output ]]; then
    COMPREPLY=($(compgen -f -- "$cur"))
    return
  fi

  if ((${#line[@]} == 0)) || [[ ${line[0]} == help ]] ||
    { [[ ${line[0]} == item ]] && ((${#line[@]} == 1)); }; then
    if [[ $cur == -* ]]; then
      COMPREPLY=($(compgen -W "$(_verdanex_cli_options "$program" "${line[@]}")" -- "$cur"))
    else
      local parent=("${line[@]}")
      [[ ${parent[0]} == help ]] && parent=("${parent[@]:1}")
      local extra=
      ((${#line[@]} == 0)) && extra=help
      COMPREPLY=($(compgen -W "$(_verdanex_cli_commands "$program" "${parent[@]}") $extra" -- "$cur"))
    fi
    return
  fi

  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$(_verdanex_cli_options "$program" "${line[@]}")" -- "$cur"))
  elif [[ ${line[0]} == set ]] && ((operands >= 1)); then
    # FIELD=VALUE after the save: the keys, each followed by its =.
    compopt -o nospace 2>/dev/null
    COMPREPLY=($(compgen -S = -W "$("$program" fields 2>/dev/null)" -- "$cur"))
  else
    COMPREPLY=($(compgen -f -- "$cur"))
  fi
}

complete -o default -F _verdanex_cli verdanex-cli
