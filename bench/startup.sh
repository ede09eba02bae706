#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times Quillmark's start-up to its first window on the screen (the splash) against an empty Qt
# Widgets window built the same way (bench/empty-window.cpp, qm_empty_window), bare and with one
# line of text (which reads the system's fonts, as any window with words must), alternating the
# three, and prints the median wall time of each and the ratios. All end at their first exposed
# window; without a display they run on Qt's offscreen platform.
#   bench/startup.sh QUILLMARK QM_EMPTY_WINDOW [RUNS]
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 QUILLMARK QM_EMPTY_WINDOW [RUNS]" >&2
  exit 2
fi
quillmark=$1
empty=$2
runs=${3:-30}
export QUILLMARK_EXIT_AT_FIRST_FRAME=1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
fi

source "$(dirname "$0")/timing.sh"

declare -a app_t empty_t text_t
for ((i = 0; i < runs; ++i)); do
  app_t+=("$(micros "$quillmark")")
  empty_t+=("$(micros "$empty")")
  text_t+=("$(micros "$empty" --text)")
done
app=$(printf '%s\n' "${app_t[@]}" | median)
empty=$(printf '%s\n' "${empty_t[@]}" | median)
text=$(printf '%s\n' "${text_t[@]}" | median)
echo "median of $runs runs: quillmark ${app} µs, empty window ${empty} µs, with a line of text ${text} µs (platform ${QT_QPA_PLATFORM:-of the display})"
awk -v a="$app" -v e="$empty" -v t="$text" 'BEGIN {
  printf "quillmark / empty window = %.2f, / with text = %.2f (goal ≤ 1.5)\n", a / e, a / t }'
