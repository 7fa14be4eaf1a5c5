// The texts of the prescrição: the answer lines, the memória's detail lines and its rules.
#include "prescricao.h"

#include "../comum/numeros.h"

#include <array>
#include <cstdio>

namespace vereda {

using namespace std::chrono;

namespace {

constexpr std::array<std::string_view, 6> Romanos{"I", "II", "III", "IV", "V", "VI"};

// What each inciso of art. 109 covers, on the year of 360 days and the month of 30.
constexpr std::array<std::string_view, 6> FaixasDoArt109{
    "pena acima de 12 anos",        "pena acima de 8 anos e até 12", "pena acima de 4 anos e até 8",
    "pena acima de 2 anos e até 4", "pena de 1 ano até 2 anos",      "pena abaixo de 1 ano",
};

constexpr std::string_view Ocorreu = "prescrição ocorreu";
constexpr std::string_view NaoOcorreu = "prescrição não ocorreu";
constexpr std::string_view NaoSeConta = "não se conta (art. 110, § 1º, CP)";

// "dd/mm/aaaa"; any year_month_day, so that no text can fail.
std::string Data(const year_month_day& data) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02u/%02u/%04d", static_cast<unsigned>(data.day()),
                  static_cast<unsigned>(data.month()), static_cast<int>(data.year()));
    return texto;
}

// Singular for one only: "1 ano", "0 anos", "2 anos".
std::string Quantidade(long long valor, std::string_view singular, std::string_view plural) {
    return TextoNumero(valor) + " " + std::string(valor == 1 ? singular : plural);
}

std::string_view Romano(int inciso) {
    return inciso >= 1 && inciso <= 6 ? Romanos[static_cast<std::size_t>(inciso - 1)] : "?";
}

// The basis of the prazo, as the answer's first line gives it.
std::string Base(const TResultadoPrescricao& r) {
    std::string base = "art. 109, " + std::string(Romano(r.Inciso)) + ", ";
    switch (r.Ajuste) {
    case TAjustePrazo::Nenhum:
        base += "CP";
        break;
    case TAjustePrazo::Metade:
        base += "reduzido de metade pelo art. 115 CP";
        break;
    case TAjustePrazo::UmTerco:
        base += "aumentado de um terço pelo art. 110, caput, CP";
        break;
    case TAjustePrazo::DoisTercos:
        base += "reduzido de metade pelo art. 115 e aumentado de um terço pelo art. 110, "
                "caput, CP";
        break;
    }
    if (r.LeiAnterior)
        base += "; redação anterior à Lei 12.234/2010";
    return base;
}

std::string_view Veredito(const TIntervalo& intervalo) {
    if (!intervalo.Conta)
        return NaoSeConta;
    return intervalo.Prescreveu ? Ocorreu : NaoOcorreu;
}

// The last start: the last marco, else the termo inicial, else the fact's date.
year_month_day UltimoInicio(const TPrescricao& p) {
    if (!p.Marcos.empty())
        return p.Marcos.back();
    return p.TermoInicial.value_or(p.DataDoFato);
}

// "10/03/2015 + 8 anos − 1 dia = 09/03/2023": the term-end rule, written out.
std::string Conta(const year_month_day& de, int prazoMeses, const year_month_day& ultimo) {
    return Data(de) + " + " + PrazoPorExtenso(prazoMeses) + " − 1 dia = " + Data(ultimo);
}

std::string LinhaDaPena(const TPrescricao& p) {
    const long long dias = p.Anos * 360LL + p.Meses * 30LL + p.Dias;
    return "Pena: " + Quantidade(p.Anos, "ano", "anos") + ", " +
           Quantidade(p.Meses, "mês", "meses") + " e " + Quantidade(p.Dias, "dia", "dias") + " = " +
           Quantidade(dias, "dia", "dias") + " (ano de 360 dias, mês de 30)";
}

std::string LinhaDosMarcos(const TPrescricao& p) {
    if (p.Marcos.empty())
        return "Marcos: nenhum";
    std::string linha = "Marcos:";
    for (std::size_t i = 0; i < p.Marcos.size(); ++i)
        linha += (i == 0 ? " " : "; ") + std::to_string(i + 1) + "º " + Data(p.Marcos[i]);
    return linha;
}

std::string LinhaDoArt109(const TResultadoPrescricao& r) {
    std::string linha = "Art. 109, " + std::string(Romano(r.Inciso)) + ", CP";
    if (r.Inciso == 6)
        linha += r.LeiAnterior ? ", na redação anterior à Lei 12.234/2010 (fato anterior a "
                                 "06/05/2010)"
                               : ", na redação da Lei 12.234/2010";
    const auto faixa = r.Inciso >= 1 && r.Inciso <= 6
                           ? FaixasDoArt109[static_cast<std::size_t>(r.Inciso - 1)]
                           : std::string_view{};
    return linha + ": " + std::string(faixa) + " → prazo de " + PrazoPorExtenso(r.PrazoBaseMeses);
}

std::string LinhaDoAjuste(const TPrescricao& p, const TResultadoPrescricao& r) {
    const std::string mudanca =
        ": " + PrazoPorExtenso(r.PrazoBaseMeses) + " → " + PrazoPorExtenso(r.PrazoMeses);
    std::string linha;
    switch (r.Ajuste) {
    case TAjustePrazo::Nenhum:
        linha = "Sem redução nem aumento do prazo";
        break;
    case TAjustePrazo::Metade:
        linha = "Art. 115 CP: prazo reduzido de metade" + mudanca;
        break;
    case TAjustePrazo::UmTerco:
        return "Art. 110, caput, CP: reincidente, pretensão executória: prazo aumentado de um "
               "terço" +
               mudanca;
    case TAjustePrazo::DoisTercos:
        return "Arts. 115 e 110, caput, CP: prazo reduzido de metade e aumentado de um terço, "
               "dois terços do prazo" +
               mudanca;
    }
    if (p.Reincidente)
        linha += "; a reincidência só aumenta o prazo da pretensão executória (art. 110, "
                 "caput, CP)";
    return linha;
}

std::string LinhaDoIntervalo(std::size_t indice, const TIntervalo& i, int prazoMeses) {
    std::string linha = "Intervalo " + std::to_string(indice + 1) + ": de " + Data(i.De) + " a " +
                        Data(i.Ate) + ": " + Conta(i.De, prazoMeses, i.UltimoDia);
    if (i.Conta)
        linha += (i.Prescreveu ? ", antes de " : ", não antes de ") + Data(i.Ate);
    return linha + " — " + std::string(Veredito(i));
}

} // namespace

std::string PrazoPorExtenso(int meses) {
    const int anos = meses / 12;
    const int resto = meses % 12;
    if (anos == 0)
        return Quantidade(resto, "mês", "meses");
    std::string texto = Quantidade(anos, "ano", "anos");
    if (resto != 0)
        texto += " e " + Quantidade(resto, "mês", "meses");
    return texto;
}

std::vector<std::string> LinhasPrescricao(const TPrescricao& p, const TResultadoPrescricao& r) {
    if (!r.Sucesso)
        return {r.Erro};
    std::vector<std::string> linhas{"Prazo prescricional: " + PrazoPorExtenso(r.PrazoMeses) + " (" +
                                    Base(r) + ")"};
    for (const TIntervalo& i : r.Intervalos)
        linhas.push_back("De " + Data(i.De) + " a " + Data(i.Ate) + ": último dia " +
                         Data(i.UltimoDia) + " — " + std::string(Veredito(i)));
    linhas.push_back("Último dia do prazo contado de " + Data(UltimoInicio(p)) + ": " +
                     Data(r.UltimoDia));
    return linhas;
}

std::vector<std::string> DetalhesPrescricao(const TPrescricao& p, const TResultadoPrescricao& r) {
    if (!r.Sucesso)
        return {r.Erro};
    std::vector<std::string> linhas{LinhaDaPena(p),
                                    "Pretensão: " + std::string(RotuloDaPretensao(p.Pretensao)),
                                    "Data do fato: " + Data(p.DataDoFato)};
    if (p.Pretensao != TPretensao::Executoria)
        linhas.push_back(p.TermoInicial ? "Termo inicial (art. 111 CP): " + Data(*p.TermoInicial)
                                        : "Termo inicial: a data do fato (art. 111, I, CP)");
    linhas.push_back(LinhaDosMarcos(p));
    linhas.push_back(LinhaDoArt109(r));
    linhas.push_back(LinhaDoAjuste(p, r));
    for (std::size_t i = 0; i < r.Intervalos.size(); ++i)
        linhas.push_back(LinhaDoIntervalo(i, r.Intervalos[i], r.PrazoMeses));
    const year_month_day inicio = UltimoInicio(p);
    linhas.push_back("Último dia do prazo contado de " + Data(inicio) + ": " +
                     Conta(inicio, r.PrazoMeses, r.UltimoDia));
    return linhas;
}

std::vector<std::string> RegrasPrescricao() {
    return {
        "- Art. 109 CP: o prazo regula-se pela pena, no ano de 360 dias e no mês de 30: acima "
        "de 12 anos, 20 anos (I); acima de 8 até 12, 16 anos (II); acima de 4 até 8, 12 anos "
        "(III); acima de 2 até 4, 8 anos (IV); de 1 ano até 2, 4 anos (V); abaixo de 1 ano, "
        "3 anos (VI).",
        "- Inciso VI: 3 anos desde a Lei 12.234/2010, em vigor em 06/05/2010; para fatos "
        "anteriores, 2 anos, pois a lei mais severa não retroage.",
        "- Art. 115 CP: o prazo é reduzido de metade para quem tinha menos de 21 anos na data "
        "do fato ou mais de 70 na data da sentença; não se aplica ao crime com violência sexual "
        "contra a mulher, fato desde 04/07/2025 (Lei 15.160/2025).",
        "- Art. 110, caput, CP: na pretensão executória, o prazo do reincidente aumenta de um "
        "terço; com o art. 115, fica em dois terços.",
        "- Art. 110, § 1º, CP (Lei 12.234/2010): na pretensão retroativa, para fatos desde "
        "06/05/2010, não se conta o intervalo entre o termo inicial e o recebimento da "
        "denúncia ou queixa.",
        "- Art. 111 CP: o prazo corre do dia em que o crime se consumou; na tentativa, do dia "
        "em que cessou a atividade criminosa; nos crimes permanentes, do dia em que cessou a "
        "permanência; na bigamia e na falsificação ou alteração de assentamento do registro "
        "civil, da data em que o fato se tornou conhecido; nos crimes contra a dignidade sexual "
        "de crianças e adolescentes, da data em que a vítima completar 18 anos, salvo se a "
        "esse tempo já houver sido proposta a ação penal. A data do fato decide a lei "
        "aplicável.",
        "- Art. 117 CP: cada marco interrompe a prescrição, e o prazo recomeça do dia do marco; "
        "a prescrição ocorreu quando o último dia do prazo vem antes do marco seguinte, e o "
        "marco no último dia ainda a interrompe.",
        "- Na pretensão executória, o prazo corre do trânsito em julgado para a acusação (art. "
        "112, I, CP) ou do início ou continuação do cumprimento da pena (art. 117, V, CP).",
        "- Art. 10 CP: o dia do começo inclui-se no prazo, e os meses e os anos contam-se pelo "
        "calendário comum; como no término da pena, somam-se ao dia do começo os meses e "
        "depois os anos, tomando-se o último dia do mês que não tem o dia do começo, e "
        "volta-se um dia.",
    };
}

} // namespace vereda
