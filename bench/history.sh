#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times whole `quillmark-cli history` commands on officer files with 10, 100 and 1,000 saves behind
# them, and a save (`set`) with no generation and with 1,000, alternating, and prints the median
# wall time of each and the ratios. The histories are made by `set` itself in WORK (kept for the
# next run) under a state folder of their own.
#   bench/history.sh QUILLMARK_CLI TPERSON.S10 [RUNS] [WORK]
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 QUILLMARK_CLI TPERSON.S10 [RUNS] [WORK]" >&2
  exit 2
fi
cli=$(realpath "$1")
file=$2
runs=${3:-20}
work=${4:-${TMPDIR:-/tmp}/quillmark-history-bench}
export XDG_STATE_HOME=$work/state
mkdir -p "$work"

source "$(dirname "$0")/timing.sh"

# The history's folder of an officer file, as the program names it.
folder_of() {
  printf '%s' "$(realpath "$1")" | sha1sum | awk -v root="$XDG_STATE_HOME/quillmark/history" '{ print root "/" $1 }'
}

# An officer file with `count` saves behind it, each of one officer's 武力.
make_history() {
  local name=$1 count=$2 i
  [ -f "$work/$name/done" ] && return 0
  rm -rf "$work/$name"
  mkdir -p "$work/$name"
  cp "$file" "$work/$name/TPERSON.S10"
  rm -rf "$(folder_of "$work/$name/TPERSON.S10")"
  echo "making $count saves in $work/$name…" >&2
  for ((i = 1; i <= count; ++i)); do
    "$cli" set "$work/$name/TPERSON.S10" $((650 + i % 110)) 武力=$((i % 100)) > /dev/null 2>&1
  done
  touch "$work/$name/done"
}

for n in 10 100 1000; do make_history "g$n" "$n"; done
mkdir -p "$work/g0"
cp "$file" "$work/g0/TPERSON.S10"
g0_folder=$(folder_of "$work/g0/TPERSON.S10")
g1000_folder=$(folder_of "$work/g1000/TPERSON.S10")

# The first listing reads every generation and makes the listing's index.
declare -a first
for n in 10 100 1000; do
  rm -f "$(folder_of "$work/g$n/TPERSON.S10")/index"
  first+=("$(micros "$cli" history "$work/g$n/TPERSON.S10")")
done

declare -a h10 h100 h1000 s0 s1000
for ((i = 0; i < runs; ++i)); do
  h10+=("$(micros "$cli" history "$work/g10/TPERSON.S10")")
  h100+=("$(micros "$cli" history "$work/g100/TPERSON.S10")")
  h1000+=("$(micros "$cli" history "$work/g1000/TPERSON.S10")")
  rm -rf "$g0_folder"
  s0+=("$(micros "$cli" set "$work/g0/TPERSON.S10" 650 武力=$((i % 2 + 50)))")
  s1000+=("$(micros "$cli" set "$work/g1000/TPERSON.S10" 650 武力=$((i % 2 + 50)))")
  # The save's generation goes again, so that every save meets 1,000.
  newest=$(find "$g1000_folder" -name '*.S10' | sort | tail -n 1)
  rm -f "$newest"
done
m() { printf '%s\n' "$@" | median; }
h10=$(m "${h10[@]}") h100=$(m "${h100[@]}") h1000=$(m "${h1000[@]}") s0=$(m "${s0[@]}") s1000=$(m "${s1000[@]}")
echo "first listing (no index yet): 10: ${first[0]} µs, 100: ${first[1]} µs, 1000: ${first[2]} µs"
echo "median of $runs runs: history 10: $h10 µs, 100: $h100 µs, 1000: $h1000 µs; save with 0: $s0 µs, with 1000: $s1000 µs"
awk -v a="$h10" -v b="$h1000" -v c="$s0" -v d="$s1000" 'BEGIN {
  printf "history 1000 / 10 = %.2f (goal ≤ 3), save 1000 / 0 = %.2f (goal ≤ 1.2)\n", b / a, d / c }'
