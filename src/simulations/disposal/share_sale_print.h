// What the two halves of the share-sale study's print share: the row writer
// and the persons whose sections are written.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "simulations/disposal/share_sale_computation.h"
#include "simulations/disposal/share_sale_record.h"
#include "simulations/disposal/share_sale_rows.h"

namespace velmora {

// The rows of one print of the study: most begin with the open dossier's
// code and end with the simulation's number. A row too long for its record
// is left out and told in the study's notes, never cut.
class LignesCession {
 public:
  LignesCession(const std::string& cle, ShareSaleStudy& etude);

  void Ecrit(const std::string& code, int numero1, const std::string& texte, int numero2 = 0);
  // Dossier code, the cells, simulation number.
  void EcritCellules(const std::string& code, int numero1, const std::string& cellules);
  // The same for a label and one value per person.
  void EcritParPersonne(const std::string& code, int numero1, const std::string& libelle,
                        const std::string& v1, const std::string& v2, int numero2 = 0);

  const std::string& cle() const { return cle_; }
  const std::string& dossier() const { return debut_; }
  ShareSaleStudy& etude() { return etude_; }

 private:
  const std::string& cle_;
  ShareSaleStudy& etude_;
  std::string debut_, fin_;
};

// "Couple" both persons, "Client" the client, the spouse word the spouse;
// any other word nobody.
PlageCedants PlagePersonnesImpression(const RSimCession& s);
std::string PersonneCession(const RSimCession& s);

// The options row and the client row of a study printed under that code.
void EcritEnteteCession(LignesCession& l, const std::string& codeImpression);

// What a person gives before the sale: bare and full ownership, in percent
// of the company, over the donees that count.
struct DonsPersonne {
  double nuePropriete = 0;
  double pleinePropriete = 0;
};
DonsPersonne SommeDonsCession(const RSimCession& s, int p);

// The rows of the sale's cases selected, of a person.
void EcritCasCession(LignesCession& l, const RSimCession& s, int p);
// A person's rows after the part sold for value: the conditional exemption's
// note, the gifts in bare and full ownership and the part sold directly or
// with the donees, valued on the company's value `valeur`. The studies show
// their percentages with their own number of decimals and name the
// full-ownership gift with their own word.
void EcritDonsCession(LignesCession& l, const RSimCession& s, int p, double valeur, int decimales,
                      const char* pleinePropriete);

// The company's number of shares, which the price of a share needs: asked
// for on the holding's screen until given or the adviser gives up; a batch
// print cannot ask, and notes it.
bool TitresEmisCessionConnus(ShareSaleStudy& e, SaisieParticipationCession saisie);

// A price with two decimals and the currency sign, a blank when not above 0.
std::string ValeurUnitaire(double x);

// The synthesis of the sale, what each party receives and pays, the
// reinvestment lines and the allocation of the amount to reinvest.
void EcritSyntheseImpSimCes(LignesCession& l);

// What the syntheses of the sale studies share.

// Rows "IWSIMCESPV1" 1 to 4 and the donation duties: who sells (under
// `libellePersonnes`), the amount, the acquisition value, the fees. `detenus`
// the percentages of the company each person holds; `personnes` the number
// of reinvestment tables; `valeursAcquisition`, when given, the cost of
// what each person sells in place of the stored acquisition values. Returns
// the number of the next row.
int EcritDebutSyntheseCession(LignesCession& l, const RSimCession& s, const char* libellePersonnes,
                              int personnes, const float detenus[2],
                              const double* valeursAcquisition = nullptr);

// Where a study keeps what each party receives: the client's offset of
// column 1 of each table (column c of person p lies 8(c - 1) + 4(p - 1)
// further), and of the totals to reinvest (the spouse's 4 further).
struct PartiesPersonneCession {
  size_t recu, impot, autres, reinvestir;
  size_t totalCedant, totalDemembre;
  const char* libelleAutres;
  // The tax on deferred gains has a row of its own.
  bool ligneReport;
};
struct TotauxCession {
  float cout = 0, net = 0, pourcentage = 0;
};
// A person's rows "IWSIMCESPV" p "2" and reinvestment flags; adds the
// person's costs (with `impot`, the tax on the gain), net proceeds and
// percentage sold to `tot`.
void EcritPartiesPersonneCession(LignesCession& l, const RSimCession& s, int p,
                                 const PartiesPersonneCession& d, float impot, TotauxCession& tot);
// The global cost and the rows the report's reinvestment page starts from.
void EcritTotauxCession(LignesCession& l, const RSimCession& s, const TotauxCession& tot);

// The categories of investment the amounts to reinvest are shared over,
// labels at 1..13 as the rubric table gives them; a table giving more is
// told in the study's notes.
inline constexpr int kCategoriesReinvestissement = 13;
using LibellesReinvestissement = std::array<std::string, kCategoriesReinvestissement + 1>;
LibellesReinvestissement LibellesCategoriesReinvestissement(ShareSaleStudy& e);
// The same, a full list told in `notes`.
LibellesReinvestissement LibellesCategoriesReinvestissement(std::vector<std::string>& notes);

// A table on one amount: its header's cells (allocated, income, rest, the
// option, the percentage put in, then `suite`) and each category's (label,
// allocated, income, percentage, yield), every cell followed by a comma.
// `zeros` shows nil totals as "0", `zeroReste` a nil rest.
struct LignesAffectationSimple {
  std::string entete;
  std::array<std::string, kCategoriesReinvestissement + 1> categories;
};
struct CategorieAffectation {
  float pourcentage = 0, rendement = 0;
};
LignesAffectationSimple ConstruitAffectationSimple(
    float montant, const CategorieAffectation (&categories)[kCategoriesReinvestissement + 1],
    const std::string& option, bool zeros, bool zeroReste, const std::string& suite,
    const LibellesReinvestissement& libelles);

// One table of the allocation: the seller's and the dismembered amounts, per
// category the percentage put in and its yield for each, and the option the
// header row carries.
struct TableAffectation {
  float cedant = 0, demembre = 0;
  struct Categorie {
    float pA = 0, rA = 0, pB = 0, rB = 0;
  };
  Categorie categories[kCategoriesReinvestissement + 1];
  std::string option;
};
// The four percentage tables whose category 1 lies at a, b, c, d, 9 bytes
// per category, percentages as texts.
TableAffectation LitTableAffectation(const RSimCession& s, size_t a, size_t b, size_t c, size_t d);
// Table h: "IWSIMCESREI2" when the study both sells and gives, else
// "IWSIMCESREI1" on the seller's amount or, without a sale, the dismembered
// one.
void EcritTableAffectation(LignesCession& l, int h, const RSimCession& s, const TableAffectation& t,
                           const LibellesReinvestissement& libelles);

}  // namespace velmora
