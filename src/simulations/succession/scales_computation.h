// Dated legal parameters of the gift and inheritance duties: the choice of
// scale and allowance by relationship, the allowances (ABATTEME) and
// brackets (DROITSUC) in force at a date, the family reduction, the
// reduction of gift duties by the donor's age, and the global allowance of
// the direct-line heirs of older successions.
#pragma once

#include <array>
#include <string>

namespace velmora {

// One slot of an event: slot 0 the allowance (rate 0), slots 1 to 7 the
// brackets of the scale.
struct TrancheDroits {
  float Largeur = 0;
  float Taux = 0;  // a fraction
};
using TranchesDroits = std::array<TrancheDroits, 8>;

// Allowance and scale codes of a relationship code at a date; flag "D" for a
// gift, "S" for the succession.
void DonneCodesBareme(const std::string& date, const std::string& lien,
                      const std::string& indicateur, std::string& codeAbattement,
                      std::string& codeBareme);

// Item 7 of the ABATTEME row that serves the date for that code and variant
// ("0" ordinary, "1" disabled heir's supplement); 0 when no row of that code
// and variant serves it.
double LitAbattement(const std::string& code, const std::string& variante,
                     const std::string& date);

// The brackets of the scale in force at the date into slots 1 to 7 (slot 0
// untouched, unused slots 0). More than 7: an error box, the error counted,
// and false.
bool LitTranchesBareme(const std::string& code, const std::string& date, TranchesDroits& tranches);

// The family reduction of an heir with that many children, of that class,
// at the date.
double ReductionFamille(int nbEnfants, char classe, const std::string& date);

// The factor applied to the duties of a gift event to the heir key (13):
// date of the event, gift category, company flag, dismemberment.
double CoefReductionDonation(const std::string& cleHeritier, const std::string& date,
                             const std::string& categorie, bool entreprise,
                             const std::string& demembrement);

// Shares the 50 000 global allowance among the direct-line heirs (and the
// spouse) of a deceased, into their item 48.
void RepartitAbattementGlobal(const std::string& code);

}  // namespace velmora
