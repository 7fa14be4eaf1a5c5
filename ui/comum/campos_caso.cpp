#include "campos_caso.h"

#include <QString>

#include "linha_pena.h"
#include "maskedit.h"

std::optional<int> NumeroDoCaso(const TMaskEdit* campo) {
    bool ok = false;
    const int numero = campo->Text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(numero) : std::nullopt;
}

void PoeNumeroDoCaso(TMaskEdit* campo, std::optional<int> numero) {
    campo->SetText(numero ? QString::number(*numero) : QString());
}

std::optional<vereda::TData> DataDoCaso(const TMaskEdit* campo) {
    const QString texto = campo->Text();
    const auto parte = [&texto](int inicio, int n) {
        const QString s = texto.mid(inicio, n);
        bool ok = s.size() == n;
        for (QChar c : s)
            ok = ok && c.isDigit();
        return ok ? s.toInt() : -1;
    };
    const int dia = parte(0, 2), mes = parte(3, 2), ano = parte(6, 4);
    if (dia < 0 || mes < 0 || ano < 1)
        return std::nullopt;
    const vereda::TData data{std::chrono::year{ano}, std::chrono::month{unsigned(mes)},
                             std::chrono::day{unsigned(dia)}};
    return data.ok() ? std::optional<vereda::TData>(data) : std::nullopt;
}

void PoeDataDoCaso(TMaskEdit* campo, std::optional<vereda::TData> data) {
    if (!data) {
        campo->Clear();
        return;
    }
    campo->SetText(QStringLiteral("%1/%2/%3")
                       .arg(unsigned(data->day()), 2, 10, QLatin1Char('0'))
                       .arg(unsigned(data->month()), 2, 10, QLatin1Char('0'))
                       .arg(int(data->year()), 4, 10, QLatin1Char('0')));
}

vereda::TCamposPenaCaso PenaDoCaso(const TLinhaPena& linha) {
    vereda::TCamposPenaCaso pena;
    std::optional<int>* campos[] = {&pena.Anos, &pena.Meses, &pena.Dias, &pena.DiasMulta};
    for (std::size_t i = 0; i < linha.Quantos(); ++i)
        *campos[i] = NumeroDoCaso(linha[i]);
    return pena;
}

void PoePenaDoCaso(TLinhaPena& linha, const vereda::TCamposPenaCaso& pena) {
    const std::optional<int> campos[] = {pena.Anos, pena.Meses, pena.Dias, pena.DiasMulta};
    for (std::size_t i = 0; i < linha.Quantos(); ++i)
        PoeNumeroDoCaso(linha[i], campos[i]);
}
