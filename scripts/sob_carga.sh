#!/usr/bin/env bash
# The widget suites on a loaded machine: the Qt suites of the normal build and of the
# sanitizer build, RODADAS times in a row (5 unless given), while a busy loop keeps each core
# at full load, with ctest running two suites at once as CI does. Every round must pass:
# a widget test waits on the effect of what it did, never for a fixed time, so load only
# makes it slower. Builds what is missing first. Not part of test.sh: it takes long.
#   scripts/sob_carga.sh [RODADAS]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
vereda_install_deps

rodadas=${1:-5}
vereda_configure_and_build desenvolvimento >/dev/null
vereda_configure_and_build sanitizadores >/dev/null

# The widget suites, the end-to-end runs on Xvfb, the AT-SPI walk and the soak.
suites='^(teste_|ponta_a_ponta|acessibilidade)'

carga=()
encerra_carga() { [ ${#carga[@]} -eq 0 ] || kill "${carga[@]}" 2>/dev/null || true; }
trap encerra_carga EXIT
for _ in $(seq "$(nproc)"); do
  (while :; do :; done) &
  carga+=($!)
done

roda() { # build dir, round
  local inicio=$SECONDS
  if ctest --test-dir "$1" -R "$suites" -j 2 --output-on-failure >"$1/sob_carga-$2.log" 2>&1; then
    echo "rodada $2, $1: passou em $((SECONDS - inicio)) s"
  else
    echo "rodada $2, $1: FALHOU em $((SECONDS - inicio)) s (veja $1/sob_carga-$2.log)"
    grep -E '^[[:space:]]*[0-9]+ - |FAILED|Failure' "$1/sob_carga-$2.log" | head -20
    return 1
  fi
}

passaram=0
inicio=$SECONDS
for rodada in $(seq "$rodadas"); do
  ok=1
  roda build "$rodada" || ok=0
  (source scripts/sanitizadores_ambiente.sh && roda build-san "$rodada") || ok=0
  passaram=$((passaram + ok))
done
echo "sob carga: $passaram de $rodadas rodadas passaram, em $((SECONDS - inicio)) s"
[ "$passaram" -eq "$rodadas" ]
