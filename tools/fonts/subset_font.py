#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the CJK font that the program bundles, cut down to the common characters.

The program must show Chinese on machines without any CJK font, so it carries
its own. A whole CJK font is about 16 MB; this keeps the characters that occur
in the program's sources (substance names, window texts, failure reports),
printable ASCII and some punctuation, and what users type: the 3,755 hanzi of
GB 2312 level 1 and its symbol rows (full-width digits, Latin, punctuation),
taken from Python's gb2312 codec. It renames the family so it never clashes
with an installed font.

Run from anywhere, after changing any displayed text:

    tools/fonts/subset_font.py            # rewrite assets/fonts/gasdensity-cjk.otf
    tools/fonts/subset_font.py --check    # exit 1 if a character is missing

Needs Debian's python3-fonttools and fonts-noto-cjk (hence /usr/bin/python3).
"""

import argparse
import glob
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# Files whose non-ASCII characters the program may show, relative to the repo.
DEFAULT_SOURCES = [
    "core/catalogue_table.h",
    "ui/*.cpp",
    "ui/*.h",
    "layout/*.cpp",
    "layout/*.h",
    "cli/*.cpp",
    "app/*.cpp",
    "platform/*.cpp",
    "assets/*.cpp",
    "cmake/Branding.cmake",
]
# Without the catalogue the substance names would be missing: say so loudly.
REQUIRED_SOURCES = ["core/catalogue_table.h"]

EXTRA_CHARACTERS = (
    "℃°±×÷·−–—…‰％"
    "，。、：；！？（）「」『』《》【】〔〕“”‘’　"
    "０１２３４５６７８９"
)

# GB 2312 lead bytes: rows 1-9 are symbols and full-width forms, rows 16-55
# (0xB0A1-0xD7F9) the 3,755 level 1 hanzi.
GB2312_SYMBOL_ROWS = range(0xA1, 0xAA)
GB2312_LEVEL1_ROWS = range(0xB0, 0xD8)
GB2312_LEVEL1_COUNT = 3755

SOURCE_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
SOURCE_FAMILY = "Noto Sans CJK SC"
FAMILY = "GasDensity CJK"
POSTSCRIPT_NAME = "GasDensityCJK-Regular"
OUTPUT = os.path.join(REPO, "assets", "fonts", "gasdensity-cjk.otf")
LICENCE_OUTPUT = os.path.join(REPO, "assets", "fonts", "OFL.txt")
DEBIAN_COPYRIGHT = "/usr/share/doc/fonts-noto-cjk/copyright"

# Name records kept: copyright, family, style, ids, version, licence.
KEPT_NAME_IDS = [0, 1, 2, 3, 4, 5, 6, 13, 14]


def source_files(patterns):
    files = []
    for pattern in patterns:
        matches = sorted(glob.glob(os.path.join(REPO, pattern)))
        if not matches:
            note = "MISSING" if pattern in REQUIRED_SOURCES else "none"
            print(f"subset_font: {note}: {pattern}", file=sys.stderr)
        files.extend(matches)
    return files


def collect_characters(files):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars.update(EXTRA_CHARACTERS)
    for path in files:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        chars.update(ch for ch in text if ord(ch) > 0x7E and ch.isprintable())
    return chars


def gb2312_characters(lead_bytes):
    """Every character the codec decodes from the two-byte codes of these rows."""
    chars = []
    for lead in lead_bytes:
        for trail in range(0xA1, 0xFF):
            try:
                chars.append(bytes([lead, trail]).decode("gb2312"))
            except UnicodeDecodeError:
                pass  # an unassigned code
    return chars


def common_characters():
    level1 = gb2312_characters(GB2312_LEVEL1_ROWS)
    if len(level1) != GB2312_LEVEL1_COUNT:
        raise SystemExit(f"subset_font: the gb2312 codec gave {len(level1)} level 1 hanzi, "
                         f"not {GB2312_LEVEL1_COUNT}")
    return set(level1) | set(gb2312_characters(GB2312_SYMBOL_ROWS))


def font_number(path, family):
    """Index of family inside a font collection."""
    from fontTools.ttLib import TTCollection

    collection = TTCollection(path, lazy=True)
    for index, font in enumerate(collection.fonts):
        if font["name"].getDebugName(1) == family:
            return index
    raise SystemExit(f"subset_font: {family} not found in {path}")


def rename(font):
    names = font["name"]
    replacements = {
        1: FAMILY,
        2: "Regular",
        3: f"{POSTSCRIPT_NAME};subset",
        4: f"{FAMILY} Regular",
        6: POSTSCRIPT_NAME,
    }
    for record in names.names:
        if record.nameID in replacements:
            record.string = replacements[record.nameID]
    cff = font["CFF "].cff
    cff.fontNames = [POSTSCRIPT_NAME]
    top = cff.topDictIndex[0]
    for key in ("FullName", "FamilyName"):
        if hasattr(top, key):
            setattr(top, key, FAMILY)


def build(chars, output):
    number = font_number(SOURCE_FONT, SOURCE_FAMILY)
    font = TTFont(SOURCE_FONT, fontNumber=number, recalcTimestamp=False)
    options = subset.Options()
    options.name_IDs = KEPT_NAME_IDS
    options.name_languages = [0x409]
    options.drop_tables += ["vhea", "vmtx", "VORG", "BASE"]
    options.layout_features = ["kern", "liga", "locl", "vert", "ccmp", "halt", "palt"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in chars])
    subsetter.subset(font)
    rename(font)
    os.makedirs(os.path.dirname(output), exist_ok=True)
    font.save(output)
    return font


def write_licence(font, output):
    """The OFL text as the Debian package ships it, headed by the font's own notice."""
    with open(DEBIAN_COPYRIGHT, encoding="utf-8") as f:
        text = f.read()
    match = re.search(r"^License: SIL-1\.1\n((?: .*\n)+)", text, re.MULTILINE)
    if not match:
        raise SystemExit(f"subset_font: no SIL-1.1 licence text in {DEBIAN_COPYRIGHT}")
    body = []
    for line in match.group(1).splitlines():
        line = line[1:]
        body.append("" if line == "." else line)
    notice = font["name"].getDebugName(0)
    with open(output, "w", encoding="utf-8") as f:
        f.write(f"{os.path.basename(OUTPUT)} is a subset of {SOURCE_FAMILY} "
                f"(Debian package fonts-noto-cjk),\nrenamed to \"{FAMILY}\" "
                f"by tools/fonts/subset_font.py.\n\n{notice}\n\n")
        f.write("\n".join(body).rstrip() + "\n")


def missing_from(path, chars):
    cmap = TTFont(path, lazy=True).getBestCmap()
    return sorted(c for c in chars if ord(c) not in cmap and not c.isspace())


def source_cmap():
    number = font_number(SOURCE_FONT, SOURCE_FAMILY)
    return TTFont(SOURCE_FONT, fontNumber=number, lazy=True).getBestCmap()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("extra", nargs="*", help="further files whose characters to keep")
    parser.add_argument("--output", default=OUTPUT, help="font file to write")
    parser.add_argument("--check", action="store_true",
                        help="only check that the existing font covers every character")
    args = parser.parse_args()

    files = source_files(DEFAULT_SOURCES) + [os.path.abspath(p) for p in args.extra]
    chars = collect_characters(files) | common_characters()

    if args.check:
        # Characters the source font lacks cannot be helped by a rerun.
        available = source_cmap()
        missing = [c for c in missing_from(args.output, chars) if ord(c) in available]
        if missing:
            print("subset_font: missing from the font: " + "".join(missing), file=sys.stderr)
            print("subset_font: rerun tools/fonts/subset_font.py", file=sys.stderr)
            return 1
        print(f"subset_font: {args.output} covers all {len(chars)} characters")
        return 0

    font = build(chars, args.output)
    if args.output == OUTPUT:
        write_licence(font, LICENCE_OUTPUT)
    missing = missing_from(args.output, chars)
    size = os.path.getsize(args.output)
    print(f"subset_font: {len(chars)} characters from {len(files)} files -> "
          f"{os.path.relpath(args.output, REPO)} ({size} bytes)")
    if missing:
        print("subset_font: not in the source font: " + "".join(missing), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
