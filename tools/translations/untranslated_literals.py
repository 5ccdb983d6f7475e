#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists the string literals with Chinese text in the window code that do not
go through the translation system (tr, translate, QT_TRANSLATE_NOOP,
QT_TR_NOOP): such a text would stay Chinese in every language.

Usage: untranslated_literals.py DIR...   exit status 1 when any is found.
Names that are not words to translate (a font family) are listed below.
"""
import pathlib
import re
import sys

NOT_WORDS = {"宋体"}  # the Windows name of the SimSun font family
CJK = re.compile(r"[\u3000-\u303f\u4e00-\u9fff\uff00-\uffef]")
LITERAL = re.compile(r'u?8?"(?:[^"\\\n]|\\.)*"')
MARKERS = ("tr", "translate", "QT_TRANSLATE_NOOP", "QT_TR_NOOP")


def strip_comments(text):
    # Keeps string literals and line structure; drops // and /* */ comments.
    out, i = [], 0
    while i < len(text):
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = len(text) if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            out.append("\n" * text.count("\n", i, j))
            i = len(text) if j < 0 else j + 2
        elif text[i] == '"':
            m = LITERAL.match(text, i)
            out.append(m.group(0) if m else text[i])
            i = m.end() if m else i + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def marked(code, start):
    # Walks back over adjacent literals, commas of a context argument and
    # blanks to the call the literal is an argument of.
    i = start
    while True:
        while i > 0 and code[i - 1].isspace():
            i -= 1
        if i > 0 and code[i - 1] == '"':
            j = code.rfind('"', 0, i - 1)
            i = j
            continue
        if i > 0 and code[i - 1] == ",":
            i -= 1
            continue
        break
    if i == 0 or code[i - 1] != "(":
        return False
    name = re.search(r"([A-Za-z_][A-Za-z_0-9]*)\s*$", code[: i - 1])
    return name is not None and name.group(1) in MARKERS


def main(dirs):
    found = 0
    for d in dirs:
        for path in sorted(pathlib.Path(d).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            code = strip_comments(path.read_text(encoding="utf-8"))
            for m in LITERAL.finditer(code):
                text = m.group(0)
                if not CJK.search(text) or text.strip('u8"') in NOT_WORDS or marked(code, m.start()):
                    continue
                line = code.count("\n", 0, m.start()) + 1
                print(f"{path}:{line}: not marked for translation: {text}")
                found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
