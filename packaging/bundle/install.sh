#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts Quillmark in the desktop's menu: a desktop entry, the icon and the officer file's type under
# ~/.local/share that start the program in this folder, quillmark-cli linked into ~/.local/bin,
# and its completion for bash, zsh and fish linked where those shells look in the home.
# Run it again after moving the folder; uninstall.sh takes it all away again, with the folders
# made here. Nothing else is touched, and no root is needed.
set -eu
here=$(cd "$(dirname "$0")" && pwd -P)
id=@QM_APP_ID@
data=${XDG_DATA_HOME:-$HOME/.local/share}
bin=$HOME/.local/bin
config=${XDG_CONFIG_HOME:-$HOME/.config}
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

# The shells' completion, linked as quillmark-cli is. A file of that name that is not a link is the
# user's own and stays. fish's folder is made only for a user of fish.
link_completion() { # the file in this folder, the link
  if [ -e "$2" ] && [ ! -L "$2" ]; then
    return 0
  fi
  make_dir "$(dirname "$2")"
  ln -sfn "$here/$1" "$2"
}
link_completion share/bash-completion/completions/quillmark-cli "$data/bash-completion/completions/quillmark-cli"
link_completion share/zsh/site-functions/_quillmark-cli "$data/zsh/site-functions/_quillmark-cli"
if [ -d "$config/fish" ] || command -v fish >/dev/null 2>&1; then
  link_completion share/fish/vendor_completions.d/quillmark-cli.fish "$config/fish/completions/quillmark-cli.fish"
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
echo "Shell completion for quillmark-cli: bash and fish find it by themselves; for zsh, add"
echo "  fpath=($data/zsh/site-functions \$fpath)"
echo "to ~/.zshrc before compinit."
