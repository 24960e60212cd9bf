#!/usr/bin/env bash
# Builds the libFuzzer harnesses in a build folder of their own and runs each one: first
# over its committed corpus (fuzz/corpus/<harness>), then for the given seconds more
# (default 60). New inputs go to <build>/corpus/<harness>, never into the committed corpus;
# a crash or a failed property is saved as <build>/crashes/<harness>/crash-*, which
# `<build>/<harness> <that file>` replays.
#   fuzz/run.sh [seconds]        (ZV_FUZZ_BUILD names the build folder, default build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
need_packages "${SANITIZER_PACKAGES[@]}"

seconds=${1:-60}
build=${ZV_FUZZ_BUILD:-build-fuzz}
jobs=${JOBS:-$(nproc)}
cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None >/dev/null
cmake --build "$build" -j"$jobs"

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1

# One harness: its committed corpus, then the given seconds. The report goes to
# <build>/<harness>.log; the status file says whether it passed.
fuzz_one() {
  local name=$1 bin="$build/$1" seeds="fuzz/corpus/$1" found="$build/corpus/$1" crashes="$build/crashes/$1"
  local log="$build/$name.log" dict=()
  mkdir -p "$found" "$crashes"
  rm -f "$build/$name.status"
  if [ -f "fuzz/dict/${name%_fuzz}.dict" ]; then dict=(-dict="fuzz/dict/${name%_fuzz}.dict"); fi
  if [ -d "$seeds" ] && [ -n "$(ls -A "$seeds")" ]; then
    "$bin" -artifact_prefix="$crashes/" "$seeds"/* >"$log" 2>&1 || { echo failed >"$build/$name.status"; return; }
  fi
  if [ "$seconds" -gt 0 ]; then
    # The first folder receives what the run finds; the committed one is only read.
    "$bin" "${dict[@]}" -max_total_time="$seconds" -max_len=8192 -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$crashes/" "$found" "$seeds" >>"$log" 2>&1 || { echo failed >"$build/$name.status"; return; }
  fi
  echo passed >"$build/$name.status"
}

# The harnesses run side by side, as many at once as there are jobs.
names=()
for src in fuzz/*_fuzz.cpp; do names+=("$(basename "$src" .cpp)"); done
running=0
for name in "${names[@]}"; do
  if [ "$running" -ge "$jobs" ]; then wait -n || true; running=$((running - 1)); fi
  fuzz_one "$name" &
  running=$((running + 1))
done
wait || true

failed=()
for name in "${names[@]}"; do
  if [ "$(cat "$build/$name.status" 2>/dev/null)" = passed ]; then
    echo "== $name: $(grep -E '^stat::number_of_executed_units' "$build/$name.log" | tail -n 1 | sed 's/.*: *//') runs, no fault"
  else
    failed+=("$name")
    echo "!! $name failed; its report: $build/$name.log; reproducer(s): $build/crashes/$name"
    tail -n 40 "$build/$name.log"
  fi
done
if [ ${#failed[@]} -gt 0 ]; then echo "Fuzzing found faults in: ${failed[*]}" >&2; fi
echo "fuzz: $((${#names[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
