#!/usr/bin/env bash
# Installs, from Debian's packages, whatever of the build and test needs is missing.
# Quiet and quick when everything is already there. Sourced by run.sh and test.sh.

VEREDA_PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev fonts-dejavu-core fonts-liberation2 fontconfig
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  xvfb xdotool xclip x11-utils desktop-file-utils python3 poppler-utils imagemagick
  dbus at-spi2-core python3-pyatspi
  clang libclang-rt-14-dev clang-format git
  dpkg-dev file lintian appstream man-db shared-mime-info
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

# Configures and builds with one of CMakePresets.json's presets; options after its name go
# to the configure step and win over the preset's. A compiler launcher such as ccache comes
# from the environment (CMAKE_CXX_COMPILER_LAUNCHER=ccache), never from the presets.
vereda_configure_and_build() {
  local preset=$1; shift
  cmake --preset "$preset" "$@" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)"
}
