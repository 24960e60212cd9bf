#!/usr/bin/env bash
# Sets up what is missing, builds, and starts Zelvarin6 (or Quindo: ./run.sh quindo).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
prog=zelvarin6
if [ "${1:-}" = "quindo" ]; then prog=quindo; fi
exec ./build/bin/$prog
