// Dated legal rules of the gift and inheritance duties: the choice of scale
// and allowance by relationship, the brackets' slots, the family reduction,
// the reduction of gift duties by the donor's age, and the sharing of the
// global allowance of the direct-line heirs of older successions.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace velmora {

// One slot of an event: slot 0 the allowance (rate 0), slots 1 to 7 the
// brackets of the scale.
struct TrancheDroits {
  float Largeur = 0;
  float Taux = 0;  // a fraction
};
using TranchesDroits = std::array<TrancheDroits, 8>;

// The TEPA reform: spouses exempt, partners on the spouses' scale.
inline constexpr const char* kReformeConjoints = "20070822";

// Allowance and scale codes of a relationship code at a date; flag "D" for a
// gift, "S" for the succession.
void DonneCodesBareme(const std::string& date, const std::string& lien,
                      const std::string& indicateur, std::string& codeAbattement,
                      std::string& codeBareme);

// The family reduction of an heir with that many children, of that class,
// at the date.
double ReductionFamille(int nbEnfants, char classe, const std::string& date);

// The factor applied to the duties of a gift event: date of the event, gift
// category, company flag, dismemberment, the donor's age at the date and
// the number of heirs of the donor's order.
double CoefReductionDonationAge(const std::string& date, const std::string& categorie,
                                bool entreprise, const std::string& demembrement, int age,
                                int nbHeritiersRang);

// One direct-line heir's (or the spouse's) claim on the global allowance.
struct PartAbattementGlobal {
  std::string cle;  // the heir's SUCCRESE key
  double part = 0;
  double abattement = 0;   // the allowance the heir has left
  double attribution = 0;  // after the sharing: its part of the global allowance
};

// Shares `reserve` among the heirs in proportion to their parts (`total` the
// sum of the parts not below 0), an heir never taking more than its part
// beyond its own allowance; what one cannot take goes round again. Sorts
// the heirs by what their allowance leaves taxable.
void PartageAbattementGlobal(std::vector<PartAbattementGlobal>& entrees, double total,
                             double reserve);
}  // namespace velmora
