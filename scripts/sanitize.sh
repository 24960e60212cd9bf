#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer (clang, -O0, no
# recovery from any report) in a build folder of its own, and runs them all headless
# through CTest. Only the test programs are built: no tools, benchmarks or programs. Each
# test program is one CTest test here: under the sanitizers a process takes most of a
# second to start, and one per test case would take minutes. The two whose walks take
# minutes here (app_tests, plotter_tests) are cut into parts that run side by side.
# Unoptimised, because compiling is what takes the time here: on two cores the build
# takes a quarter of what -O1 needed.
#   scripts/sanitize.sh [build folder, default build-sanitize]
set -euo pipefail
. "$(dirname "$0")/args.sh"
check_args "usage: scripts/sanitize.sh [build folder, default build-sanitize]" 1 -- "$@"
cd "$(dirname "$0")/.."
. scripts/packages.sh
need_packages "${SANITIZER_PACKAGES[@]}"

dir=${1:-build-sanitize}
jobs=${JOBS:-$(nproc)}
# Line tables only: enough for file:line in every report, far less to compile and link.
flags="-O0 -gline-tables-only -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all"
# LLVM's linker: a few times faster than the default one on these programs.
link="-fsanitize=address,undefined -fuse-ld=lld"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Sanitize \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_SANITIZE="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS_SANITIZE="$link" \
  -DCMAKE_SHARED_LINKER_FLAGS_SANITIZE="$link" \
  -DCMAKE_MODULE_LINKER_FLAGS_SANITIZE="$link" \
  -DZV_TEST_CASES=OFF \
  -DCMAKE_PROJECT_INCLUDE="$PWD/scripts/pch.cmake" >/dev/null
# One target that depends on every test program: given the programs one by one, the build
# tool would build them one after another and leave cores idle at each link.
cmake --build "$dir" -j"$jobs" --target zvtests
if ! ctest --test-dir "$dir" -N | grep -q 'Total Tests: [1-9]'; then echo "no tests found in $dir" >&2; exit 1; fi

export QT_QPA_PLATFORM=offscreen
# intercept_tls_get_addr=0: clang 14's runtime follows the block of thread-local data that
# each library loaded at run time gets (the JPEG library of Qt's image plugin is one), and
# with Debian 12's C library it takes a block that lies 16 bytes past a page boundary for
# the layout of a far older C library, reads a nonsense range from before it, and
# LeakSanitizer dies scanning that range at the end of the program ("Tracer caught signal
# 11"). Where the block lies depends on everything allocated before it, so a machine meets
# the fault on every run or never (a clean machine did, in plotter_tests). Left alone,
# those blocks are still scanned: the C library allocates each with malloc and keeps a
# pointer to it, and a leak is still reported (the test leakcheck_reports_a_lost_block,
# testing/leakcheck.cpp). Debian 12's clang 19 mends the fault as well (its runtime no
# longer guesses that layout), but it would fetch a second compiler, some 120 MB (260 MB
# installed), onto every clean machine for the same result.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
ctest --test-dir "$dir" --output-on-failure -j"$jobs"
