# SPDX-License-Identifier: GPL-3.0-or-later
# The Release build in build/release that the Debian package and the portable bundle are made
# from; sourced by package.sh and bundle.sh. Sets build to the folder.
build=build/release
qm_release_build() {
  local generator=()
  if [ ! -f "$build/CMakeCache.txt" ]; then
    generator=(-G Ninja)
    # Debian's hardening flags (stack protector, fortified calls, read-only relocations); CMake
    # takes them from the environment when it first configures.
    eval "$(dpkg-buildflags --export=sh)"
    export CXXFLAGS="$CXXFLAGS $CPPFLAGS"
  fi
  cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DQM_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
  cmake --build "$build" -j"$(nproc)" --target quillmark quillmark-cli qm_compressed_docs
}
