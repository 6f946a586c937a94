#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for the given number of seconds
# (default 20), starting from the seed corpus in fuzz/corpus. New inputs go to
# a scratch folder, so the repository's corpus stays as committed; an input
# that fails is kept in build/fuzz/artifacts.
#   scripts/fuzz.sh [seconds] [executions] [target...]
# A target stops at whichever limit comes first (no execution limit unless
# given); without target names every target runs.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
runs="${2:--1}"
shift $(($# < 2 ? $# : 2))

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=($(cd build/fuzz/fuzz && ls fuzz_* | sed 's/^fuzz_//'))
for name in "${targets[@]}"; do
  target=build/fuzz/fuzz/fuzz_$name
  mkdir -p "$scratch/$name"
  log="$scratch/$name.log"
  if ! "$target" -max_total_time="$seconds" -runs="$runs" -print_final_stats=1 -rss_limit_mb=4096 \
      -artifact_prefix="$artifacts/$name-" "$scratch/$name" "fuzz/corpus/$name" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz: $name found a failure; replay it with: $target $artifacts/$name-*" >&2
    exit 1
  fi
  executed=$(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}')
  took=$(grep -m1 '^Done ' "$log" | awk '{print $5}')
  coverage=$(grep -E '^#[0-9]+\s+(DONE|NEW|REDUCE|pulse)' "$log" | tail -1 | grep -oE 'cov: [0-9]+ ft: [0-9]+' || true)
  echo "fuzz: $name: $executed executions in ${took}s, $coverage, no failure"
done
