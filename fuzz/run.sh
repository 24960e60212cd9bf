#!/usr/bin/env bash
# Builds the libFuzzer harnesses in a build folder of their own and runs each one over its
# committed corpus (fuzz/corpus/<harness>), then fuzzes it further in one of two ways:
#
#   fuzz/run.sh [seconds]   explores for the given seconds (default 60), afresh each time:
#                           what a developer runs after changing a reader. New inputs go to
#                           <build>/corpus/<harness> (kept between runs), never into the
#                           committed corpus; whatever it finds goes into fuzz/corpus with
#                           its mend.
#   fuzz/run.sh --fixed     what CI runs: a fixed seed and each harness's number of runs
#                           from fuzz/runs, so that one commit always gives one result.
#
# Harness names after either form (fuzz/run.sh 60 hess_fuzz, fuzz/run.sh --fixed
# plotfile_fuzz) build and run only those harnesses; without names, every harness runs.
#
# A crash or a failed property is saved as <build>/crashes/<harness>/crash-*, which
# `<build>/<harness> <that file>` replays. ZV_FUZZ_BUILD names the build folder (default
# build-fuzz), JOBS the harnesses run side by side (default: the cores).
set -euo pipefail
usage="usage: [JOBS=n] fuzz/run.sh [seconds] [harness...] | [JOBS=n] fuzz/run.sh --fixed [harness...] (JOBS: harnesses run side by side, default the cores)"
. "$(dirname "$0")/../scripts/args.sh"
check_args "$usage" 99 --fixed -- "$@"
cd "$(dirname "$0")/.."
. scripts/packages.sh

fixed=false
seconds=60
case "${1:-}" in
  --fixed) fixed=true; shift ;;
  "" | *[!0-9]*) ;;
  *) seconds=$1; shift ;;
esac

all=()
for src in fuzz/*_fuzz.cpp; do all+=("$(basename "$src" .cpp)"); done
names=()
for a in "$@"; do
  if [ ! -f "fuzz/$a.cpp" ]; then
    printf 'no harness %s; the harnesses: %s\n%s\n' "$a" "${all[*]}" "$usage" >&2; exit 2
  fi
  names+=("$a")
done
if [ ${#names[@]} -eq 0 ]; then names=("${all[@]}"); fi

need_packages "${SANITIZER_PACKAGES[@]}"
build=${ZV_FUZZ_BUILD:-build-fuzz}
jobs=${JOBS:-$(nproc)}
cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None >/dev/null
targets=()
if [ $# -gt 0 ]; then for n in "${names[@]}"; do targets+=(--target "$n"); done; fi
cmake --build "$build" -j"$jobs" "${targets[@]}"

# Smaller quarantine than AddressSanitizer's 256 MB: a use after free is still caught
# within an input (no input comes near 64 MB), and the harnesses that allocate much per
# input (the element tables' one reads fourteen files) run twice as fast.
# intercept_tls_get_addr=0 as in scripts/sanitize.sh, which says why: the picture harness
# starts Qt's GUI, whose plugins are libraries loaded at run time, and LeakSanitizer's
# scan could die on their thread-local data in the same way.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:quarantine_size_mb=64:intercept_tls_get_addr=0
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
# Open-ended runs pass over one-time allocations inside system libraries that are no leak
# of ours (each named and explained in fuzz/lsan.supp); the fixed run sets its environment
# afresh and keeps LeakSanitizer's full report.
if ! $fixed; then export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp"; fi

# The fixed number of runs of a harness, from fuzz/runs ("<harness> <runs>" a line).
runs_of() { awk -v n="$1" '$1 == n { print $2 }' fuzz/runs; }
same_addresses=()
if $fixed; then
  for name in "${names[@]}"; do
    if [ -z "$(runs_of "$name")" ]; then echo "fuzz/runs gives no number of runs for $name" >&2; exit 2; fi
  done
  if setarch -R true 2>/dev/null; then
    same_addresses=(setarch -R)
  else
    echo "note: this system does not let address randomisation be turned off; a run may differ slightly from the last"
  fi
fi

# One harness: its committed corpus, then the fuzzing. The report goes to
# <build>/<harness>.log; the status file says whether it passed.
fuzz_one() {
  local name=$1 bin="$build/$1" seeds="fuzz/corpus/$1" found="$build/corpus/$1" crashes="$build/crashes/$1"
  local log="$build/$name.log" dict=() files=()
  mkdir -p "$found" "$crashes"
  rm -f "$build/$name.status"
  if [ -f "fuzz/dict/${name%_fuzz}.dict" ]; then dict=(-dict="fuzz/dict/${name%_fuzz}.dict"); fi
  if [ -d "$seeds" ]; then mapfile -t files < <(find "$seeds" -type f | LC_ALL=C sort); fi
  if $fixed && printf '%s\n' "${files[@]}" | grep -q ,; then
    echo "a seed's name holds a comma, which the list of seeds cannot" >"$log"; echo failed >"$build/$name.status"; return
  fi
  if [ ${#files[@]} -gt 0 ]; then
    "$bin" -artifact_prefix="$crashes/" "${files[@]}" >"$log" 2>&1 || { echo failed >"$build/$name.status"; return; }
  fi
  # An input takes microseconds; the time limit is far beyond that even on a machine busy
  # with other work, so that only an input that hangs trips it.
  local common=("${dict[@]}" -max_len=8192 -timeout=120 -print_final_stats=1 -artifact_prefix="$crashes/")
  if $fixed; then
    # The same inputs in the same order, the same seed, the same number of runs, kept in
    # memory only. Comparison-guided mutation stays off: it feeds compared values into
    # the inputs, and some of those are addresses. Addresses also steer the coverage a
    # little (inline library code compares pointers and aligns loops), so the harness runs
    # with address randomisation off and in a fixed environment where the system allows.
    local list="$build/$name.seeds"
    (IFS=,; printf '%s' "${files[*]}") >"$list"
    "${same_addresses[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin LC_ALL=C TMPDIR=/tmp QT_HASH_SEED=0 \
      ASAN_OPTIONS="$ASAN_OPTIONS" UBSAN_OPTIONS="$UBSAN_OPTIONS" \
      "$bin" "${common[@]}" -seed=1 -runs="$(runs_of "$name")" -use_cmp=0 ${files[0]:+-seed_inputs=@"$list"} \
      >>"$log" 2>&1 || { echo failed >"$build/$name.status"; return; }
  elif [ "$seconds" -gt 0 ]; then
    # The first folder receives what the run finds; the committed one is only read.
    "$bin" "${common[@]}" -max_total_time="$seconds" "$found" "$seeds" >>"$log" 2>&1 \
      || { echo failed >"$build/$name.status"; return; }
  fi
  echo passed >"$build/$name.status"
}

# The harnesses run side by side, as many at once as there are jobs.
running=0
for name in "${names[@]}"; do
  if [ "$running" -ge "$jobs" ]; then wait -n || true; running=$((running - 1)); fi
  fuzz_one "$name" &
  running=$((running + 1))
done
wait || true

# A figure of libFuzzer's final statistics in a harness's report.
stat_of() { grep -E "^stat::$2" "$build/$1.log" | tail -n 1 | sed 's/.*: *//'; }
failed=()
for name in "${names[@]}"; do
  if [ "$(cat "$build/$name.status" 2>/dev/null)" = passed ]; then
    runs=$(stat_of "$name" number_of_executed_units)
    echo "== $name: ${runs:+$runs runs ($(stat_of "$name" average_exec_per_sec) a second), }no fault"
  else
    failed+=("$name")
    echo "!! $name failed; its report: $build/$name.log; reproducer(s): $build/crashes/$name"
    tail -n 40 "$build/$name.log"
  fi
done
if [ ${#failed[@]} -gt 0 ]; then echo "Fuzzing found faults in: ${failed[*]}" >&2; fi
echo "fuzz: $((${#names[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
