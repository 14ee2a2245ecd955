#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

# Wall time of each phase, printed at the end (also when a phase fails), so
# that every change sees what it costs.
phase_names=()
phase_secs=()
phase_name=""
phase_start=0
tests_run=()
# The number of test cases a ctest run ran, whether each ran in its own process
# or several in one: the two builds must run the same ones.
count_tests() {
  local log="$1/Testing/Temporary/LastTest.log" n=0
  [ -f "$log" ] && n=$(grep -c '^\[ RUN      \]' "$log" || true)
  tests_run+=("$2: $n test cases ran")
}
phase() {
  local now
  now=$(date +%s)
  if [ -n "$phase_name" ]; then
    phase_names+=("$phase_name")
    phase_secs+=($((now - phase_start)))
  fi
  phase_name="$1"
  phase_start=$now
}
print_phases() {
  local rc=$?
  phase ""
  [ ${#phase_names[@]} -eq 0 ] && return $rc
  echo
  echo "Wall time per phase ($(nproc) cores):"
  local total=0 i
  for i in "${!phase_names[@]}"; do
    printf '  %-22s %5d s\n' "${phase_names[$i]}" "${phase_secs[$i]}"
    total=$((total + phase_secs[i]))
  done
  printf '  %-22s %5d s\n' "total" "$total"
  for i in "${!tests_run[@]}"; do
    echo "  ${tests_run[$i]}"
  done
  return $rc
}
trap print_phases EXIT

phase "packages"

# xdg-utils gives the desktop's opener, with which the program opens its
# reports and its read-me; weasyprint lays out the HTML report's page for a
# test, as a browser does.
packages=(build-essential cmake ninja-build ccache pkg-config
          qt6-base-dev qt6-svg-dev libqt6opengl6-dev libgl-dev libgl1-mesa-dri
          libgtest-dev libgmock-dev libbenchmark-dev libeigen3-dev libspectra-dev
          qt6-translations-l10n fonts-noto-cjk poppler-utils xvfb xauth python3-ezdxf locales python3
          xdg-utils weasyprint mold clang)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# run.sh needs the packages only.
if [ "${1:-}" = "--packages-only" ]; then
  trap - EXIT
  exit 0
fi

# A locale with a decimal comma, so that the tests of number formatting under
# such a locale run instead of skipping. Only this one locale is compiled.
has_decimal_comma_locale() { locale -a 2>/dev/null | grep -ix 'de_DE\.utf-\?8' >/dev/null; }
if ! has_decimal_comma_locale; then
  echo "Compiling the locale de_DE.UTF-8"
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 || true
  if ! has_decimal_comma_locale; then
    echo "The locale de_DE.UTF-8 could not be installed" >&2
    exit 1
  fi
fi

# Includes against the layers fail before anything is compiled.
python3 tools/check_layers.py

export QT_QPA_PLATFORM=offscreen

# The cores this run may use (nproc follows taskset); builds and tests use
# them all.
jobs=$(nproc)
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}
ctest_jobs=${CTEST_PARALLEL_LEVEL:-$jobs}

# The compiler cache lies outside the checkout (ccache's own folder in the
# user's cache), with paths relative to this checkout, so a fresh clone
# elsewhere on the same machine reuses what an earlier one compiled.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}

build_dir=${BUILD_DIR:-build}
phase "Release build"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir"
phase "Release tests"
(cd "$build_dir" && ctest --output-on-failure -j"$ctest_jobs")
count_tests "$build_dir" "Release"

# The fuzz targets (libFuzzer, clang) configure and build as their folder
# documents, so that the fuzz build keeps working; they are not run here.
fuzz_dir=${FUZZ_BUILD_DIR:-build-fuzz}
phase "fuzz build"
CC=clang CXX=clang++ cmake -S . -B "$fuzz_dir" -G Ninja -DZUV_BUILD_FUZZ=ON -DZUV_BUILD_TESTS=OFF \
  -DZUV_BUILD_BENCH=OFF
cmake --build "$fuzz_dir" --target fuzz_targets

# The whole suite again in a Debug build with AddressSanitizer and
# UndefinedBehaviorSanitizer: any fault, leak or undefined behaviour they find
# fails the test that ran into it.
sanitize_dir=${SANITIZE_BUILD_DIR:-build-sanitize}
# Leaks inside system libraries (font caches) are not ours to fix.
lsan_suppressions="$PWD/tests/lsan.supp"
phase "sanitizer build"
cmake -S . -B "$sanitize_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZUV_SANITIZE=ON -DZUV_BUILD_BENCH=OFF
cmake --build "$sanitize_dir"
phase "sanitizer tests"
(cd "$sanitize_dir" && UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions="$lsan_suppressions" ctest --output-on-failure -j"$ctest_jobs")
count_tests "$sanitize_dir" "sanitizer"
