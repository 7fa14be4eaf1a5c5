#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Each step prints its time, and the
# times are summed up before the last step, so that a slow step shows in every run.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
source scripts/passos.sh

passo "dependências" vereda_install_deps
# Style is checked, not argued: every C++ file as clang-format writes it.
passo "formato" scripts/formato.sh
passo "construção de desenvolvimento" vereda_configure_and_build desenvolvimento
# The engine and the masked field's model with the toolkit switched off: they must build
# and pass with no Qt at all.
passo "construção sem Qt" vereda_configure_and_build semqt
passo "testes sem Qt" ctest --test-dir build-semqt --output-on-failure -j "$(nproc)"
# The same Qt-free code built for Windows and tested under Wine, and the engine's answers of
# both builds compared byte for byte.
passo "Windows sob o Wine" scripts/windows.sh
# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets
# for a bounded time each.
passo "sanitizadores" scripts/sanitizadores.sh
passo "fuzz" scripts/fuzz.sh
# The Debian package, from a Release build of its own, installed with apt-get, run from PATH
# and removed again.
passo "pacote Debian" scripts/instala_pacote.sh release
passos_resumo
# The whole suite in the normal build last, so that its summary closes the run.
passo "suíte completa" ctest --test-dir build --output-on-failure -j "$(nproc)"
