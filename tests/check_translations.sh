#!/usr/bin/env bash
# Every committed catalogue is complete and current: lupdate over today's sources
# changes nothing in it, and it holds no text left to translate and none that the
# sources no longer have.
#
#   check_translations.sh <lupdate> <source folder>
set -uo pipefail

export LUPDATE=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
for committed in "$root"/resources/translations/unitconverter_*.ts; do
  current=$work/$(basename "$committed")
  cp "$committed" "$current"
  if ! "$root/scripts/update-translations.sh" "$current"; then
    echo "lupdate failed on $committed"
    exit 1
  fi
  if ! diff -u "$committed" "$current"; then
    echo "$committed differs from the sources' texts: run scripts/update-translations.sh" \
         "and translate what it adds."
    failed=1
  fi
  for kind in unfinished obsolete vanished; do
    if grep -n -B3 "type=\"$kind\"" "$committed"; then
      echo "$committed holds $kind entries (above)."
      failed=1
    fi
  done
done
exit $failed
