#!/usr/bin/env python3
"""Keeps the source tree's layout: includes by path from the source root, no two headers
with the same bare name, and no widget inside the core or a model.

    tools/dev/layout.py rewrite   rewrites every quoted include to its path from the root
    tools/dev/layout.py check     fails when an include is not by path from the root, when
                                  two headers share a bare name, or when a file of core/ or
                                  of a model/ folder could reach a widget (see check below)

A bare include ("titrationmodel.h") is resolved as a compiler with every folder on its
path would: the including file's own folder first, then the header of that name nearest
to the including file. Standard library Python only; run it from anywhere. CTest runs
the check (layout_check).
"""
import argparse
import os
import re
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SKIP_DIRS = {".git", "data", "corpus", "dict", "__pycache__"}
SOURCE_EXT = (".h", ".cpp")
INCLUDE = re.compile(r'^(\s*#\s*include\s+)"([^"]+)"(.*)$')
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s+<([^>]+)>')
# Qt's modules whose headers are widgets or need them.
WIDGET_MODULES = ("QtWidgets", "QtSvgWidgets", "QtOpenGLWidgets", "QtPrintSupport")


def walk(exts):
    for top, dirs, files in os.walk(ROOT):
        rel_top = os.path.relpath(top, ROOT)
        dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS and not d.startswith("build")
                         and not (rel_top == "." and d.startswith(".")))
        for f in sorted(files):
            if f.endswith(exts):
                yield os.path.normpath(os.path.join(rel_top, f))


def common_prefix_len(a, b):
    pa, pb = a.split("/")[:-1], b.split("/")[:-1]
    n = 0
    while n < len(pa) and n < len(pb) and pa[n] == pb[n]:
        n += 1
    return n


class Tree:
    def __init__(self):
        self.headers = set(p for p in walk((".h",)))

    def resolve(self, including, name):
        """The header that `#include "name"` in `including` reaches, as a path from the root."""
        own = os.path.normpath(os.path.join(os.path.dirname(including), name))
        if own in self.headers:
            return own
        name = os.path.normpath(name)
        if name in self.headers:
            return name
        found = [h for h in self.headers if h.endswith("/" + name)]
        if not found:
            return None
        best = max(common_prefix_len(including, c) for c in found)
        nearest = sorted(c for c in found if common_prefix_len(including, c) == best)
        if len(nearest) > 1:
            raise SystemExit("%s: \"%s\" could be any of %s" % (including, name, ", ".join(nearest)))
        return nearest[0]


def rewrite():
    tree = Tree()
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
            out.append(line)
        if out != lines:
            changed += 1
            with open(full, "w") as fh:
                fh.write("\n".join(out))
    print("includes rewritten in %d files" % changed)


def qt_header_folder(given):
    """Qt's folder of module headers: the one given, or the one Qt's tools name, or a usual one."""
    if given:
        return given
    for tool in (["qtpaths6", "--query", "QT_INSTALL_HEADERS"], ["qmake6", "-query", "QT_INSTALL_HEADERS"]):
        try:
            found = subprocess.run(tool, capture_output=True, text=True, check=True).stdout.strip()
        except (OSError, subprocess.CalledProcessError):
            continue
        if os.path.isdir(os.path.join(found, "QtWidgets")):
            return found
    for folder in ("/usr/include/x86_64-linux-gnu/qt6", "/usr/include/aarch64-linux-gnu/qt6", "/usr/include/qt6"):
        if os.path.isdir(os.path.join(folder, "QtWidgets")):
            return folder
    return None


def widget_headers(qt_folder):
    """Every name by which a widget module's header can be included: <QLabel>, <qlabel.h>, ..."""
    names = set()
    for module in WIDGET_MODULES:
        folder = os.path.join(qt_folder, module)
        if os.path.isdir(folder):
            names.update(f for f in os.listdir(folder) if os.path.isfile(os.path.join(folder, f)))
    return names


def layer(path):
    """'core' for a file of core/, 'model' for one in a model/ folder, else None."""
    parts = path.split("/")
    if parts[0] == "core":
        return "core"
    if "model" in parts[:-1]:
        return "model"
    return None


def quoted_includes(path):
    with open(os.path.join(ROOT, path)) as fh:
        for n, line in enumerate(fh, 1):
            m = INCLUDE.match(line)
            if m and not m.group(2).startswith("moc_"):
                yield n, m.group(2)


def system_includes(path):
    with open(os.path.join(ROOT, path)) as fh:
        for n, line in enumerate(fh, 1):
            m = SYSTEM_INCLUDE.match(line)
            if m:
                yield n, m.group(1)


def widget_faults(path, widgets, headers, seen):
    """Why `path`, a header outside core/ and the model/ folders, cannot be used from a model:
    it has a source file of its own (it belongs to a library a model does not link), it
    includes a widget header, or it includes a header that cannot be used either."""
    if path in seen:
        return seen[path]
    seen[path] = None  # a cycle of includes adds nothing
    why = None
    if os.path.exists(os.path.join(ROOT, os.path.splitext(path)[0] + ".cpp")):
        why = "has a source file of its own"
    for n, name in system_includes(path):
        if why is None and is_widget(name, widgets):
            why = "includes <%s>" % name
    for n, name in quoted_includes(path):
        if why is None and name in headers and layer(name) is None:
            inner = widget_faults(name, widgets, headers, seen)
            if inner:
                why = "includes %s, which %s" % (name, inner)
    seen[path] = why
    return why


def is_widget(name, widgets):
    return name.split("/")[0] in WIDGET_MODULES or name in widgets


def check(qt_include=None):
    faults = []
    by_name = {}
    for h in walk((".h",)):
        by_name.setdefault(os.path.basename(h), []).append(h)
    for name, paths in sorted(by_name.items()):
        if len(paths) > 1:
            faults.append("headers share the name %s: %s" % (name, ", ".join(paths)))
    headers = set(p for ps in by_name.values() for p in ps)
    for path in walk(SOURCE_EXT):
        for n, name in quoted_includes(path):
            if name not in headers:
                faults.append("%s:%d: \"%s\" is not a header's path from the source root" % (path, n, name))
            elif os.path.normpath(os.path.join(os.path.dirname(path), name)) in headers and \
                    os.path.dirname(path) != "":
                faults.append("%s:%d: \"%s\" also names a header beside the file" % (path, n, name))

    # The core and the models link Qt Core and Gui only: no file of theirs may include a
    # widget, by any path (<QLabel>, <QtWidgets/QLabel>, <qlabel.h>), nor a project header
    # that could bring one in. The core includes only the core; a model includes the core,
    # models, and header-only files that themselves keep to these rules.
    qt_folder = qt_header_folder(qt_include)
    if qt_folder is None:
        faults.append("Qt's header folder was not found (give it with --qt-include)")
        widgets = set()
    else:
        widgets = widget_headers(qt_folder)
        if not widgets:
            faults.append("no widget headers in %s" % qt_folder)
    seen = {}
    for path in walk(SOURCE_EXT):
        own = layer(path)
        if own is None:
            continue
        for n, name in system_includes(path):
            if is_widget(name, widgets):
                faults.append("%s:%d: <%s> is a widget header, which the %s may not include" % (path, n, name, own))
        for n, name in quoted_includes(path):
            if name not in headers:
                continue
            theirs = layer(name)
            if own == "core" and theirs != "core":
                faults.append("%s:%d: the core includes \"%s\", which is not in core/" % (path, n, name))
            elif own == "model" and theirs is None:
                why = widget_faults(name, widgets, headers, seen)
                if why:
                    faults.append("%s:%d: a model includes \"%s\", which %s" % (path, n, name, why))
    for f in faults:
        print(f)
    if faults:
        raise SystemExit("%d layout faults (tools/dev/layout.py rewrite mends bare includes)" % len(faults))
    print("layout ok")


def main():
    ap = argparse.ArgumentParser(description="Keeps the source tree's layout (see the top of this file).")
    ap.add_argument("command", choices=["rewrite", "check"])
    ap.add_argument("--qt-include", metavar="FOLDER",
                    help="Qt's folder of module headers (for check; found by qtpaths6 when not given)")
    args = ap.parse_args()
    if args.command == "rewrite":
        rewrite()
    else:
        check(args.qt_include)
    return 0


if __name__ == "__main__":
    sys.exit(main())
