#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes away what install.sh put under ~/.local: the menu entry, the icons, the officer file's
# type, the link to quillmark-cli and those of its shell completion, and the folders install.sh made once they are empty. The
# folder itself, and the officer files, stay: delete the folder by hand when it is no longer wanted.
set -eu
here=$(cd "$(dirname "$0")" && pwd -P)
id=@QM_APP_ID@
data=${XDG_DATA_HOME:-$HOME/.local/share}
bin=$HOME/.local/bin
config=${XDG_CONFIG_HOME:-$HOME/.config}
entry="$data/applications/$id.desktop"

if [ -f "$entry" ] && ! grep -q '^X-Quillmark-Bundle=' "$entry"; then
  echo "uninstall.sh: $entry was not made by install.sh; it stays." >&2
  exit 0
fi

made=""
[ -f "$entry" ] && made=$(sed -n 's/^X-Quillmark-Made=//p' "$entry" | tr ';' '\n')
rm -f "$entry"
rm -f "$data"/icons/hicolor/*/apps/"$id".png "$data"/icons/hicolor/*/apps/"$id".svg
rm -f "$data/mime/packages/$id.xml"
# A link is ours when it leads into this folder, or to a folder that is gone.
for link in "$bin/quillmark-cli" "$data/bash-completion/completions/quillmark-cli" \
            "$data/zsh/site-functions/_quillmark-cli" "$config/fish/completions/quillmark-cli.fish"; do
  if [ -L "$link" ]; then
    case $(readlink "$link") in
      "$here"/*) rm -f "$link" ;;
      *) [ -e "$link" ] || rm -f "$link" ;;
    esac
  fi
done

# The user's MIME database is made from its packages: rebuilt when others remain; when none do
# and install.sh made it, it holds nothing of anyone's and goes.
mime=$data/mime
if [ -d "$mime/packages" ] && [ -n "$(ls -A "$mime/packages")" ]; then
  command -v update-mime-database >/dev/null 2>&1 && update-mime-database "$mime" >/dev/null 2>&1 || true
elif printf '%s\n' "$made" | grep -qxF "$mime"; then
  rm -rf "$mime"
fi

# The folders install.sh made, deepest first; rmdir takes only those left empty.
printf '%s\n' "$made" | grep -v '^$' | awk '{ print length($0) "\t" $0 }' | sort -rn | cut -f2- |
while IFS= read -r dir; do
  rmdir "$dir" 2>/dev/null || true
done

[ -f "$data/applications/mimeinfo.cache" ] && command -v update-desktop-database >/dev/null 2>&1 \
  && update-desktop-database -q "$data/applications" 2>/dev/null || true
[ -f "$data/icons/hicolor/icon-theme.cache" ] && command -v gtk-update-icon-cache >/dev/null 2>&1 \
  && gtk-update-icon-cache -q -t "$data/icons/hicolor" 2>/dev/null || true
for k in kbuildsycoca6 kbuildsycoca5; do
  command -v "$k" >/dev/null 2>&1 && { "$k" >/dev/null 2>&1 || true; break; }
done
echo "Quillmark's menu entry, icons, file type, quillmark-cli link and shell completion are gone. This folder stays: $here"
