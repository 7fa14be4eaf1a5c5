#include "conferencias.h"

#include <QDate>
#include <QRegularExpression>

#include "sentenca/calculo.h"

namespace soak {

namespace {

QString Mensagem(vereda::TRecusa recusa) {
    const std::string_view texto = vereda::TextoRecusa(recusa);
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

// A number written right-aligned in `largura` characters, then its unit word with the
// plural ending when the number is above one.
QString Numero(const QString& nome, int largura, const QString& limite) {
    const QString pad = largura == 2 ? QStringLiteral(" ") : QStringLiteral("  ");
    if (!limite.isEmpty())
        return QStringLiteral("(?<%1>%2\\d|-\\d|-?%3)").arg(nome, pad, limite);
    if (largura == 2)
        return QStringLiteral("(?<%1> \\d|-\\d|-?\\d{2,})").arg(nome);
    return QStringLiteral("(?<%1>  \\d| \\d{2}| -\\d|-\\d{2,}|\\d{3,})").arg(nome);
}

const QRegularExpression& Forma() {
    static const QRegularExpression forma([] {
        const QString prazo = Numero("a", 2, {}) + " (?<ua>anos?), " + Numero("m", 2, "1[01]") +
                              " (?<um>mês|meses) e " + Numero("d", 2, "[12]\\d") + " (?<ud>dias?)";
        const QString multa = Numero("f", 3, {}) + " (?<uf>dias?-multa)";
        // Only one branch matches a text; its groups are the ones captured.
        return QStringLiteral("^(?:%1(?:, e %2)?|%3)$")
            .arg(prazo, multa, QString(multa).replace("?<f>", "?<g>").replace("?<uf>", "?<ug>"));
    }());
    return forma;
}

bool PluralCerto(const QRegularExpressionMatch& m, const QString& numero, const QString& unidade,
                 const QString& plural) {
    const QString n = m.captured(numero).trimmed();
    if (n.isEmpty())
        return true; // not in this shape
    const bool maiorQueUm = !n.startsWith('-') && (n.size() > 1 || n > QStringLiteral("1"));
    return (m.captured(unidade) == plural) == maiorQueUm;
}

} // namespace

bool FraseDeResultado(const QString& texto) {
    const QRegularExpressionMatch m = Forma().match(texto);
    return m.hasMatch() && PluralCerto(m, "a", "ua", "anos") &&
           PluralCerto(m, "m", "um", "meses") && PluralCerto(m, "d", "ud", "dias") &&
           PluralCerto(m, "f", "uf", "dias-multa") && PluralCerto(m, "g", "ug", "dias-multa");
}

bool MensagemDoCalculo(const QString& texto) {
    for (int recusa = vereda::RecusaMeses; recusa <= vereda::RecusaContinuacao; ++recusa)
        if (texto == Mensagem(static_cast<vereda::TRecusa>(recusa)))
            return true;
    return false;
}

bool DataValida(const QString& texto) {
    static const QRegularExpression forma(QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d{4})$"));
    const auto m = forma.match(texto);
    if (!m.hasMatch())
        return false;
    const int ano = m.captured(3).toInt();
    return ano >= 1 && QDate::isValid(ano, m.captured(2).toInt(), m.captured(1).toInt());
}

} // namespace soak
