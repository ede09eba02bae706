#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package build/package/quillmark_<version>_amd64.deb from a Release build in
# build/release. Install it with: sudo apt install ./build/package/quillmark_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
qm_install_missing "${QM_PACKAGES[@]}" "${QM_DEB_PACKAGES[@]}"

source scripts/release-build.sh
qm_release_build
cpack --config "$build/CPackConfig.cmake" -B build/package
ls -l build/package/*.deb
