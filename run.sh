#!/usr/bin/env bash
# Installs what is missing, builds and starts Vereda.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
vereda_install_deps
vereda_configure_and_build desenvolvimento
if [ ! -x build/ui/vereda ]; then
  echo "A janela ainda não existe: só o motor de cálculo foi construído." >&2
  exit 1
fi
exec build/ui/vereda "$@"
