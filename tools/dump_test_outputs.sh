#!/usr/bin/env bash
# Writes the outputs the tests compare (golden recordings, reports, lists,
# DXF files, stored fixtures) as a build makes them into OUT, and leaves the
# source tree as it was. Two builds dumped this way and compared with
# diff -r show whether a change altered any of them.
#
#     tools/dump_test_outputs.sh BUILD_DIR OUT_DIR
#
# The tests of BUILD_DIR run with ZUV_WRITE_GOLDEN=1 and ZUV_WRITE_FIXTURES=1,
# which write into the source tree the build was configured from. When that
# tree is a git checkout its tests/ must have no uncommitted change, and it
# is checked out again afterwards; a plain copy of the sources is left as
# written.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
out=$(cd "$out" && pwd)
source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
cd "$source"
checkout=false
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$source" ]; then
    checkout=true
    if [ -n "$(git status --porcelain -- tests)" ]; then
        echo "tests/ of $source has uncommitted changes" >&2
        exit 1
    fi
fi
ZUV_WRITE_GOLDEN=1 ZUV_WRITE_FIXTURES=1 QT_QPA_PLATFORM=offscreen \
    taskset -c 2-7 ctest --test-dir "$build" -j3 >"$out/ctest.log" 2>&1 || true
# Every file under a golden folder or tests/data, as written now.
find tests -type f \( -path '*/golden/*' -o -path 'tests/data/*' \) | sort | while read -r f; do
    mkdir -p "$out/$(dirname "$f")"
    cp "$f" "$out/$f"
done
if $checkout; then
    git status --porcelain -- tests >"$out/CHANGED.txt"
    git checkout -- tests
    git ls-files --others --exclude-standard -z -- tests | xargs -0 -r rm -f
fi
echo "$(find "$out/tests" -type f | wc -l) files in $out"
