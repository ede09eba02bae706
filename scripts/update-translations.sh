#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Refreshes translations/quillmark_<language>.ts from the texts of core/, gui/ and cli/: new texts are
# added unfinished, texts no longer in the code are dropped. Simplified Chinese is the source.
set -eu
cd "$(dirname "$0")/.."
# Qt 6's lupdate (Debian: qt6-l10n-tools); another may be named by LUPDATE.
if [ -z "${LUPDATE:-}" ]; then
  if [ -x /usr/lib/qt6/bin/lupdate ]; then LUPDATE=/usr/lib/qt6/bin/lupdate; else LUPDATE=lupdate; fi
fi
for language in zh_TW en ja; do
  "$LUPDATE" -silent -source-language zh_CN -target-language "$language" -locations none -no-obsolete \
    -extensions cpp,h,ui core gui cli -ts "translations/quillmark_$language.ts"
done
