# SPDX-License-Identifier: GPL-3.0-or-later
# The clock and the median of the benchmark scripts, sourced by each.

# Wall time of one run in microseconds, read from the shell's own clock: a clock read by another
# program would add that program's start to every figure.
micros() {
  local start=$EPOCHREALTIME end
  "$@" > /dev/null 2>&1 || true
  end=$EPOCHREALTIME
  echo $(((${end/./} - ${start/./})))
}

# The median of numbers, one per line.
median() {
  sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'
}
