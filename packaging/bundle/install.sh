#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts Quillmark in the desktop's menu: a desktop entry, the icon and the officer file's type under
# ~/.local/share that start the program in this folder, and quillmark-cli linked into ~/.local/bin.
# Run it again after moving the folder; uninstall.sh takes it all away again, with the folders
# made here. Nothing else is touched, and no root is needed.
set -eu
here=$(cd "$(dirname "$0")" && pwd -P)
id=@QM_APP_ID@
data=${XDG_DATA_HOME:-$HOME/.local/share}
bin=$HOME/.local/bin
entry="$data/applications/$id.desktop"

case $here in
  *[\"\`\$\\%]*|*"
"*)
    echo "install.sh: the folder's path holds a character a menu entry cannot carry (\" \` \$ \\ % or a line break):" >&2
    echo "  $here" >&2
    echo "Unpack Quillmark into a folder without one, e.g. ~/Applications, and run install.sh there." >&2
    exit 1 ;;
esac
if [ ! -x "$here/quillmark" ] || [ ! -x "$here/bin/quillmark" ]; then
  echo "install.sh: $here/quillmark is missing or not executable; unpack the whole archive again." >&2
  exit 1
fi
# A program that cannot start on this system is not put in its menu: the launcher says why.
if ! out=$("$here/quillmark-cli" --version 2>&1); then
  printf '%s\n' "$out" >&2
  exit 1
fi

# The folders made here, one a line, so that uninstall.sh takes away those and no others. Those a
# former run made are still ours; the list travels in the desktop entry.
made=""
if [ -f "$entry" ]; then
  made=$(sed -n 's/^X-Quillmark-Made=//p' "$entry" | tr ';' '\n')
fi
make_dir() {
  dir=$1 new=""
  while [ ! -d "$dir" ]; do
    new="$dir
$new"
    dir=$(dirname "$dir")
  done
  mkdir -p "$1"
  made="$made
$new"
}

make_dir "$data/applications"
for png in "$here"/share/icons/hicolor/*/apps/"$id".*; do
  size_dir=$(basename "$(dirname "$(dirname "$png")")")
  make_dir "$data/icons/hicolor/$size_dir/apps"
  cp -f "$png" "$data/icons/hicolor/$size_dir/apps/"
done
make_dir "$data/mime/packages"
cp -f "$here/share/mime/packages/$id.xml" "$data/mime/packages/"

# quillmark-cli for the shell. A file of that name that is not a link stays: it is someone else's.
link_note=""
if [ -e "$bin/quillmark-cli" ] && [ ! -L "$bin/quillmark-cli" ]; then
  link_note="$bin/quillmark-cli is another program's and stays; run $here/quillmark-cli by its full path."
else
  make_dir "$bin"
  ln -sfn "$here/quillmark-cli" "$bin/quillmark-cli"
  case ":$PATH:" in
    *":$bin:"*|*":$bin/:"*) link_note="quillmark-cli is linked into $bin." ;;
    *) link_note="quillmark-cli is linked into $bin, which is not on your PATH: add it there (many systems do at the next login once it exists), or run $bin/quillmark-cli by its full path." ;;
  esac
fi

# A path with a ; or a \ cannot be listed in the entry as it is; such a folder simply stays.
made_list=$(printf '%s\n' "$made" | grep -v -e '^$' -e ';' -e '\\' | sort -u | paste -sd ';' -)
tmp="$entry.tmp.$$"
# The packaged entry, with the program named by its full path in this folder.
awk -v here="$here" -v made="$made_list" '
  /^Exec=/ { print "Exec=\"" here "/quillmark\" %f"; print "TryExec=" here "/quillmark"; next }
  { print }
  END { print "X-Quillmark-Bundle=" here; if (made != "") print "X-Quillmark-Made=" made }' \
  "$here/share/applications/$id.desktop" > "$tmp"
chmod 644 "$tmp"
mv -f "$tmp" "$entry"

# The officer file's type takes effect once the user's MIME database is rebuilt from its
# packages. Menus notice the new entry on their own; caches that are already there are brought up
# to date, and none is made, as one made here would hide what other programs install later.
command -v update-mime-database >/dev/null 2>&1 && update-mime-database "$data/mime" >/dev/null 2>&1 || true
[ -f "$data/applications/mimeinfo.cache" ] && command -v update-desktop-database >/dev/null 2>&1 \
  && update-desktop-database -q "$data/applications" 2>/dev/null || true
[ -f "$data/icons/hicolor/icon-theme.cache" ] && command -v gtk-update-icon-cache >/dev/null 2>&1 \
  && gtk-update-icon-cache -q -t "$data/icons/hicolor" 2>/dev/null || true
for k in kbuildsycoca6 kbuildsycoca5; do
  command -v "$k" >/dev/null 2>&1 && { "$k" >/dev/null 2>&1 || true; break; }
done

echo "Quillmark is in the menu (Games and Utilities): $entry"
echo "It starts $here/quillmark; after moving this folder, run install.sh again."
echo "$link_note"
