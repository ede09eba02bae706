#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts Quillmark in the desktop's menu: a desktop entry and the icon under ~/.local/share that
# start the program in this folder. Run it again after moving the folder; uninstall.sh takes the
# entry away again. Nothing outside ~/.local/share is touched, and no root is needed.
set -eu
here=$(cd "$(dirname "$0")" && pwd -P)
id=@QM_APP_ID@
data=${XDG_DATA_HOME:-$HOME/.local/share}

case $here in
  *[\"\`\$\\%]*|*"
"*)
    echo "install.sh: the folder's path holds a character a menu entry cannot carry (\" \` \$ \\ % or a line break):" >&2
    echo "  $here" >&2
    echo "Unpack Quillmark into a folder without one, e.g. ~/Applications, and run install.sh there." >&2
    exit 1 ;;
esac
if [ ! -x "$here/quillmark" ]; then
  echo "install.sh: $here/quillmark is missing or not executable; unpack the whole archive again." >&2
  exit 1
fi

mkdir -p "$data/applications"
for png in "$here"/share/icons/hicolor/*/apps/"$id".*; do
  size_dir=$(basename "$(dirname "$(dirname "$png")")")
  mkdir -p "$data/icons/hicolor/$size_dir/apps"
  cp -f "$png" "$data/icons/hicolor/$size_dir/apps/"
done

entry="$data/applications/$id.desktop"
tmp="$entry.tmp.$$"
# The packaged entry, with the program named by its full path in this folder.
awk -v here="$here" '
  /^Exec=/ { print "Exec=\"" here "/quillmark\" %f"; print "TryExec=" here "/quillmark"; next }
  { print }
  END { print "X-Quillmark-Bundle=" here }' "$here/share/applications/$id.desktop" > "$tmp"
chmod 644 "$tmp"
mv -f "$tmp" "$entry"

# Menus notice the new entry on their own. Caches that are already there are brought up to date;
# none is made, as one made here would hide what other programs install later.
[ -f "$data/applications/mimeinfo.cache" ] && command -v update-desktop-database >/dev/null 2>&1 \
  && update-desktop-database -q "$data/applications" 2>/dev/null || true
[ -f "$data/icons/hicolor/icon-theme.cache" ] && command -v gtk-update-icon-cache >/dev/null 2>&1 \
  && gtk-update-icon-cache -q -t "$data/icons/hicolor" 2>/dev/null || true
for k in kbuildsycoca6 kbuildsycoca5; do
  command -v "$k" >/dev/null 2>&1 && { "$k" >/dev/null 2>&1 || true; break; }
done

echo "Quillmark is in the menu (Games and Utilities): $entry"
echo "It starts $here/quillmark; after moving this folder, run install.sh again."
