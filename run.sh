#!/usr/bin/env bash
# Builds ZUV3 when needed and starts it: on the files given, or else on a copy
# of the bundled sample (a small 3-D building with loads), kept in the user's
# data folder so that saving never touches the checkout.
#
#     ./run.sh                 the sample
#     ./run.sh model.zu3       a document of your own
set -euo pipefail
cd "$(dirname "$0")"

# What a fresh Debian machine lacks is installed as for the tests.
./test.sh --packages-only

build_dir=${BUILD_DIR:-build}
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build_dir" --target zuv3

if [ $# -eq 0 ]; then
  data_dir="${XDG_DATA_HOME:-$HOME/.local/share}/Kestrow/ZUV3"
  mkdir -p "$data_dir"
  sample="$data_dir/Sample3.zu3"
  if [ ! -f "$sample" ]; then
    cp zuv3/resources/samples/Sample3.zu3 "$sample"
  fi
  echo "ZUV3: the sample is $sample"
  set -- "$sample"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "ZUV3 needs a display (or QT_QPA_PLATFORM=offscreen to run without one)." >&2
  exit 1
fi
exec "$build_dir/apps/zuv3/zuv3" "$@"
