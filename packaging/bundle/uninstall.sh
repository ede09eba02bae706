#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes away the menu entry and the icons that install.sh put under ~/.local/share. The folder
# itself, and the officer files, stay: delete the folder by hand when it is no longer wanted.
set -eu
id=@QM_APP_ID@
data=${XDG_DATA_HOME:-$HOME/.local/share}
entry="$data/applications/$id.desktop"

if [ -f "$entry" ] && ! grep -q '^X-Quillmark-Bundle=' "$entry"; then
  echo "uninstall.sh: $entry was not made by install.sh; it stays." >&2
else
  rm -f "$entry"
  rm -f "$data"/icons/hicolor/*/apps/"$id".png "$data"/icons/hicolor/*/apps/"$id".svg
  [ -f "$data/applications/mimeinfo.cache" ] && command -v update-desktop-database >/dev/null 2>&1 \
    && update-desktop-database -q "$data/applications" 2>/dev/null || true
  [ -f "$data/icons/hicolor/icon-theme.cache" ] && command -v gtk-update-icon-cache >/dev/null 2>&1 \
    && gtk-update-icon-cache -q -t "$data/icons/hicolor" 2>/dev/null || true
  for k in kbuildsycoca6 kbuildsycoca5; do
    command -v "$k" >/dev/null 2>&1 && { "$k" >/dev/null 2>&1 || true; break; }
  done
  echo "Quillmark's menu entry and icons are gone. This folder stays: $(cd "$(dirname "$0")" && pwd -P)"
fi
