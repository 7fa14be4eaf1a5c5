# What the scripts that drive the program on Xvfb share. Sourced; the caller defines
# `falha`, keeps the processes it starts in the array `pids` and its files in `$trabalho`.

# Makes the scratch folder $trabalho and the empty list `pids`, and on exit ends those
# processes and removes the folder. A script with more to undo on exit sets its own trap.
inicia_trabalho() {
  trabalho=$(mktemp -d)
  pids=()
  trap 'encerra_processos; rm -rf "$trabalho"' EXIT
}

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

# Starts Xvfb with a screen of $1 (1280x1024 unless given) and points DISPLAY at it. The
# server picks the display itself (-displayfd): it takes the first free number and writes it,
# newline-terminated, once it listens there, so no other server can take the number between
# a check and the start, and the number is never someone else's.
inicia_xvfb() {
  local tamanho=${1:-1280x1024}
  Xvfb -displayfd 3 -screen 0 "${tamanho}x24" -nolisten tcp -noreset \
    3>"$trabalho/xvfb.display" >"$trabalho/xvfb.log" 2>&1 &
  pids+=($!)
  espera 20 xvfb_anunciou || { cat "$trabalho/xvfb.log" >&2; falha "Xvfb não deu um display"; }
  export DISPLAY=":$(cat "$trabalho/xvfb.display")"
}
xvfb_anunciou() {
  [ -s "$trabalho/xvfb.display" ] && [ -z "$(tail -c 1 "$trabalho/xvfb.display")" ]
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
