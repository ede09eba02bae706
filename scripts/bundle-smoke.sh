#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the portable bundle as a new player would meet it: in a minimal Debian 12 (or 13) root
# (debootstrap --variant=minbase) that has what every desktop has (glibc, the graphics driver's
# OpenGL, the X11 and Wayland client libraries, the keyboard layouts, fontconfig with a Latin font,
# GLib, D-Bus) but no Qt and no CJK font. There, as an ordinary user, it unpacks the bundle, finds every library each
# of its programs loads either in the bundle or among those system libraries, runs --version of
# both programs through their launchers, runs install.sh and uninstall.sh (which must leave no
# folder behind), and starts quillmark on an X display (Xvfb
# outside the root, its socket shared) with a sample officer file, to the main window; and on a
# headless Weston, as a native Wayland client. The screenshots are left in build/bundle/smoke.png
# and smoke-wayland.png.
#   scripts/bundle-smoke.sh [--suite bookworm|trixie] [TARBALL]
#   (default: Debian 12, bookworm, and the newest build/bundle/quillmark-*-x86_64.tar.gz)
# --suite trixie checks it on Debian 13, whose GLib and FreeType link libatomic and libbz2.
# The root is made once into build/minroot (build/minroot-SUITE for another suite; a minute or
# two) and kept; QM_MINROOT names another folder, QM_DEBIAN_MIRROR another mirror. It needs root (debootstrap, chroot and mounts); without
# root, or where mounts are not allowed, it says so and skips.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

suite=bookworm
if [ "${1:-}" = --suite ]; then
  suite=${2:-}
  shift 2 || true
fi
case $suite in
  bookworm|trixie) ;;
  *) echo "$0: --suite takes bookworm or trixie, not '$suite'" >&2; exit 2 ;;
esac

skip() {
  echo "bundle-smoke: SKIPPED: $*" >&2
  exit 0
}
[ "$(id -u)" -eq 0 ] || skip "the minimal root needs root (debootstrap, chroot, mount); run it as root"
unshare --mount --propagation private true 2>/dev/null || skip "this machine allows no private mount namespace, so no chroot with the display's socket"

source scripts/deps.sh
qm_install_missing "${QM_BUNDLE_CHECK_PACKAGES[@]}"

tarball=${1:-$(ls -t build/bundle/quillmark-*-x86_64.tar.gz 2>/dev/null | head -n1)}
if [ ! -f "$tarball" ]; then
  echo "$0: no bundle found; build it first with scripts/bundle.sh" >&2
  exit 1
fi
tarball=$(readlink -f "$tarball")
name=$(basename "$tarball" .tar.gz)
version=${name#quillmark-}; version=${version%-x86_64}
echo "Checking $tarball ($(du -k "$tarball" | cut -f1) KiB) on Debian $suite"

# What a desktop has that the bundle leaves to it; the matching sonames are in the bundle's
# system-libraries.re, written by bundle.sh. Debian 13 renamed the packages of GLib and libpng
# with its 64-bit time.
system_packages=(libgl1 libegl1 libopengl0 libx11-6 libx11-xcb1 libxcb1 xkb-data libwayland-client0 libwayland-cursor0
                 libwayland-egl1 libfontconfig1 libfreetype6 libdbus-1-3 libatomic1 libbz2-1.0)
case $suite in
  bookworm) system_packages+=(libpng16-16 libglib2.0-0); default_root=build/minroot ;;
  *) system_packages+=(libpng16-16t64 libglib2.0-0t64); default_root=build/minroot-$suite ;;
esac
root=$(readlink -f "${QM_MINROOT:-$default_root}")
stamp="$suite minbase ${system_packages[*]}"
if [ ! -f "$root/.quillmark-minroot" ] || [ "$(cat "$root/.quillmark-minroot")" != "$stamp" ]; then
  mirror=${QM_DEBIAN_MIRROR:-$(sed -n 's|^URIs: *\(http[^ ]*/debian\)/*$|\1|p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n1)}
  mirror=${mirror:-http://deb.debian.org/debian}
  echo "Making the minimal Debian root in $root from $mirror (once; kept for later runs)"
  rm -rf "$root" "$root.new"
  mkdir -p "$(dirname "$root")"
  start=$SECONDS
  if ! debootstrap --variant=minbase --include="$(IFS=,; echo "${system_packages[*]}")" \
       "$suite" "$root.new" "$mirror" > "$root.log" 2>&1; then
    tail -n 20 "$root.log" >&2
    echo "$0: debootstrap failed (its log: $root.log)" >&2
    exit 1
  fi
  chroot "$root.new" useradd --create-home --shell /bin/bash player
  echo "$stamp" > "$root.new/.quillmark-minroot"
  mv "$root.new" "$root"
  echo "The root took $((SECONDS - start)) s."
fi
# No Qt and no CJK font in the root, or the check proves nothing.
if chroot "$root" sh -c 'ls /usr/lib/x86_64-linux-gnu/libQt6* 2>/dev/null
      find /usr/share/fonts -type f 2>/dev/null | grep -iE "cjk|wqy|droid|han|ming|song|hei|kai|gothic|mincho|ipa"' | grep -q .; then
  echo "$0: $root holds Qt or a Chinese font; remove it to have it made anew" >&2
  exit 1
fi

# The sample game the program opens, and the bundle's system library list.
cmake --build build/release --target make_sample_game >/dev/null
work=$(mktemp -d)
display=""
cleanup() {
  [ -n "$display" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "${weston_pid:-}" ] && kill "$weston_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
build/release/tools/make_sample_game "$work/game" >/dev/null

# A free display number, and Xvfb on it outside the root.
for n in $(shuf -i 20-90); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=:$n; break; }
done
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

# A headless Weston beside it, for the Wayland client; its socket is open to the root's user.
mkdir -p -m 777 "$work/wl"
# It draws with pixman, and --debug lets weston-screenshooter take its picture.
XDG_RUNTIME_DIR="$work/wl" weston --backend=headless-backend.so --use-pixman --debug --width=1280 --height=900 \
  --socket=wayland-qm --idle-time=0 > "$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 50); do [ -S "$work/wl/wayland-qm" ] && break; sleep 0.1; done
chmod 777 "$work/wl/wayland-qm" 2>/dev/null || true

# Everything in the root runs in a mount namespace of its own: its mounts go with it.
export root work tarball name version display
passed=0
set +e
unshare --mount --propagation private bash -euo pipefail <<'INSIDE'
home=$root/home/player
mount -t proc proc "$root/proc"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
mkdir -p "$root/tmp/wl"
mount --bind "$work/wl" "$root/tmp/wl"
rm -rf "$home/Applications" "$home/game" "$home/.local" "$home/.config"
mkdir -p "$home/Applications"
cp "$tarball" "$home/"
cp -r "$work/game" "$home/game"
chroot "$root" chown -R player:player /home/player
as_player() { chroot --userspec=player:player "$root" env -i HOME=/home/player USER=player PATH=/usr/bin:/bin LANG=C.UTF-8 "$@"; }
failed=0
passed=0
ok() { echo "ok: $*"; passed=$((passed + 1)); }
fail() { echo "FAIL: $*" >&2; failed=$((failed + 1)); }

as_player tar -xzf "/home/player/$name.tar.gz" -C /home/player/Applications
dir=/home/player/Applications/$name

# Each program's and plugin's libraries: in the bundle, or one of the system's own.
SYSTEM_RE=$(cat "$(dirname "$tarball")/system-libraries.re")
export SYSTEM_RE
bad=$(as_player sh -c "cd '$dir' && for f in bin/quillmark bin/quillmark-cli lib/* plugins/*/*; do ldd \"\$f\" | sed \"s|^|\$f: |\"; done" |
      awk -v dir="$dir" '
        /not found/ { print; next }
        $3 == "=>" && $4 ~ /^\// && index($4, dir "/") != 1 && $2 !~ ENVIRON["SYSTEM_RE"] { print }')
if [ -z "$bad" ]; then ok "every library resolves in the bundle or the system's list"; else fail "libraries from elsewhere:"; echo "$bad" >&2; fi

out=$(as_player "$dir/quillmark-cli" --version 2>&1) && [ "$out" = "quillmark-cli $version" ] \
  && ok "quillmark-cli --version: $out" || fail "quillmark-cli --version printed: $out"
out=$(as_player "$dir/quillmark" --version 2>&1) && [ "$out" = "quillmark $version" ] \
  && ok "quillmark --version: $out" || fail "quillmark --version printed: $out"

id=$(basename "$(ls "$root$dir"/share/applications/*.desktop)" .desktop)
as_player "$dir/install.sh" >/dev/null
entry=$root/home/player/.local/share/applications/$id.desktop
if grep -qxF "Exec=\"$dir/quillmark\" %f" "$entry" 2>/dev/null && [ -s "$root/home/player/.local/share/icons/hicolor/256x256/apps/$id.png" ] \
   && grep -q '^MimeType=application/x-san10-officers;' "$entry" && [ -s "$root/home/player/.local/share/mime/packages/$id.xml" ]; then
  ok "install.sh made the menu entry, the icons and the officer file's type"
else
  fail "install.sh: no entry naming $dir/quillmark, or no icon, or no file type"
fi
out=$(as_player /home/player/.local/bin/quillmark-cli --version 2>&1) && [ "$out" = "quillmark-cli $version" ] \
  && ok "quillmark-cli runs through its link in ~/.local/bin" || fail "~/.local/bin/quillmark-cli --version printed: $out"
as_player "$dir/uninstall.sh" >/dev/null
# The home had no ~/.local before install.sh: nothing of it may stay.
if [ ! -e "$root/home/player/.local" ]; then
  ok "uninstall.sh took everything away, folders included"
else
  fail "uninstall.sh left:"; (cd "$root/home/player" && find .local) >&2
fi

# The window: the game found through tessovar.ini beside the program, which the bundle's
# folder lets it keep; the officer file opened after the splash.
printf '%s' /home/player/game > "$root$dir/bin/tessovar.ini"
chroot "$root" chown player:player "$dir/bin/tessovar.ini"
as_player sh -c "mkdir -p -m 700 /tmp/qm-run && DISPLAY=$display XDG_RUNTIME_DIR=/tmp/qm-run WINEPREFIX=/nonexistent \
  exec '$dir/quillmark' '/home/player/game/My Documents/Koei/San10/TPrsn/TPERSON.S10'" > "$work/quillmark.log" 2>&1 &
program=$!
export DISPLAY=$display
splash=""
for _ in $(seq 100); do splash=$(xdotool search --onlyvisible --class quillmark 2>/dev/null | head -n1 || true); [ -n "$splash" ] && break; sleep 0.2; done
main=""
if [ -n "$splash" ]; then
  sleep 1
  xdotool key --window "$splash" space 2>/dev/null || true
  xdotool mousemove 640 450 click 1
  for _ in $(seq 50); do main=$(xdotool search --onlyvisible --name '三国志X新武将编辑器' 2>/dev/null | head -n1 || true); [ -n "$main" ] && break; sleep 0.2; done
fi
if [ -n "$main" ]; then
  ok "the main window is up"
  # The first officer selected, so that its names and fields show.
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove $((X + 80)) $((Y + 62)) click 1
  sleep 1.5
  import -window root "$work/smoke.png"
  colours=$(convert "$work/smoke.png" -format '%k' info:)
  if [ "$colours" -gt 200 ]; then ok "the screenshot is not blank ($colours colours)"; else fail "the screenshot has $colours colours only"; fi
  # The root has no Chinese font: the captions can only be drawn from the bundle's, which
  # FreeType then has mapped. (Without it they come out as boxes, and the window still shows.)
  shown=$(pgrep -P "$program" | head -n1 || true)
  if [ -n "$shown" ] && grep -q "$dir/fonts/wqy-zenhei.ttc" "/proc/$shown/maps"; then
    ok "the captions are drawn with the bundle's CJK font"
  else
    fail "the bundle's CJK font is not in use"
  fi
else
  fail "no main window; the program said:"; cat "$work/quillmark.log" >&2
  import -window root "$work/smoke.png" || true
fi
kill "$program" 2>/dev/null || true
pkill -P "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true

# Wayland: Qt takes its Wayland platform when a compositor is there, and the program keeps
# running on it (a missing plugin or library would end it, or fall back to X11) and shows its
# splash: most of the splash's 433 × 433 pixels change in the compositor's picture.
mkdir -p "$work/wl-shots"
shoot() {
  (cd "$work/wl-shots" && XDG_RUNTIME_DIR="$work/wl" WAYLAND_DISPLAY=wayland-qm weston-screenshooter >/dev/null 2>&1) || true
  ls -t "$work"/wl-shots/*.png 2>/dev/null | head -n1
}
before=$(shoot)
sleep 1
as_player sh -c "mkdir -p -m 700 /tmp/qm-run && WAYLAND_DISPLAY=/tmp/wl/wayland-qm XDG_RUNTIME_DIR=/tmp/qm-run \
  WINEPREFIX=/nonexistent QT_LOGGING_RULES=qt.qpa.plugin=true exec '$dir/quillmark'" > "$work/wayland.log" 2>&1 &
program=$!
sleep 6
after=$(shoot)
changed=0
if [ -n "$before" ] && [ -n "$after" ] && [ "$before" != "$after" ]; then
  changed=$(compare -metric AE "$before" "$after" null: 2>&1 | cut -d' ' -f1 || true)
  cp "$after" "$work/smoke-wayland.png"
fi
if kill -0 "$program" 2>/dev/null && grep -q 'Successfully loaded Qt platform plugin "wayland"' "$work/wayland.log" \
   && [ "${changed%.*}" -ge 150000 ] 2>/dev/null; then
  ok "quillmark runs as a Wayland client and shows its splash ($changed pixels changed)"
else
  fail "quillmark on Wayland ($changed pixels changed):"; grep -v '^qt.qpa.plugin: *$' "$work/wayland.log" | tail -n 20 >&2
fi
pkill -P "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true

grep -v '^$' "$work/quillmark.log" | sed 's/^/quillmark: /' | head -n 20 || true
echo "$passed $failed" > "$work/counts"
[ "$failed" -eq 0 ]
INSIDE
result=$?
set -e
cp "$work/smoke.png" build/bundle/smoke.png 2>/dev/null && echo "Screenshot: build/bundle/smoke.png"
cp "$work/smoke-wayland.png" build/bundle/smoke-wayland.png 2>/dev/null && echo "On Wayland: build/bundle/smoke-wayland.png"
read -r passed failed < "$work/counts" 2>/dev/null || { passed=0; failed=1; }
echo "bundle-smoke: $passed passed, $failed failed"
exit "$result"
