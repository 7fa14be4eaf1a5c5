#!/bin/sh
# The case file's type as the desktop compiles it (update-mime-database, as the package's
# trigger does): known by the extension, as a kind of JSON and by its content, named in
# Portuguese and in English; and every type the desktop entry opens is one the database knows.
#   confere_mime.sh PACOTE_MIME.xml ENTRADA.desktop
set -eu
mime=$1
desktop=$2
tipo=application/x-vereda-caso
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
falha() { echo "FALHOU: $*" >&2; exit 1; }

mkdir -p "$base/mime/packages"
cp "$mime" "$base/mime/packages/vereda.xml"
# The database in a folder of the search path, so that the tool has nothing to remark.
XDG_DATA_DIRS=$base XDG_DATA_HOME=$base update-mime-database "$base/mime" >/dev/null \
  2>"$base/erros" || falha "update-mime-database"
[ ! -s "$base/erros" ] || { cat "$base/erros" >&2; falha "update-mime-database apontou problemas"; }

grep -qx "50:$tipo:\*\.vereda" "$base/mime/globs2" || falha "*.vereda não dá $tipo"
grep -qx "$tipo application/json" "$base/mime/subclasses" || falha "$tipo não é um JSON"
grep -q '"vereda-caso"' "$base/mime/magic" || falha "$tipo não é reconhecido pelo conteúdo"
descricao=$base/mime/$tipo.xml
grep -q '<comment>Caso do Vereda</comment>' "$descricao" || falha "sem o nome do tipo"
grep -q '<comment xml:lang="pt_BR">Caso do Vereda</comment>' "$descricao" ||
  falha "sem o nome em português"
grep -q '<comment xml:lang="en">Vereda case</comment>' "$descricao" || falha "sem o nome em inglês"

tipos=$(sed -n 's/^MimeType=//p' "$desktop")
[ -n "$tipos" ] || falha "a entrada $desktop não abre nenhum tipo"
for t in $(echo "$tipos" | tr ';' ' '); do
  grep -qxF "$t" "$base/mime/types" || falha "a entrada abre $t, que o banco não conhece"
done
grep -q '^Exec=.* %[fFuU]' "$desktop" || falha "o Exec da entrada não recebe o arquivo"
