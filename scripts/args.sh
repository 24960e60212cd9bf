#!/usr/bin/env bash
# Sourced first by every script that takes arguments, so that each one answers the same:
#   check_args "<usage line>" <most arguments> [known option...] -- "$@"
# "-h" or "--help" prints the usage and ends the script with 0; an option it does not know
# (anything else that begins with "-") or more arguments than it takes prints the usage to
# standard error and ends the script with 2, before anything is installed, built or made.
check_args() {
  local usage=$1 most=$2 known=() a k ok
  shift 2
  while [ "$1" != "--" ]; do known+=("$1"); shift; done
  shift
  for a in "$@"; do
    case $a in
      -h | --help) echo "$usage"; exit 0 ;;
      -*)
        ok=false
        for k in "${known[@]}"; do if [ "$a" = "$k" ]; then ok=true; fi; done
        if ! $ok; then printf 'unknown option %s\n%s\n' "$a" "$usage" >&2; exit 2; fi ;;
    esac
  done
  if [ $# -gt "$most" ]; then printf 'too many arguments\n%s\n' "$usage" >&2; exit 2; fi
}

# Run on its own rather than sourced, it only says how it is used: there is nothing to do.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  check_args "usage: . scripts/args.sh, then check_args \"<usage line>\" <most arguments> [known option...] -- \"\$@\" (read by the other scripts, not run)" 0 -- "$@"
  printf '%s is read by the other scripts, not run; --help says how\n' "$0" >&2
  exit 2
fi
