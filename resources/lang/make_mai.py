#!/usr/bin/env python3
"""Builds the language files (data001.mai to data003.mai) from their sources (en.txt,
fr.txt, ja.txt), as the game's language table (app/languages.h) pairs them.

A source line is "index<TAB>text"; blank lines and lines starting with "#" are
comments. In a text, these escapes stand for characters an editor would hide or
strip:  \\n line break, \\s space (for leading and trailing blanks), \\~ no-break
space, \\, narrow no-break space, \\\\ backslash. Indices that a source leaves
out get the neutral text "-", so every later record lands on its own index.
"@VERSION@" in a text stands for the game's version, read from the project()
line of the top-level CMakeLists.txt, so the About box shows the version that
the package and the software centre show.

A record is a three-digit length N, then the N - 1 bytes of the UTF-8 text,
then a line feed; N counts bytes, since the game reads bytes.

    make_mai.py            write the .mai files beside this script
    make_mai.py --check    exit 1, naming the file, if a .mai differs from its source
"""

import os
import re
import sys

ENTRIES = 150
MAX_TEXT_BYTES = 149          # an entry is 150 bytes with its terminator
UNUSED_TEXT = "-"
ESCAPES = {"n": "\n", "s": " ", "~": "\u00a0", ",": "\u202f", "\\": "\\"}

HERE = os.path.dirname(os.path.abspath(__file__))
PROJECT_FILE = os.path.join(HERE, "..", "..", "CMakeLists.txt")
# The game's one list of languages: each row names its language file first
# and, after the help file, the source it is made from.
LANGUAGES_FILE = os.path.join(HERE, "..", "..", "app", "languages.h")
LANGUAGE_ROW = re.compile(r'^\s*\{\d+, "([^"]+)", "[^"]+", "([^"]+)"', re.MULTILINE)
VERSION_MARK = "@VERSION@"


class SourceError(Exception):
    pass


def unescape(raw, where):
    out = []
    i = 0
    while i < len(raw):
        c = raw[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        if i + 1 >= len(raw) or raw[i + 1] not in ESCAPES:
            raise SourceError(f"{where}: unknown escape {raw[i:i + 2]!r}")
        out.append(ESCAPES[raw[i + 1]])
        i += 2
    return "".join(out)


def languages():
    """(source, language file) of each row of the game's language table."""
    with open(LANGUAGES_FILE, encoding="utf-8") as table:
        rows = [(source, target) for target, source in LANGUAGE_ROW.findall(table.read())]
    if not rows:
        raise SourceError(f"{LANGUAGES_FILE}: no language rows")
    return rows


def project_version():
    with open(PROJECT_FILE, encoding="utf-8") as project:
        found = re.search(r"^project\(\s*Quorvane\s+VERSION\s+([0-9][0-9.]*)\b", project.read(), re.MULTILINE)
    if not found:
        raise SourceError(f"{PROJECT_FILE}: no project(Quorvane VERSION ...) line")
    return found.group(1)


def read_source(path, version):
    texts = {}
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            line = line.rstrip("\n")
            where = f"{os.path.basename(path)}:{number}"
            if not line.strip() or line.startswith("#"):
                continue
            if line != line.rstrip():
                raise SourceError(f"{where}: trailing blank (write it as \\s)")
            index, tab, raw = line.partition("\t")
            if not tab or not index.isdigit():
                raise SourceError(f"{where}: expected index<TAB>text")
            k = int(index)
            if not 0 <= k < ENTRIES:
                raise SourceError(f"{where}: index {k} outside 0..{ENTRIES - 1}")
            if k in texts:
                raise SourceError(f"{where}: index {k} given twice")
            text = unescape(raw, where).replace(VERSION_MARK, version)
            if "\r" in text or "\x1a" in text:
                raise SourceError(f"{where}: CR and 0x1A would be eaten by the text-mode read")
            size = len(text.encode("utf-8"))
            if not 1 <= size <= MAX_TEXT_BYTES:
                raise SourceError(f"{where}: {size} bytes, must be 1..{MAX_TEXT_BYTES}")
            texts[k] = text
    return texts


def build(texts):
    records = []
    for k in range(ENTRIES):
        body = texts.get(k, UNUSED_TEXT).encode("utf-8") + b"\n"
        records.append(b"%03d" % len(body) + body)
    return b"".join(records)


def main(argv):
    check = argv[1:] == ["--check"]
    if argv[1:] and not check:
        print(__doc__, file=sys.stderr)
        return 2
    stale = []
    try:
        version = project_version()
        for source, target in languages():
            data = build(read_source(os.path.join(HERE, source), version))
            path = os.path.join(HERE, target)
            if check:
                try:
                    with open(path, "rb") as existing:
                        if existing.read() != data:
                            stale.append(target)
                except FileNotFoundError:
                    stale.append(target)
            else:
                with open(path, "wb") as out:
                    out.write(data)
    except SourceError as error:
        print(f"make_mai: {error}", file=sys.stderr)
        return 1
    for target in stale:
        print(f"make_mai: {target} does not match its source; run make_mai.py", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
