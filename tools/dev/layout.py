#!/usr/bin/env python3
"""Keeps the source tree's layout: includes by path from the source root, files where
tools/dev/moves.txt puts them, and no two headers with the same bare name.

    tools/dev/layout.py move      moves the files that moves.txt names (git mv), then rewrites
    tools/dev/layout.py rewrite   rewrites every quoted include to its path from the root
    tools/dev/layout.py check     fails when an include is not by path from the root, when
                                  two headers share a bare name, or when a moved file is back

Every step can run again on a tree that has moved on (a branch merged in that still
includes "titration.h" by its bare name, or names a file at its old place): an include is
resolved as the compiler resolved it before, the including file's own folder first, then
the header of that name nearest to the including file, then the file's old place in
moves.txt. Standard library Python only; run it from anywhere.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
MOVES = os.path.join(ROOT, "tools", "dev", "moves.txt")
SKIP_DIRS = {".git", "data", "corpus", "dict", "__pycache__"}
SOURCE_EXT = (".h", ".cpp")
TEXT_EXT = (".h", ".cpp", ".txt", ".libs", ".sh", ".py", ".md", ".cmake")
# A bare name that two folders equally near the including file both hold: the one the
# build reached before (the plotter's own folder was never on another target's path).
PREFER = {"instructions.h": "shell/instructions.h"}
INCLUDE = re.compile(r'^(\s*#\s*include\s+)"([^"]+)"(.*)$')


def walk(exts):
    for top, dirs, files in os.walk(ROOT):
        rel_top = os.path.relpath(top, ROOT)
        dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS and not d.startswith("build")
                         and not (rel_top == "." and d.startswith(".")))
        for f in sorted(files):
            if f.endswith(exts):
                yield os.path.normpath(os.path.join(rel_top, f))


def read_moves():
    moves = []
    if not os.path.exists(MOVES):
        return moves
    with open(MOVES) as fh:
        for line in fh:
            line = line.split("#", 1)[0].strip()
            if line:
                old, new = line.split()
                moves.append((old, new))
    return moves


def common_prefix_len(a, b):
    pa, pb = a.split("/")[:-1], b.split("/")[:-1]
    n = 0
    while n < len(pa) and n < len(pb) and pa[n] == pb[n]:
        n += 1
    return n


class Tree:
    def __init__(self, moves):
        self.headers = set(p for p in walk((".h",)))
        self.moved = {}  # old path -> new path, for files that have moved
        for old, new in moves:
            if old.endswith(".h") and not os.path.exists(os.path.join(ROOT, old)):
                self.moved[old] = new

    def resolve(self, including, name):
        """The header that `#include "name"` in `including` reaches, as a path from the root."""
        own = os.path.normpath(os.path.join(os.path.dirname(including), name))
        if own in self.headers:
            return own
        if own in self.moved:
            return self.moved[own]
        name = os.path.normpath(name)
        if name in self.headers:
            return name
        if name in self.moved:
            return self.moved[name]
        found = {}
        for h in self.headers:
            if h == name or h.endswith("/" + name):
                found[h] = h
        for old, new in self.moved.items():
            if old == name or old.endswith("/" + name):
                found[old] = new
        if not found:
            return None
        best = max(common_prefix_len(including, c) for c in found)
        nearest = sorted(set(found[c] for c in found if common_prefix_len(including, c) == best))
        if len(nearest) > 1 and PREFER.get(os.path.basename(name)) in nearest:
            return PREFER[os.path.basename(name)]
        if len(nearest) > 1:
            raise SystemExit("%s: \"%s\" could be any of %s" % (including, name, ", ".join(nearest)))
        return nearest[0]


def rewrite(quiet=False):
    tree = Tree(read_moves())
    changed = 0
    for path in walk(SOURCE_EXT):
        full = os.path.join(ROOT, path)
        with open(full) as fh:
            lines = fh.read().split("\n")
        out = []
        seen = set()
        for line in lines:
            m = INCLUDE.match(line)
            if m and not m.group(2).startswith("moc_"):
                target = tree.resolve(path, m.group(2))
                if target is not None and target != m.group(2):
                    line = m.group(1) + '"' + target + '"' + m.group(3)
                # A header included twice (two branches merged) is included once.
                if line.strip() in seen:
                    continue
                seen.add(line.strip())
            elif m:
                # The meta-object code of a header that has moved takes the header's new name.
                stem = m.group(2)[len("moc_"):-len(".cpp")]
                own = os.path.splitext(path)[0] + ".h"
                beside = os.path.join(os.path.dirname(path), stem + ".h")
                if beside not in tree.headers and own in tree.headers:
                    line = m.group(1) + '"moc_' + os.path.basename(own)[:-2] + '.cpp"' + m.group(3)
            out.append(line)
        if out != lines:
            changed += 1
            with open(full, "w") as fh:
                fh.write("\n".join(out))
    if not quiet:
        print("includes rewritten in %d files" % changed)


def git(*args):
    subprocess.run(["git", "-C", ROOT] + list(args), check=True)


def move():
    moves = read_moves()
    # Resolve every include while the files are still where the including files expect
    # them, so that the rewrite below needs nothing but the table.
    rewrite(quiet=True)
    done = 0
    for old, new in moves:
        src, dst = os.path.join(ROOT, old), os.path.join(ROOT, new)
        if os.path.exists(src) and not os.path.exists(dst):
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            git("mv", old, new)
            done += 1
    # Build files, benchmark library lists and scripts name sources by their path from the root.
    pairs = sorted(moves, key=lambda p: -len(p[0]))
    for path in walk(TEXT_EXT):
        if path.endswith(SOURCE_EXT) or path == os.path.relpath(MOVES, ROOT):
            continue
        full = os.path.join(ROOT, path)
        with open(full) as fh:
            text = fh.read()
        new_text = text
        for old, new in pairs:
            # A path from the root, alone or after ${CMAKE_SOURCE_DIR}/ or ${ZV_ROOT}/.
            new_text = re.sub(r"(?:(?<=\}/)|(?<![\w/.]))" + re.escape(old) + r"(?![\w.])", new, new_text)
        if new_text != text:
            with open(full, "w") as fh:
                fh.write(new_text)
    rewrite(quiet=True)
    print("%d files moved" % done)


def check():
    faults = []
    by_name = {}
    for h in walk((".h",)):
        by_name.setdefault(os.path.basename(h), []).append(h)
    for name, paths in sorted(by_name.items()):
        if len(paths) > 1:
            faults.append("headers share the name %s: %s" % (name, ", ".join(paths)))
    headers = set(p for ps in by_name.values() for p in ps)
    for old, new in read_moves():
        if os.path.exists(os.path.join(ROOT, old)):
            faults.append("%s is back at its old place (moves.txt puts it at %s)" % (old, new))
    for path in walk(SOURCE_EXT):
        with open(os.path.join(ROOT, path)) as fh:
            for n, line in enumerate(fh, 1):
                m = INCLUDE.match(line)
                if not m or m.group(2).startswith("moc_"):
                    continue
                name = m.group(2)
                if name not in headers:
                    faults.append("%s:%d: \"%s\" is not a header's path from the source root" % (path, n, name))
                elif os.path.normpath(os.path.join(os.path.dirname(path), name)) in headers and \
                        os.path.dirname(path) != "":
                    faults.append("%s:%d: \"%s\" also names a header beside the file" % (path, n, name))
    for f in faults:
        print(f)
    if faults:
        raise SystemExit("%d layout faults (tools/dev/layout.py rewrite mends most)" % len(faults))
    print("layout ok")


def main(argv):
    commands = {"rewrite": rewrite, "move": move, "check": check}
    if len(argv) != 2 or argv[1] not in commands:
        sys.stderr.write("usage: %s move|rewrite|check\n" % argv[0])
        return 2
    commands[argv[1]]()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
