#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times `quillmark-cli show FILE` (the list of 110 officers) against `cat FILE`, alternating the
# two, and then against a Python script that decodes the same 110 names with the cp932 codec, and
# prints the median wall time of each and the ratios. With QM_EMPTY_CORE (bench/empty-core.cpp,
# built beside the benchmarks), also a program that only loads Qt Core: what every command pays
# before its work.
#   bench/cli-show.sh QUILLMARK_CLI TPERSON.S10 [RUNS] [QM_EMPTY_CORE]
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 QUILLMARK_CLI TPERSON.S10 [RUNS] [QM_EMPTY_CORE]" >&2
  exit 2
fi
cli=$1
file=$2
runs=${3:-30}
empty=${4:-}

python_show='
import sys
data = open(sys.argv[1], "rb").read()
for slot in range(110):
    record = data[4 + 260 * slot: 4 + 260 * (slot + 1)]
    name = b"".join(record[o:o + 4].split(b"\0")[0] for o in (0x51, 0x56))
    print(650 + slot, name.decode("cp932", "replace"), sep="\t")
'

source "$(dirname "$0")/timing.sh"

declare -a show_t cat_t py_t core_t
# Python's start takes a hundred times as long and leaves the caches cold for whatever follows
# it, so it is timed in a loop of its own.
for ((i = 0; i < runs; ++i)); do
  show_t+=("$(micros "$cli" show "$file")")
  cat_t+=("$(micros cat "$file")")
  if [ -n "$empty" ]; then core_t+=("$(micros "$empty")"); fi
done
for ((i = 0; i < runs; ++i)); do
  py_t+=("$(micros python3 -c "$python_show" "$file")")
done
show=$(printf '%s\n' "${show_t[@]}" | median)
cat=$(printf '%s\n' "${cat_t[@]}" | median)
py=$(printf '%s\n' "${py_t[@]}" | median)
echo "median of $runs runs: show ${show} µs, cat ${cat} µs, python ${py} µs"
awk -v s="$show" -v c="$cat" -v p="$py" 'BEGIN { printf "show / cat = %.2f (goal ≤ 3), show / python = %.2f (goal < 1)\n", s / c, s / p }'
if [ -n "$empty" ]; then
  core=$(printf '%s\n' "${core_t[@]}" | median)
  awk -v s="$show" -v c="$cat" -v e="$core" 'BEGIN {
    printf "a program that only loads Qt Core: %d µs, %.2f × cat; show is %.2f × that\n", e, e / c, s / e }'
fi
