#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Copies the licence texts of a Qt build into <prefix>/licenses/.

Usage: collect_qt_licences.py <qtbase source> <qt prefix>

A static Qt puts its own code and the third-party code it bundles into every
program file, so the program ships their licences: Qt's LGPL-3.0 (with the
GPL-3.0 it builds on) and each licence file that a qt_attribution.json names.
"""
import json
import pathlib
import shutil
import sys


def attributions(path):
    data = json.loads(path.read_text(encoding="utf-8"), strict=False)
    return data if isinstance(data, list) else [data]


def main():
    source, prefix = map(pathlib.Path, sys.argv[1:3])
    out = prefix / "licenses"
    out.mkdir(parents=True, exist_ok=True)
    for name in ("LGPL-3.0-only.txt", "GPL-3.0-only.txt", "GPL-2.0-only.txt"):
        shutil.copy(source / "LICENSES" / name, out / f"Qt-{name}")
    notes = []
    for json_path in sorted(source.glob("src/**/qt_attribution.json")):
        for entry in attributions(json_path):
            licence_file = entry.get("LicenseFile")
            if not licence_file:
                continue
            text = (json_path.parent / licence_file).resolve()
            if not text.is_file():
                continue
            target = f"{entry['Id']}-{text.name}"
            shutil.copy(text, out / target)
            notes.append(f"{entry.get('Name', entry['Id'])}: {entry.get('License', '?')} ({target})")
    (out / "THIRD-PARTY.txt").write_text(
        "Code bundled by Qt and built into the program, with its licence file:\n\n"
        + "\n".join(sorted(set(notes))) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
