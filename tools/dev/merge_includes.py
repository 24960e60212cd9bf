#!/usr/bin/env python3
"""Settles the merge conflicts that only the include lines make, after merging a branch
that still includes headers by bare name into one that includes them by path:

    git merge <branch>; tools/dev/merge_includes.py; tools/dev/layout.py move

A conflict whose two sides hold nothing but #include lines (and blank lines) becomes the
lines of both sides; layout.py then writes each by its path and drops the repeats. Every
other conflict is left for a person, and the files that still hold one are listed.
Standard library Python only.
"""
import re
import subprocess
import sys

INCLUDE_OR_BLANK = re.compile(r'^\s*(#\s*include\s+["<].*)?$')


def settle(text):
    out, i, lines, left = [], 0, text.split("\n"), 0
    while i < len(lines):
        if not lines[i].startswith("<<<<<<< "):
            out.append(lines[i])
            i += 1
            continue
        j = i + 1
        ours, theirs, base = [], [], []
        side = ours
        while j < len(lines) and not lines[j].startswith(">>>>>>> "):
            if lines[j].startswith("||||||| "):
                side = base
            elif lines[j] == "=======":
                side = theirs
            else:
                side.append(lines[j])
            j += 1
        block = lines[i:j + 1]
        if all(INCLUDE_OR_BLANK.match(l) for l in ours + theirs):
            merged = []
            for l in ours + theirs:
                if l.strip() and l not in merged:
                    merged.append(l)
            out.extend(merged)
        else:
            out.extend(block)
            left += 1
        i = j + 1
    return "\n".join(out), left


def main():
    files = subprocess.run(["git", "diff", "--name-only", "--diff-filter=U"], capture_output=True, text=True,
                           check=True).stdout.split()
    still = []
    for path in files:
        if not path.endswith((".h", ".cpp")):
            still.append(path)
            continue
        with open(path) as fh:
            text = fh.read()
        new, left = settle(text)
        if new != text:
            with open(path, "w") as fh:
                fh.write(new)
        if left:
            still.append(path)
    for path in still:
        print("conflict left:", path)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 1:
        sys.stderr.write("usage: %s (no arguments; run from the repository root)\n" % sys.argv[0])
        sys.exit(2)
    sys.exit(main())
