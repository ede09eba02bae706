#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package that package.sh built: lintian finds no error, the desktop entry and the
# AppStream metainfo validate, apt can resolve its Depends, it holds every file a desktop needs,
# and the program unpacked from it runs without a display.
#   scripts/check-package.sh [DEB]     (default: the newest build/package/quillmark_*_amd64.deb)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
qm_install_missing "${QM_DEB_CHECK_PACKAGES[@]}"

deb=${1:-$(ls -t build/package/quillmark_*_amd64.deb 2>/dev/null | head -n1)}
if [ ! -f "$deb" ]; then
  echo "$0: no package found; build it first with scripts/package.sh" >&2
  exit 1
fi
echo "Checking $deb ($(du -k "$deb" | cut -f1) KiB)"
dpkg-deb -f "$deb" Depends

lintian --fail-on error "$deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# The desktop entry's name is the id the icon and the metainfo are named by.
desktops=("$root"/usr/share/applications/*.desktop)
[ ${#desktops[@]} -eq 1 ] && [ -f "${desktops[0]}" ] || { echo "FAIL: not one desktop entry" >&2; exit 1; }
id=$(basename "${desktops[0]}" .desktop)
files=(
  usr/bin/quillmark
  usr/bin/quillmark-cli
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/mime/packages/$id.xml"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
  usr/share/man/man1/quillmark.1.gz
  usr/share/man/man1/quillmark-cli.1.gz
  usr/share/doc/quillmark/README.md
  usr/share/doc/quillmark/copyright
  usr/share/doc/quillmark/changelog.gz
)
for size in 16 22 24 32 48 64 128 256 512; do
  files+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for f in "${files[@]}"; do
  [ -s "$root/$f" ] || fail "missing $f"
done
grep -qx "Icon=$id" "${desktops[0]}" || fail "the desktop entry does not name the icon $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml" \
  || fail "the metainfo does not launch $id.desktop"

# The officer file's type: the desktop entry offers Quillmark for it, and shared-mime-info knows
# TPERSON.S10 by its name.
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$root/usr/share/mime/packages/$id.xml")
grep -qx "MimeType=$type;" "${desktops[0]}" || fail "the desktop entry's MimeType does not name $type"
mkdir -p "$root/mime-check/packages"
cp "$root/usr/share/mime/packages/$id.xml" "$root/mime-check/packages/"
update-mime-database "$root/mime-check" >/dev/null 2>&1 && grep -qx "[0-9]*:$type:tperson.s10" "$root/mime-check/globs2" \
  || fail "shared-mime-info does not take $type for TPERSON.S10"

desktop-file-validate "${desktops[0]}" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
apt-get install --simulate -qq "./$deb" >/dev/null || fail "apt cannot install $deb"

# Without a display: --version must answer on its own.
version=$(dpkg-deb -f "$deb" Version)
if out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$root/usr/bin/quillmark" --version 2>&1); then
  grep -qF "$version" <<<"$out" || fail "quillmark --version printed '$out', not $version"
else
  fail "quillmark --version failed: $out"
fi

if out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$root/usr/bin/quillmark-cli" --version 2>&1); then
  grep -qxF "quillmark-cli $version" <<<"$out" || fail "quillmark-cli --version printed '$out', not quillmark-cli $version"
else
  fail "quillmark-cli --version failed: $out"
fi

[ "$failed" -eq 0 ] && echo "Package checks passed."
exit "$failed"
