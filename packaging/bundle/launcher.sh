#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program of this name in bin/, but first makes sure the system's GNU C library is as
# new as the bundle's programs and libraries need: on an older one the loader would stop them
# with a page of "version `GLIBC_2.xx' not found" lines that tell a player nothing.
# bundle.sh installs this file as both quillmark and quillmark-cli; install.sh runs it too.
need=@QM_GLIBC@
self=$(readlink -f "$0" 2>/dev/null) || self=$0
here=$(dirname "$self")

# "ldd (Debian GLIBC 2.36-9+deb12u4) 2.36", "ldd (GNU libc) 2.39": the version ends the first
# line. musl's ldd names itself instead. When nothing can be read, the loader has the last word.
first=$(ldd --version 2>&1 | head -n 1)
case $first in
  *musl*) have=none ;;
  *) have=$(printf '%s\n' "$first" | sed -n 's/.* \([0-9][0-9]*\.[0-9][0-9]*\)[^ ]*$/\1/p') ;;
esac
older=no
if [ "$have" = none ]; then
  older=yes
elif [ -n "$have" ]; then
  # Part by part, as numbers: 2.4 is older than 2.36.
  have_major=${have%%.*} have_minor=${have#*.}
  need_major=${need%%.*} need_minor=${need#*.}
  if [ "$have_major" -lt "$need_major" ] || { [ "$have_major" -eq "$need_major" ] && [ "$have_minor" -lt "$need_minor" ]; }; then
    older=yes
  fi
fi
if [ "$older" = yes ]; then
  [ "$have" = none ] && have="no GNU C library"
  echo "Quillmark needs the GNU C library (glibc) $need or newer, but this system has $have; here, build Quillmark from its source." >&2
  exit 1
fi

exec "$here/bin/$(basename "$self")" "$@"
