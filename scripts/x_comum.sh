# What the scripts that drive the program on Xvfb share. Sourced; the caller defines
# `falha`, keeps the processes it starts in the array `pids` and its files in `$trabalho`.

# Ends every process the script started, and waits for them.
encerra_processos() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}

# Polls a command until it succeeds, for at most $1 seconds.
espera() {
  local limite=$1; shift
  local fim=$((SECONDS + limite))
  until "$@"; do
    [ "$SECONDS" -lt "$fim" ] || return 1
    sleep 0.1
  done
}

# Starts Xvfb on the first free display from $1 on (no lock file and no socket), with a
# screen of $2 (1280x1024 unless given), and points DISPLAY at it.
inicia_xvfb() {
  local n tela= tamanho=${2:-1280x1024}
  for n in $(seq "$1" $(($1 + 50))); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then tela=":$n"; break; fi
  done
  [ -n "$tela" ] || falha "nenhum display livre"
  Xvfb "$tela" -screen 0 "${tamanho}x24" -nolisten tcp -noreset >"$trabalho/xvfb.log" 2>&1 &
  pids+=($!)
  export DISPLAY=$tela
  espera 20 xdpyinfo >/dev/null 2>&1 || falha "Xvfb não respondeu"
}

# A stand-in for xdg-open in $trabalho/bin that records what the program hands to the
# desktop, one request a line, in $trabalho/lancados.
cria_lancador_gravador() {
  mkdir -p "$trabalho/bin"
  cat >"$trabalho/bin/xdg-open" <<EOS
#!/bin/sh
echo "\$@" >>"$trabalho/lancados"
EOS
  chmod +x "$trabalho/bin/xdg-open"
}

janela() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
visivel() { [ -n "$(janela "$1")" ]; }
tecla() { xdotool key --delay 40 "$@"; }
digita() { xdotool type --delay 40 -- "$1"; }
