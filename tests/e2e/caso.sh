#!/usr/bin/env bash
# A case on a real X server (Xvfb) with real X events: an execução of two condenações and a
# falta grave saved with Ctrl+S through the Portuguese save dialog; the program quit and
# started again as `vereda FILE`, where Enter in the execução gives the same answer on the
# clipboard; then a session with unsaved work killed with SIGKILL, and the next start's
# "Sessão interrompida" answered with Enter, which gives the work back; last, Sai with work in
# no file asks before the program ends.
set -euo pipefail
programa=$(readlink -f "$1")
source "$(dirname "$0")/../../scripts/x_comum.sh"
inicia_trabalho
falha() { echo "FALHOU: $*" >&2; exit 1; }

inicia_xvfb 1280x800
# The recovery file and the recent cases in this run's own folders.
export XDG_DATA_HOME="$trabalho/dados" XDG_CONFIG_HOME="$trabalho/config"
recuperacao="$XDG_DATA_HOME/vereda/recuperacao.vereda"
caso="$trabalho/execucao.vereda"

inicia() {
  env -u XDG_CURRENT_DESKTOP -u DBUS_SESSION_BUS_ADDRESS -u QT_QPA_PLATFORM \
    "$programa" "$@" >>"$trabalho/vereda.log" 2>&1 &
  vereda=$!
  pids+=("$vereda")
}
area() { xclip -selection clipboard -o 2>/dev/null || true; }
termino_na_area() { area | grep -q "^Término da pena: "; }
linha_na_area() { area | grep -qxF -- "$1"; }
foca() {
  espera 20 visivel "$1" || falha "a janela '$1' não apareceu"
  xdotool windowfocus --sync "$(janela "$1")"
}

# 1. The execução: 6 anos from the main window, the data-base, a second condenação of 2 anos,
# a falta grave on 10/06/2025, Enter; then Ctrl+S and the file's name in the save dialog.
inicia
foca "Vereda"
digita 6; tecla ctrl+e
foca "Execução da pena"
digita 01012025; tecla alt+a; digita 2
tecla alt+e; tecla Tab; digita 10062025; tecla Return
espera 10 termino_na_area || falha "execução: '$(area)'"
resposta=$(area)
tecla ctrl+s
espera 20 visivel "Salvar caso" || falha "Ctrl+S não abriu 'Salvar caso'"
xdotool windowfocus --sync "$(janela "Salvar caso")"
sleep 0.5; tecla ctrl+a; digita "$caso"; tecla Return
espera 10 test -s "$caso" || falha "o caso não foi salvo em $caso"
espera 10 visivel "execucao.vereda — Vereda" || falha "o título não nomeia o caso salvo"

# 2. Quit with Sai, saved: no question, and the recovery file goes with a normal end.
foca "execucao.vereda.? — Vereda"
tecla alt+s
saiu() { ! kill -0 "$vereda" 2>/dev/null; }
espera 20 saiu || falha "Sai não encerrou o programa"
[ ! -e "$recuperacao" ] || falha "o arquivo de recuperação ficou depois de um fim normal"

# `vereda FILE`: Ctrl+E, Enter in the execução, and the same answer on the clipboard.
inicia "$caso"
foca "execucao.vereda.? — Vereda"
tecla ctrl+e
foca "Execução da pena"
echo -n apagada | xclip -selection clipboard
tecla Return
mesma() { [ "$(area)" = "$resposta" ]; }
espera 10 mesma || falha "o caso aberto deu '$(area)' em vez de '$resposta'"
tecla Escape

# 3. Unsaved work, 9 anos + 1/6 in the main window, then SIGKILL once the recovery file has it.
foca "execucao.vereda.? — Vereda"
tecla alt+n; digita 9; tecla Tab Tab Tab Tab; digita "+1/6"; tecla Return
espera 10 test -s "$recuperacao" || falha "nenhum arquivo de recuperação em $recuperacao"
tem_o_passo() { grep -q '"+1/6"' "$recuperacao"; }
espera 10 tem_o_passo || falha "o arquivo de recuperação não tem o cálculo"
kill -9 "$vereda"
espera 10 saiu || falha "kill -9 não encerrou o programa"

inicia
espera 20 visivel "Sessão interrompida" || falha "a sessão interrompida não foi oferecida"
xdotool windowfocus --sync "$(janela "Sessão interrompida")"
tecla Return
foca "execucao.vereda.? — Vereda"
tecla ctrl+m
foca "Memória de cálculo"
tecla alt+c
recuperou() { area | grep -qF "Aumento de 1/6 (+ 1/6)"; }
espera 10 recuperou || falha "a memória recuperada não tem o cálculo: '$(area)'"
tecla Escape

# 4. Sai with work in no file asks. The recovered case, changed and unsaved, first: "Não
# salvar" (Alt+N) ends the program. Then a session never saved, with a calculation: Escape
# (Cancelar) keeps it and its recovery file; Sai again and "Não salvar" ends it.
pergunta() { xdotool search --onlyvisible --name "^Vereda\$" 2>/dev/null | grep -vx "$principal" | head -n 1; }
perguntou() { [ -n "$(pergunta)" ]; }
responde() {
  espera 20 perguntou || falha "Sai com trabalho não salvo não perguntou ($1)"
  xdotool windowfocus --sync "$(pergunta)"
  tecla "$2"
}
foca "execucao.vereda.? — Vereda"
principal=$(janela "execucao.vereda.? — Vereda")
tecla alt+s
responde "caso recuperado" alt+n
espera 20 saiu || falha "Não salvar não encerrou o programa"

inicia
foca "Vereda"
principal=$(janela "Vereda")
digita 9; tecla Tab Tab Tab Tab; digita "+1/6"; tecla Return
espera 10 tem_o_passo || falha "o arquivo de recuperação não tem o cálculo da sessão nova"
tecla alt+s
responde "sessão nunca salva" Escape
sleep 0.5
kill -0 "$vereda" 2>/dev/null || falha "Cancelar encerrou o programa"
[ -s "$recuperacao" ] || falha "Cancelar levou o arquivo de recuperação"
foca "Vereda"
tecla alt+s
responde "sessão nunca salva, de novo" alt+n
espera 20 saiu || falha "Não salvar não encerrou a sessão nunca salva"
echo "caso: ok ($caso)"
