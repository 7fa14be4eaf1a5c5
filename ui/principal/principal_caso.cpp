// The main window's and the calendar's inputs in a case file.

#include "janela_principal.h"

#include "calendario.h"
#include "caso/caso.h"
#include "caso/caso_memoria.h"
#include "comum/campos_caso.h"
#include "comum/edit.h"

namespace {

// A record that no Calcula has filled gives Volta and Continua nothing to work from.
bool HaCadeia(const vereda::TCalculo& c) {
    return !c.TextoAnos.empty() || !c.TextoMeses.empty() || !c.TextoDias.empty() ||
           !c.TextoDiasMulta.empty() || !c.TextoOperacao.empty() || c.ModoSoma ||
           c.ModoMultiplicacao || c.ModoComplemento;
}

vereda::TCalendarioCaso CalendarioDoCaso(const TForm3& calendario) {
    return {DataDoCaso(calendario.MaskEdit1), calendario.Edit1->text().toStdString(),
            calendario.Edit2->text().toStdString(), calendario.Edit3->text().toStdString()};
}

void PoeCalendario(TForm3& calendario, const vereda::TCalendarioCaso& c) {
    PoeDataDoCaso(calendario.MaskEdit1, c.Inicio);
    calendario.Edit1->setText(QString::fromStdString(c.Anos));
    calendario.Edit2->setText(QString::fromStdString(c.Meses));
    calendario.Edit3->setText(QString::fromStdString(c.Dias));
    calendario.MaskEdit2->Clear(); // an end date is an answer, never an input
    // Inputs with no end date yet: Enter calculates, as after an opening, and does not close
    // the window as it would after a Calcula.
    calendario.CalculaPadrao();
}

} // namespace

void TForm1::GuardaNoCaso(vereda::TJanelasCaso& janelas) const {
    vereda::TPrincipalCaso principal;
    principal.Campos = {MaskEdit1->Text().toStdString(), MaskEdit2->Text().toStdString(),
                        MaskEdit3->Text().toStdString(), MaskEdit4->Text().toStdString(),
                        MaskEdit5->Text().toStdString()};
    if (HaCadeia(Calculo))
        principal.Cadeia = vereda::TextosDoRegistro(Calculo);
    janelas.Principal = principal;
    if (form3)
        janelas.Calendario = CalendarioDoCaso(*form3);
}

// The chain is made again by running its calculation into the record, which Volta and
// Continua read; the memória already holds it, so nothing is written there.
void TForm1::RestauraDoCaso(const vereda::TJanelasCaso& janelas) {
    const vereda::TPrincipalCaso principal = janelas.Principal.value_or(vereda::TPrincipalCaso{});
    const vereda::TTextosCalculo& campos = principal.Campos;
    const std::pair<TMaskEdit*, const std::string*> destinos[] = {{MaskEdit1, &campos.Anos},
                                                                  {MaskEdit2, &campos.Meses},
                                                                  {MaskEdit3, &campos.Dias},
                                                                  {MaskEdit4, &campos.DiasMulta},
                                                                  {MaskEdit5, &campos.Operacao}};
    for (const auto& [campo, texto] : destinos)
        campo->RepoeTexto(QString::fromStdString(*texto));
    Edit2->clear();
    Calculo = vereda::TCalculo{};
    if (const auto& c = principal.Cadeia)
        vereda::RefazRegistro(Calculo, *c);
    PoliticaEnter(TMomentoEnter::Abertura);

    if (janelas.Calendario) {
        if (TForm3* calendario = Calendario())
            PoeCalendario(*calendario, *janelas.Calendario);
    } else if (form3) {
        PoeCalendario(*form3, vereda::TCalendarioCaso{});
    }
}
