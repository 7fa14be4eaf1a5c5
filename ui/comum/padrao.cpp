#include "padrao.h"

#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace {

// Fusion, the style Qt gives the program on Linux, draws the default button and the focused
// one with the same highlighted frame. Here the default button is drawn one pixel smaller,
// with the style's own frame (highlighted only when it has the focus), inside a dark outer
// frame, as default buttons have long been drawn.
class TEstiloBotaoPadrao : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcao, QPainter* pintor,
                       const QWidget* widget) const override {
        const auto* botao = qstyleoption_cast<const QStyleOptionButton*>(opcao);
        if (elemento != PE_PanelButtonCommand || botao == nullptr ||
            !(botao->features & QStyleOptionButton::DefaultButton) ||
            !(botao->state & State_Enabled)) {
            QProxyStyle::drawPrimitive(elemento, opcao, pintor, widget);
            return;
        }
        QStyleOptionButton semPadrao(*botao);
        semPadrao.features &= ~QStyleOptionButton::DefaultButton;
        semPadrao.rect = botao->rect.adjusted(1, 1, -1, -1);
        QProxyStyle::drawPrimitive(elemento, &semPadrao, pintor, widget);

        pintor->save();
        pintor->setRenderHint(QPainter::Antialiasing, true);
        pintor->setBrush(Qt::NoBrush);
        pintor->setPen(QPen(botao->palette.color(QPalette::WindowText), 1));
        pintor->drawRoundedRect(QRectF(botao->rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        pintor->restore();
    }
};

} // namespace

QStyle* EstiloBotaoPadrao() {
    static QPointer<QStyle> estilo;
    if (estilo.isNull()) {
        estilo = new TEstiloBotaoPadrao(QStyleFactory::create(QApplication::style()->name()));
        estilo->setParent(qApp);
    }
    return estilo;
}
