#!/usr/bin/env bash
# Sets up what is missing, builds, and starts Zelvarin6 (or Quindo: ./run.sh quindo).
set -euo pipefail
. "$(dirname "$0")/scripts/args.sh"
check_args "usage: ./run.sh [quindo]" 1 -- "$@"
case "${1:-}" in
  "" | quindo) ;;
  *) echo "usage: ./run.sh [quindo]" >&2; exit 2 ;;
esac
cd "$(dirname "$0")"
./scripts/setup.sh
prog=zelvarin6
if [ "${1:-}" = "quindo" ]; then prog=quindo; fi
exec ./build/bin/$prog
