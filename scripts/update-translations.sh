#!/usr/bin/env bash
# Refreshes the English catalogue from the program's sources: every text in tr() or
# QT_TRANSLATE_NOOP of every library under src/ lands in the one .ts file, new texts as
# unfinished entries to translate (Qt Linguist, or by hand), vanished ones dropped.
#
#   scripts/update-translations.sh [catalogue.ts]
#
# No line numbers are written, so branches that add texts in parallel merge without
# conflicts over where a text lies. LUPDATE names the tool when it is not Qt 6's.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
ts=${1:-$root/resources/translations/unitconverter_en.ts}
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" \
                   "$(command -v lupdate || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
      lupdate=$candidate
      break
    fi
  done
fi
if [ -z "$lupdate" ]; then
  echo "lupdate not found: install qt6-l10n-tools or set LUPDATE" >&2
  exit 1
fi

# The unit tables mark their names with UC_NAME and UC_CATEGORY, which give the compiler
# UTF-16 literals; lupdate reads them as the Qt macros they stand for.
"$lupdate" -silent -locations none -no-obsolete -source-language ru_RU -target-language en \
  -tr-function-alias QT_TRANSLATE_NOOP3+=UC_NAME,QT_TRANSLATE_NOOP+=UC_CATEGORY \
  -extensions cpp,h "$root/src" -ts "$ts"
