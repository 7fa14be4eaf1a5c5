#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer in build-fuzz/ and runs each for a bounded
# time on a copy of its seed corpus (fuzz/corpus/<target>/), so that what the fuzzer finds
# never lands in the repository. A failed property or a sanitizer report fails the run; the
# input that caused it is kept in build-fuzz/falhas/.
#   FUZZ_SEGUNDOS=300 scripts/fuzz.sh [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
vereda_install_deps

segundos=${FUZZ_SEGUNDOS:-30}
alvos=("$@")
[ ${#alvos[@]} -gt 0 ] || alvos=(calcula termino execucao mascara prescricao perfil_crime perfil_linha cabimento caso)

# A build-fuzz/ configured by hand from fuzz/ itself is configured afresh from the top, as
# the preset wants, instead of stopping at the mismatch of source directories.
if [ -f build-fuzz/CMakeCache.txt ] &&
    ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" build-fuzz/CMakeCache.txt; then
  rm -rf build-fuzz/CMakeCache.txt build-fuzz/CMakeFiles
fi
vereda_configure_and_build fuzz

trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
mkdir -p build-fuzz/falhas
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# One target's run; its verdict in $trabalho/<target>.veredito, read after all have ended.
roda_alvo() { # target
  local alvo=$1 registro="build-fuzz/$1.log"
  mkdir "$trabalho/$alvo"
  cp fuzz/corpus/"$alvo"/* "$trabalho/$alvo/"
  if build-fuzz/fuzz_"$alvo" -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/falhas/$alvo-" \
      "$trabalho/$alvo" >"$registro" 2>&1; then
    echo passou >"$trabalho/$alvo.veredito"
  else
    echo falhou >"$trabalho/$alvo.veredito"
  fi
}

# Each fuzzer is one process on one core: as many run at once as there are cores, each for
# its whole time.
simultaneos=$(nproc)
for alvo in "${alvos[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$simultaneos" ]; do wait -n || true; done
  roda_alvo "$alvo" &
done
wait

falhou=0
for alvo in "${alvos[@]}"; do
  registro="build-fuzz/$alvo.log"
  if [ "$(cat "$trabalho/$alvo.veredito" 2>/dev/null)" = passou ]; then
    echo "fuzz $alvo: $(grep -E '^Done [0-9]+ runs' "$registro" | tail -n 1)"
  else
    falhou=1
    echo "fuzz $alvo: FALHOU (registro em $registro)" >&2
    grep -E 'propriedade falhou|ERROR|runtime error|Test unit written' "$registro" >&2 || true
  fi
done
exit "$falhou"
