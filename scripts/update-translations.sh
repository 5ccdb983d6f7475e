#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Refreshes translations/gasdensity_*.ts from the texts marked for
# translation in the sources (tr, QT_TRANSLATE_NOOP); new texts come in
# unfinished, for a translator to fill in. With --check, changes nothing and
# fails when a file is out of date, holds an unfinished text, or a Chinese
# text in the window code is not marked for translation.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
sources=(ui app platform layout)
existing=()
for dir in "${sources[@]}"; do [ -d "$dir" ] && existing+=("$dir"); done

status=0
if [ "${1:-}" = --check ]; then
  python3 tools/translations/untranslated_literals.py "${existing[@]}" || status=1
fi
for ts in translations/gasdensity_*.ts; do
  language=$(basename "$ts" .ts)
  language=${language#gasdensity_}
  if [ "${1:-}" = --check ]; then
    scratch=$(mktemp --suffix=.ts)
    cp "$ts" "$scratch"
    "$lupdate" -silent -no-obsolete -locations none -source-language zh_CN -target-language "$language" \
      "${existing[@]}" -ts "$scratch"
    if ! cmp -s "$ts" "$scratch"; then
      echo "$ts is out of date: run scripts/update-translations.sh" >&2
      diff "$ts" "$scratch" | head -20 >&2 || true
      status=1
    elif grep -q 'type="unfinished"' "$ts"; then
      echo "$ts has texts without a translation:" >&2
      grep -B2 'type="unfinished"' "$ts" | grep '<source>' >&2 || true
      status=1
    fi
    rm -f "$scratch"
  else
    "$lupdate" -silent -no-obsolete -locations none -source-language zh_CN -target-language "$language" \
      "${existing[@]}" -ts "$ts"
  fi
done
exit "$status"
