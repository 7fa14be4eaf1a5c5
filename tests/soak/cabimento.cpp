// The soak's visit to the cabimento: opened with Ctrl+B, rows added or removed by their
// buttons and accelerators, every field of every row typed anew key by key from drawn penas,
// causas and marks, the case's choices and the sentença drawn too, Enter, then closed; the
// answer checked against the engine for what was drawn, not for what the fields hold, so that
// a misread field shows.

#include "sessao.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "cabimento/cabimento.h"
#include "cabimento/cabimento_janela.h"
#include "cabimento/cabimento_linhas.h"
#include "comum/maskedit.h"
#include "principal/janela_principal.h"

namespace soak {

namespace {

using namespace vereda;

// A causa as typed, and what it reads as: none for a text that is no fraction.
struct TCausaDigitada {
    const char* Texto;
    std::optional<std::array<TFracao, 2>> Fracoes;
};

const TCausaDigitada CausasDigitadas[] = {
    {"1/6", std::array{TFracao{1, 6}, TFracao{1, 6}}},
    {"1/3", std::array{TFracao{1, 3}, TFracao{1, 3}}},
    {"2/3", std::array{TFracao{2, 3}, TFracao{2, 3}}},
    {"1/2", std::array{TFracao{1, 2}, TFracao{1, 2}}},
    {"1/1", std::array{TFracao{1, 1}, TFracao{1, 1}}},
    {"1/6 a 2/3", std::array{TFracao{1, 6}, TFracao{2, 3}}},
    {"1/3a2/3", std::array{TFracao{1, 3}, TFracao{2, 3}}},
    {"2/3 a 1/6", std::array{TFracao{2, 3}, TFracao{1, 6}}}, // a range upside down
    {"7/5", std::array{TFracao{7, 5}, TFracao{7, 5}}},       // no diminuição
    {"0/3", std::array{TFracao{0, 3}, TFracao{0, 3}}},
    {"1/", std::nullopt},
    {"1/6 a", std::nullopt},
};

// Into `campo`: the focus there, what it holds blanked, then `texto` key by key.
void Escreve(QWidget* campo, const QString& texto) {
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, texto);
}

void Marca(QCheckBox* caixa, bool marcada) {
    caixa->setFocus();
    if (caixa->isChecked() != marcada)
        QTest::keyClick(caixa, Qt::Key_Space);
}

void Escolhe(QComboBox* escolha, int indice) {
    escolha->setFocus();
    QTest::keyClick(escolha, Qt::Key_Home);
    for (int i = 0; i < indice; ++i)
        QTest::keyClick(escolha, Qt::Key_Down);
}

QString Numero(int n) {
    return n ? QString::number(n) : QString();
}

QStringList Textos(const TFormCabimento& janela) {
    QStringList textos;
    for (const TMaskEdit* campo : janela.findChildren<TMaskEdit*>())
        textos << campo->Text();
    for (const QLineEdit* campo : janela.findChildren<QLineEdit*>())
        textos << campo->text();
    return textos;
}

} // namespace

// A row's pena typed and drawn alike: mostly within the limits, now and then past one.
void TSessao::DigitaPena(const TLinhaPena& campos, int& anos, int& meses, int& dias) {
    anos = Sorteia(4) ? Sorteia(Um({3, 9, 21})) : 0;
    meses = Sorteia(12) ? Sorteia(12) : 12 + Sorteia(88);
    dias = Sorteia(12) ? Sorteia(30) : 30 + Sorteia(70);
    Escreve(campos[0], Numero(anos));
    Escreve(campos[1], Numero(meses));
    Escreve(campos[2], Numero(dias));
}

// Every field of a row typed anew; `ilegivel`, the first causa field that reads as none.
TCrimeImputado TSessao::DigitaCrime(TLinhaCrime& linha, int& ilegivel) {
    TCrimeImputado c;
    DigitaPena(linha.Minima, c.MinAnos, c.MinMeses, c.MinDias);
    DigitaPena(linha.Maxima, c.MaxAnos, c.MaxMeses, c.MaxDias);
    if (Sorteia(2)) // mostly a máxima above the mínima
        c.MaxAnos = std::max(c.MaxAnos, c.MinAnos + 1 + Sorteia(8));
    Escreve(linha.Maxima[0], Numero(c.MaxAnos));
    c.Quantidade = Sorteia(6) ? 1 : Um({0, 2, 3, 5});
    Escreve(linha.Quantidade, Numero(c.Quantidade));
    for (auto [marca, caixa] :
         {std::pair{&c.Tentativa, linha.Tentativa},
          {&c.Violencia, linha.Violencia},
          {&c.Culposo, linha.Culposo},
          {&c.MultaAlternativa, linha.MultaAlternativa},
          {&c.Contravencao, linha.Contravencao},
          {&c.MariaDaPenha, linha.MariaDaPenha},
          {&c.ViolenciaDomesticaOuGenero, linha.ViolenciaDomesticaOuGenero}}) {
        *marca = Sorteia(marca == &c.Tentativa ? 3 : 7) == 0;
        Marca(caixa, *marca);
    }
    for (int k = 0; k < TLinhaCrime::MaximoDeCausas; ++k) {
        const bool usada = Sorteia(k < 2 ? 3 : 12) == 0;
        const TCausaDigitada& causa =
            CausasDigitadas[std::size_t(Sorteia(Sorteia(6) ? 7 : int(std::size(CausasDigitadas))))];
        const bool diminuicao = Sorteia(2);
        Escolhe(linha.TiposDeCausa[std::size_t(k)], diminuicao ? 1 : 0);
        Escreve(linha.Causas[std::size_t(k)], usada ? QString::fromUtf8(causa.Texto) : QString());
        if (!usada)
            continue;
        if (!causa.Fracoes && ilegivel < 0)
            ilegivel = k;
        if (causa.Fracoes)
            c.Causas.push_back({diminuicao ? TTipoCausa::Diminuicao : TTipoCausa::Aumento,
                                (*causa.Fracoes)[0], (*causa.Fracoes)[1]});
    }
    return c;
}

// The concurso mostly the one the quantidades call for; the rest of the case drawn freely.
void TSessao::DigitaCaso(TFormCabimento& janela, TCasoCabimento& caso) {
    int n = 0;
    for (const TCrimeImputado& c : caso.Crimes)
        n += c.Quantidade;
    int concurso = n > 1 ? 1 + Sorteia(3) : 0;
    if (Sorteia(8) == 0)
        concurso = Sorteia(4);
    caso.Concurso = static_cast<TConcurso>(concurso);
    Escolhe(janela.Concurso, concurso);
    const int reincidencia = Sorteia(3) ? 0 : Sorteia(4);
    caso.Reincidencia = static_cast<TReincidenciaCabimento>(reincidencia);
    Escolhe(janela.Reincidencia, reincidencia);
    caso.CondenacaoAnteriorSoAMulta = Sorteia(6) == 0;
    Marca(janela.CondenacaoSoAMulta, caso.CondenacaoAnteriorSoAMulta);
    const bool sentenca = Sorteia(2);
    Marca(janela.ComSentenca, sentenca);
    if (sentenca) {
        TSentenca s;
        s.Anos = Sorteia(8) ? Sorteia(9) : Sorteia(30);
        s.Meses = Sorteia(12);
        s.Dias = Sorteia(10) ? 0 : Sorteia(30);
        s.Especie = static_cast<TEspecie>(Sorteia(5) ? Sorteia(2) : 2);
        s.Detracao = Sorteia(3) ? 0 : Sorteia(Um({100, 1000, 99999}));
        Escreve(janela.PenaAplicada[0], Numero(s.Anos));
        Escreve(janela.PenaAplicada[1], Numero(s.Meses));
        Escreve(janela.PenaAplicada[2], Numero(s.Dias));
        Escolhe(janela.Especie, int(s.Especie));
        Escreve(janela.Detracao, Numero(int(s.Detracao)));
        caso.Sentenca = s;
    }
    int leituras[4];
    for (std::size_t i = 0; i < janela.Leituras.size(); ++i) {
        leituras[i] = Sorteia(3) == 0;
        Escolhe(janela.Leituras[i], leituras[i]);
    }
    caso.Leituras.Fracao = static_cast<TFracaoNoConcurso>(leituras[0]);
    caso.Leituras.Juizado = static_cast<TJuizadoNoConcurso>(leituras[1]);
    caso.Leituras.Aumentos = static_cast<TCausasDeAumento>(leituras[2]);
    caso.Leituras.MultaAlternativa = static_cast<TMultaAlternativaNoConcurso>(leituras[3]);
}

// One row mostly, up to four, reached by the buttons and their accelerators.
void TSessao::AjustaLinhas(TFormCabimento& janela) {
    const int linhas = Sorteia(3) ? 1 : 2 + Sorteia(3);
    while (janela.Crimes.size() < linhas) {
        if (Sorteia(2))
            QTest::mouseClick(janela.BotaoNovoCrime, Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        Assenta();
    }
    while (janela.Crimes.size() > linhas) {
        janela.Crimes[Sorteia(int(janela.Crimes.size()))]->Minima[1]->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
        Assenta();
    }
}

std::string TSessao::AgeNoCabimento() {
    ++aberturasCabimento;
    CtrlNaPrincipal(Qt::Key_B);
    auto* janela = form1->Ferramenta<TFormCabimento>();
    if (!Aberta(janela))
        return "cabimento: Ctrl+B não abriu a janela";
    if (QApplication::focusWidget() != janela->Crimes.front()->Minima[0])
        Anota("cabimento: o foco não está na pena mínima do 1º crime");
    AjustaLinhas(*janela);

    TCasoCabimento esperado;
    std::optional<std::pair<int, int>> ilegivel; // row and field of the first causa that is none
    for (qsizetype i = 0; i < janela->Crimes.size(); ++i) {
        int campo = -1;
        esperado.Crimes.push_back(DigitaCrime(*janela->Crimes[i], campo));
        if (campo >= 0 && !ilegivel)
            ilegivel = std::pair{int(i), campo};
    }
    DigitaCaso(*janela, esperado);
    QWidget* campos[] = {janela->Crimes.front()->Minima[0], janela->Concurso, janela->Leituras[2],
                         janela->Crimes.back()->Causas[5]};
    campos[Sorteia(4)]->setFocus();
    const QStringList antes = Textos(*janela);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    std::string feito = "cabimento: " + std::to_string(esperado.Crimes.size()) + " crimes, " +
                        (ilegivel ? "causa ilegível" : "causas legíveis") +
                        (esperado.Sentenca ? ", com sentença" : "");
    Anota(DepoisDoCabimento(esperado, ilegivel, antes));
    Fecha(janela, janela->BotaoFechar, "cabimento");
    return feito + ", Enter, fecha";
}

// An illegible causa is refused by the window there; otherwise the answer on the area and the
// clipboard is the engine's for the drawn case, and a refusal is the engine's message on the
// status line and the clipboard, the area empty and the focus in the row at fault. Enter
// changes no field's text.
std::string TSessao::DepoisDoCabimento(const TCasoCabimento& esperado,
                                       std::optional<std::pair<int, int>> ilegivel,
                                       const QStringList& antes) {
    auto* janela = form1->Ferramenta<TFormCabimento>();
    const QString area = QGuiApplication::clipboard()->text();
    areaAnterior = area;
    if (Textos(*janela) != antes)
        return "cabimento: Enter mudou o texto de um campo";
    const QString mensagem = janela->LinhaStatus()->currentMessage();
    QWidget* foco = QApplication::focusWidget();
    if (ilegivel) {
        const auto [linha, campo] = *ilegivel;
        if (!mensagem.startsWith(
                QStringLiteral("Crime %1, %2ª causa: escreva").arg(linha + 1).arg(campo + 1)) ||
            area != mensagem || foco != janela->Crimes[linha]->Causas[std::size_t(campo)])
            return "cabimento: a causa ilegível não foi recusada no seu campo: '" +
                   Texto(mensagem) + "'";
        return {};
    }
    const TResultadoCabimento r = CalculaCabimento(esperado);
    QStringList linhas;
    for (const std::string& linha : LinhasCabimento(esperado, r))
        linhas << QString::fromStdString(linha);
    const QString texto = linhas.join('\n');
    if (!r.Sucesso) {
        if (mensagem != texto || area != texto || !janela->Resultado->toPlainText().isEmpty())
            return "cabimento: recusou com '" + Texto(mensagem) + "', o motor dá '" + r.Erro + "'";
        const bool naLinha = r.Indice < 0 || (foco && janela->Crimes[r.Indice]->isAncestorOf(foco));
        if (!foco || foco->window() != janela || !naLinha)
            return "cabimento: o foco não foi para o campo da recusa '" + r.Erro + "'";
        return {};
    }
    ++respostasCabimento;
    if (janela->Resultado->toPlainText() != texto || area != texto)
        return "cabimento: mostrou '" + Texto(janela->Resultado->toPlainText()) +
               "', o motor dá '" + Texto(texto) + "'";
    if (form1->Memoria.TextoPlano().find("Cabimento\n") == std::string::npos)
        return "cabimento: o cálculo não entrou na memória";
    return {};
}

} // namespace soak
