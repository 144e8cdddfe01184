#!/usr/bin/env python3
"""Every link of the project's Markdown pages resolves: a link to a file
names one that is there, and a link to a #section names a heading of its
page, as a Markdown viewer makes anchors of headings (lower case, spaces
as hyphens, punctuation dropped).

usage: readme_links_test.py SOURCE_DIR
   or: readme_links_test.py --self-test
"""
import os
import re
import sys

LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)")
HEADING = re.compile(r"^(#{1,6})\s+(.*?)\s*#*\s*$")
FENCE = re.compile(r"^\s*(```|~~~)")


def anchor(heading):
    text = re.sub(r"`", "", heading.strip().lower())
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def lines_outside_fences(text):
    fenced = False
    for number, line in enumerate(text.splitlines(), 1):
        if FENCE.match(line):
            fenced = not fenced
            continue
        if not fenced:
            yield number, line


def anchors(text):
    seen, found = {}, set()
    for _, line in lines_outside_fences(text):
        m = HEADING.match(line)
        if not m:
            continue
        a = anchor(m.group(2))
        n = seen.get(a, 0)
        seen[a] = n + 1
        found.add(a if n == 0 else f"{a}-{n}")
    return found


def broken_links(pages):
    """pages: {path relative to the root: text}. Returns 'page:line: link: why' lines."""
    faults = []
    for page, text in sorted(pages.items()):
        folder = os.path.dirname(page)
        for number, line in lines_outside_fences(text):
            for target in LINK.findall(re.sub(r"`[^`]*`", "", line)):
                if re.match(r"^[a-z][a-z0-9+.-]*:", target):
                    continue  # a web address, not a page of the project
                path, _, section = target.partition("#")
                linked = os.path.normpath(os.path.join(folder, path)) if path else page
                if linked not in pages and not os.path.exists(os.path.join(ROOT, linked)):
                    faults.append(f"{page}:{number}: {target}: no file {linked}")
                    continue
                if section and linked.endswith(".md"):
                    if linked not in pages:
                        faults.append(f"{page}:{number}: {target}: {linked} is not a page of the project")
                    elif section not in anchors(pages[linked]):
                        faults.append(f"{page}:{number}: {target}: {linked} has no section #{section}")
    return faults


def self_test():
    global ROOT
    ROOT = "/nonexistent"
    cases = [
        ("a link to a section of another page", {"a.md": "[x](b/c.md#two-words)", "b/c.md": "# Two words\n"}, []),
        ("a link to a section of its own page", {"a.md": "## Watch\nsee [w](#watch)"}, []),
        ("punctuation and code in a heading", {"a.md": "[s](#the-panel-file-panel)\n## The panel file (`.panel`)"}, []),
        ("a repeated heading takes a number", {"a.md": "# A\n# A\n[x](#a-1)"}, []),
        ("a web address is not followed", {"a.md": "[w](https://example.org/x.md#nowhere)"}, []),
        ("a link inside code is no link", {"a.md": "```\n[x](gone.md)\n```\n`[y](gone.md)`"}, []),
        ("a missing page", {"a.md": "text\n[x](gone.md)"}, ["a.md:2: gone.md: no file gone.md"]),
        ("a missing section", {"a.md": "[x](b.md#nowhere)", "b.md": "# Here\n"},
         ["a.md:1: b.md#nowhere: b.md has no section #nowhere"]),
        ("a heading inside code is no section", {"a.md": "```\n# Fake\n```\n[x](#fake)"},
         ["a.md:4: #fake: a.md has no section #fake"]),
        ("a relative path up a folder", {"d/a.md": "[x](../b.md#b)", "b.md": "# B"}, []),
    ]
    failed = 0
    for what, pages, expected in cases:
        got = broken_links(pages)
        if got != expected:
            failed += 1
            print(f"{what}: expected {expected}, got {got}")
    return failed


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(1 if self_test() else 0)
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    ROOT = sys.argv[1]
    pages = {}
    for folder, folders, names in os.walk(ROOT):
        # What the build and the tests make is no page of the project.
        folders[:] = sorted(d for d in folders if not d.startswith(".") and d not in ("build", "dist"))
        for name in names:
            if name.endswith(".md"):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as f:
                    pages[os.path.relpath(path, ROOT)] = f.read()
    faults = broken_links(pages)
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)
