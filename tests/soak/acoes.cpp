// The user actions the soak draws from, and the answers it gives to modal windows.

#include "sessao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>

#include "comum/edit.h"
#include "comum/maskedit.h"
#include "memoria/memoria_janela.h"
#include "principal/calendario.h"
#include "principal/janela_principal.h"
#include "principal/sobre.h"

namespace soak {

namespace {

// One typed character; QTest's own typing covers only ASCII.
void DigitaCaractere(QWidget* alvo, QChar c) {
    if (c.unicode() < 0x80) {
        QTest::keyClicks(alvo, QString(c));
        return;
    }
    const auto tecla = Qt::Key(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, alvo, tecla, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, alvo, tecla, QString(c), Qt::NoModifier);
}

} // namespace

std::string TSessao::Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod, const char* nome) {
    QTest::keyClick(Alvo(), tecla, mod);
    return nome;
}

void TSessao::MontaAcoes() {
    AcoesDeTeclado();
    AcoesDeMouse();
    AcoesDeJanelas();
    AcoesDaMemoria();
}

void TSessao::AcoesDeTeclado() {
    const auto sempre = [] { return true; };
    auto digita = [this](const QString& opcoes) {
        const QChar c = opcoes[Sorteia(int(opcoes.size()))];
        DigitaCaractere(Alvo(), c);
        return "digita '" + Texto(QString(c)) + "'";
    };
    acoes.push_back({30, sempre, [digita] { return digita("0123456789"); }});
    acoes.push_back({6, sempre, [digita] { return digita("+-x*=_/ "); }});
    acoes.push_back({2, sempre, [digita] { return digita("aZçé!"); }});
    // Whole entries typed key by key, so that many calculations get as far as a result.
    auto digitaTexto = [this](const QString& texto) {
        for (QChar c : texto)
            DigitaCaractere(Alvo(), c);
        return "digita '" + Texto(texto) + "'";
    };
    acoes.push_back({4, sempre, [this, digitaTexto] {
                         return digitaTexto(QString::number(Sorteia(Um({10, 100, 1000, 100000}))));
                     }});
    acoes.push_back({4, sempre, [this, digitaTexto] {
                         QString operacao = QString("+-x*=_ 2").mid(Sorteia(8), 1);
                         operacao += QString::number(1 + Sorteia(Um({3, 9, 99})));
                         operacao += '/';
                         if (Sorteia(4))
                             operacao += QString::number(Sorteia(Um({3, 7, 12, 999})));
                         return digitaTexto(operacao);
                     }});
    acoes.push_back({2, sempre, [this, digitaTexto] {
                         const int ano = Um({2026, 2020, 1900, 2000, 9999, 1, 20, 2});
                         return digitaTexto(QStringLiteral("%1/%2/%3")
                                                .arg(1 + Sorteia(31), 2, 10, QChar('0'))
                                                .arg(1 + Sorteia(12), 2, 10, QChar('0'))
                                                .arg(ano, Sorteia(3) ? 4 : 2, 10, QChar('0')));
                     }});
    // A whole calculation as a user types it: a term, fine-days and an operation, with Tab
    // between the fields, from wherever the focus is.
    acoes.push_back(
        {6, sempre, [this, digitaTexto] {
             std::string feito;
             for (const int limite : {1000, 12, 30}) {
                 feito += digitaTexto(Sorteia(3) ? QString::number(Sorteia(limite)) : QString()) +
                          ", Tab, ";
                 QTest::keyClick(Alvo(), Qt::Key_Tab);
             }
             feito += digitaTexto(QString::number(Sorteia(2) ? 0 : 10 + Sorteia(1000)));
             QTest::keyClick(Alvo(), Qt::Key_Tab);
             return feito + ", Tab, " +
                    digitaTexto(Um<QString>({"+1/6", "-1/3", "2/3", "x2/", "+1/2", "-2/3"}));
         }});
    acoes.push_back({8, sempre, [this] { return Tecla(Qt::Key_Tab, {}, "Tab"); }});
    acoes.push_back(
        {2, sempre, [this] { return Tecla(Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"); }});
    acoes.push_back({10, sempre, [this] { return Tecla(Qt::Key_Return, {}, "Enter"); }});
    acoes.push_back({6, sempre, [this] {
                         const std::pair<Qt::Key, const char*> t =
                             Um<std::pair<Qt::Key, const char*>>({{Qt::Key_Backspace, "Backspace"},
                                                                  {Qt::Key_Delete, "Delete"},
                                                                  {Qt::Key_Left, "Esquerda"},
                                                                  {Qt::Key_Right, "Direita"},
                                                                  {Qt::Key_Home, "Home"},
                                                                  {Qt::Key_End, "End"},
                                                                  {Qt::Key_Escape, "Escape"}});
                         return Tecla(t.first, {}, t.second);
                     }});
    acoes.push_back({1, sempre, [this] { return Tecla(Qt::Key_F1, {}, "F1"); }});
    // Alt+S in the main window ends the program: the session keeps it open.
    acoes.push_back({5, sempre, [this] {
                         const std::pair<Qt::Key, const char*> t =
                             Um<std::pair<Qt::Key, const char*>>({{Qt::Key_C, "Alt+C"},
                                                                  {Qt::Key_M, "Alt+M"},
                                                                  {Qt::Key_N, "Alt+N"},
                                                                  {Qt::Key_V, "Alt+V"},
                                                                  {Qt::Key_L, "Alt+L"},
                                                                  {Qt::Key_S, "Alt+S"}});
                         if (t.first == Qt::Key_S && !NoCalendario())
                             return Tecla(Qt::Key_C, Qt::AltModifier, "Alt+C");
                         return Tecla(t.first, Qt::AltModifier, t.second);
                     }});
    acoes.push_back(
        {3, sempre, [this] {
             const std::pair<Qt::Key, const char*> t = Um<std::pair<Qt::Key, const char*>>(
                 {{Qt::Key_C, "Ctrl+C"}, {Qt::Key_X, "Ctrl+X"}, {Qt::Key_V, "Ctrl+V"}});
             if (t.first == Qt::Key_V)
                 ++colagens;
             else
                 copiaNoPasso = true;
             return Tecla(t.first, Qt::ControlModifier, t.second);
         }});
}

void TSessao::AcoesDeMouse() {
    const auto sempre = [] { return true; };
    acoes.push_back({6, sempre, [this] {
                         const int i = Sorteia(5);
                         QPushButton* botoes[] = {form1->Button1, form1->Button2, form1->Button3,
                                                  form1->Button4, form1->Button5};
                         Ativa(form1.get());
                         QTest::mouseClick(botoes[i], Qt::LeftButton);
                         return "clica Button" + std::to_string(i + 1);
                     }});
    acoes.push_back(
        {3, sempre, [this] {
             const int i = Sorteia(5);
             TMaskEdit* campos[] = {form1->MaskEdit1, form1->MaskEdit2, form1->MaskEdit3,
                                    form1->MaskEdit4, form1->MaskEdit5};
             const int x = 1 + Sorteia(campos[i]->width() - 2);
             Ativa(form1.get());
             QTest::mouseClick(campos[i], Qt::LeftButton, {}, QPoint(x, 10));
             return "clica MaskEdit" + std::to_string(i + 1) + " em x=" + std::to_string(x);
         }});
    acoes.push_back({1, sempre, [this] {
                         Ativa(form1.get());
                         QTest::mouseDClick(form1->Edit2, Qt::LeftButton);
                         return std::string("clica duas vezes no resultado");
                     }});
    acoes.push_back({1, sempre, [this] {
                         QTest::mouseClick(form1->StatusBar1, Qt::LeftButton);
                         return std::string("clica na barra de status");
                     }});
}

void TSessao::AcoesDeJanelas() {
    const auto sempre = [] { return true; };
    const auto aberto = [this] { return form3->isVisible(); };
    acoes.push_back({1, sempre, [this] {
                         form1->HelpContents->trigger();
                         return std::string("menu Ajuda > Conteúdo");
                     }});
    acoes.push_back({1, sempre, [this] {
                         ++aberturasSobre;
                         acoesNoSobre = Sorteia(6);
                         form1->HelpAbout->trigger(); // returns when the watch has closed it
                         return "menu Ajuda > Sobre... (" + std::to_string(acoesNoSobre) +
                                " ações)";
                     }});
    acoes.push_back({4, aberto, [this] {
                         const int i = Sorteia(2);
                         Ativa(form3.get());
                         QTest::mouseClick(i ? form3->Button1 : form3->Button2, Qt::LeftButton);
                         return std::string(i ? "calendário: clica Sair"
                                              : "calendário: clica Calcula");
                     }});
    // A start date and a term typed over the calendar's fields, then its Calcula: dates of
    // every kind, the ones past 9999 and the split years that raise conversion errors too.
    acoes.push_back(
        {4, aberto, [this] {
             Ativa(form3.get());
             QTest::mouseClick(form3->MaskEdit1, Qt::LeftButton, {}, QPoint(3, 10));
             QTest::keyClick(form3->MaskEdit1, Qt::Key_Home);
             const QString inicio =
                 Um<QString>({"10/05/2021", "31/01/2020", "29/02/2021", "15/06/9999", "01/02/2 20",
                              "00/01/2020", "31/12/9998", "01/01/0001", "  /  /    "});
             // Digits only, as users type a masked date; a blank is stepped over.
             for (QChar c : inicio)
                 if (c == ' ')
                     QTest::keyClick(form3->MaskEdit1, Qt::Key_Right);
                 else if (c != '/')
                     DigitaCaractere(form3->MaskEdit1, c);
             std::string feito = "calendário: início '" + Texto(inicio) + "'";
             for (TEdit* campo : {form3->Edit1, form3->Edit2, form3->Edit3}) {
                 if (Sorteia(2))
                     continue;
                 QTest::mouseClick(campo, Qt::LeftButton);
                 QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
                 const QString termo = Um<QString>({"", "0", "1", "12", "999", "-3", "5a", " 5"});
                 QTest::keyClick(campo, Qt::Key_Delete);
                 QTest::keyClicks(campo, termo);
                 feito += ", termo '" + Texto(termo) + "'";
             }
             QTest::mouseClick(form3->Button2, Qt::LeftButton);
             return feito + ", clica Calcula";
         }});
    // Opened, typed into, answered, sometimes used and closed within the one step.
    acoes.push_back({2, sempre, [this] { return AgeNoInverso(); }});
    acoes.push_back({2, sempre, [this] { return AgeNaExecucao(); }});
    acoes.push_back({2, sempre, [this] { return AgeNaPrescricao(); }});
    acoes.push_back({2, sempre, [this] { return AgeNoCabimento(); }});
    acoes.push_back({1, sempre, [this] { return SalvaEAbreOCaso(); }});
    acoes.push_back({1, aberto, [this] {
                         form3->close();
                         return std::string("calendário: caixa de fechar");
                     }});
    acoes.push_back({3, aberto, [this] {
                         const int i = Sorteia(5);
                         QWidget* campos[] = {form3->MaskEdit1, form3->Edit1, form3->Edit2,
                                              form3->Edit3, form3->MaskEdit2};
                         Ativa(form3.get());
                         QTest::mouseClick(campos[i], Qt::LeftButton, {},
                                           QPoint(1 + Sorteia(campos[i]->width() - 2), 10));
                         return "calendário: clica no campo " + std::to_string(i);
                     }});
}

// The memory's window opened from the main window, by key or menu, and its buttons by their
// accelerators; Escape closes it. Its print and file dialogs come up only from a focused
// button, by Enter or a space.
void TSessao::AcoesDaMemoria() {
    const auto sempre = [] { return true; };
    const auto aberta = [this] { return Memoria() && Memoria()->isVisible(); };
    acoes.push_back({2, sempre, [this] {
                         ++aberturasMemoria;
                         if (Sorteia(2)) {
                             form1->AcaoFerramenta<TFormMemoria>()->trigger();
                             return std::string("menu Ferramentas > Memória de cálculo");
                         }
                         Ativa(form1.get());
                         return Tecla(Qt::Key_M, Qt::ControlModifier, "Ctrl+M");
                     }});
    acoes.push_back({3, aberta, [this] {
                         Ativa(Memoria());
                         podeCopiarMemoria = true;
                         podeRemoverDaMemoria = true;
                         struct TTecla {
                             Qt::Key Tecla;
                             Qt::KeyboardModifiers Mod;
                             const char* Nome;
                         };
                         const TTecla t = Um<TTecla>({{Qt::Key_C, Qt::AltModifier, "Alt+C"},
                                                      {Qt::Key_L, Qt::AltModifier, "Alt+L"},
                                                      {Qt::Key_R, Qt::AltModifier, "Alt+R"},
                                                      {Qt::Key_Delete, {}, "Delete"},
                                                      {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
                                                      {Qt::Key_F, Qt::AltModifier, "Alt+F"},
                                                      {Qt::Key_Escape, {}, "Escape"}});
                         return "memória: " + Tecla(t.Tecla, t.Mod, t.Nome);
                     }});
}

// The memory's question before emptying gets Sim or Não; its print and file dialogs are
// cancelled. False for a modal window that is not the memory's.
bool TSessao::RespondeAMemoria(QWidget* modal) {
    if (!Memoria() || modal->parentWidget() != Memoria())
        return false;
    if (auto* caixa = qobject_cast<QMessageBox*>(modal)) {
        const bool sim = Sorteia(2) != 0;
        for (QAbstractButton* botao : caixa->buttons())
            if (botao->text() == (sim ? QStringLiteral("&Sim") : QStringLiteral("&Não"))) {
                limpouNoPasso = limpouNoPasso || sim;
                limpezas += sim ? 1 : 0;
                QTest::mouseClick(botao, Qt::LeftButton);
                return true;
            }
        problemas.push_back("a pergunta de Limpar não tem Sim e Não");
        caixa->reject();
        return true;
    }
    ++dialogosDaMemoria;
    if (auto* dialogo = qobject_cast<QDialog*>(modal))
        dialogo->reject();
    else
        modal->close();
    return true;
}

// Answers whatever modal window is up: the about box gets a few keys and clicks before it
// is closed; the memory's windows are answered apart; the error display is read and closed
// with Enter.
void TSessao::Vigia() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (modal == sobre.get()) {
        AgeNoSobre();
        return;
    }
    if (RespondeAMemoria(modal))
        return;
    if (auto* caixa = qobject_cast<QMessageBox*>(modal)) {
        ++caixas;
        caixasNoPasso << caixa->text();
        QTest::keyClick(caixa, Qt::Key_Return);
    } else {
        problemas.push_back(std::string("janela modal inesperada: ") +
                            modal->metaObject()->className());
        modal->close();
    }
}

void TSessao::AgeNoSobre() {
    QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : sobre.get();
    if (acoesNoSobre-- > 0) {
        switch (Sorteia(5)) {
        case 0:
            QTest::keyClicks(foco, QString::number(Sorteia(10)));
            break;
        case 1:
            QTest::keyClick(foco, Qt::Key_F1);
            break;
        case 2:
            QTest::keyClick(foco, Qt::Key_Escape);
            if (!sobre->isVisible())
                problemas.push_back("Escape fechou a caixa Sobre");
            break;
        case 3:
            QTest::keyClick(foco, Qt::Key_Tab);
            break;
        default:
            QTest::mouseClick(Um({sobre->Button1, sobre->Button3}), Qt::LeftButton);
            break;
        }
        return;
    }
    if (Sorteia(2))
        QTest::keyClick(sobre->OKButton, Qt::Key_Return);
    else
        QTest::mouseClick(sobre->OKButton, Qt::LeftButton);
    if (sobre->isVisible())
        problemas.push_back("OK não fechou a caixa Sobre");
}

} // namespace soak
