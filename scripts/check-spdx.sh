#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the source files that do not name their licence in an SPDX line near the top; fails when
# there are any.
set -eu
cd "$(dirname "$0")/.."
missing=$(find core gui cli tests tools fuzz bench scripts packaging resources .ci CMakeLists.txt \
    -path '*/corpus' -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' -o -name '*.ui' -o -name '*.cmake' \
       -o -name CMakeLists.txt -o -name '*.1' -o -name '*.desktop.in' -o -path '.ci/*' \) -print |
  while read -r file; do
    head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || echo "$file"
  done)
if [ -n "$missing" ]; then
  echo "These files have no SPDX-License-Identifier line:" >&2
  echo "$missing" >&2
  exit 1
fi
