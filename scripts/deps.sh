# SPDX-License-Identifier: GPL-3.0-or-later
# Debian packages the scripts need, by purpose; sourced by run.sh, test.sh and package.sh.
# Building and running the editor:
QM_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libimagequant-dev       # reduces a player's picture to a portrait's palette (GPL-3.0-or-later)
  fonts-wqy-zenhei        # a CJK font: Simplified and Traditional forms, kana and the kanji made in Japan
  qt6-translations-l10n   # Qt's own dialogs and buttons in the window's language
  qt6-l10n-tools          # lrelease builds the window's translations, lupdate refreshes them
  qt6-tools-dev           # CMake's Qt6LinguistTools package (qt_add_lrelease)
  qt6-wayland             # a native window on a Wayland desktop; without it Qt falls back to X11 (XWayland)
)
# Only the tests and benchmarks:
QM_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev
  fusefat dosfstools      # a real FAT volume through FUSE, for the full-disk test where FUSE is allowed
)
# Making the Debian package (dpkg-shlibdeps finds the libraries' packages; CPack asks file for ELF):
QM_DEB_PACKAGES=(dpkg-dev file)
# The portable bundle (bundle.sh): patchelf sets the run paths; the Fcitx 5 plugin lets Chinese be
# typed through Fcitx 5, as the IBus one (in qt6-base) does through IBus.
QM_BUNDLE_PACKAGES=(patchelf fcitx5-frontend-qt6)
# Its smoke test (bundle-smoke.sh): a minimal Debian root, an X display and a headless Wayland
# compositor, and a look at the window.
QM_BUNDLE_CHECK_PACKAGES=(debootstrap xvfb xdotool imagemagick weston procps)
# Checking the Debian package:
QM_DEB_CHECK_PACKAGES=(lintian appstream desktop-file-utils shared-mime-info)
# The fuzz build (scripts/fuzz.sh) adds clang and its runtimes, where libFuzzer lives.
QM_FUZZ_PACKAGES=(clang libclang-rt-dev)

# Installs those of the given packages (by default QM_PACKAGES) that are missing, through sudo
# when not root.
qm_install_missing() {
  local wanted=("$@")
  [ ${#wanted[@]} -gt 0 ] || wanted=("${QM_PACKAGES[@]}")
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Installing them needs root, and sudo is not installed. Either run this script as root," >&2
      echo "or install sudo as root (apt-get install sudo, then adduser $(id -un) sudo), or as root:" >&2
      echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  # sudo resets the environment, so the variable goes through env.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
