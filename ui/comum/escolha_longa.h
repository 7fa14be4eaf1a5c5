#pragma once
// TEscolhaLonga: a choice box narrower than its labels, such as the legal descriptions of the
// marcos and of the progression rules. The closed box ends a cut label with "…", so that its
// start is never read as the whole; the open list and the tooltip give it whole. The current
// text, which screen readers and the handlers read, is never cut.

#include <QComboBox>

class QStyleOptionComboBox;

class TEscolhaLonga : public QComboBox {
public:
    TEscolhaLonga(const QStringList& opcoes, QWidget* pai);

    // The current label as the closed box draws it: whole when it fits, else cut with "…".
    QString TextoMostrado() const;
    // Replaces the labels offered, the open list as wide as the longest.
    void DefineOpcoes(const QStringList& opcoes);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QString Abreviado(const QStyleOptionComboBox& opcao) const;
};
