#!/usr/bin/env bash
# Drives the built program on a real X server (Xvfb) with real X events, as a user would:
# the typical calculation, a chained one, the memory of calculations, the calendar, the
# clipboard read from outside, F1 reaching the desktop launcher (a recording stand-in for
# xdg-open on PATH), the inverse calculation opened with Ctrl+I, the execução opened with
# Ctrl+E, with and without a falta grave, whole on the laptop's 1280 × 800 screen that the run
# uses, with Escape in its open list, a crime profile that fills its fractions, and Ctrl+P
# from it, the prescrição opened with Ctrl+P, and the cabimento opened with Ctrl+B for a furto
# qualificado tentado.
set -euo pipefail
programa=$(readlink -f "$1")
trabalho=$(mktemp -d)
pids=()
source "$(dirname "$0")/../../scripts/x_comum.sh"
limpa() {
  encerra_processos
  rm -rf "$trabalho"
}
trap limpa EXIT

falha() { echo "FALHOU: $*" >&2; exit 1; }

inicia_xvfb 1280x800

# The launcher stand-in records what the program hands to the desktop.
cria_lancador_gravador

# The recovery file and the recent cases in this run's own folders.
export XDG_DATA_HOME="$trabalho/dados" XDG_CONFIG_HOME="$trabalho/config"
env -u XDG_CURRENT_DESKTOP -u DBUS_SESSION_BUS_ADDRESS -u QT_QPA_PLATFORM \
  PATH="$trabalho/bin:$PATH" "$programa" >"$trabalho/vereda.log" 2>&1 &
pids+=($!)

espera 20 visivel "Vereda" || falha "a janela principal não apareceu"
principal=$(janela "Vereda")
xdotool windowfocus --sync "$principal"

area() { xclip -selection clipboard -o 2>/dev/null || true; }
area_e() { [ "$(area)" = "$1" ]; }

digita 9; tecla Tab Tab Tab; digita 100; tecla Tab; digita "+1/6"; tecla Return
primeiro="10 anos,  6 meses e  0 dia, e 116 dias-multa"
espera 10 area_e "$primeiro" || falha "área de transferência: '$(area)' em vez de '$primeiro'"

tecla Return; digita "-1/3"; tecla Return
segundo=" 7 anos,  0 mês e  0 dia, e  77 dias-multa"
espera 10 area_e "$segundo" || falha "área de transferência: '$(area)' em vez de '$segundo'"

# The memory of calculations: Ctrl+M opens it, Alt+C copies it whole; each result sentence
# and each operation as typed is a line of its own. Escape gives the main window back.
tecla ctrl+m
espera 10 visivel "Memória de cálculo" || falha "a memória de cálculo não abriu"
memoria=$(janela "Memória de cálculo")
xdotool windowfocus --sync "$memoria"
tecla alt+c
linha_na_area() { area | grep -qxF -- "$1"; }
copiou_memoria() {
  linha_na_area "1. Aumento de 1/6 (+ 1/6)" && linha_na_area "   Resultado: $primeiro" &&
    linha_na_area "2. Diminuição de 1/3 (- 1/3)" && linha_na_area "   Resultado: $segundo"
}
espera 10 copiou_memoria || falha "memória copiada: '$(area)'"
# VEREDA_CAPTURA_MEMORIA names a PNG file for a picture of the window as it stands now.
if [ -n "${VEREDA_CAPTURA_MEMORIA:-}" ]; then
  import -window "$memoria" "$VEREDA_CAPTURA_MEMORIA"
fi
tecla Escape
fechada() { ! visivel "Memória de cálculo"; }
espera 10 fechada || falha "Escape não fechou a memória de cálculo"
foco_na_principal() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$principal" ]; }
espera 10 foco_na_principal || falha "o foco não voltou à janela principal"

tecla alt+l
espera 10 visivel "Calendário" || falha "o calendário não abriu"
calendario=$(janela "Calendário")
xdotool windowfocus --sync "$calendario"
tecla Return
esperado=$(python3 -c '
import datetime, calendar
h = datetime.date.today()
a = h.year + 7
d = min(h.day, calendar.monthrange(a, h.month)[1])
print((datetime.date(a, h.month, d) - datetime.timedelta(days=1)).strftime("%d/%m/%Y"))')
copia_termino() { tecla ctrl+c; area_e "$esperado"; }
espera 10 copia_termino || falha "término: '$(area)' em vez de '$esperado'"

# F1 in the calendar's end date opens the manual at the calendar's section.
tecla F1
lancou() { grep -q 'index.html' "$trabalho/lancados" 2>/dev/null; }
espera 10 lancou || falha "F1 não chegou ao lançador"
[ "$(grep -c . "$trabalho/lancados")" -eq 1 ] || falha "F1 lançou mais de uma vez"
endereco=$(cat "$trabalho/lancados")
case "$endereco" in
*"index.html#calendario") ;;
*) falha "F1 no calendário entregou '$endereco', não o endereço de #calendario" ;;
esac

# The inverse calculation, from the main window: which operation takes 9 years and 100
# fine-days to 10 years, 6 months and 116 fine-days. Each field is blanked before it is typed
# into, whatever the window brought from the main window.
xdotool windowfocus --sync "$principal"
tecla ctrl+i
espera 10 visivel "Cálculo inverso" || falha "o cálculo inverso não abriu"
inverso=$(janela "Cálculo inverso")
xdotool windowfocus --sync "$inverso"
campo() { tecla Delete; [ -z "$1" ] || digita "$1"; }
for texto in 9 "" "" 100 10 6 ""; do campo "$texto"; tecla Tab; done
campo 116; tecla Return
primeira_linha() { [ "$(area | head -n 1)" = "+ 1/6" ]; }
espera 10 primeira_linha || falha "cálculo inverso: '$(area)' em vez de '+ 1/6' na primeira linha"

# The execução: 6 anos in the main window (Novo cálculo blanks the fields), Ctrl+E, the
# data-base and Enter; then one falta grave on 10/06/2025, which restarts the progressões.
tecla Escape
xdotool windowfocus --sync "$principal"
tecla alt+n; digita 6; tecla ctrl+e
espera 10 visivel "Execução da pena" || falha "a execução da pena não abriu"
execucao=$(janela "Execução da pena")
xdotool windowfocus --sync "$execucao"
# The window lies whole on the screen, its status line and buttons with it.
cabe_na_tela() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 800 ]
}
cabe_na_tela "$execucao" ||
  falha "a execução passa da tela de 1280 × 800: $(xdotool getwindowgeometry "$execucao")"
digita 01012025; tecla Return
datas_na_area() {
  local linha
  for linha in "1ª progressão: $1" "2ª progressão: $2" "Livramento condicional: $3" \
      "Término da pena: $4"; do
    area | grep -q "^$linha " || return 1
  done
}
espera 10 datas_na_area 15/12/2025 04/10/2026 01/01/2027 31/12/2030 ||
  falha "execução: '$(area)'"
tecla alt+e; tecla Tab; digita 10062025; tecla Return
espera 10 datas_na_area 29/04/2026 27/01/2027 01/01/2027 31/12/2030 ||
  falha "execução com falta grave: '$(area)'"

# Escape in the regime's open list closes the list alone: the window stays, and the choice
# the list moved to (Semiaberto) is not taken, so Enter gives the same dates again.
foco_em() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
tecla alt+g alt+Down; sleep 0.3; tecla Down; sleep 0.2; tecla Escape; sleep 0.5
visivel "Execução da pena" || falha "Escape na lista aberta fechou a execução"
espera 10 foco_em "$execucao" || falha "Escape na lista aberta tirou o foco da execução"
echo -n apagada | xclip -selection clipboard
tecla Return
espera 10 datas_na_area 29/04/2026 27/01/2027 01/01/2027 31/12/2030 ||
  falha "execução depois do Escape na lista: '$(area)'"

# A crime profile typed into the row: Alt+B to the data-base, Tab past the fields and the
# row's pena and lists to its natureza; hediondo, reincidente genérico, bons antecedentes, the
# fact on 10/05/2015. It fills the row with 40% (art. 112, V, LEP, by analogy, milder than the
# 3/5 of the law at the fact) and 2/3, and the answer counts with them and names the rule.
tecla alt+b; for _ in $(seq 12); do tecla Tab; done
digita h; tecla Tab; digita r; tecla Tab Tab; digita 10052015; tecla Return
regra="Condenação 1, progressão: 40% (art. 112, V, LEP (Lei 13.964/2019), por analogia in bonam \
partem (STJ, Tema 1084; STF, Tema 1169); retroativa: mais branda que 3/5 da Lei 11.464/2007 na \
data do fato, 10/05/2015)"
perfil_na_area() {
  linha_na_area "$regra" && linha_na_area "Condenação 1, livramento: 2/3 (art. 83, V, CP)" &&
    area | grep -q "^1ª progressão: .* (40% de " &&
    area | grep -q "^Livramento condicional: .* (2/3 de 2.160 dias = 1.440 dias"
}
espera 10 perfil_na_area || falha "execução com o perfil do crime: '$(area)'"

# Ctrl+P from the execução opens the prescrição; closing it gives the execução back.
tecla ctrl+p
espera 10 visivel "Prescrição" || falha "Ctrl+P na execução não abriu a prescrição"
espera 10 foco_em "$(janela "Prescrição")" || falha "a prescrição aberta da execução sem foco"
tecla Escape
espera 10 foco_em "$execucao" || falha "fechar a prescrição não devolveu o foco à execução"
tecla Escape

# The prescrição: Novo cálculo, 4 in ANOS, Ctrl+P; the fact, Tab past the empty termo inicial
# to the first marco, its date and Enter. 8 anos (art. 109, IV): the prescrição occurred
# between the two dates, and the prazo from the marco ends on 09/03/2032.
xdotool windowfocus --sync "$principal"
# A button's accelerator clicks it while its key is handled: the keys after it need no pause.
tecla alt+n; digita 4; tecla ctrl+p
espera 10 visivel "Prescrição" || falha "a prescrição não abriu"
xdotool windowfocus --sync "$(janela "Prescrição")"
digita 10032015; tecla Tab Tab; digita 10032024; tecla Return
prescreveu() {
  area | head -n 1 | grep -qF "8 anos" &&
    linha_na_area "De 10/03/2015 a 10/03/2024: último dia 09/03/2023 — prescrição ocorreu" &&
    area | tail -n 1 | grep -qF "09/03/2032"
}
espera 10 prescreveu || falha "prescrição: '$(area)'"
tecla Escape

# The cabimento: a furto qualificado (art. 155, § 4º, CP: 2 a 8 anos) tentado. Ctrl+B, the
# pena mínima's ANOS, three Tabs to the pena máxima's, four more past its MESES and DIAS and
# Quantas vezes to the tentativa, a space and Enter. On the pena mínima of 8 meses (720 dias
# × 1/3) the ANPP and the suspensão condicional do processo cabem em tese.
xdotool windowfocus --sync "$principal"
tecla ctrl+b
espera 10 visivel "Cabimento" || falha "o cabimento não abriu"
xdotool windowfocus --sync "$(janela "Cabimento")"
digita 2; tecla Tab Tab Tab; digita 8; tecla Tab Tab Tab Tab space Return
anpp="Acordo de não persecução penal (art. 28-A CPP): cabe em tese (pena mínima 8 meses < 4 anos)"
art89="Suspensão condicional do processo (art. 89 Lei 9.099/95): cabe em tese (pena mínima 8 meses ≤ 1 ano)"
cabe() { linha_na_area "$anpp" && linha_na_area "$art89"; }
espera 10 cabe || falha "cabimento: '$(area)'"
tecla Escape

echo "ponta a ponta: ok ($primeiro | $segundo | $esperado | $endereco | $anpp | $art89)"
