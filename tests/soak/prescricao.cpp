// The soak's visit to the prescrição window: opened with Ctrl+P, the pretensão chosen, every
// field typed key by key from drawn dates, kinds, a fuga's pena restante and the pena, Enter,
// then closed; the answer checked against the engine for what was drawn, not for what the
// fields hold, so that a misread field shows.

#include "sessao.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "comum/maskedit.h"
#include "prescricao/prescricao.h"
#include "prescricao/prescricao_janela.h"
#include "principal/janela_principal.h"

namespace soak {

namespace {

using namespace std::chrono;

QString Linhas(const std::vector<std::string>& linhas) {
    QStringList texto;
    for (const std::string& linha : linhas)
        texto << QString::fromStdString(linha);
    return texto.join('\n');
}

} // namespace

TFormPrescricao* TSessao::Prescricao() const {
    return form1->Ferramenta<TFormPrescricao>();
}

// Mostly a real day near today; now and then 31 of a short month, or the date typed in part.
TDataSorteada TSessao::SorteiaData(int ano) {
    const int dia = 1 + Sorteia(Sorteia(10) ? 28 : 31), mes = 1 + Sorteia(12);
    const QString digitos = QStringLiteral("%1%2%3")
                                .arg(dia, 2, 10, QLatin1Char('0'))
                                .arg(mes, 2, 10, QLatin1Char('0'))
                                .arg(ano, 4, 10, QLatin1Char('0'));
    if (Sorteia(15) == 0)
        return {digitos.left(4), {}};
    return {digitos, year_month_day{year{ano}, month{unsigned(mes)}, day{unsigned(dia)}}};
}

std::string TSessao::AgeNaPrescricao() {
    ++aberturasPrescricao;
    CtrlNaPrincipal(Qt::Key_P);
    TFormPrescricao* janela = Prescricao();
    if (!Aberta(janela))
        return "prescrição: Ctrl+P não abriu a janela";
    if (janela->Pena[0]->Text() != form1->MaskEdit1->Text() ||
        janela->Pena[2]->Text() != form1->MaskEdit3->Text() ||
        QApplication::focusWidget() != janela->DataDoFato)
        Anota("prescrição: a pena não veio da janela principal, ou o foco não está no fato");

    const auto digita = [](const QString& texto) {
        QWidget* campo = QApplication::focusWidget();
        QTest::keyClick(campo, Qt::Key_Delete);
        QTest::keyClicks(campo, texto);
        QTest::keyClick(campo, Qt::Key_Tab);
    };
    const auto tecla = [](Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), tecla, mod);
    };
    vereda::TPrescricao esperada;
    // The pretensão first, since it decides the kinds the marcos offer.
    const int pretensao = Sorteia(3);
    esperada.Pretensao = vereda::Pretensoes[std::size_t(pretensao)].Valor;
    tecla(Qt::Key_R, Qt::AltModifier);
    tecla(Qt::Key_Home);
    for (int i = 0; i < pretensao; ++i)
        tecla(Qt::Key_Down);
    tecla(Qt::Key_T, Qt::AltModifier);
    const bool executoria = esperada.Pretensao == vereda::TPretensao::Executoria;

    int ano = 1990 + Sorteia(36);
    const TDataSorteada fato = SorteiaData(ano);
    esperada.DataDoFato = fato.Dia;
    digita(fato.Digitos);
    const TDataSorteada termo = Sorteia(4) ? TDataSorteada{} : SorteiaData(ano + Sorteia(2));
    if (!termo.Digitos.isEmpty())
        esperada.TermoInicial = termo.Dia;
    digita(termo.Digitos);
    // The pena before the marcos, so that a fuga's pena restante can be drawn within it.
    const int anos = Sorteia(3) ? Sorteia(25) : 0, meses = Sorteia(14), dias = Sorteia(33);
    esperada.Anos = anos;
    esperada.Meses = meses;
    esperada.Dias = dias;
    // Mostly in the order of time and, in the executória, in the order of its steps (the
    // trânsito, then prisão and fuga in turn); now and then a marco earlier than the one
    // before it, or any kind.
    const int marcos = Sorteia(5);
    const int lacuna = Sorteia(8) == 0 ? Sorteia(marcos + 1) : -1; // left empty, the rest on
    bool preso = false;
    for (int i = 0; i < TFormPrescricao::MaximoMarcos; ++i) {
        TDataSorteada data;
        const bool tem = i < marcos + (lacuna >= 0) && i != lacuna;
        if (tem) {
            ano += Sorteia(10) ? Sorteia(6) : -1;
            data = SorteiaData(ano);
        }
        digita(data.Digitos);
        int tipo = Sorteia(4);
        if (executoria && Sorteia(6)) {
            tipo = i == 0 ? 0 : Sorteia(5) == 0 ? 2 : preso ? 3 : 1;
            if (tipo != 2 && i > 0)
                preso = !preso;
        }
        tecla(Qt::Key_Home);
        for (int k = 0; k < tipo; ++k)
            tecla(Qt::Key_Down);
        tecla(Qt::Key_Tab);
        vereda::TMarco marco{vereda::TiposAceitos(esperada.Pretensao)[std::size_t(tipo)], data.Dia};
        if (marco.Tipo == vereda::TTipoMarco::Fuga) {
            // Mostly within the pena; now and then blank or beyond the fields.
            const int total = anos * 360 + std::min(meses, 11) * 30 + std::min(dias, 29);
            const int resto = Sorteia(8) ? 1 + Sorteia(std::max(total, 1)) : Sorteia(2) * 400000;
            marco.Anos = std::min(resto / 360, 999);
            marco.Meses = Sorteia(10) ? resto % 360 / 30 : 12 + Sorteia(88);
            marco.Dias = resto % 30;
            for (int n : {marco.Anos, marco.Meses, marco.Dias})
                digita(n ? QString::number(n) : QString());
        }
        if (tem)
            esperada.Marcos.push_back(marco);
    }
    for (int n : {anos, meses, dias})
        digita(n ? QString::number(n) : QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // past the pretensão
    for (QCheckBox* caixa : {janela->Art115, janela->Reincidente}) {
        if (Sorteia(3) == 0)
            QTest::keyClick(caixa, Qt::Key_Space);
        QTest::keyClick(caixa, Qt::Key_Tab);
    }
    esperada.Art115 = janela->Art115->isChecked();
    esperada.Reincidente = janela->Reincidente->isChecked();

    QWidget* campos[] = {janela->DataDoFato, janela->TermoInicial, janela->Marcos[0],
                         janela->Pena[0], janela->Pretensao};
    campos[Sorteia(5)]->setFocus();
    QStringList antes;
    for (TMaskEdit* campo : janela->findChildren<TMaskEdit*>())
        antes << campo->Text();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    std::string feito = "prescrição: fato '" + Texto(fato.Digitos) + "', " +
                        std::to_string(esperada.Marcos.size()) + " marcos" +
                        (lacuna >= 0 ? " com lacuna" : "") + ", pena " + std::to_string(anos) +
                        "a" + std::to_string(meses) + "m" + std::to_string(dias) + "d";
    Anota(DepoisDaPrescricao(esperada, lacuna >= 0 && lacuna < marcos, antes));

    Fecha(janela, janela->BotaoFechar, "prescrição");
    return feito + ", fecha";
}

// The answer on the area and the clipboard is the engine's for the drawn input; a refusal is
// on the status line and the clipboard, the area empty, the focus on a field; no field's text
// changed.
std::string TSessao::DepoisDaPrescricao(const vereda::TPrescricao& esperada, bool lacuna,
                                        const QStringList& antes) {
    TFormPrescricao* janela = Prescricao();
    const QString area = QGuiApplication::clipboard()->text();
    areaAnterior = area;
    QStringList depois;
    for (TMaskEdit* campo : janela->findChildren<TMaskEdit*>())
        depois << campo->Text();
    if (depois != antes)
        return "prescrição: Enter mudou o texto de um campo";
    const QString mensagem = janela->LinhaStatus()->currentMessage();
    if (lacuna) {
        if (!mensagem.contains(QStringLiteral("está vazio antes")) || area != mensagem)
            return "prescrição: um marco depois de outro vazio não foi recusado";
        return {};
    }
    const vereda::TResultadoPrescricao r = vereda::CalculaPrescricao(esperada);
    const QString esperado = Linhas(vereda::LinhasPrescricao(esperada, r, TFormPrescricao::Hoje()));
    if (!r.Sucesso) {
        if (mensagem != esperado || area != esperado || !janela->Resultado->toPlainText().isEmpty())
            return "prescrição: recusou com '" + Texto(mensagem) + "', o motor dá '" +
                   Texto(esperado) + "'";
        if (!qobject_cast<TMaskEdit*>(QApplication::focusWidget()))
            return "prescrição: o foco não foi para um campo na recusa";
        return {};
    }
    ++respostasPrescricao;
    if (janela->Resultado->toPlainText() != esperado || area != esperado)
        return "prescrição: mostrou '" + Texto(janela->Resultado->toPlainText()) +
               "', o motor dá '" + Texto(esperado) + "'";
    if (form1->Memoria.TextoPlano().find("Prescrição\nPena: ") == std::string::npos)
        return "prescrição: o cálculo não entrou na memória";
    return {};
}

} // namespace soak
