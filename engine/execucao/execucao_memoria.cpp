#include "execucao_memoria.h"

#include "execucao_texto.h"
#include "perfil_texto.h"

namespace vereda {

namespace {

bool Igual(const TFracao& a, const TFracao& b) {
    return a.Num == b.Num && a.Den == b.Den;
}

bool Igual(const TCondenacao& a, const TCondenacao& b) {
    // A vedado row's fraction is not used, as in the calculation; its article is.
    return a.Anos == b.Anos && a.Meses == b.Meses && a.Dias == b.Dias &&
           Igual(a.Progressao, b.Progressao) && a.LivramentoVedado == b.LivramentoVedado &&
           (a.LivramentoVedado ? a.Vedacao == b.Vedacao : Igual(a.Livramento, b.Livramento));
}

bool Igual(const TEvento& a, const TEvento& b) {
    // The recapture is read only for a fuga.
    return a.Tipo == b.Tipo && a.Data == b.Data && a.RemicaoPerdida == b.RemicaoPerdida &&
           (a.Tipo != TTipoEvento::Fuga || a.Recaptura == b.Recaptura);
}

bool Igual(const TPerfilDaCondenacao& a, const TPerfilDaCondenacao& b) {
    return MesmoPerfil(a, b);
}

bool Igual(const std::optional<TLimiteArt75>& a, const std::optional<TLimiteArt75>& b) {
    if (!a || !b)
        return !a && !b;
    return a->Anos == b->Anos && a->Origem == b->Origem && a->PelasDatas == b->PelasDatas;
}

template <class T> bool Iguais(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!Igual(a[i], b[i]))
            return false;
    return true;
}

} // namespace

std::vector<std::string> TExecucaoMemoria::Linhas(int&) const {
    return MemoriaExecucao(Entrada, Resposta, Posicao, Remicao,
                           NotasDosPerfis(Entrada, Perfis, Limite));
}

std::vector<std::string_view> TExecucaoMemoria::Convencoes() const {
    return TextosPermanentes<ConvencoesExecucao>();
}

bool TExecucaoMemoria::MesmaEntrada(const TExecucaoMemoria& outro) const {
    const TExecucao& a = Entrada;
    const TExecucao& b = outro.Entrada;
    return a.DataBase == b.DataBase && a.Detracao == b.Detracao && a.Remicao == b.Remicao &&
           a.Regime == b.Regime && a.LimiteAnos == b.LimiteAnos &&
           a.RequisitosProgressao1 == b.RequisitosProgressao1 && a.Divisao == b.Divisao &&
           Iguais(a.Condenacoes, b.Condenacoes) && Iguais(a.Eventos, b.Eventos) &&
           Posicao == outro.Posicao && Remicao == outro.Remicao && Iguais(Perfis, outro.Perfis) &&
           Igual(Limite, outro.Limite);
}

} // namespace vereda
