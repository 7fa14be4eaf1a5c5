#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
vereda_install_deps
# Style is checked, not argued: every C++ file as clang-format writes it.
scripts/formato.sh
vereda_configure_and_build desenvolvimento
# The engine and the masked field's model with the toolkit switched off: they must build
# and pass with no Qt at all.
vereda_configure_and_build semqt
ctest --test-dir build-semqt --output-on-failure -j "$(nproc)"
# The same Qt-free code built for Windows and tested under Wine, and the engine's answers of
# both builds compared byte for byte.
scripts/windows.sh
# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets
# for a bounded time each.
scripts/sanitizadores.sh
scripts/fuzz.sh
# The Debian package, from a Release build of its own, installed with apt-get, run from PATH
# and removed again.
scripts/instala_pacote.sh release
# The whole suite in the normal build last, so that its summary closes the run.
ctest --test-dir build --output-on-failure -j "$(nproc)"
