#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable bundle's launcher, install.sh and uninstall.sh, on a bundle of stand-ins: programs
# that only say they ran, and an `ldd` on the PATH that names whichever glibc a case wants.
#   bundle-scripts-test.sh PACKAGING_BUNDLE_DIR
set -eu
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

id=org.example.QuillmarkTest
bundle=$work/quillmark-9.9-x86_64
mkdir -p "$bundle/bin" "$bundle/share/applications" "$bundle/share/mime/packages" \
         "$bundle/share/icons/hicolor/16x16/apps" "$bundle/share/icons/hicolor/scalable/apps"
for program in quillmark quillmark-cli; do
  sed 's/@QM_GLIBC@/2.36/' "$src/launcher.sh" > "$bundle/$program"
  printf '#!/bin/sh\nprintf "%%s ran:" "%s"; printf " [%%s]" "$@"; echo\n' "$program" > "$bundle/bin/$program"
  chmod 755 "$bundle/$program" "$bundle/bin/$program"
done
for script in install.sh uninstall.sh; do
  sed "s/@QM_APP_ID@/$id/g" "$src/$script" > "$bundle/$script"
  chmod 755 "$bundle/$script"
done
printf '[Desktop Entry]\nType=Application\nName=Quillmark\nExec=quillmark %%f\nMimeType=application/x-san10-officers;\n' \
  > "$bundle/share/applications/$id.desktop"
touch "$bundle/share/icons/hicolor/16x16/apps/$id.png" "$bundle/share/icons/hicolor/scalable/apps/$id.svg" \
      "$bundle/share/mime/packages/$id.xml"
completions="share/bash-completion/completions/quillmark-cli share/zsh/site-functions/_quillmark-cli
share/fish/vendor_completions.d/quillmark-cli.fish"
for c in $completions; do
  mkdir -p "$bundle/$(dirname "$c")"
  echo "$c" > "$bundle/$c"
done

# `ldd --version` says what FAKE_LDD holds; an empty FAKE_LDD is a system where it says nothing.
mkdir -p "$work/fake"
printf '#!/bin/sh\n[ -n "$FAKE_LDD" ] && printf "%%s\\nCopyright (C) 2023\\n" "$FAKE_LDD"\nexit 0\n' > "$work/fake/ldd"
chmod 755 "$work/fake/ldd"
base_path=$work/fake:/usr/bin:/bin
run() { # HOME, FAKE_LDD, then the command; the output (both streams) in $out, the status in $status
  home=$1 ldd_says=$2; shift 2
  status=0
  out=$(env -i HOME="$home" PATH="${RUN_PATH:-$base_path}" FAKE_LDD="$ldd_says" "$@" 2>&1) || status=$?
}

# The launcher: run when the system's glibc is as new as 2.36 or newer, or cannot be told;
# one sentence and status 1 when it is older, or not glibc at all.
home=$work/home-launcher
mkdir -p "$home"
while IFS='|' read -r name ldd_says runs; do
  run "$home" "$ldd_says" "$bundle/quillmark-cli" --version "two words"
  if [ "$runs" = yes ]; then
    [ "$status" -eq 0 ] && [ "$out" = "quillmark-cli ran: [--version] [two words]" ] \
      || fail "launcher, $name: expected the program to run, got status $status: $out"
  else
    [ "$status" -eq 1 ] && [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] \
      && printf '%s' "$out" | grep -q 'glibc) 2.36 or newer' \
      || fail "launcher, $name: expected one sentence and status 1, got status $status: $out"
  fi
done <<'CASES'
the same|ldd (Debian GLIBC 2.36-9+deb12u4) 2.36|yes
newer by a digit more|ldd (GNU libc) 2.40|yes
a newer major|ldd (GNU libc) 3.1|yes
one older|ldd (Ubuntu GLIBC 2.35-0ubuntu3.8) 2.35|no
older, compared as numbers|ldd (GNU libc) 2.4|no
RHEL 9|ldd (GNU libc) 2.34|no
musl|musl libc (x86_64)|no
nothing to read||yes
CASES
run "$home" "ldd (GNU libc) 2.35" "$bundle/quillmark"
printf '%s' "$out" | grep -q 'this system has 2.35' || fail "the sentence does not name the system's version: $out"

# install.sh on an old glibc: the same sentence, and nothing made.
home=$work/home-old
mkdir -p "$home"
run "$home" "ldd (GNU libc) 2.35" "$bundle/install.sh"
[ "$status" -ne 0 ] && [ "$out" = "$(env -i PATH="$base_path" FAKE_LDD="ldd (GNU libc) 2.35" "$bundle/quillmark" 2>&1)" ] \
  || fail "install.sh on glibc 2.35: status $status: $out"
[ -z "$(find "$home" -mindepth 1)" ] || fail "install.sh on glibc 2.35 made: $(find "$home" -mindepth 1)"

new_glibc="ldd (GNU libc) 2.39"
# install.sh into an empty home, with ~/.local/bin not on the PATH; uninstall.sh leaves it empty.
home=$work/home-empty
mkdir -p "$home"
run "$home" "$new_glibc" "$bundle/install.sh"
[ "$status" -eq 0 ] || fail "install.sh: status $status: $out"
entry=$home/.local/share/applications/$id.desktop
grep -qxF "Exec=\"$bundle/quillmark\" %f" "$entry" || fail "the entry does not start $bundle/quillmark"
[ -f "$home/.local/share/mime/packages/$id.xml" ] || fail "no officer file type installed"
[ "$(readlink "$home/.local/bin/quillmark-cli")" = "$bundle/quillmark-cli" ] || fail "quillmark-cli is not linked"
printf '%s' "$out" | grep -q "$home/.local/bin, which is not on your PATH" || fail "install.sh did not say the link's folder is off the PATH: $out"
printf '%s' "$out" | grep -q "fpath=($home/.local/share/zsh/site-functions" || fail "install.sh did not say how zsh finds its completion: $out"
run "$home" "$new_glibc" "$home/.local/bin/quillmark-cli" show
[ "$out" = "quillmark-cli ran: [show]" ] || fail "the link does not start the program: $out"
for c in .local/share/bash-completion/completions/quillmark-cli .local/share/zsh/site-functions/_quillmark-cli; do
  [ "$(cat "$home/$c" 2>/dev/null)" = "share/${c#.local/share/}" ] || fail "no completion at ~/$c"
done
[ ! -e "$home/.config/fish" ] || fail "a fish folder was made for a user without fish"
# Run twice, it still knows the folders the first run made.
run "$home" "$new_glibc" "$bundle/install.sh"
run "$home" "$new_glibc" "$bundle/uninstall.sh"
[ "$status" -eq 0 ] || fail "uninstall.sh: status $status: $out"
[ -z "$(find "$home" -mindepth 1)" ] || fail "uninstall.sh left: $(find "$home" -mindepth 1)"

# A home that had folders and files before: only what install.sh made goes. The PATH holds
# ~/.local/bin, so nothing is said about it. A user of fish gets its completion; a bash
# completion of the user's own stays.
home=$work/home-full
mkdir -p "$home/.local/bin" "$home/.local/share/applications" "$home/.local/share/icons/hicolor" "$home/.config/fish" \
         "$home/.local/share/bash-completion/completions"
touch "$home/.local/bin/other-tool" "$home/.local/share/applications/other.desktop"
echo mine > "$home/.local/share/bash-completion/completions/quillmark-cli"
find "$home" -mindepth 1 | sort > "$work/before"
RUN_PATH=$home/.local/bin:$base_path run "$home" "$new_glibc" "$bundle/install.sh"
[ "$status" -eq 0 ] || fail "install.sh in a used home: status $status: $out"
[ "$(readlink "$home/.config/fish/completions/quillmark-cli.fish")" = "$bundle/share/fish/vendor_completions.d/quillmark-cli.fish" ] \
  || fail "no fish completion for a user of fish"
[ "$(cat "$home/.local/share/bash-completion/completions/quillmark-cli")" = mine ] || fail "the user's own bash completion was replaced"
printf '%s' "$out" | grep -q 'not on your PATH' && fail "install.sh called ~/.local/bin off the PATH when it is on it: $out"
run "$home" "$new_glibc" "$bundle/uninstall.sh"
find "$home" -mindepth 1 | sort > "$work/after"
cmp -s "$work/before" "$work/after" || fail "uninstall.sh in a used home: $(diff "$work/before" "$work/after")"

# A quillmark-cli of another program in ~/.local/bin is neither replaced nor removed.
home=$work/home-taken
mkdir -p "$home/.local/bin"
echo mine > "$home/.local/bin/quillmark-cli"
run "$home" "$new_glibc" "$bundle/install.sh"
[ "$status" -eq 0 ] && printf '%s' "$out" | grep -q "another program's and stays" || fail "install.sh over another quillmark-cli: $out"
run "$home" "$new_glibc" "$bundle/uninstall.sh"
[ "$(cat "$home/.local/bin/quillmark-cli")" = mine ] || fail "another program's quillmark-cli was touched"

[ "$failed" -eq 0 ] && echo "bundle scripts: all cases passed"
exit "$failed"
