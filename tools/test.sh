#!/usr/bin/env bash
# The whole test suite: formatting, both Windows builds and the host build, native unit tests,
# a short fuzzing run, the deliverables' checks, the Windows unit and end-to-end tests under Wine,
# and the benchmark summary. Ends with one "N passed, N failed" line over every test.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)
passed=0
failed=0

# Adds the counts of a ctest run (its log in $1) to the totals.
count() {
  local line
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$1" | tail -1 || true)
  if [[ $line =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
    failed=$((failed + BASH_REMATCH[1]))
    passed=$((passed + BASH_REMATCH[2] - BASH_REMATCH[1]))
  else
    failed=$((failed + 1))
  fi
}

stage() { echo; echo "== $* ($(($(date +%s) - started)) s)"; }

stage "formatting"
tools/format.sh --check

# What the 32-bit stage fetches comes over the network meanwhile.
mkdir -p build
tools/test-x86.sh --fetch >build/x86-fetch.log 2>&1 &
fetching=$!

stage "building host, x64, x86"
tools/build.sh host x64 x86

stage "deliverables"
tools/dist.sh

stage "native unit tests"
ctest --test-dir build/host --output-on-failure | tee build/host-tests.log || true
count build/host-tests.log

stage "fuzzing"
tools/build.sh fuzz
tools/fuzz.sh 30

stage "Windows unit and end-to-end tests under Wine"
# The end-to-end groups mostly wait on windows and timers under Wine: two sessions side by side; a group
# that fails is run once more, and its first failure stays in the log for everyone to see.
ctest --test-dir build/x64 --output-on-failure -j 2 --repeat until-pass:2 | tee build/x64-tests.log || true
count build/x64-tests.log

stage "the 32-bit program under emulation"
wait "$fetching" || cat build/x86-fetch.log
tools/test-x86.sh | tee build/x86-tests.log || true
count build/x86-tests.log

stage "benchmarks"
bench/run.sh --quick || echo "benchmarks: failed (not counted as a test)"

echo
echo "total time $(($(date +%s) - started)) s"
echo "velmado: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
