#!/usr/bin/env bash
# Draws the screenshots of docs/ from the built program on Xvfb, driven with real X events:
#   docs/janela-principal.png     the main window after a calculation, at its design size;
#   docs/janela-principal@2x.png  the same at scale factor 2;
#   docs/memoria.png              the memória after the typical chain of two steps, with
#                                 the case's Processo nº and Nome;
#   docs/inverso.png              the cálculo inverso from the typical calculation's pena
#                                 to its result;
#   docs/execucao.png             the execução window after the worked example (6 anos from
#                                 01/01/2025) with one falta grave and the crime profile of a
#                                 hediondo by a reincidente genérico, fact on 10/05/2015;
#   docs/botao-padrao.png         the buttons after a click on Calcula, at scale factor 2:
#                                 Calcula has the focus (highlighted frame), Continua o mesmo
#                                 cálculo is the default (dark frame);
#   docs/prescricao.png           the prescrição window after the retroativa example;
#   docs/cabimento.png            the cabimento window after the furto qualificado tentado
#                                 with its sentença of 1 ano e 4 meses.
#   docs/tela-1280x800.png        a laptop's whole 1280 × 800 screen with the execução of
#                                 the worked example over the main window;
#   docs/tela-1920x1080@2x.png    a 1920 × 1080 screen at scale factor 2 with the prescrição
#                                 of the retroativa example: its marcos scroll, its buttons
#                                 and result stay in view.
# Needs ImageMagick's import (not a build dependency). Usage: scripts/capturas.sh [PROGRAM]
# Without PROGRAM, the development preset's program, built first.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${1:-}" ]; then
  cmake --preset desenvolvimento >/dev/null
  cmake --build --preset desenvolvimento -j "$(nproc)" --target vereda >/dev/null
fi
programa=$(readlink -f "${1:-build/ui/vereda}")
command -v import >/dev/null || { echo "falta o import do ImageMagick (pacote imagemagick)" >&2; exit 1; }
source scripts/x_comum.sh
inicia_trabalho
# The recovery file and the settings in this run's own folders.
export XDG_DATA_HOME="$trabalho/dados" XDG_CONFIG_HOME="$trabalho/config"

falha() { echo "$*" >&2; exit 1; }
inicia_xvfb 1600x1200

# Another screen for the runs that follow: $1 wide and high.
nova_tela() {
  rm -f "$trabalho/xvfb.display"
  inicia_xvfb "$1"
}

# One run of the program at a scale factor; leaves its pid in $vereda and its window in $principal.
abre() {
  env -u XDG_CURRENT_DESKTOP -u DBUS_SESSION_BUS_ADDRESS -u QT_QPA_PLATFORM \
    QT_SCALE_FACTOR="$1" "$programa" >"$trabalho/vereda.log" 2>&1 &
  vereda=$!
  pids+=("$vereda")
  espera 20 visivel "Vereda"
  principal=$(janela "Vereda")
  xdotool windowfocus --sync "$principal"
}
# A run ended by a signal leaves its recovery file, which the next run would offer back.
fecha() {
  kill "$vereda"
  wait "$vereda" 2>/dev/null || true
  rm -rf "$XDG_DATA_HOME"
}

# The main window after the typical calculation, at its design size and at scale factor 2.
for escala in 1 2; do
  abre "$escala"
  digita 9; tecla Tab Tab Tab; digita 100; tecla Tab; digita "+1/6"; tecla Return
  sleep 0.5
  if [ "$escala" = 1 ]; then destino=docs/janela-principal.png; else destino=docs/janela-principal@2x.png; fi
  import -window "$principal" "$destino"
  fecha
done

abre 2
digita 1; tecla Tab Tab; digita 6; tecla Tab Tab; digita "+1/1"
# A mouse click in the middle of Calcula (33, 176, 60 by 20 below the menu bar, in pixels
# at scale 1: doubled on the screen).
altura=$(xwininfo -id "$principal" | awk '/Height/ {print $2}')
menu=$((altura / 2 - 352 - 19))
xdotool mousemove --window "$principal" $((2 * 63)) $((2 * (menu + 186))) click 1
sleep 0.5
import -window "$principal" -crop 840x136+40+$((2 * (menu + 166))) +repage docs/botao-padrao.png
fecha
# The memória after the typical chain: + 1/6, Continua, - 1/3, then Ctrl+M.
abre 1
digita 9; tecla Tab Tab Tab; digita 100; tecla Tab; digita "+1/6"; tecla Return
sleep 0.3; tecla Return; digita "-1/3"; tecla Return
sleep 0.3; tecla ctrl+m
espera 10 visivel "Memória de cálculo"
memoria=$(janela "Memória de cálculo")
xdotool windowfocus --sync "$memoria"
tecla alt+o; digita "0001234-56.2024.8.26.0050"; tecla alt+n; digita "João da Silva"
sleep 0.5
import -window "$memoria" docs/memoria.png
fecha
# The cálculo inverso: Ctrl+I after the typical calculation brings its pena and its result,
# and Enter asks which operation takes the one to the other.
abre 1
digita 9; tecla Tab Tab Tab; digita 100; tecla Tab; digita "+1/6"; tecla Return
sleep 0.3; tecla ctrl+i
espera 10 visivel "Cálculo inverso"
inverso=$(janela "Cálculo inverso")
xdotool windowfocus --sync "$inverso"
tecla Return
sleep 0.5
import -window "$inverso" docs/inverso.png
fecha
# The execução window: 6 anos from the main window, the data-base, the row's crime profile
# (Tab from the data-base to its natureza: hediondo, reincidente genérico, fact on
# 10/05/2015), a falta grave, Enter.
execucao_do_exemplo() {
  digita 6; tecla ctrl+e
  espera 20 visivel "Execução da pena"
  execucao=$(janela "Execução da pena")
  xdotool windowfocus --sync "$execucao"
  digita 01012025
  for _ in $(seq 12); do tecla Tab; done
  digita h; tecla Tab; digita r; tecla Tab Tab; digita 10052015
  tecla alt+e; sleep 0.3; tecla Tab; digita 10062025; tecla Return
  sleep 0.5
}
abre 1
execucao_do_exemplo
import -window "$execucao" docs/execucao.png
fecha
# The prescrição with the retroativa example: 3 anos, fact 10/01/2012, the denúncia received
# 01/02/2018 and the sentence 05/05/2020.
prescricao_do_exemplo() {
  digita 3; tecla ctrl+p
  espera 10 visivel "Prescrição"
  prescricao=$(janela "Prescrição")
  xdotool windowfocus --sync "$prescricao"
  digita 10012012; tecla Tab Tab; digita 01022018; tecla Tab Tab; digita 05052020
  tecla alt+r Down Return
  sleep 0.5
}
abre 1
prescricao_do_exemplo
import -window "$prescricao" docs/prescricao.png
fecha
# Small screens, captured whole: the execução on a laptop's, the prescrição at scale 2.
nova_tela 1280x800
abre 1
execucao_do_exemplo
import -window root docs/tela-1280x800.png
fecha
nova_tela 1920x1080
abre 2
prescricao_do_exemplo
import -window root docs/tela-1920x1080@2x.png
fecha
# The cabimento: a furto qualificado (2 a 8 anos) tentado, with a sentença of 1 ano e 4
# meses; the box's accelerator ticks it after its animation.
abre 1
tecla ctrl+b
espera 10 visivel "Cabimento"
cabimento=$(janela "Cabimento")
xdotool windowfocus --sync "$cabimento"
digita 2; tecla Tab Tab Tab; digita 8; tecla Tab Tab Tab Tab space
tecla alt+s; sleep 0.4; tecla Tab; digita 1; tecla Tab; digita 4; tecla Return
sleep 0.5
import -window "$cabimento" docs/cabimento.png
fecha
echo "capturas: docs/prescricao.png docs/cabimento.png docs/tela-1280x800.png docs/tela-1920x1080@2x.png"
echo "capturas: docs/janela-principal.png docs/janela-principal@2x.png docs/botao-padrao.png docs/memoria.png docs/inverso.png docs/execucao.png"
