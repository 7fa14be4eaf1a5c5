#include "escolha_longa.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>

TEscolhaLonga::TEscolhaLonga(const QStringList& opcoes, QWidget* pai) : QComboBox(pai) {
    connect(this, &QComboBox::currentTextChanged, this, &QWidget::setToolTip);
    DefineOpcoes(opcoes);
}

void TEscolhaLonga::DefineOpcoes(const QStringList& opcoes) {
    clear();
    addItems(opcoes);
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 24);
    setToolTip(currentText());
}

QString TEscolhaLonga::TextoMostrado() const {
    QStyleOptionComboBox opcao;
    initStyleOption(&opcao);
    return Abreviado(opcao);
}

// The label is drawn in the edit field less a pixel each side, as the styles do.
QString TEscolhaLonga::Abreviado(const QStyleOptionComboBox& opcao) const {
    const QRect campo =
        style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, this);
    int largura = campo.width() - 2;
    if (!opcao.currentIcon.isNull())
        largura -= opcao.iconSize.width() + 4;
    return fontMetrics().elidedText(opcao.currentText, Qt::ElideRight, qMax(largura, 0));
}

// QComboBox's own painting, with the label cut to fit.
void TEscolhaLonga::paintEvent(QPaintEvent*) {
    QStylePainter pintor(this);
    pintor.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opcao;
    initStyleOption(&opcao);
    pintor.drawComplexControl(QStyle::CC_ComboBox, opcao);
    opcao.currentText = Abreviado(opcao);
    pintor.drawControl(QStyle::CE_ComboBoxLabel, opcao);
}
