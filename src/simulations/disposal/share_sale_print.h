// What the two halves of the share-sale study's print share: the row writer
// and the persons whose sections are written.
#pragma once

#include <string>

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
                        const std::string& v1, const std::string& v2);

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

// The company's number of shares, which the price of a share needs: asked
// for on the holding's screen until given or the adviser gives up; a batch
// print cannot ask, and notes it.
bool TitresEmisCessionConnus(ShareSaleStudy& e, SaisieParticipationCession saisie);

// A price with two decimals and the currency sign, a blank when not above 0.
std::string ValeurUnitaire(double x);

// The synthesis of the sale, what each party receives and pays, the
// reinvestment lines and the allocation of the amount to reinvest.
void EcritSyntheseImpSimCes(LignesCession& l);

}  // namespace velmora
