#!/usr/bin/env bash
# Runs every fuzz target of build/fuzz on a scratch copy of its seed corpus, with address and
# undefined-behaviour sanitizers.
#   tools/fuzz.sh [SECONDS] [TARGET...]   the short run: SECONDS (default 30) shared among the
#                                         targets, at least 2 s each
#   tools/fuzz.sh --runs N [TARGET...]    the long run: each target to N inputs
# TARGET names pick some of the targets, e.g. rules_rule_file; without them every target runs.
# A target <folder>_<reader>_fuzz is built from <folder>/fuzz/<reader>_fuzz.cpp and starts from
# <folder>/fuzz/corpus/<reader>/. Every target runs even after one fails; a failure's input is
# left as build/fuzz/<target>-crash-..., its log as build/fuzz-<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
usage() { echo "usage: tools/fuzz.sh [SECONDS | --runs N] [TARGET...]" >&2; exit 2; }
budget=30
if [[ ${1:-} == --runs ]]; then
  [[ ${2:-} =~ ^[0-9]+$ ]] || usage
  limit=(-runs="$2")
  budget=""
  shift 2
elif [[ ${1:-} =~ ^[0-9]+$ ]]; then
  budget=$1
  shift
fi
chosen=" $* "
# A smaller quarantine and no filling of new blocks: the fuzzers allocate much, and this nearly
# doubles their speed; use-after-free and overflows are still found.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:max_malloc_fill_size=0}

# Only targets whose source is still there: a target removed or renamed leaves its old binary.
shopt -s nullglob
targets=()
for target in build/fuzz/bin/*_fuzz; do
  name=$(basename "$target" _fuzz)
  folder=${name%%_*}
  [[ -f $folder/fuzz/${name#*_}_fuzz.cpp ]] || continue
  [[ $chosen == "  " || $chosen == *" $name "* ]] && targets+=("$target")
done
((${#targets[@]})) || { echo "fuzz: no fuzz target built, or none of those named" >&2; exit 1; }
if [[ -n $budget ]]; then
  seconds=$((budget / ${#targets[@]}))
  limit=(-max_total_time=$((seconds < 2 ? 2 : seconds)))
fi

failed=()
for target in "${targets[@]}"; do
  name=$(basename "$target" _fuzz)
  folder=${name%%_*}
  corpus=$(mktemp -d)
  cp -r "$folder/fuzz/corpus/${name#*_}"/. "$corpus"/ 2>/dev/null || true
  log=build/fuzz-$name.log
  echo "fuzz: $name ${limit[*]}"
  if "$target" "${limit[@]}" -artifact_prefix="build/fuzz/$name-" "$corpus" >"$log" 2>&1; then
    grep -E '^Done [0-9]+ runs' "$log" | tail -1 || true
  else
    tail -40 "$log" >&2
    failed+=("$name")
  fi
  rm -rf "$corpus"
done
if ((${#failed[@]})); then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
