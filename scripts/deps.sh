#!/usr/bin/env bash
# Installs, from Debian's packages, whatever of the build and test needs is missing.
# Quiet and quick when everything is already there. Sourced by run.sh and test.sh.

VEREDA_PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev fonts-dejavu-core fonts-liberation2 fontconfig
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool xclip x11-utils desktop-file-utils python3 poppler-utils imagemagick
  dbus at-spi2-core python3-pyatspi
  clang libclang-rt-14-dev clang-format git
  dpkg-dev file lintian appstream man-db
)

# The Windows cross build of the engine and its tests, run under Wine (scripts/windows.sh).
VEREDA_PACKAGES_WINDOWS=(
  g++-mingw-w64-x86-64-posix googletest wine wine64
)

vereda_missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || echo "$p"
  done
}

vereda_install_deps() {
  local missing
  missing=$(vereda_missing_packages "${VEREDA_PACKAGES[@]}" "$@")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Faltam pacotes (instale como root): $missing" >&2
    return 1
  fi
  echo "Instalando: $missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >/dev/null
  # shellcheck disable=SC2086
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $missing >/dev/null
}

# Builds with the tests and the benchmarks, which a plain build leaves out; later options win.
vereda_configure_and_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DVEREDA_BENCH=ON \
    "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
