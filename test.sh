#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test headless through CTest.
set -euo pipefail
. "$(dirname "$0")/scripts/args.sh"
check_args "usage: ./test.sh" 0 -- "$@"
cd "$(dirname "$0")"
# The test programs (zvtests) and the two programs; benchmarks and generators are built
# only on demand, by name (docs/recipes.md).
./scripts/setup.sh zvtests zelvarin6 quindo
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j"$(nproc)"
