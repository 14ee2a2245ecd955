#!/usr/bin/env python3
"""Shows that tools/check_layers.py finds what it is there to find.

Copies the sources into a private temporary folder, checks that the copy
passes, then plants one fault at a time (an upward include, a relative one,
Qt outside the windows, a folder without a layer, the document pointer below
the commands) and checks that exactly that fault is reported; a downward
include planted the same way passes. The library check is shown on small
symbol tables.
"""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# (what is planted, file, line added, expected part of the report or None)
CASES = [
    ("model includes analysis", "zuv3/model/Node.cpp",
     '#include "zuv3/analysis/StressCalcRun.h"', "zuv3/model/Node.cpp:1: zuv3/model/ includes zuv3/analysis/StressCalcRun.h"),
    ("core includes a record", "zuv_common/solver/BandMatrix.cpp",
     '#include "zuv3/model/Node.h"', "zuv_common/solver/BandMatrix.cpp:1: zuv_common/ includes zuv3/model/Node.h"),
    ("framework includes the core", "framework/base/Archive.cpp",
     '#include "zuv_common/units/UnitSystem.h"', "framework/base/Archive.cpp:1: framework/base/ includes zuv_common/units/UnitSystem.h"),
    ("relative upward include", "zuv3/loads/NLoad.cpp",
     '#include "../document/ZUV3Doc.h"', "zuv3/loads/NLoad.cpp:1: zuv3/loads/ includes zuv3/document/ZUV3Doc.h"),
    ("core test includes the program", "tests/zuv_common/solver/BandMatrixTest.cpp",
     '#include "zuv3/document/ZUV3Doc.h"', "tests/zuv_common/solver/BandMatrixTest.cpp:1: tests/zuv_common/ includes zuv3/document/ZUV3Doc.h"),
    ("Qt in the document", "zuv3/document/ZUV3Doc.cpp",
     "#include <QString>", "zuv3/document/ZUV3Doc.cpp:1: includes Qt <QString>"),
    ("Qt module path in the core", "zuv_common/text/HtmlText.cpp",
     "#include <QtCore/QString>", "zuv_common/text/HtmlText.cpp:1: includes Qt <QtCore/QString>"),
    ("folder without a layer", "zuv3/elsewhere/Thing.cpp",
     '#include "zuv3/model/Node.h"', "zuv3/elsewhere/Thing.cpp: the folder has no layer"),
    ("document pointer in the engine", "zuv3/analysis/ZUVSolve.cpp",
     "static auto* unwanted = &g_pDoc;", "zuv3/analysis/ZUVSolve.cpp:1: zuv3/analysis/ uses g_pDoc"),
    ("analysis includes the model", "zuv3/analysis/ZUVSolve.cpp",
     '#include "zuv3/model/Node.h"', None),
    ("program test includes analysis", "tests/zuv3/model/MembTest.cpp",
     '#include "zuv3/analysis/StressCalcRun.h"', None),
    ("Qt in the window layer", "zuv3/ui/MainFrame.cpp",
     "#include <QMainWindow>", "zuv3/ui/MainFrame.cpp:1: includes Qt <QMainWindow>"),
    ("the document includes the window layer", "zuv3/document/ZUV3Doc.cpp",
     '#include "zuv3/ui/MainFrame.h"', "zuv3/document/ZUV3Doc.cpp:1: zuv3/document/ includes zuv3/ui/MainFrame.h"),
    ("the window layer includes the Qt backend", "zuv3/ui/MainFrame.cpp",
     '#include "framework/qt/QtUiBackend.h"', "zuv3/ui/MainFrame.cpp:1: zuv3/ui/ includes framework/qt/QtUiBackend.h"),
    # The plane program's window layers have their rows before their first
    # file: a new file there is checked against them.
    ("the plane view includes the 3-D view", "zuv2/view/ZUV2View.cpp",
     '#include "zuv3/view/DrawContext.h"', "zuv2/view/ZUV2View.cpp:1: zuv2/view/ includes zuv3/view/DrawContext.h"),
    ("the plane design check includes its view", "zuv2/design/MemberCheck.cpp",
     '#include "zuv2/view/ZUV2View.h"', "zuv2/design/MemberCheck.cpp:1: zuv2/design/ includes zuv2/view/ZUV2View.h"),
    ("the plane design check draws with the drawing kit", "zuv2/design/MemberCheck.cpp",
     '#include "zuv_view/DrawPrimitives.h"', None),
    ("the drawing kit includes the window framework", "zuv_view/DrawPrimitives.cpp",
     '#include "framework/ui/Wnd.h"', "zuv_view/DrawPrimitives.cpp:1: zuv_view/ includes framework/ui/Wnd.h"),
]


# The library check on symbol tables: (libraries from the bottom up, expected reports).
LIBRARY_CASES = [
    ("a downward use passes",
     [("base", {"Low()"}, set()), ("model", {"Mid()"}, {"Low()"}), ("analysis", {"High()"}, {"Mid()", "Low()"})], []),
    ("a use within the library passes",
     [("base", {"Low()"}, set()), ("model", {"Mid()", "Other()"}, {"Other()"})], []),
    ("a system symbol defined nowhere passes",
     [("base", set(), {"memcpy"}), ("model", set(), {"operator new(unsigned long)"})], []),
    ("a function declared low and defined high is reported",
     [("base", set(), set()), ("model", {"Mid()"}, {"High()"}), ("analysis", {"High()"}, {"Mid()"})],
     ["model uses High(), defined in analysis"]),
    ("an inline copy below satisfies the use",
     [("base", {"Shared()"}, set()), ("model", set(), {"Shared()"}), ("analysis", {"Shared()"}, set())], []),
]


def copy_sources(target):
    for top, dirs, files in os.walk(ROOT):
        rel = os.path.relpath(top, ROOT)
        dirs[:] = check_layers.source_dirs(top, rel, dirs)
        for f in files:
            if f.endswith(check_layers.SOURCE_SUFFIXES):
                os.makedirs(os.path.join(target, rel), exist_ok=True)
                shutil.copy2(os.path.join(top, f), os.path.join(target, rel, f))


def main():
    failures = []
    for what, layers, expected in LIBRARY_CASES:
        got = check_layers.library_faults(layers)
        if got != expected:
            failures.append(f"libraries, {what}: expected {expected}, got {got}")
    work = tempfile.mkdtemp(prefix="check_layers_")
    try:
        copy_sources(work)
        if check_layers.check(work):
            failures.append("the unchanged copy does not pass: " + "; ".join(check_layers.check(work)))
        for what, path, line, expected in CASES:
            full = os.path.join(work, path)
            existed = os.path.exists(full)
            original = open(full, encoding="utf-8").read() if existed else None
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(line + "\n" + (original or ""))
            faults = check_layers.check(work)
            if expected is None and faults:
                failures.append(f"{what}: reported {faults}")
            elif expected is not None and (len(faults) != 1 or expected not in faults[0]):
                failures.append(f"{what}: expected one report containing '{expected}', got {faults}")
            if existed:
                with open(full, "w", encoding="utf-8") as f:
                    f.write(original)
            else:
                os.remove(full)
    finally:
        shutil.rmtree(work)
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
