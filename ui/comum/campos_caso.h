#pragma once
// The fields that every window's part of a case is made of: a number, a date and a pena, read
// from a masked field as typed and put back the same. A blank field is absent from the case.

#include <optional>

#include "caso/caso.h"

class TLinhaPena;
class TMaskEdit;

// The number typed; absent when blank or not a number (a field typed only in part).
std::optional<int> NumeroDoCaso(const TMaskEdit* campo);
void PoeNumeroDoCaso(TMaskEdit* campo, std::optional<int> numero);

// The day typed as DD/MM/AAAA, whatever separator the field shows; absent when any position
// is blank or the day does not exist, since a case keeps only real days.
std::optional<vereda::TData> DataDoCaso(const TMaskEdit* campo);
void PoeDataDoCaso(TMaskEdit* campo, std::optional<vereda::TData> data);

// A row of pena fields; the fine-days only where the row has that field.
vereda::TCamposPenaCaso PenaDoCaso(const TLinhaPena& linha);
void PoePenaDoCaso(TLinhaPena& linha, const vereda::TCamposPenaCaso& pena);
