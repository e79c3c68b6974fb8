#!/usr/bin/env bash
# The test command: builds both programs and their tests, runs each unit test binary whole and
# shuffled (one shard a core, every shard a process that runs many tests), then the rest with
# ctest (the tests that start the real program, the scripts' tests); then all of it again under
# AddressSanitizer and UndefinedBehaviorSanitizer. Exits non-zero when anything fails.
# SW_TEST_SEED fixes the shuffle's seed (printed at each run, so a failing order can be run again);
# SW_WERROR=ON makes a compiler warning fail both builds (CI sets it).
set -euo pipefail
cd "$(dirname "$0")/.."

cores=$(nproc)
scripts/install-deps.sh

status=0

# Runs one test binary in shards at once, each shuffled with the one seed: one a core, as many as
# the memory holds at the size given (a sanitizer build's process is large). The output of a
# failing shard is printed whole after all have ended, with the command that runs it again.
run_binary() {  # build folder, binary name, MB of memory a shard may take
  local dir=$1 name=$2 shard_mb=$3
  local bin="$dir/tests/$name"
  local available_mb jobs=$cores
  available_mb=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo)
  if [ -n "$available_mb" ] && [ $((available_mb / shard_mb)) -lt $jobs ]; then jobs=$((available_mb / shard_mb)); fi
  [ $jobs -ge 1 ] || jobs=1
  local seed=${SW_TEST_SEED:-$((RANDOM % 99999 + 1))}
  local logs="$dir/tests/shard-logs/$name"
  rm -rf "$logs"
  mkdir -p "$logs"
  echo "=== test.sh: $name, $jobs shards, --gtest_shuffle --gtest_random_seed=$seed"
  local pids=() i
  for ((i = 0; i < jobs; i++)); do
    GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$i SDL_VIDEODRIVER=dummy \
      "$bin" --gtest_shuffle --gtest_random_seed="$seed" >"$logs/shard-$i.log" 2>&1 &
    pids+=($!)
  done
  local failed=0 rc
  for ((i = 0; i < jobs; i++)); do
    rc=0
    wait "${pids[$i]}" || rc=$?
    if [ $rc -ne 0 ]; then
      failed=1
      echo "--- $name shard $i of $jobs failed (status $rc): $logs/shard-$i.log"
      cat "$logs/shard-$i.log"
      echo "--- again: GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$i SDL_VIDEODRIVER=dummy $bin --gtest_shuffle --gtest_random_seed=$seed"
    fi
  done
  local ran
  ran=$(cat "$logs"/shard-*.log | grep -c '^\[       OK \]' || true)
  if [ $failed -ne 0 ]; then
    echo "=== test.sh: $name FAILED (seed $seed); failing tests:"
    grep -h '^\[  FAILED  \].*ms)$' "$logs"/shard-*.log || true
    status=1
  else
    echo "=== test.sh: $name passed, $ran tests (seed $seed)"
  fi
}

run_suite() {  # build folder, MB a test process may take, then extra cmake options
  local dir=$1 shard_mb=$2
  shift 2
  echo "=== test.sh: $dir"
  cmake -S . -B "$dir" -DSW_WERROR="${SW_WERROR:-OFF}" "$@"
  cmake --build "$dir" -j"$cores"
  run_binary "$dir" swtests5 "$shard_mb"
  run_binary "$dir" swtests4 "$shard_mb"
  # The unit tests ran above; ctest runs the rest.
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$cores" -LE unit || status=1
}

run_suite build 400
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
run_suite build-asan 2000 -DSW_SANITIZE=ON -DSW_BENCH=OFF

if [ $status -ne 0 ]; then
  echo "test.sh: FAILED" >&2
else
  echo "test.sh: all tests passed"
fi
exit $status
