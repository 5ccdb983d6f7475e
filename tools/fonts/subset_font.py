#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the CJK fonts that the program bundles, cut down to the characters it needs.

The program must show Chinese on machines without any CJK font, so it carries
its own. A whole CJK font is about 16 MB; this keeps the characters that occur
in the program's sources (substance names, window texts, failure reports),
printable ASCII and some punctuation, and what users type: the 3,755 hanzi of
GB 2312 level 1 and its symbol rows (full-width digits, Latin, punctuation),
taken from Python's gb2312 codec. It renames the family so it never clashes
with an installed font.

The main window's captions are bold (layout rows of weight Bold), and a
synthesised bold of the regular face is thinner and wider than the real one.
So a second font, the bold weight, holds only the characters of those
captions, in the source language and in every translation, and printable
ASCII for translations yet to come.

Run from anywhere, after changing any displayed text:

    tools/fonts/subset_font.py            # rewrite both fonts and OFL.txt
    tools/fonts/subset_font.py --check    # exit 1 if a character is missing

Needs Debian's python3-fonttools and fonts-noto-cjk (hence /usr/bin/python3).
"""

import argparse
import glob
import os
import re
import sys
from xml.etree import ElementTree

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

# The bold cut: a family of its own, so that only the captions, which ask
# for it by name, change; other bold text keeps the regular face.
BOLD_SOURCE_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
BOLD_FAMILY = "GasDensity CJK Bold"
BOLD_POSTSCRIPT_NAME = "GasDensityCJK-Bold"
BOLD_OUTPUT = os.path.join(REPO, "assets", "fonts", "gasdensity-cjk-bold.otf")
LAYOUT_TABLE = os.path.join(REPO, "layout", "window_layouts.cpp")
TRANSLATIONS = os.path.join(REPO, "translations", "gasdensity_*.ts")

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


def bold_caption_texts():
    """The text of every layout row of weight Bold, as written in the table."""
    with open(LAYOUT_TABLE, encoding="utf-8") as f:
        table = f.read()
    texts = []
    # Each row starts with its role name and runs to the next row.
    for row in re.split(r"\n\s*\{\.name = ", table)[1:]:
        if "Weight::Bold" in row:
            texts += re.findall(r'\.text = QT_TRANSLATE_NOOP\("Caption", "([^"]*)"\)', row)
    if not texts:
        raise SystemExit(f"subset_font: no bold caption in {LAYOUT_TABLE}")
    return texts


def translations_of(texts):
    """Every translation of these source texts in translations/."""
    found = []
    for path in sorted(glob.glob(TRANSLATIONS)):
        for message in ElementTree.parse(path).getroot().iter("message"):
            if message.findtext("source") in texts:
                found.append(message.findtext("translation") or "")
    return found


def bold_characters():
    texts = bold_caption_texts()
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for text in texts + translations_of(texts):
        chars.update(text)
    return chars


def font_number(path, family):
    """Index of family inside a font collection."""
    from fontTools.ttLib import TTCollection

    collection = TTCollection(path, lazy=True)
    for index, font in enumerate(collection.fonts):
        if font["name"].getDebugName(1) == family:
            return index
    raise SystemExit(f"subset_font: {family} not found in {path}")


def rename(font, family, style, postscript_name):
    names = font["name"]
    replacements = {
        1: family,
        2: style,
        3: f"{postscript_name};subset",
        4: f"{family} {style}",
        6: postscript_name,
    }
    for record in names.names:
        if record.nameID in replacements:
            record.string = replacements[record.nameID]
    cff = font["CFF "].cff
    cff.fontNames = [postscript_name]
    top = cff.topDictIndex[0]
    for key in ("FullName", "FamilyName"):
        if hasattr(top, key):
            setattr(top, key, family)


def build(chars, output, source=SOURCE_FONT, family=FAMILY, style="Regular",
          postscript_name=POSTSCRIPT_NAME):
    number = font_number(source, SOURCE_FAMILY)
    font = TTFont(source, fontNumber=number, recalcTimestamp=False)
    options = subset.Options()
    options.name_IDs = KEPT_NAME_IDS
    options.name_languages = [0x409]
    options.drop_tables += ["vhea", "vmtx", "VORG", "BASE"]
    options.layout_features = ["kern", "liga", "locl", "vert", "ccmp", "halt", "palt"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in chars])
    subsetter.subset(font)
    rename(font, family, style, postscript_name)
    os.makedirs(os.path.dirname(output), exist_ok=True)
    font.save(output)
    return font


def write_licence(fonts, output):
    """The OFL text as the Debian package ships it, headed by the fonts' own notices."""
    with open(DEBIAN_COPYRIGHT, encoding="utf-8") as f:
        text = f.read()
    match = re.search(r"^License: SIL-1\.1\n((?: .*\n)+)", text, re.MULTILINE)
    if not match:
        raise SystemExit(f"subset_font: no SIL-1.1 licence text in {DEBIAN_COPYRIGHT}")
    body = []
    for line in match.group(1).splitlines():
        line = line[1:]
        body.append("" if line == "." else line)
    with open(output, "w", encoding="utf-8") as f:
        for path, (font, style, family) in fonts.items():
            notice = font["name"].getDebugName(0)
            f.write(f"{os.path.basename(path)} is a subset of {SOURCE_FAMILY} {style} "
                    f"(Debian package fonts-noto-cjk),\nrenamed to \"{family}\" "
                    f"by tools/fonts/subset_font.py.\n\n{notice}\n\n")
        f.write("\n".join(body).rstrip() + "\n")


def missing_from(path, chars):
    cmap = TTFont(path, lazy=True).getBestCmap()
    return sorted(c for c in chars if ord(c) not in cmap and not c.isspace())


def source_cmap(source=SOURCE_FONT):
    number = font_number(source, SOURCE_FAMILY)
    return TTFont(source, fontNumber=number, lazy=True).getBestCmap()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("extra", nargs="*", help="further files whose characters to keep")
    parser.add_argument("--output", default=OUTPUT, help="font file to write")
    parser.add_argument("--check", action="store_true",
                        help="only check that the existing font covers every character")
    args = parser.parse_args()

    files = source_files(DEFAULT_SOURCES) + [os.path.abspath(p) for p in args.extra]
    chars = collect_characters(files) | common_characters()

    bold_chars = bold_characters()
    # The bold cut only with the regular one in its usual place.
    cuts = [(args.output, chars, SOURCE_FONT)]
    if args.output == OUTPUT:
        cuts.append((BOLD_OUTPUT, bold_chars, BOLD_SOURCE_FONT))

    if args.check:
        status = 0
        for output, wanted, source in cuts:
            # Characters the source font lacks cannot be helped by a rerun.
            available = source_cmap(source)
            missing = [c for c in missing_from(output, wanted) if ord(c) in available]
            if missing:
                print(f"subset_font: missing from {os.path.relpath(output, REPO)}: " + "".join(missing),
                      file=sys.stderr)
                print("subset_font: rerun tools/fonts/subset_font.py", file=sys.stderr)
                status = 1
            else:
                print(f"subset_font: {output} covers all {len(wanted)} characters")
        return status

    fonts = {args.output: (build(chars, args.output), "Regular", FAMILY)}
    if args.output == OUTPUT:
        fonts[BOLD_OUTPUT] = (build(bold_chars, BOLD_OUTPUT, BOLD_SOURCE_FONT, BOLD_FAMILY, "Bold",
                                    BOLD_POSTSCRIPT_NAME), "Bold", BOLD_FAMILY)
        write_licence(fonts, LICENCE_OUTPUT)
    for output, wanted, _ in cuts:
        missing = missing_from(output, wanted)
        size = os.path.getsize(output)
        print(f"subset_font: {len(wanted)} characters -> {os.path.relpath(output, REPO)} ({size} bytes)")
        if missing:
            print("subset_font: not in the source font: " + "".join(missing), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
