#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own.

Every source folder belongs to one layer; a layer may include the headers of
the layers below it and its own. Only framework/qt and apps/ include Qt.
A folder the table does not place is an error too, so a new folder is given
its place on purpose. The layers below the commands do not name the
program's document pointer g_pDoc.

    tools/check_layers.py [ROOT]     check the tree under ROOT (default: this checkout)
    tools/check_layers.py --libraries NAME=LIB.a ...
                                     check that each static library, given from the
                                     bottom up, uses no symbol that only a later one
                                     defines (a function declared low, defined high)
"""

import os
import re
import subprocess
import sys

# The layers from the bottom up: the folders of each and what they may
# include besides the standard library and the system. The order of this list
# is the order of the libraries the build links (docs/ARCHITECTURE.md).
FRAMEWORK = ["framework/base/", "framework/gdi/"]
COMMON = FRAMEWORK + ["zuv_common/"]
# The drawing kit both programs share (drawing context without a document,
# primitives, zoom, labels): on the device context and the neutral core, no
# window, so that the design checks' sheets may draw with it.
DRAWING = COMMON + ["zuv_view/"]
RESOURCES = COMMON + ["zuv3/resources/"]
MODEL = RESOURCES + ["zuv3/model/", "zuv3/loads/"]
DOCUMENT = MODEL + ["zuv3/document/"]
ANALYSIS = DOCUMENT + ["zuv3/analysis/"]
# The design checks draw their sheets with the drawing kit; their windows
# belong to the program's window layer.
DESIGN = ANALYSIS + ["zuv_view/", "zuv3/design/"]
# The windows both programs share (the data grid, the printing and copying of
# a picture, the label tracker), on the window framework, the drawing kit and
# the neutral core.
SHARED_UI = DRAWING + ["framework/ui/", "zuv_ui/"]
# The graphic view and its windows are views of the window framework.
VIEW = DESIGN + ["framework/ui/", "zuv_ui/", "zuv3/view/"]
UI = VIEW + ["zuv3/ui/"]
EVERYTHING = UI + ["framework/headless/", "framework/qt/", "apps/zuv3/"]
# The plane-frame program: its own string table and records on the shared core.
ZUV2_RESOURCES = COMMON + ["zuv2/resources/"]
ZUV2_MODEL = ZUV2_RESOURCES + ["zuv2/model/", "zuv2/loads/"]
ZUV2_DOCUMENT = ZUV2_MODEL + ["zuv2/document/"]
ZUV2_ANALYSIS = ZUV2_DOCUMENT + ["zuv2/analysis/"]
ZUV2_DESIGN = ZUV2_ANALYSIS + ["zuv_view/", "zuv2/design/"]
ZUV2_VIEW = ZUV2_DESIGN + ["framework/ui/", "zuv_ui/", "zuv2/view/"]
ZUV2_UI = ZUV2_VIEW + ["zuv2/ui/"]
ZUV2_EVERYTHING = ZUV2_UI + ["framework/headless/", "framework/qt/", "apps/zuv2/"]

LAYERS = [
    # (folder, allowed include prefixes, may include Qt)
    ("framework/base/", ["framework/base/"], False),
    ("framework/gdi/", FRAMEWORK, False),
    ("framework/ui/", FRAMEWORK + ["framework/ui/"], False),
    ("framework/headless/", FRAMEWORK + ["framework/ui/", "framework/headless/"], False),
    ("framework/qt/", FRAMEWORK + ["framework/ui/", "framework/qt/"], True),
    ("zuv_common/", COMMON, False),
    ("zuv_view/", DRAWING, False),
    ("zuv_ui/", SHARED_UI, False),
    ("zuv3/resources/", RESOURCES, False),
    ("zuv3/model/", MODEL, False),
    ("zuv3/loads/", MODEL, False),
    ("zuv3/document/", DOCUMENT, False),
    ("zuv3/analysis/", ANALYSIS, False),
    ("zuv3/design/", DESIGN, False),
    ("zuv3/view/", VIEW, False),
    ("zuv3/ui/", UI, False),
    ("zuv2/resources/", ZUV2_RESOURCES, False),
    ("zuv2/model/", ZUV2_MODEL, False),
    ("zuv2/loads/", ZUV2_MODEL, False),
    ("zuv2/document/", ZUV2_DOCUMENT, False),
    ("zuv2/analysis/", ZUV2_ANALYSIS, False),
    ("zuv2/design/", ZUV2_DESIGN, False),
    ("zuv2/view/", ZUV2_VIEW, False),
    ("zuv2/ui/", ZUV2_UI, False),
    ("apps/zuv2/", ZUV2_EVERYTHING, True),
    ("apps/", EVERYTHING, True),
    # Tests of the framework and of the neutral core stay within what they
    # test (the string table gives the core's messages their texts); the
    # tests of a program may use all of it below the windows.
    ("tests/support/", COMMON + ["tests/support/"], False),
    ("tests/framework/base/", ["framework/base/", "tests/framework/base/", "tests/support/"], False),
    ("tests/framework/gdi/", FRAMEWORK + ["tests/framework/", "tests/support/"], False),
    ("tests/framework/qt/", FRAMEWORK + ["framework/qt/", "tests/framework/", "tests/support/"], True),
    ("tests/framework/ui/", FRAMEWORK + ["framework/ui/", "framework/headless/", "tests/framework/",
                                         "tests/support/"], False),
    ("tests/framework/qtui/", FRAMEWORK + ["framework/ui/", "framework/headless/", "framework/qt/",
                                           "tests/framework/", "tests/support/"], True),
    ("tests/zuv_ui/qt/", SHARED_UI + ["framework/headless/", "framework/qt/", "tests/zuv_ui/", "tests/framework/",
                                      "tests/support/"], True),
    ("tests/zuv_ui/", SHARED_UI + ["framework/headless/", "tests/zuv_ui/", "tests/framework/", "tests/support/"],
     False),
    ("tests/zuv_view/", DRAWING + ["tests/zuv_view/", "tests/framework/", "tests/support/"], False),
    ("tests/zuv_common/", RESOURCES + ["tests/zuv_common/", "tests/framework/base/", "tests/support/"], False),
    # The drawing tests draw into recordings; their Qt part draws the same
    # pictures through the Qt device contexts.
    ("tests/zuv3/view/qt/", VIEW + ["framework/qt/", "tests/zuv3/", "tests/framework/", "tests/support/"], True),
    ("tests/zuv3/view/", VIEW + ["framework/headless/", "tests/zuv3/", "tests/framework/", "tests/support/"], False),
    # The window layer's tests drive it headless, and the whole program on
    # Qt; they may use the tests of the model below it and the shared
    # window kit's test helpers.
    ("tests/zuv3/ui/", EVERYTHING + ["tests/zuv3/", "tests/zuv_ui/", "tests/support/", "tests/framework/"], True),
    # The DXF export's tests read the files back with the writer's reader.
    ("tests/zuv3/dxf/", VIEW + ["tests/zuv3/", "tests/zuv_common/dxf/", "tests/support/"], False),
    # The catalogue test regenerates the committed files with the generator.
    ("tests/zuv3/", DESIGN + ["tests/zuv3/", "tests/support/", "tools/catalogue/"], False),
    ("tests/zuv2/view/qt/", ZUV2_VIEW + ["framework/qt/", "tests/zuv2/", "tests/framework/", "tests/support/"], True),
    ("tests/zuv2/view/", ZUV2_VIEW + ["framework/headless/", "tests/zuv2/", "tests/zuv_common/dxf/", "tests/support/"],
     False),
    # The plane program's windows, driven headless and once on Qt.
    ("tests/zuv2/ui/qt/", ZUV2_UI + ["framework/headless/", "framework/qt/", "apps/zuv2/", "tests/zuv2/",
                                     "tests/zuv_ui/", "tests/framework/", "tests/support/"], True),
    ("tests/zuv2/ui/", ZUV2_UI + ["framework/headless/", "tests/zuv2/", "tests/framework/", "tests/zuv_common/dxf/",
                                  "tests/support/", "tests/zuv_ui/"], False),
    # The plane design checks' tests: the steel member list on analysed models.
    ("tests/zuv2/design/", ZUV2_DESIGN + ["tests/zuv2/", "tests/support/"], False),
    ("tests/zuv2/", ZUV2_ANALYSIS + ["tests/zuv2/", "tests/support/"], False),
    # The graphic view's benchmark draws into a Qt image on the headless
    # window system; the list fill benchmark runs the plane program's Qt
    # window (as its window tests start it).
    ("bench/qt/", VIEW + ZUV2_UI + ["zuv_ui/", "framework/headless/", "framework/qt/", "apps/zuv2/", "bench/",
                                    "tests/support/"], True),
    # The benchmarks run the programs' layers below the windows, the shared
    # grid, the plane test models and the commands' answers the tests share.
    ("bench/", VIEW + ZUV2_ANALYSIS + ["zuv_ui/", "bench/", "tests/zuv2/support/", "tests/support/"], False),
    ("fuzz/", DESIGN + ZUV2_DOCUMENT + ["fuzz/", "tests/zuv2/support/"], False),
]

# Folders whose includes resolve against more than the file's own folder and
# the root (the include directories the build gives those targets).
EXTRA_INCLUDE_DIRS = {"tests/zuv3/": ["tests/zuv3/"]}

# Names a layer must not use although it could reach them: the program's one
# document pointer belongs to the commands and windows, the layers below them
# get their model as a parameter.
FORBIDDEN_NAMES = [
    (re.compile(r"\bg_pDoc\b"), "g_pDoc",
     ("zuv_common/", "zuv_view/", "zuv3/resources/", "zuv3/model/", "zuv3/loads/", "zuv3/analysis/", "zuv2/resources/",
      "zuv2/model/", "zuv2/loads/")),
]

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".cxx")
SKIPPED_DIRS = {".git", "build", "docs", "tools"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
QT_HEADER = re.compile(r"^(Q[A-Z]\w*|Qt\w*/.*|q\w+\.h)$")
TOP_FOLDERS = ("framework/", "zuv_common/", "zuv_view/", "zuv_ui/", "zuv3/", "zuv2/", "apps/", "tests/", "bench/", "fuzz/")


def source_dirs(top, rel_top, dirs):
    """The folders below top that hold sources: not a skipped one, nor a build
    folder (whatever its name, it holds a CMakeCache.txt)."""
    return [d for d in dirs
            if not (rel_top == "." and d in SKIPPED_DIRS)
            and not os.path.isfile(os.path.join(top, d, "CMakeCache.txt"))]


def layer_of(path):
    for folder, allowed, qt in LAYERS:
        if path.startswith(folder):
            return folder, allowed, qt
    return None


def resolve(root, path, name):
    """The include as a path from the root, or None for a system header."""
    here = os.path.dirname(path)
    candidates = [os.path.join(here, name)]
    for folder, dirs in EXTRA_INCLUDE_DIRS.items():
        if path.startswith(folder):
            candidates += [os.path.join(d, name) for d in dirs]
    candidates.append(name)
    for c in candidates:
        c = os.path.normpath(c)
        if os.path.isfile(os.path.join(root, c)):
            return c.replace(os.sep, "/")
    # A project header that does not exist still names its layer.
    if name.startswith(TOP_FOLDERS):
        return os.path.normpath(name).replace(os.sep, "/")
    return None


def file_faults(root, path, text, folder, allowed, qt):
    faults = []
    for m in INCLUDE.finditer(text):
        line = text.count("\n", 0, m.start()) + 1
        name = m.group(2)
        if QT_HEADER.match(name):
            if not qt:
                faults.append(f"{path}:{line}: includes Qt <{name}> outside framework/qt and apps/")
            continue
        target = resolve(root, path, name)
        if target is None:
            continue
        if not target.startswith(tuple(allowed)):
            faults.append(f"{path}:{line}: {folder} includes {target} of a higher or unrelated layer")
    for pattern, name, folders in FORBIDDEN_NAMES:
        if path.startswith(folders):
            for m in pattern.finditer(text):
                line = text.count("\n", 0, m.start()) + 1
                faults.append(f"{path}:{line}: {folder} uses {name}")
    return faults


# The faults of each file checked before, by its path, its text and the set
# of files around it (which decides what its includes resolve to), so that
# checking a tree again looks only at what changed since.
_file_faults_seen = {}


def check(root):
    paths = []
    for top, dirs, files in os.walk(root):
        rel_top = os.path.relpath(top, root)
        dirs[:] = sorted(source_dirs(top, rel_top, dirs))
        for f in sorted(files):
            if f.endswith(SOURCE_SUFFIXES):
                paths.append(os.path.normpath(os.path.join(rel_top, f)).replace(os.sep, "/"))
    tree = hash((root, tuple(paths)))
    faults = []
    for path in paths:
        layer = layer_of(path)
        if layer is None:
            faults.append(f"{path}: the folder has no layer in tools/check_layers.py")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as src:
            text = src.read()
        key = (tree, path, text)
        if key not in _file_faults_seen:
            _file_faults_seen[key] = file_faults(root, path, text, *layer)
        faults += _file_faults_seen[key]
    return faults


def library_faults(layers):
    """layers: (name, defined symbols, undefined symbols) from the bottom up."""
    faults = []
    below = set()
    for i, (name, defined, undefined) in enumerate(layers):
        below |= defined
        for symbol in sorted(undefined - below):
            for higher, higher_defined, _ in layers[i + 1:]:
                if symbol in higher_defined:
                    faults.append(f"{name} uses {symbol}, defined in {higher}")
                    break
    return faults


def symbols(archive):
    """The global symbols an archive defines and the ones it leaves undefined."""
    out = subprocess.run(["nm", "-C", archive], capture_output=True, text=True, check=True).stdout
    defined, undefined = set(), set()
    for line in out.splitlines():
        m = re.match(r"^(?:[0-9a-fA-F]+)?\s+([A-Za-z])\s+(.*)$", line)
        if not m:
            continue
        kind, name = m.groups()
        if kind == "U":
            undefined.add(name)
        elif kind.isupper() or kind in "uiv":
            defined.add(name)
    return defined, undefined


def main(argv):
    if len(argv) > 1 and argv[1] == "--libraries":
        layers = []
        for arg in argv[2:]:
            name, archive = arg.split("=", 1)
            layers.append((name, *symbols(archive)))
        faults = library_faults(layers)
        for f in faults:
            print(f)
        return 1 if faults else 0
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    faults = check(os.path.abspath(root))
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} include(s) against the layers")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
