// The soak's visit to the inverse calculation: opened with Ctrl+I, both rows typed key by key,
// Enter, sometimes Usar, then closed; each step checked before the next.

#include "sessao.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "comum/maskedit.h"
#include "inverso/inverso_janela.h"
#include "principal/janela_principal.h"
#include "sentenca/calculo.h"
#include "sentenca/inverso.h"

namespace soak {

namespace {

std::array<std::string, 4> Textos(const TLinhaPena& campos) {
    return {Texto(campos[0]->Text()), Texto(campos[1]->Text()), Texto(campos[2]->Text()),
            Texto(campos[3]->Text())};
}

vereda::TTextosTermo Termo(const std::array<std::string, 4>& t) {
    return {t[0], t[1], t[2], t[3]};
}

std::string SemEspacos(std::string texto) {
    std::erase(texto, ' ');
    return texto;
}

} // namespace

TFormInverso* TSessao::Inverso() const {
    return form1->Ferramenta<TFormInverso>();
}

// A term as a user might type it: mostly within the limits, now and then past one of them.
std::array<QString, 4> TSessao::SorteiaTermo() {
    const auto numero = [this](int ate, int foraAte) {
        if (Sorteia(4) == 0)
            return QString();
        return QString::number(Sorteia(20) ? Sorteia(ate) : ate + Sorteia(foraAte - ate));
    };
    QString multa;
    if (Sorteia(2))
        multa = QString::number(Sorteia(20) ? 10 + Sorteia(2000) : Um({5, 66667, 99999}));
    // Past the years field's three digits, the fourth one typed is refused.
    return {numero(Um({10, 100, 1000}), 10000), numero(12, 100), numero(30, 100), multa};
}

// PARA as Calcula gives it for DE and a drawn operation, when it fits the fields; so that
// many answers are exact.
std::array<QString, 4> TSessao::ParaDe(const std::array<QString, 4>& de) {
    const std::string operacao =
        Sorteia(2) ? Um<std::string>({"+1/6", "-1/3", "2/3", "x2/", "+1/2", "-2/3", "1/1"})
                   : std::string(1, "+- "[Sorteia(3)]) + std::to_string(1 + Sorteia(99)) + "/" +
                         std::to_string(1 + Sorteia(Um({12, 999})));
    vereda::TCalculo c;
    const auto r =
        vereda::Calcula(c, Texto(de[0]), Texto(de[1]), Texto(de[2]), Texto(de[3]), operacao);
    const std::array<std::string, 4> res{SemEspacos(c.ResAnos), SemEspacos(c.ResMeses),
                                         SemEspacos(c.ResDias), SemEspacos(c.ResDiasMulta)};
    if (!r.Sucesso || res[0].size() > 3 || res[0].starts_with('-'))
        return SorteiaTermo();
    return {QString::fromStdString(res[0]), QString::fromStdString(res[1]),
            QString::fromStdString(res[2]), QString::fromStdString(res[3])};
}

// Each field all selected as the focus enters it: Delete blanks it, then the keys, then Tab.
void TSessao::DigitaLinha(const std::array<QString, 4>& termo) {
    for (const QString& texto : termo) {
        QWidget* campo = QApplication::focusWidget();
        QTest::keyClick(campo, Qt::Key_Delete);
        QTest::keyClicks(campo, texto);
        QTest::keyClick(campo, Qt::Key_Tab);
    }
}

std::string TSessao::AgeNoInverso() {
    ++aberturasInverso;
    CtrlNaPrincipal(Qt::Key_I);
    TFormInverso* janela = Inverso();
    if (!Aberta(janela))
        return "cálculo inverso: Ctrl+I não abriu a janela";
    const std::array<std::string, 4> principal{
        Texto(form1->MaskEdit1->Text()), Texto(form1->MaskEdit2->Text()),
        Texto(form1->MaskEdit3->Text()), Texto(form1->MaskEdit4->Text())};
    if (Textos(janela->De) != principal || QApplication::focusWidget() != janela->De[0])
        Anota("cálculo inverso: DE não veio dos campos da janela principal");

    const std::array<QString, 4> de = Sorteia(3) ? SorteiaTermo() : std::array<QString, 4>{};
    const std::array<QString, 4> para = Sorteia(3) ? ParaDe(de) : SorteiaTermo();
    DigitaLinha(de);
    DigitaLinha(para);
    janela->Para[Sorteia(4)]->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    std::string feito = "cálculo inverso: DE '" +
                        Texto(QStringList(de.begin(), de.end()).join('|')) + "' PARA '" +
                        Texto(QStringList(para.begin(), para.end()).join('|')) + "'";
    Anota(DepoisDoInverso());

    if (janela->BotaoUsar->isEnabled() && Sorteia(2)) {
        QTest::mouseClick(janela->BotaoUsar, Qt::LeftButton);
        Anota(DepoisDoUsar());
        feito += ", Usar";
        Ativa(janela);
    }
    if (Sorteia(2))
        QTest::keyClick(janela, Qt::Key_Escape);
    else
        QTest::mouseClick(janela->BotaoFechar, Qt::LeftButton);
    if (janela->isVisible())
        Anota("cálculo inverso: a janela não fechou");
    return feito + ", fecha";
}

// The answer shown and on the clipboard is the engine's for the rows as they stand; a refusal
// leaves the focus on its field; Usar is offered exactly when the answer is exact.
std::string TSessao::DepoisDoInverso() {
    const auto de = Textos(Inverso()->De), para = Textos(Inverso()->Para);
    const vereda::TRespostaInversa resposta = vereda::CalculaInverso(Termo(de), Termo(para));
    const QString esperado = QString::fromStdString(vereda::TextoInverso(resposta));
    const QString area = QGuiApplication::clipboard()->text();
    areaAnterior = area;
    if (Inverso()->Resultado->toPlainText() != esperado || area != esperado)
        return "cálculo inverso: mostrou '" + Texto(Inverso()->Resultado->toPlainText()) +
               "', copiou '" + Texto(area) + "', o motor dá '" + Texto(esperado) + "'";
    if (resposta.Resultado == vereda::riRecusado) {
        const auto& linha = resposta.Linha == vereda::LinhaDe ? Inverso()->De : Inverso()->Para;
        const auto campo = static_cast<std::size_t>(resposta.Recusa.Campo);
        if (campo >= linha.Quantos() || QApplication::focusWidget() != linha[campo])
            return "cálculo inverso: o foco não foi para o campo recusado";
    }
    const bool exato = resposta.Resultado == vereda::riExato;
    exatosInverso += exato;
    if (Inverso()->BotaoUsar->isEnabled() != exato)
        return "cálculo inverso: Usar disponível sem resposta exata, ou o contrário";
    ultimaOperacao = exato ? resposta.Candidatos.front().Operacao : std::string();
    return {};
}

// The main window holds DE and the best operation: its Calcula gives what the engine gives
// for DE with that operation.
std::string TSessao::DepoisDoUsar() {
    ++usosInverso;
    if (!QTest::qWaitForWindowActive(form1.get(), 2000))
        return "Usar: a janela principal não voltou à frente";
    const auto de = Textos(Inverso()->De);
    const std::array<std::string, 4> principal{
        Texto(form1->MaskEdit1->Text()), Texto(form1->MaskEdit2->Text()),
        Texto(form1->MaskEdit3->Text()), Texto(form1->MaskEdit4->Text())};
    const std::string operacao = Texto(form1->MaskEdit5->Text());
    if (principal != de || SemEspacos(operacao) != SemEspacos(ultimaOperacao))
        return "Usar: a janela principal tem '" + operacao + "', a melhor é '" + ultimaOperacao +
               "'";
    vereda::TCalculo a, b;
    const auto lido = vereda::Calcula(a, de[0], de[1], de[2], de[3], operacao);
    const auto direto = vereda::Calcula(b, de[0], de[1], de[2], de[3], ultimaOperacao);
    if (!lido.Sucesso || lido.Texto != direto.Texto)
        return "Usar: o campo da operação lê '" + lido.Texto + "', a operação dá '" + direto.Texto +
               "'";
    if (QApplication::focusWidget() != form1->MaskEdit5 || form1->BotaoPadrao() != form1->Button1)
        return "Usar: o foco não ficou na operação, com Calcula como padrão";
    return {};
}

} // namespace soak
