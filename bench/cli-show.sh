#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times `quillmark-cli show FILE` (the list of 110 officers) against `cat FILE` and against a
# Python script that decodes the same 110 names with the cp932 codec, alternating the three, and
# prints the median wall time of each and the ratios.
#   bench/cli-show.sh QUILLMARK_CLI TPERSON.S10 [RUNS]
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 QUILLMARK_CLI TPERSON.S10 [RUNS]" >&2
  exit 2
fi
cli=$1
file=$2
runs=${3:-30}

python_show='
import sys
data = open(sys.argv[1], "rb").read()
for slot in range(110):
    record = data[4 + 260 * slot: 4 + 260 * (slot + 1)]
    name = b"".join(record[o:o + 4].split(b"\0")[0] for o in (0x51, 0x56))
    print(650 + slot, name.decode("cp932", "replace"), sep="\t")
'

# Wall time of one run in microseconds.
# Wall time of one run in microseconds, read from the shell's own clock: a clock read by another
# program would add that program's start to every figure, and flatter the ratio.
micros() {
  local start=$EPOCHREALTIME end
  "$@" > /dev/null 2>&1
  end=$EPOCHREALTIME
  echo $(((${end/./} - ${start/./})))
}

median() {
  sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'
}

declare -a show_t cat_t py_t
for ((i = 0; i < runs; ++i)); do
  show_t+=("$(micros "$cli" show "$file")")
  cat_t+=("$(micros cat "$file")")
  py_t+=("$(micros python3 -c "$python_show" "$file")")
done
show=$(printf '%s\n' "${show_t[@]}" | median)
cat=$(printf '%s\n' "${cat_t[@]}" | median)
py=$(printf '%s\n' "${py_t[@]}" | median)
echo "median of $runs runs: show ${show} µs, cat ${cat} µs, python ${py} µs"
awk -v s="$show" -v c="$cat" -v p="$py" 'BEGIN { printf "show / cat = %.2f (goal ≤ 3), show / python = %.2f (goal < 1)\n", s / c, s / p }'
