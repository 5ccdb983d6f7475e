#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on a source file of the project without its SPDX licence line in its
# first three lines (after a #! line where there is one).
set -euo pipefail
cd "$(dirname "$0")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files)
else
  files=$(find . -path './build*' -prune -o -type f -print | sed 's|^\./||')
fi
missing=0
while IFS= read -r file; do
  case "$file" in
    *.cpp | *.h | *.sh | *.py | CMakeLists.txt | */CMakeLists.txt | *.cmake) ;;
    *) continue ;;
  esac
  if ! head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
    echo "no SPDX licence line: $file" >&2
    missing=$((missing + 1))
  fi
done <<<"$files"
exit $((missing > 0))
