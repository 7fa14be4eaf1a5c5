#!/usr/bin/env bash
# The engine, the mask model and the Windows launcher's system part cross-built for 64-bit
# Windows (MinGW-w64) and tested under Wine, headless, in a Wine prefix of their own inside
# the build tree; then the engine's answers of the native build and of the Windows build
# compared byte for byte. Any failure ends the run with an error.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
vereda_install_deps "${VEREDA_PACKAGES_WINDOWS[@]}"

inicio=$SECONDS
saida=build-windows # the directory of the preset windows-cruzado
nativo=build-semqt  # and of the preset semqt
limite=300 # seconds for any one Wine command; a hung one must not hold the run

# The native side of the comparison, the build without Qt that test.sh tests; the Windows
# side, the cross-build preset. Both with their tests, where conferencia lives.
cmake --preset semqt >/dev/null
cmake --build --preset semqt -j "$(nproc)" --target conferencia >/dev/null

vereda_configure_and_build windows-cruzado >/dev/null
mapfile -t testes < <(find "$saida/tests" -name 'teste_*.exe' | sort)
if [ "${#testes[@]}" -eq 0 ]; then
  echo "windows: nenhum programa de teste foi gerado" >&2
  exit 1
fi

# Static linking: no MinGW runtime DLL may be needed beside the programs.
for exe in "${testes[@]}" "$saida/tests/windows/conferencia.exe"; do
  if x86_64-w64-mingw32-objdump -p "$exe" |
      grep -Ei 'DLL Name: *(libstdc\+\+|libgcc|libwinpthread)'; then
    echo "windows: $exe depende de DLLs do MinGW" >&2
    exit 1
  fi
done

# Wine with no display, no debug chatter and no offer to install Mono or Gecko.
export WINEPREFIX=$PWD/$saida/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
unset DISPLAY WAYLAND_DISPLAY
trap 'wineserver -k 2>/dev/null || true' EXIT
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  inicio_prefixo=$SECONDS
  if ! timeout -k 10 "$limite" wineboot --init >/dev/null 2>&1 ||
      ! timeout -k 10 "$limite" wineserver -w; then
    rm -rf "$WINEPREFIX"
    echo "windows: o prefixo do Wine não pôde ser criado" >&2
    exit 1
  fi
  echo "windows: prefixo do Wine criado em $((SECONDS - inicio_prefixo)) s"
fi

# One Wine server for the whole run. Left to itself it exits a few seconds after each program,
# and the next program can reach it while it is shutting down ("recvmsg: Connection reset by
# peer"); the exit trap ends it.
wineserver -p
# One Wine run of a program, bounded in time: its output to $2, its errors to $3.
roda() { # exe saida erros [argumentos]
  local exe=$1 saida=$2 erros=$3
  shift 3
  timeout -k 10 "$limite" wine "$exe" "$@" >"$saida" 2>"$erros"
}
# A program that failed without a verdict from GoogleTest (no "[  FAILED  ]" line) died or
# never started: Wine itself has been seen to drop a program now and then, with no output and
# a failing code, in a run that passes whole when repeated. Such a program runs once more,
# with Wine's error channel on so that a real crash shows where it happened; only a second
# failure fails. A test that reports a failure, or a program that ran out of time, is never
# repeated, and a repeat that passes says so.
roda_sob_o_wine() { # exe saida erros [argumentos]
  local nome codigo
  nome=$(basename "$1")
  roda "$@" && return 0 || codigo=$?
  echo "windows: $nome saiu com o código $codigo; saída:" >&2
  tail -n 60 "$2" "$3" >&2
  if grep -q '^\[  FAILED  \]' "$2" || [ "$codigo" -eq 124 ] || [ "$codigo" -eq 137 ]; then
    return 1
  fi
  echo "windows: $nome não deu veredito; de novo, com os erros do Wine à vista" >&2
  if WINEDEBUG=err+all roda "$@"; then
    echo "windows: $nome passou na segunda tentativa; a primeira saiu com o código $codigo" >&2
    return 0
  fi
  tail -n 60 "$2" "$3" >&2
  return 1
}
# Each test program runs whole: one Wine start per program, not per test.
total=0
inicio_testes=$SECONDS
for exe in "${testes[@]}"; do
  log=${exe%.exe}.log
  if ! roda_sob_o_wine "$exe" "$log" "${exe%.exe}.erros.log" --gtest_brief=1; then
    echo "windows: $(basename "$exe") falhou sob o Wine" >&2
    exit 1
  fi
  n=$(tr -d '\r' <"$log" | sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p')
  echo "windows: $(basename "$exe"): ${n:-?} testes passaram"
  total=$((total + ${n:-0}))
done
echo "windows: $total testes sob o Wine em $((SECONDS - inicio_testes)) s"

# The same cases through both builds; the outputs must be identical to the byte.
linux=$saida/conferencia-linux.txt
windows=$saida/conferencia-windows.txt
"$nativo/tests/windows/conferencia" >"$linux" 2>"$saida/casos.txt"
if ! roda_sob_o_wine "$saida/tests/windows/conferencia.exe" "$windows" \
    "$saida/conferencia-erros.txt"; then
  echo "windows: conferencia.exe falhou sob o Wine" >&2
  exit 1
fi
if ! cmp "$linux" "$windows"; then
  diff "$linux" "$windows" | head -20 >&2
  echo "windows: o motor deu respostas diferentes no Linux e no Windows" >&2
  exit 1
fi
echo "windows: respostas idênticas no Linux e no Windows, $(cat "$saida/casos.txt")"
echo "windows: $((SECONDS - inicio)) s ao todo"
