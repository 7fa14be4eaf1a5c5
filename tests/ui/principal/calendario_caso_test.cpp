// The calendar's start date and term through the main window's part of a case file: typed,
// saved, read back into a new main window, whose calendar writes the same file and gives the
// same end date to Enter.

#include <QTest>

#include <memory>

#include "../comum/ferramenta_qt.h"
#include "caso/caso.h"
#include "comum/edit.h"
#include "comum/maskedit.h"
#include "principal/calendario.h"

using namespace std::chrono;

namespace {

class CalendarioNoCaso : public TComJanelaPrincipal {
protected:
    void SetUp() override {
        TForm3::DefineRelogio([] { return 2026y / March / 15d; });
        TComJanelaPrincipal::SetUp();
        janela->LigaJanelas([] { return nullptr; }, [this] { return Faz(calendario, *janela); });
    }
    void TearDown() override {
        calendario.reset();
        TComJanelaPrincipal::TearDown();
        TForm3::DefineRelogio(nullptr);
    }
    // The calendar of `principal`, made on its first use as the program makes it.
    static TForm3* Faz(std::unique_ptr<TForm3>& dono, TForm1& principal) {
        dono = std::make_unique<TForm3>(principal.Calculo);
        return dono.get();
    }
    static std::string Guardado(const TForm1& principal) {
        vereda::TCaso caso;
        principal.GuardaNoCaso(caso.Janelas);
        return vereda::EscreveCaso(caso);
    }
    static QStringList Campos(const TForm3& c) {
        return {c.MaskEdit1->Text(), c.Edit1->text(), c.Edit2->text(), c.Edit3->text()};
    }
    // The field's text all selected by the keyboard and typed over.
    void Em(QWidget* campo, const char* texto) {
        campo->setFocus();
        Tecla(Qt::Key_A, Qt::ControlModifier);
        Tecla(Qt::Key_Delete);
        Digita(QString::fromUtf8(texto));
    }
    // 6 anos + 1/6: the result whose term the calendar brings on opening.
    void CalculaNaPrincipal() {
        janela->MaskEdit1->setFocus();
        Digita("6");
        janela->MaskEdit5->setFocus();
        Digita("+1/6");
        Tecla(Qt::Key_Return);
        ASSERT_TRUE(janela->Edit2->text().contains(QStringLiteral("7 anos")))
            << janela->Edit2->text().toStdString();
    }
    // Enter from the start date of a calendar shown and active: the end date it shows.
    static QString Calcula(TForm3& c) {
        c.show();
        c.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&c, EsperaLonga));
        c.MaskEdit1->setFocus();
        QTest::keyClick(c.MaskEdit1, Qt::Key_Return);
        return c.MaskEdit2->Text();
    }

    std::unique_ptr<TForm3> calendario;
};

// The main window's 6 anos + 1/6 calculated, the calendar opened with Alt+L, then the start and
// the term typed over what it brought: free text kept as typed, blanks and a refused term
// included.
TEST_F(CalendarioNoCaso, NovaJanelaEAJanelaDeOrigemDaoOMesmoArquivoEOMesmoTermino) {
    struct TCaso {
        const char *inicio, *anos, *meses, *dias;
        const char* termino;
    };
    const TCaso casos[] = {
        {"31012020", "0", "1", "0", "28/02/2020"},
        {"15032026", "10", " 6", " 0", "14/09/2036"},
        {"29022024", "1", "", "-3", "Erro!   "},
    };
    CalculaNaPrincipal();
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.termino);
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
        janela->MaskEdit1->setFocus();
        Tecla(Qt::Key_L, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return calendario && calendario->isActiveWindow(); },
                                    EsperaLonga));
        ASSERT_EQ(Foco(), calendario->MaskEdit1);
        Digita(QString::fromUtf8(caso.inicio));
        Em(calendario->Edit1, caso.anos);
        Em(calendario->Edit2, caso.meses);
        Em(calendario->Edit3, caso.dias);
        const QString fim = Calcula(*calendario);
        ASSERT_EQ(fim, QString::fromUtf8(caso.termino));
        const QStringList digitados = Campos(*calendario);
        const std::string escrito = Guardado(*janela);
        const vereda::TLeituraCaso lido = vereda::LeCaso(escrito);
        ASSERT_TRUE(lido.Sucesso) << lido.Erro << "\n" << escrito;
        ASSERT_TRUE(lido.Caso.Janelas.Calendario.has_value()) << escrito;
        const std::string memoria = janela->Memoria.TextoPlano();

        std::unique_ptr<TForm3> outro;
        TForm1 nova;
        nova.LigaJanelas([] { return nullptr; }, [&] { return Faz(outro, nova); });
        nova.RestauraDoCaso(lido.Caso.Janelas);
        ASSERT_NE(outro, nullptr); // the calendar made, hidden, for its part
        EXPECT_FALSE(outro->isVisible());
        // The window the case came from, its calendar shown after a Calcula, takes it too.
        janela->RestauraDoCaso(lido.Caso.Janelas);
        EXPECT_EQ(janela->Memoria.TextoPlano(), memoria);
        for (TForm3* restaurado : {outro.get(), calendario.get()}) {
            SCOPED_TRACE(restaurado == outro.get() ? "nova" : "de origem");
            EXPECT_EQ(Campos(*restaurado), digitados);
            QString termino = restaurado->MaskEdit2->Text(); // no end date, nor an error
            EXPECT_TRUE(termino.remove(' ').remove('/').isEmpty()) << termino.toStdString();
            EXPECT_EQ(Calcula(*restaurado), fim);
            EXPECT_TRUE(restaurado->isVisible()); // Enter calculated, it did not close
        }
        EXPECT_EQ(Guardado(nova), escrito);
        outro->hide();
        calendario->hide();
    }
}

// A case without the calendar's part empties a calendar already made; restoring writes
// nothing to the memória.
TEST_F(CalendarioNoCaso, CasoSemAParteEsvaziaOCalendario) {
    CalculaNaPrincipal();
    Tecla(Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return calendario && calendario->isActiveWindow(); }, EsperaLonga));
    ASSERT_EQ(Calcula(*calendario), QStringLiteral("14/03/2033"));
    const std::string memoria = janela->Memoria.TextoPlano();
    janela->RestauraDoCaso(vereda::TJanelasCaso{});
    vereda::TJanelasCaso janelas;
    janela->GuardaNoCaso(janelas);
    ASSERT_TRUE(janelas.Calendario.has_value());
    EXPECT_EQ(janelas.Calendario->Inicio, std::nullopt);
    EXPECT_EQ(Campos(*calendario), (QStringList{"  /  /    ", "", "", ""}));
    EXPECT_EQ(janela->Memoria.TextoPlano(), memoria);
}

} // namespace
