// The written rental-investment study: the regime study ("IMPVELMOR") and
// its land-income variant ("IMPVELMORRF"). One body; the variant's
// differences are values of the family's table and of rental_study_variants.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "reports/current/realestate/realestate_frame.h"

namespace velmora {

// One table of the study whose columns differ between the two classes.
struct ColonnesTableauEtude {
  std::string titre;     // the title rows' descriptor
  std::string entete;    // the heading rows' descriptor
  std::string filet;     // the top rule row's descriptor
  std::string largeurs;  // the data rows' widths and alignments
};

// A heading row's descriptor: one white-on-colour cell per border code
// ("" none, "1G" left rule, "1BD" bottom and right...), then the widths and
// alignments.
std::string DescripteurEnteteEtude(std::initializer_list<const char*> bords,
                                   const std::string& largeurs);

// Where the land-income study departs from the regime study.
struct VarianteEtudeLocative {
  // Parameter row 23, the Loc'Avantages option, read after the regime.
  bool dispositif;
  // The schedule carries the loan insurance in its own column.
  bool assurance;
  ColonnesTableauEtude amortissementEtroit, amortissementLarge;
  // The current-taxation table.
  int derniereCelluleFiscale;  // its amounts are cells 2 to this one
  const char* largeurTitreFiscalite;
  const char* largeursEnteteFiscalite;
  const char* largeursFiscalite;
  std::vector<const char*> enteteFiscalite[3];
  const char* separateurFiscalite;
  int noteFiscalite;  // the amount note's table width
};

class RapportEtudeLocative : public RapportImmobilier {
 public:
  using RapportImmobilier::RapportImmobilier;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const ChampsOptions& options);
  void ImprimeParametres();

  // The life-insurance comparison's section number: 7 before it, 8 after.
  int NumeroSection = 0;

 protected:
  // Whether the job holds its own life-insurance comparison rows.
  bool ComparaisonPresente() const;
  const VarianteEtudeLocative& Variante() const;

 private:
  void ImprimeTableauParametres(Tsimpression& s);
  void ImprimeTravauxEtDeficits(Tsimpression& s);
  void ImprimeFluxPrevisionnels(Tsimpression& s);
  void ImprimeFinancement(Tsimpression& s);
  void ImprimeEmprunt(Tsimpression& s, int numero, const std::string& description,
                      double montant);
  void ImprimeResultatFoncierActuel(Tsimpression& s);
  void ImprimeFiscaliteActuelle(Tsimpression& s);
  // The parameters chapter's continuation page.
  void SuiteParametres(Tsimpression& s);

  int premiereAnnee_ = 0;  // the year of the acquisition date
  char regime_ = ' ';      // the regime's letter
  // The data rows' band count, carried from one table of the chapter to
  // the next where the chapter does not start it again.
  int bande_ = 0;
};

class Timp_SimAcquisImmoNv_V2 : public RapportEtudeLocative {
 public:
  using RapportEtudeLocative::RapportEtudeLocative;

 protected:
  const char* Classe() const override { return "Timp_SimAcquisImmoNv_V2"; }
};

class Timp_SimAcquisImmoRF_V2 : public RapportEtudeLocative {
 public:
  using RapportEtudeLocative::RapportEtudeLocative;

 protected:
  const char* Classe() const override { return "Timp_SimAcquisImmoRF_V2"; }
};

}  // namespace velmora
