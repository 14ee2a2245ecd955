#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

# xdg-utils gives the desktop's opener, with which the program opens its
# reports and its read-me; weasyprint lays out the HTML report's page for a
# test, as a browser does.
packages=(build-essential cmake ninja-build ccache pkg-config
          qt6-base-dev qt6-svg-dev libqt6opengl6-dev libgl-dev libgl1-mesa-dri
          libgtest-dev libgmock-dev libbenchmark-dev libeigen3-dev libspectra-dev
          qt6-translations-l10n fonts-noto-cjk poppler-utils xvfb xauth python3-ezdxf locales python3
          xdg-utils weasyprint)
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
[ "${1:-}" = "--packages-only" ] && exit 0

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

build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir"
(cd "$build_dir" && ctest --output-on-failure -j"$(nproc)")

# The whole suite again in a Debug build with AddressSanitizer and
# UndefinedBehaviorSanitizer: any fault, leak or undefined behaviour they find
# fails the test that ran into it.
sanitize_dir=${SANITIZE_BUILD_DIR:-build-sanitize}
# Leaks inside system libraries (font caches) are not ours to fix.
lsan_suppressions="$PWD/tests/lsan.supp"
cmake -S . -B "$sanitize_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZUV_SANITIZE=ON -DZUV_BUILD_BENCH=OFF
cmake --build "$sanitize_dir"
(cd "$sanitize_dir" && UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions="$lsan_suppressions" ctest --output-on-failure -j"$(nproc)")
