#!/usr/bin/env bash
# The steps of a long script, each timed: `passo NAME command...` runs the command, prints
# its time when it ends and keeps it for `passos_resumo`. Sourced by test.sh.

vereda_passos=()
vereda_passos_inicio=$SECONDS

passo() { # name command...
  local nome=$1 inicio=$SECONDS
  shift
  echo "== $nome"
  "$@"
  local segundos=$((SECONDS - inicio))
  vereda_passos+=("$(printf '%-32s %5d s' "$nome" "$segundos")")
  echo "== $nome: $segundos s"
}

passos_resumo() {
  echo "== tempo de cada passo"
  printf '   %s\n' "${vereda_passos[@]}"
  printf '   %-32s %5d s\n' "até aqui" "$((SECONDS - vereda_passos_inicio))"
}
