#!/usr/bin/env bash
# The Debian package as a user meets it: builds it, has lintian check it, installs it with
# apt-get, checks that the system's databases know the case file's type, starts `vereda` from
# PATH on an Xvfb of its own, checks that the window maps and that F1 hands the installed
# manual to the desktop (a recording stand-in for xdg-open on PATH), then purges the package
# and checks that nothing of it is left under /usr, nor in those databases.
# Needs root for apt-get; leaves the machine as it found it.
#   scripts/instala_pacote.sh [configure preset, default release]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

falha() { echo "FALHOU: $*" >&2; exit 1; }

if [ "$(id -u)" -ne 0 ]; then
  echo "pacote: pulado, instalar com apt-get pede root"
  exit 0
fi
vereda_install_deps

instalado() { dpkg-query -W -f='${Status}' vereda 2>/dev/null | grep -q ' installed$'; }
# A vereda installed by someone else is not this script's to replace or remove.
instalado && falha "o pacote vereda já está instalado nesta máquina"

preset=${1:-release}
trabalho=$(mktemp -d)
pids=()
removeu=sim
source scripts/x_comum.sh
limpa() {
  encerra_processos
  [ "$removeu" = sim ] || apt-get -o DPkg::Lock::Timeout=600 purge -y -qq vereda \
    >/dev/null 2>&1 || true
  rm -rf "$trabalho"
}
trap limpa EXIT

# The package from a Release build only: a development build falls back to the manual and
# the print module of the build and source trees, which would hide a file the package
# fails to install.
cmake --preset "$preset" >"$trabalho/cmake.log" 2>&1 ||
  { cat "$trabalho/cmake.log" >&2; falha "a configuração do preset $preset"; }
dir=$(sed -n 's/^-- Build files have been written to: //p' "$trabalho/cmake.log")
[ -f "$dir/CMakeCache.txt" ] || falha "o preset $preset não deu um diretório de construção"
grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$dir/CMakeCache.txt" ||
  falha "o preset $preset não é uma construção Release"
rm -f "$dir"/vereda_*.deb
cmake --build --preset "$preset" -j "$(nproc)" --target package >"$trabalho/cpack.log" 2>&1 ||
  { cat "$trabalho/cpack.log" >&2; falha "o pacote não foi construído"; }
pacote=$(readlink -f "$dir"/vereda_*.deb)
[ -f "$pacote" ] || falha "nenhum pacote em $dir"

# Debian's own checker: not one remark, down to the pedantic ones.
lintian --pedantic -I -E --color never "$pacote" >"$trabalho/lintian" 2>"$trabalho/lintian.erros" ||
  { cat "$trabalho/lintian" "$trabalho/lintian.erros" >&2; falha "lintian"; }
[ ! -s "$trabalho/lintian" ] || { cat "$trabalho/lintian" >&2; falha "lintian apontou problemas"; }

# What the directories of the package's files hold before it comes: anything new in them
# afterwards that no package owns would be left behind by it.
dpkg-deb --fsys-tarfile "$pacote" | tar -t | sed 's|^\./|/|' | grep -v '/$' >"$trabalho/arquivos"
conteudos() {
  local d
  xargs -n 1 dirname <"$trabalho/arquivos" | sort -u | while read -r d; do
    [ ! -d "$d" ] || find "$d" -mindepth 1 -maxdepth 1
  done | sort
}
conteudos >"$trabalho/antes"

# Recommends left out: the check must not bring packages onto the machine that stay after it.
removeu=nao
apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "$pacote" \
  >"$trabalho/apt.log" 2>&1 || { cat "$trabalho/apt.log" >&2; falha "apt-get install"; }
instalado || falha "o pacote não ficou instalado"
[ "$(command -v vereda)" = /usr/bin/vereda ] || falha "vereda no PATH: '$(command -v vereda)'"
pagina=$(dpkg -L vereda | grep '/index\.html$')
[ -f "$pagina" ] || falha "o manual não foi instalado"
# The case file's type: the package declares it, the triggers of shared-mime-info and of
# desktop-file-utils compile it into the system's databases, and the menu entry opens it.
tipo=application/x-vereda-caso
[ -f /usr/share/mime/packages/vereda.xml ] || falha "o tipo do caso não foi instalado"
grep -qx "MimeType=$tipo;" /usr/share/applications/vereda.desktop ||
  falha "a entrada de menu não abre $tipo"
grep -qx "50:$tipo:\*\.vereda" /usr/share/mime/globs2 ||
  falha "o banco de tipos do sistema não liga *.vereda a $tipo"
grep -qx "$tipo=vereda.desktop;" /usr/share/applications/mimeinfo.cache ||
  falha "o banco das entradas de menu não abre $tipo com o Vereda"

inicia_xvfb

cria_lancador_gravador

env -u XDG_CURRENT_DESKTOP -u DBUS_SESSION_BUS_ADDRESS -u QT_QPA_PLATFORM \
  PATH="$trabalho/bin:$PATH" vereda >"$trabalho/vereda.log" 2>&1 &
programa=$!
pids+=("$programa")

espera 20 visivel Vereda || { cat "$trabalho/vereda.log" >&2; falha "a janela principal não apareceu"; }
xdotool windowfocus --sync "$(janela Vereda)"

xdotool key F1
lancou() { [ -s "$trabalho/lancados" ]; }
espera 10 lancou || falha "F1 não chegou ao lançador"
lancado=$(cat "$trabalho/lancados")
# F1 in the years field: the manual installed, at the section on the fields.
[ "$lancado" = "file://$pagina#campos" ] || falha "F1 lançou '$lancado' em vez de 'file://$pagina#campos'"

# Sai (Alt+S) ends the program.
xdotool key alt+s
terminou() { ! kill -0 "$programa" 2>/dev/null; }
espera 10 terminou || falha "Alt+S não encerrou o programa"

apt-get -o DPkg::Lock::Timeout=600 purge -y -qq vereda >"$trabalho/apt.log" 2>&1 ||
  { cat "$trabalho/apt.log" >&2; falha "apt-get purge"; }
removeu=sim
instalado && falha "o pacote continua instalado"
while read -r arquivo; do
  [ ! -e "$arquivo" ] || falha "ficou $arquivo"
done <"$trabalho/arquivos"
! grep -qs "$tipo" /usr/share/mime/globs2 /usr/share/applications/mimeinfo.cache ||
  falha "os bancos de tipos do sistema ainda conhecem $tipo"
restos=$(find /usr -path /usr/local -prune -o -iname '*vereda*' -print)
[ -z "$restos" ] || falha "ficou em /usr: $restos"
# Other work on the machine may install packages meanwhile: their files have an owner.
conteudos >"$trabalho/depois"
comm -13 "$trabalho/antes" "$trabalho/depois" | while read -r novo; do
  dpkg -S "$novo" >/dev/null 2>&1 || falha "ficou $novo"
done

echo "pacote: ok ($(basename "$pacote"), $(stat -c %s "$pacote") bytes; lintian limpo;" \
  "janela em $DISPLAY; F1 -> $lancado; removido sem restos)"
