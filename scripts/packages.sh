#!/usr/bin/env bash
# Sourced by the scripts that need Debian packages beyond those of scripts/setup.sh:
# `need_packages name...` installs only the ones that are missing.
need_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
  fi
}

# clang with its libFuzzer and sanitizer run-times, its linker, and llvm-symbolizer for the
# reports.
SANITIZER_PACKAGES=(clang libclang-rt-14-dev lld llvm cmake make qt6-base-dev)

# Run on its own rather than sourced, it only says how it is used: it installs nothing.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  . "$(dirname "$0")/args.sh"
  check_args "usage: . scripts/packages.sh, then need_packages <Debian package>... (read by the other scripts, not run)" 0 -- "$@"
  printf '%s is read by the other scripts, not run; --help says how\n' "$0" >&2
  exit 2
fi
