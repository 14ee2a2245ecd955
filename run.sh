#!/usr/bin/env bash
# Builds ZUV3 (or ZUV2) when needed and starts it: on the files given, or else
# on a copy of the bundled sample (a small 3-D building, or a plane frame,
# with loads), kept in the user's data folder so that saving never touches the
# checkout.
#
#     ./run.sh                 ZUV3 on its sample
#     ./run.sh model.zu3       ZUV3 on a document of your own
#     ./run.sh zuv2            ZUV2 on its sample
#     ./run.sh zuv2 frame.zu2  ZUV2 on a document of your own
set -euo pipefail
cd "$(dirname "$0")"

# What a fresh Debian machine lacks is installed as for the tests.
./test.sh --packages-only

program=zuv3 name=ZUV3 sample_file=zuv3/resources/samples/Sample3.zu3
if [ "${1:-}" = zuv2 ]; then
  shift
  program=zuv2 name=ZUV2 sample_file=zuv2/resources/samples/Sample2.zu2
fi

build_dir=${BUILD_DIR:-build}
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build_dir" --target "$program"

if [ $# -eq 0 ]; then
  data_dir="${XDG_DATA_HOME:-$HOME/.local/share}/Kestrow/$name"
  mkdir -p "$data_dir"
  sample="$data_dir/$(basename "$sample_file")"
  if [ ! -f "$sample" ]; then
    cp "$sample_file" "$sample"
  fi
  echo "$name: the sample is $sample"
  set -- "$sample"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "$name needs a display (or QT_QPA_PLATFORM=offscreen to run without one)." >&2
  exit 1
fi
exec "$build_dir/apps/$program/$program" "$@"
