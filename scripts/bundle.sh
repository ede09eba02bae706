#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the portable bundle build/bundle/quillmark-<version>-x86_64.tar.gz from the Release build
# in build/release: the program and quillmark-cli with the Qt libraries, plugins and translations
# they load, the libraries those need that a desktop does not reliably have, a CJK font, and
# install.sh / uninstall.sh for the menu entry. It runs from any folder on a system with the glibc
# of Debian 12 (2.36) or newer; the programs in bin/ are started by a launcher that says so on an
# older one. scripts/bundle-smoke.sh checks it in a minimal Debian root.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
qm_install_missing "${QM_PACKAGES[@]}" "${QM_DEB_PACKAGES[@]}" "${QM_BUNDLE_PACKAGES[@]}"

source scripts/release-build.sh
qm_release_build

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
desktop=$(ls "$build"/packaging/*.desktop)
id=$(basename "$desktop" .desktop)
name=quillmark-$version-x86_64
out=build/bundle
stage=$out/$name
rm -rf "$stage" "$out/$name.tar.gz"
mkdir -p "$stage"/{bin,lib,plugins,translations,fonts,licenses,share/applications,share/mime/packages}

qtlib=$(dirname "$(readlink -f "$(ldd "$build/cli/quillmark-cli" | awk '/libQt6Core/ {print $3}')")")
qtplugins=$qtlib/qt6/plugins
qttranslations=/usr/share/qt6/translations

install -m 755 "$build/gui/app/quillmark" "$build/cli/quillmark-cli" "$stage/bin/"
strip --strip-unneeded "$stage/bin/quillmark" "$stage/bin/quillmark-cli"

# The plugins the window loads. Platforms: X11 (xcb, with its GL integrations) and Wayland (its
# shell integration, Qt's own title bar and the EGL buffer integration); input methods: compose
# keys, IBus and Fcitx 5, so that Chinese can be typed. Image formats: JPEG and GIF, so that a
# player's photo can become a portrait (PNG and BMP Qt reads itself; the portraits are decoded by
# our own code). No platform
# theme: those load the desktop's own Qt or GTK libraries, which need not match ours.
plugins=(
  platforms/libqxcb.so
  platforms/libqwayland-generic.so
  platforms/libqwayland-egl.so
  xcbglintegrations/libqxcb-glx-integration.so
  xcbglintegrations/libqxcb-egl-integration.so
  wayland-shell-integration/libxdg-shell.so
  wayland-decoration-client/libbradient.so
  wayland-graphics-integration-client/libqt-plugin-wayland-egl.so
  platforminputcontexts/libcomposeplatforminputcontextplugin.so
  platforminputcontexts/libibusplatforminputcontextplugin.so
  platforminputcontexts/libfcitx5platforminputcontextplugin.so
  imageformats/libqjpeg.so
  imageformats/libqgif.so
)
for p in "${plugins[@]}"; do
  mkdir -p "$stage/plugins/$(dirname "$p")"
  install -m 644 "$qtplugins/$p" "$stage/plugins/$p"
done

# What the system gives, by soname: the C and C++ runtimes (every distribution's libstdc++ is at
# least as new as Debian 12's, and a bundled older one would break a newer GL driver that needs
# the newer one); OpenGL/EGL, which belong to the machine's graphics driver; the X11 and Wayland
# client libraries, which the display server's own side matches; fontconfig and FreeType, which
# must read the system's font configuration in its own version; GLib and D-Bus with what they
# link, among them libatomic and libbz2, which the GLib and FreeType of Debian 13 and later link.
# Every desktop with glibc 2.36 has these, and the keyboard layouts (xkb-data) that libxkbcommon
# reads. Everything else is bundled.
system_re='^(ld-linux-x86-64\.so\.2|libc\.so\.6|libm\.so\.6|libdl\.so\.2|libpthread\.so\.0|librt\.so\.1|libresolv\.so\.2'
system_re+='|libstdc\+\+\.so\.6|libgcc_s\.so\.1|libatomic\.so\.1'
system_re+='|libGL\.so\.1|libEGL\.so\.1|libGLX\.so\.0|libOpenGL\.so\.0|libGLdispatch\.so\.0'
system_re+='|libX11\.so\.6|libX11-xcb\.so\.1|libxcb\.so\.1|libXau\.so\.6|libXdmcp\.so\.6|libbsd\.so\.0|libmd\.so\.0'
system_re+='|libwayland-client\.so\.0|libwayland-cursor\.so\.0|libwayland-egl\.so\.1|libffi\.so\.8'
system_re+='|libfontconfig\.so\.1|libfreetype\.so\.6|libexpat\.so\.1|libpng16\.so\.16|libz\.so\.1|libbrotli(common|dec)\.so\.1|libuuid\.so\.1|libbz2\.so\.1\.0'
system_re+='|libglib-2\.0\.so\.0|libpcre2-8\.so\.0'
system_re+='|libdbus-1\.so\.3|libsystemd\.so\.0|libcap\.so\.2|libgcrypt\.so\.20|libgpg-error\.so\.0|liblz4\.so\.1|liblzma\.so\.5|libzstd\.so\.1)$'
printf '%s\n' "$system_re" > "$out/system-libraries.re"

# ldd lists every library an ELF file needs, its own and theirs; whatever is not the system's is
# copied under its soname.
# The face commands' module, loaded by quillmark-cli from lib/quillmark; it brings libimagequant.
install -D -m 644 "$build/cli/quillmark-cli-faces.so" "$stage/lib/quillmark/quillmark-cli-faces.so"
strip --strip-unneeded "$stage/lib/quillmark/quillmark-cli-faces.so"
elves=("$stage/bin/quillmark" "$stage/bin/quillmark-cli" "$stage/lib/quillmark/quillmark-cli-faces.so")
for p in "${plugins[@]}"; do elves+=("$stage/plugins/$p"); done
missing=$(ldd "${elves[@]}" | grep 'not found' || true)
if [ -n "$missing" ]; then
  echo "$0: libraries not found on this machine:" >&2
  echo "$missing" >&2
  exit 1
fi
ldd "${elves[@]}" | awk '$2 == "=>" && $3 ~ /^\// {print $1, $3}' | sort -u |
while read -r soname path; do
  if ! grep -Eq "$system_re" <<<"$soname"; then
    install -m 644 "$(readlink -f "$path")" "$stage/lib/$soname"
    readlink -f "$path"
  fi
done > "$out/bundled-from.txt"

# Run paths relative to each file, so that the folder works wherever it is unpacked.
patchelf --set-rpath '$ORIGIN/../lib' "$stage/bin/quillmark" "$stage/bin/quillmark-cli"
for f in "$stage"/lib/*; do [ -f "$f" ] && patchelf --set-rpath '$ORIGIN' "$f"; done
patchelf --set-rpath '$ORIGIN/..' "$stage/lib/quillmark/quillmark-cli-faces.so"
for p in "${plugins[@]}"; do patchelf --set-rpath '$ORIGIN/../../lib' "$stage/plugins/$p"; done

# The glibc of the system the bundle is made on, which the launchers check the system's against.
# Its libraries were built and tested with that one; the symbol versions they ask for are a floor
# only, and would let through a system (glibc 2.35) that nobody has run them on.
glibc=$(getconf GNU_LIBC_VERSION | sed -n 's/^glibc \([0-9][0-9]*\.[0-9][0-9]*\).*/\1/p')
[ -n "$glibc" ] || { echo "$0: cannot tell this system's glibc version" >&2; exit 1; }
for program in quillmark quillmark-cli; do
  sed "s/@QM_GLIBC@/$glibc/" packaging/bundle/launcher.sh > "$stage/$program"
  chmod 755 "$stage/$program"
done

# Qt reads qt.conf beside the program: plugins and translations are in the bundle's folder, not
# in the paths compiled into the Qt libraries.
cat > "$stage/bin/qt.conf" <<'EOF'
[Paths]
Prefix = ..
Plugins = plugins
Translations = translations
EOF
for lang in zh_CN zh_TW en ja; do
  install -m 644 "$qttranslations/qtbase_$lang.qm" "$stage/translations/"
done

# The CJK font: WenQuanYi Zen Hei, the font the Debian package depends on, with Simplified and
# Traditional forms, kana and the kanji made in Japan. The program adds fonts/ at start-up.
font_pkg=fonts-wqy-zenhei
install -m 644 /usr/share/fonts/truetype/wqy/wqy-zenhei.ttc "$stage/fonts/"

install -m 644 README.md LICENSE "$stage/"
cp -r docs "$stage/"
install -m 644 "$build/packaging/copyright" "$stage/COPYRIGHT"
install -m 644 "$desktop" "$stage/share/applications/"
install -m 644 packaging/quillmark.mime.xml "$stage/share/mime/packages/$id.xml"
for icon in resources/pictures/icon_*.png; do
  size=$(basename "$icon" .png); size=${size#icon_}
  install -D -m 644 "$icon" "$stage/share/icons/hicolor/${size}x$size/apps/$id.png"
done
install -D -m 644 resources/pictures/icon.svg "$stage/share/icons/hicolor/scalable/apps/$id.svg"
# quillmark-cli's shell completion, where each shell's own packages put theirs; install.sh links
# them into the user's home.
install -D -m 644 packaging/completions/quillmark-cli.bash "$stage/share/bash-completion/completions/quillmark-cli"
install -D -m 644 packaging/completions/_quillmark-cli "$stage/share/zsh/site-functions/_quillmark-cli"
install -D -m 644 packaging/completions/quillmark-cli.fish "$stage/share/fish/vendor_completions.d/quillmark-cli.fish"
for script in install.sh uninstall.sh; do
  sed "s/@QM_APP_ID@/$id/g" "packaging/bundle/$script" > "$stage/$script"
  chmod 755 "$stage/$script"
done

# The licences of what came from Debian, by package: Qt (LGPL-3), the libraries, the font
# (GPL-2 with the font embedding exception). Their sources are Debian's source packages of
# the versions listed.
{
  echo "Third-party files in this folder, from Debian 12 packages (package version: files)."
  echo "The source of each is Debian's source package of that version; the licences are in licenses/."
  echo
  for f in $(cat "$out/bundled-from.txt") "${plugins[@]/#/$qtplugins/}" /usr/share/fonts/truetype/wqy/wqy-zenhei.ttc \
           "$qttranslations"/qtbase_{zh_CN,zh_TW,en,ja}.qm; do
    pkg=$(dpkg -S "$f" 2>/dev/null | head -n1 | cut -d: -f1)
    [ -n "$pkg" ] || { echo "$0: no Debian package owns $f" >&2; exit 1; }
    echo "$pkg $(dpkg-query -W -f='${Version}' "$pkg")	$(basename "$f")"
  done | sort -u | awk -F'\t' '{a[$1] = a[$1] (a[$1] ? ", " : "") $2} END {for (k in a) print k ": " a[k]}' | sort
} > "$stage/licenses/THIRD-PARTY.txt"
tail -n +4 "$stage/licenses/THIRD-PARTY.txt" | cut -d' ' -f1 | while read -r pkg; do
  cp -L "/usr/share/doc/$pkg/copyright" "$stage/licenses/$pkg.copyright"
done
for l in GPL-2 GPL-3 LGPL-2.1 LGPL-3; do install -m 644 "/usr/share/common-licenses/$l" "$stage/licenses/"; done
grep -q "^$font_pkg " "$stage/licenses/THIRD-PARTY.txt"

# The same bytes from the same tree: owner, order and times fixed.
tar --sort=name --owner=0 --group=0 --numeric-owner --mtime="@${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}" \
    -C "$out" -cf - "$name" | gzip -9n > "$out/$name.tar.gz"
echo "Built $out/$name.tar.gz: $(du -k "$out/$name.tar.gz" | cut -f1) KiB packed, $(du -sk "$stage" | cut -f1) KiB unpacked; it needs glibc $glibc."
