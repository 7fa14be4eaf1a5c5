#!/usr/bin/env bash
# Start-up cost: time from starting the process to its main window being mapped on Xvfb,
# and resident memory once mapped, for Vereda and for a bare Qt Widgets window, over
# alternating runs. Prints the medians and the ratios to the bare window, with the goals.
# A third program, the main window's frame alone (menu bar and status line, no fields),
# shows how much of the ratio any such window pays before its first field.
# Usage: bench/arranque.sh [build dir] [runs]
set -euo pipefail
construcao=$(readlink -f "${1:-build}")
rodadas=${2:-15}
vereda="$construcao/ui/vereda"
nua="$construcao/bench/janela_nua"
moldura="$construcao/bench/janela_moldura"
for programa in "$vereda" "$nua" "$moldura"; do
  [ -x "$programa" ] || { echo "construa antes: $programa" >&2; exit 1; }
done

source "$(dirname "$0")/../scripts/x_comum.sh"
inicia_trabalho
falha() { echo "$*" >&2; exit 1; }
inicia_xvfb

# One run: prints "milliseconds kilobytes".
mede() {
  local programa=$1 titulo=$2 inicio pid fim rss
  inicio=$(date +%s%N)
  env -u QT_QPA_PLATFORM "$programa" >/dev/null 2>"$trabalho/erro" &
  pid=$!
  until xdotool search --onlyvisible --name "^$titulo\$" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "o programa saiu:" >&2; cat "$trabalho/erro" >&2; return 1; }
  done
  fim=$(date +%s%N)
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$(((fim - inicio) / 1000000)) $rss"
}

mede "$nua" "Janela nua" >/dev/null # warms the caches of all three
mede "$moldura" "Moldura" >/dev/null
mede "$vereda" "Vereda" >/dev/null
for _ in $(seq "$rodadas"); do
  mede "$nua" "Janela nua" >>"$trabalho/nua"
  mede "$moldura" "Moldura" >>"$trabalho/moldura"
  mede "$vereda" "Vereda" >>"$trabalho/vereda"
done

python3 - "$trabalho" "$rodadas" <<'PY'
import statistics, sys
def le(nome):
    linhas = [tuple(map(int, l.split())) for l in open(f"{sys.argv[1]}/{nome}")]
    return statistics.median(t for t, _ in linhas), statistics.median(m for _, m in linhas)
nua_t, nua_m = le("nua")
print(f"rodadas alternadas: {sys.argv[2]}")
print(f"janela nua: arranque {nua_t:.0f} ms, memória {nua_m/1024:.1f} MiB")
for nome, rotulo in (("moldura", "moldura"), ("vereda", "Vereda")):
    t, m = le(nome)
    print(f"{rotulo + ':':11} arranque {t:.0f} ms, memória {m/1024:.1f} MiB; "
          f"razão {t/nua_t:.2f} (meta 1.4), {m/nua_m:.2f} (meta 1.2)")
PY
