#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on any C++ file clang-format (.clang-format) would change: the tracked
# files of a git checkout, or in an unpacked source tarball every .cpp and .h
# outside the build folders and hidden folders.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
  git ls-files -z '*.cpp' '*.h'
else
  find . \( -name 'build' -o -name 'build-*' -o -name '.?*' \) -prune \
    -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 clang-format --dry-run --Werror
