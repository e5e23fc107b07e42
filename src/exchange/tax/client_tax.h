// The income-tax engine at the service of a client dossier: the tax figures
// stored in the dossier, the household's tax with the household read again,
// and the household's marginal rate, stored with each person.
#pragma once

#include <string>

#include "exchange/tax/income_tax_engine.h"

namespace velmora {

// A cleared record filled with the nine stored amounts of the client's
// "51001" tax record, the parts of its CLIPART record and the marginal rate
// of its CLIENT record (each left as it was when its record is missing).
void LitDonneesImpotClient(const std::string& client, RCalculImpot& r);

// The social levies on capital income stored beside the net tax in that
// same "51001" record (its eleventh amount): the record's nine amounts lead
// to the net tax alone. 0 without a record.
double LitPrelevementsSociauxClient(const std::string& client);

// The record's TotalAPayer after the engine ran on it. A year that is no
// whole number takes the work year. Without parts stored for the dossier (no
// CLIPART record, or declaration kind "3") the household is read again from
// the dossier first.
double CalculeImpotRevenuClient(const std::string& client, const std::string& annee,
                                RCalculImpot& r);

// The marginal rate of the record's amounts with the parts counted from the
// household; the record keeps every amount and takes only the new rate,
// which is also written into every CLIENT record of the household.
double CalculeEtEnregistreTauxMarginal(const std::string& client, const std::string& annee,
                                       RCalculImpot& r);

}  // namespace velmora
