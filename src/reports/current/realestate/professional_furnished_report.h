// The written furnished-letting study ("IMPSIMLMP"): parameters, operating
// result, taxation, budget, balance and the comparison with a life-insurance
// contract, laid out from the rows of the furnished-letting producer and of
// the free-payments simulation run in the same job.
#pragma once

#include <string>
#include <vector>

#include "reports/current/realestate/realestate_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_SimLmp_V2 : public RapportImmobilier {
 public:
  using RapportImmobilier::RapportImmobilier;

  void ImprimeChapitres(const std::string& flags) override { ImprimeEtude(flags); }

  void ImprimeParametres();
  void ImprimeResultatExploitation();
  void ImprimeFiscalite();
  void ImprimeBudget();
  void ImprimeBilan();
  void ImprimeComparatifAssuranceVie();

  // The paragraph of each loan printed (three at most), as built from its
  // row; tests read them back.
  std::vector<std::string> ParagraphesEmprunts() const;

 protected:
  void ImprimeChapitreImmobilier(const ChapitreImmobilier& chapitre) override;
  const char* Classe() const override { return classe::Timp_SimLmp_V2; }

 private:
  // A chapter's opening: its "Titre" text as written, the page-break limit,
  // the outline entry (label and number), then the style and empty lines.
  void OuvreChapitreLMP(Tsimpression& s, const std::string& titre, float limite,
                        const std::string& signet, int numero, int lignes);
  // Cell 1 of a numbered parameter row.
  std::string Parametre(int numero) const;
  // The acquisition year; the completion year of the works instead when
  // `achevement` and the study has works.
  int AnneeDebut(bool achevement) const;
  void ImprimeTableParametres(Tsimpression& s);
  void ImprimeFluxPrevisionnels(Tsimpression& s, int debut);
  void ImprimeEmprunts(Tsimpression& s);
  void ImprimeFiscaliteActuelle(Tsimpression& s, int debut);
};

}  // namespace velmora
