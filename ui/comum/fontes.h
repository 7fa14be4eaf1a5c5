#pragma once
// The windows' design face.

#include <QFont>
#include <QGuiApplication>

// "MS Sans Serif" at a pixel size; start-up substitutes a close sans face where it is missing.
inline QFont FonteJanela(int pixels, bool negrito = false) {
    QFont fonte(QStringLiteral("MS Sans Serif"));
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}

// While it lives, the application's font is `fonte`; then the one before comes back. Qt's
// line edit lays its text out in the application's font before it takes its own, so fields in
// the design face would load the desktop's default face too, only to throw that layout away:
// at start-up that is a font file, its shaping tables and about 0.4 MiB. The Gui call lends
// only the font: unlike QApplication's, it keeps the desktop's fonts for menus and the like,
// and the widgets hear of the change only through posted events, after the font is back. So
// make nothing but fields while it lives. The one lasting cost: once given back, the font
// counts as set by the program, and a change of the desktop's font while Vereda runs no
// longer reaches the menus and dialogs.
class TFonteDaAplicacao {
public:
    explicit TFonteDaAplicacao(const QFont& fonte) : anterior(QGuiApplication::font()) {
        QGuiApplication::setFont(fonte);
    }
    ~TFonteDaAplicacao() { QGuiApplication::setFont(anterior); }
    TFonteDaAplicacao(const TFonteDaAplicacao&) = delete;
    TFonteDaAplicacao& operator=(const TFonteDaAplicacao&) = delete;

private:
    QFont anterior;
};
