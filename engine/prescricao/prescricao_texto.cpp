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
constexpr std::string_view NaoCorre =
    "pena em cumprimento — a prescrição não corre (art. 117, V, e § 2º, CP)";
constexpr std::string_view NaoCorreNaExecucao =
    "A prescrição executória não corre durante o cumprimento da pena (art. 117, V, e § 2º, CP)";

constexpr std::array<std::string_view, 12> Meses{"janeiro",  "fevereiro", "março",    "abril",
                                                 "maio",     "junho",     "julho",    "agosto",
                                                 "setembro", "outubro",   "novembro", "dezembro"};

// The window's numbers are in [0, 999], [0, 11] and [0, 29]: at most 359.999 days.
int DiasDaPena(int anos, int meses, int dias) {
    return anos * 360 + meses * 30 + dias;
}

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

// The prazo of the last fuga, or the whole pena's: the one that runs from the last start
// (a reincidência restarts the prazo that was running).
int PrazoFinal(const TPrescricao& p, const TResultadoPrescricao& r) {
    int prazo = r.PrazoMeses;
    for (const TMarco& marco : p.Marcos)
        if (p.Pretensao == TPretensao::Executoria && marco.Tipo == TTipoMarco::Fuga)
            prazo = PrazoDaPena(p, DiasDaPena(marco.Anos, marco.Meses, marco.Dias)).Meses;
    return prazo;
}

bool NoCumprimento(const TIntervalo& intervalo) {
    return !intervalo.Conta && intervalo.PrazoMeses == 0;
}

std::string_view Veredito(const TIntervalo& intervalo) {
    if (!intervalo.Conta)
        return NaoSeConta;
    return intervalo.Prescreveu ? Ocorreu : NaoOcorreu;
}

// The last start: the last marco, else the termo inicial, else the fact's date.
year_month_day UltimoInicio(const TPrescricao& p) {
    if (!p.Marcos.empty())
        return p.Marcos.back().Data;
    return p.TermoInicial.value_or(p.DataDoFato);
}

// "10/03/2015 + 8 anos − 1 dia = 09/03/2023": the eve of the same-numbered day; where the
// final month has no such day, its last day, said so.
std::string Conta(const year_month_day& de, int prazoMeses, const year_month_day& ultimo) {
    const std::string soma = Data(de) + " + " + PrazoPorExtenso(prazoMeses);
    const year_month final = year_month{de.year(), de.month()} + months{prazoMeses};
    if ((final / de.day()).ok())
        return soma + " − 1 dia = " + Data(ultimo);
    return soma + " = " + Data(ultimo) + " (" +
           std::string(Meses[static_cast<unsigned>(ultimo.month()) - 1]) + " de " +
           std::to_string(static_cast<int>(ultimo.year())) + " não tem dia " +
           std::to_string(static_cast<unsigned>(de.day())) +
           ": o prazo acaba no último dia do mês)";
}

std::string LinhaDaPena(const TPrescricao& p) {
    const long long dias = p.Anos * 360LL + p.Meses * 30LL + p.Dias;
    return "Pena: " + Quantidade(p.Anos, "ano", "anos") + ", " +
           Quantidade(p.Meses, "mês", "meses") + " e " + Quantidade(p.Dias, "dia", "dias") + " = " +
           Quantidade(dias, "dia", "dias") + " (ano de 360 dias, mês de 30)";
}

std::string PenaRestante(const TMarco& m) {
    return Quantidade(m.Anos, "ano", "anos") + ", " + Quantidade(m.Meses, "mês", "meses") + " e " +
           Quantidade(m.Dias, "dia", "dias") + " = " +
           Quantidade(DiasDaPena(m.Anos, m.Meses, m.Dias), "dia", "dias");
}

// "1º marco: 10/03/2024 — Recebimento da denúncia ou queixa (art. 117, I, CP)"; a fuga adds
// the pena that remained.
std::vector<std::string> LinhasDosMarcos(const TPrescricao& p) {
    std::vector<std::string> linhas;
    for (std::size_t i = 0; i < p.Marcos.size(); ++i) {
        const TMarco& marco = p.Marcos[i];
        std::string linha = std::to_string(i + 1) + "º marco: " + Data(marco.Data) + " — " +
                            std::string(RotuloDoMarco(marco.Tipo));
        if (p.Pretensao == TPretensao::Executoria && marco.Tipo == TTipoMarco::Fuga)
            linha += "; pena restante: " + PenaRestante(marco);
        linhas.push_back(std::move(linha));
    }
    if (linhas.empty())
        linhas.push_back("Marcos: nenhum");
    return linhas;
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

// "Fuga em 31/01/2014: a prescrição regula-se pelo tempo que resta da pena (art. 113 CP),
// 720 dias: art. 109, V, CP, 4 anos", with the same adjustment as the whole pena's.
std::vector<std::string> LinhasDasFugas(const TPrescricao& p) {
    std::vector<std::string> linhas;
    if (p.Pretensao != TPretensao::Executoria)
        return linhas;
    for (const TMarco& marco : p.Marcos) {
        if (marco.Tipo != TTipoMarco::Fuga)
            continue;
        const TPrazoDaPena prazo = PrazoDaPena(p, DiasDaPena(marco.Anos, marco.Meses, marco.Dias));
        std::string linha =
            "Fuga em " + Data(marco.Data) +
            ": a prescrição regula-se pelo tempo que resta da pena (art. 113 "
            "CP), " +
            Quantidade(DiasDaPena(marco.Anos, marco.Meses, marco.Dias), "dia", "dias") +
            ": art. 109, " + std::string(Romano(prazo.Inciso)) + ", CP, " +
            PrazoPorExtenso(prazo.BaseMeses);
        if (prazo.Ajuste != TAjustePrazo::Nenhum)
            linha += ", com o mesmo ajuste da pena inteira: " + PrazoPorExtenso(prazo.Meses);
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

std::string LinhaDoIntervalo(std::size_t indice, const TIntervalo& i, int prazoMeses) {
    std::string linha = "Intervalo " + std::to_string(indice + 1) + ": de " + Data(i.De) + " a " +
                        Data(i.Ate) + ": ";
    if (NoCumprimento(i))
        return linha + std::string(NaoCorre);
    if (i.PrazoMeses != prazoMeses)
        linha += "prazo pela pena restante, ";
    linha += Conta(i.De, i.PrazoMeses, i.UltimoDia);
    if (i.Conta)
        linha += (i.Prescreveu ? ", antes de " : ", não antes de ") + Data(i.Ate);
    return linha + " — " + std::string(Veredito(i));
}

// Said once, after the first interval in which the prescrição occurred.
std::string DepoisDaPrescricao(const TIntervalo& i) {
    return "O prazo esgotou-se em " + Data(i.UltimoDia) + ": os marcos a partir de " + Data(i.Ate) +
           " vêm depois da prescrição e só contam se ela não for reconhecida.";
}

// The interval lines of the answer or of the memória, each followed, for the first in which
// the prescrição occurred, by what that means for the marcos after it.
template <class Linha>
void PoeIntervalos(std::vector<std::string>& linhas, const TResultadoPrescricao& r, Linha linha) {
    bool dito = false;
    for (std::size_t k = 0; k < r.Intervalos.size(); ++k) {
        linhas.push_back(linha(k, r.Intervalos[k]));
        if (r.Intervalos[k].Prescreveu && !dito) {
            linhas.push_back(DepoisDaPrescricao(r.Intervalos[k]));
            dito = true;
        }
    }
}

std::string LinhaDaResposta(const TIntervalo& i, int prazoMeses) {
    std::string linha = "De " + Data(i.De) + " a " + Data(i.Ate) + ": ";
    if (NoCumprimento(i))
        return linha + std::string(NaoCorre);
    if (i.PrazoMeses != prazoMeses)
        linha += "prazo de " + PrazoPorExtenso(i.PrazoMeses) + " pela pena restante, ";
    return linha + "último dia " + Data(i.UltimoDia) + " — " + std::string(Veredito(i));
}

// "Último dia do prazo contado de 10/03/2024: ", naming a fuga's prazo when it is not the
// whole pena's.
std::string InicioDaUltimaLinha(const TPrescricao& p, const TResultadoPrescricao& r) {
    const int prazo = PrazoFinal(p, r);
    if (prazo != r.PrazoMeses)
        return "Último dia do prazo de " + PrazoPorExtenso(prazo) +
               ", pela pena restante, "
               "contado de " +
               Data(UltimoInicio(p)) + ": ";
    return "Último dia do prazo contado de " + Data(UltimoInicio(p)) + ": ";
}

bool TemMarco(const TPrescricao& p, TTipoMarco tipo) {
    for (const TMarco& marco : p.Marcos)
        if (marco.Tipo == tipo)
            return true;
    return false;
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

std::optional<std::string> LinhaDeHoje(const TPrescricao& p, const TResultadoPrescricao& r,
                                       year_month_day hoje) {
    if (!r.Sucesso || r.EmCumprimento || !(r.UltimoDia < hoje))
        return std::nullopt;
    return "Hoje (" + Data(hoje) + ") o prazo contado de " + Data(UltimoInicio(p)) +
           " já se esgotou em " + Data(r.UltimoDia) +
           ": a prescrição ocorreu, salvo marco posterior não informado.";
}

std::vector<std::string> LinhasPrescricao(const TPrescricao& p, const TResultadoPrescricao& r,
                                          std::optional<year_month_day> hoje) {
    if (!r.Sucesso)
        return {r.Erro};
    std::vector<std::string> linhas{"Prazo prescricional: " + PrazoPorExtenso(r.PrazoMeses) + " (" +
                                    Base(r) + ")"};
    PoeIntervalos(linhas, r, [&](std::size_t, const TIntervalo& i) {
        return LinhaDaResposta(i, r.PrazoMeses);
    });
    if (r.EmCumprimento) {
        linhas.emplace_back(NaoCorreNaExecucao);
        return linhas;
    }
    linhas.push_back(InicioDaUltimaLinha(p, r) + Data(r.UltimoDia));
    if (hoje)
        if (auto linha = LinhaDeHoje(p, r, *hoje))
            linhas.push_back(std::move(*linha));
    return linhas;
}

std::vector<std::string> AvisosPrescricao(const TPrescricao& p) {
    std::vector<std::string> avisos;
    switch (p.Pretensao) {
    case TPretensao::Abstrata:
        avisos.emplace_back("Pela pena máxima cominada: não há prescrição pela pena hipotética "
                            "(Súmula 438 STJ).");
        break;
    case TPretensao::Retroativa:
        avisos.emplace_back("Retroativa: pela pena aplicada, com trânsito em julgado para a "
                            "acusação ou improvido o seu recurso (Súmula 146 STF); nunca pela "
                            "pena hipotética (Súmula 438 STJ).");
        break;
    case TPretensao::Executoria:
        avisos.emplace_back("Tema 788 STF: se o trânsito em julgado para a acusação veio depois "
                            "de 12/11/2020, informe o trânsito para ambas as partes.");
        avisos.emplace_back("Preso por outro motivo depois do trânsito, a prescrição não corre "
                            "(art. 116, parágrafo único, CP): a conta não desconta esse tempo.");
        return avisos;
    }
    avisos.emplace_back("Na suspensão condicional do processo, a prescrição não corre (art. 89, "
                        "§ 6º, Lei 9.099/95): a conta não desconta esse tempo.");
    if (TemMarco(p, TTipoMarco::Condenacao))
        avisos.emplace_back("Marco IV: a data da publicação da sentença ou do acórdão (art. 117, "
                            "IV, CP), não a da intimação.");
    return avisos;
}

std::vector<std::string> DetalhesPrescricao(const TPrescricao& p, const TResultadoPrescricao& r,
                                            std::optional<year_month_day> hoje) {
    if (!r.Sucesso)
        return {r.Erro};
    std::vector<std::string> linhas{LinhaDaPena(p),
                                    "Pretensão: " + std::string(RotuloDaPretensao(p.Pretensao)),
                                    "Data do fato: " + Data(p.DataDoFato)};
    if (p.Pretensao != TPretensao::Executoria)
        linhas.push_back(p.TermoInicial ? "Termo inicial (art. 111 CP): " + Data(*p.TermoInicial)
                                        : "Termo inicial: a data do fato (art. 111, I, CP)");
    for (std::string& linha : LinhasDosMarcos(p))
        linhas.push_back(std::move(linha));
    linhas.push_back(LinhaDoArt109(r));
    linhas.push_back(LinhaDoAjuste(p, r));
    for (std::string& linha : LinhasDasFugas(p))
        linhas.push_back(std::move(linha));
    PoeIntervalos(linhas, r, [&](std::size_t k, const TIntervalo& i) {
        return LinhaDoIntervalo(k, i, r.PrazoMeses);
    });
    if (r.EmCumprimento)
        linhas.emplace_back(NaoCorreNaExecucao);
    else
        linhas.push_back(InicioDaUltimaLinha(p, r) +
                         Conta(UltimoInicio(p), PrazoFinal(p, r), r.UltimoDia));
    if (hoje)
        if (auto linha = LinhaDeHoje(p, r, *hoje))
            linhas.push_back(std::move(*linha));
    for (const std::string& aviso : AvisosPrescricao(p))
        linhas.push_back("Aviso: " + aviso);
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
        "civil, da data em que o fato se tornou conhecido.",
        "- Art. 111, V, CP: nos crimes contra a dignidade sexual de crianças e adolescentes "
        "(Lei 12.650/2012, fatos desde 18/05/2012) e nos que envolvam violência contra a "
        "criança e o adolescente (Lei 14.344/2022, fatos desde 09/07/2022), o prazo corre da "
        "data em que a vítima completar 18 anos, salvo se a esse tempo já houver sido proposta "
        "a ação penal; por ser mais grave, cada lei só alcança os fatos desde a sua vigência.",
        "- A lei aplicável é a da data do fato; nos crimes permanentes e continuados, a lei em "
        "vigor quando cessou a permanência ou a continuidade, ainda que mais grave (Súmula 711 "
        "STF).",
        "- Art. 117 CP: na prescrição pela pena máxima e na retroativa, interrompem-na os "
        "marcos dos incisos I a IV, e todo o prazo recomeça do dia do marco (§ 2º); a "
        "prescrição ocorreu quando o último dia do prazo vem antes do marco seguinte, e o "
        "marco no último dia ainda a interrompe. Os marcos que vêm depois de uma prescrição "
        "ocorrida só contam se ela não for reconhecida.",
        "- Na pretensão executória, o prazo corre do trânsito em julgado para a acusação (art. "
        "112, I, CP) ou, quando este veio depois de 12/11/2020, do trânsito em julgado para "
        "ambas as partes (STF, Tema 788). O início ou a continuação do cumprimento da pena "
        "interrompe a prescrição sem que o prazo recomece (art. 117, V, e § 2º): ela não corre "
        "durante o cumprimento. A reincidência reinicia o prazo que corre (art. 117, VI). "
        "Depois da fuga ou da revogação do livramento, corre um novo prazo desse dia (art. "
        "112, II), regulado pelo tempo que resta da pena (art. 113), com o art. 115 e o "
        "aumento do reincidente como na pena inteira.",
        "- Art. 10 CP: o dia do começo inclui-se no prazo, e os meses e os anos contam-se pelo "
        "calendário comum. O mês e o ano vão do dia do início ao dia de igual número (Lei "
        "810/1949, arts. 1º e 2º): contado o dia do começo, o prazo acaba na véspera desse "
        "dia. Se o mês final não tem esse dia, o prazo findaria no primeiro dia seguinte (art. "
        "3º) e, contado o dia do começo, acaba no último dia do mês: 18 meses contados de "
        "31/08/2020 acabam em 28/02/2022. A regra vale para todos os prazos da prescrição; o "
        "Calendário e a execução seguem a regra do término da pena.",
    };
}

} // namespace vereda
