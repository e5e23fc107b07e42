// The takeover of a company by natural persons ("IMPSIMPP"): the buyers and
// the target, then for each buyer his sheet (debt capacity, loan, income-tax
// reductions) and his loan's schedule.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "reports/current/business/business_frame.h"
#include "reports/current/business/takeover_report_common.h"

namespace velmora {

// The chapters of the takeover by natural persons, drawn into a class of
// either layout.
class CorpsReprisePP {
 public:
  static constexpr int kAcquereurs = 10;

  CorpsReprisePP(LayoutReport& r, const VarianteReprise& v, bool prelevementLiberatoire)
      : r_(r), v_(v), prelevementLiberatoire_(prelevementLiberatoire) {}

  void ImprimeInformationsGenerales();
  // Buyer n's sheet and loan schedule (n from 1 to 10).
  void ImprimeFiche(int n);
  void ImprimeTableauAmortissement(int n);

  // The outline numbers of buyer n's sheet and schedule.
  static int NumeroFiche(int n);
  static int NumeroTableau(int n);

 private:
  void Ouvre(Tsimpression& s, const std::string& titre, const std::string& signet, int numero);
  void ImprimeCapaciteEndettement(Tsimpression& s, const std::string& code,
                                  const CellulesReprise& c);
  void ImprimeCaracteristiquesEmprunt(Tsimpression& s, const std::string& code);
  void ImprimeReductionsImpot(Tsimpression& s, const std::string& code);
  void ImprimeAmortissementEmprunt(Tsimpression& s, const std::string& code);
  LecteurAffaires Lignes() const { return LecteurAffaires(r_.CleInterfa); }
  void NouvelleLigne() { r_.NouvelleLigne(); }

  LayoutReport& r_;
  const VarianteReprise& v_;
  const bool prelevementLiberatoire_;
};

class Timp_ReprPP_V2 : public RapportAffaires {
 public:
  static constexpr int kAcquereurs = CorpsReprisePP::kAcquereurs;

  Timp_ReprPP_V2(const std::string& codeDocument, const std::string& cleDossier,
                 const std::string& codeClient, std::vector<std::string>* signets,
                 RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeEtude(const std::string& flags) override;
  void ImprimeInformationsGenerales() { Corps().ImprimeInformationsGenerales(); }
  // Buyer n's sheet and loan schedule (n from 1).
  void ImprimeFiche(int n) { Corps().ImprimeFiche(n); }
  void ImprimeTableauAmortissement(int n) { Corps().ImprimeTableauAmortissement(n); }

  // "O" for the buyers whose loan schedule exists, from the loan list row.
  std::array<std::string, kAcquereurs> EmpruntFiche{};
  bool PrelevementLiberatoire = false;

  static int NumeroFiche(int n) { return CorpsReprisePP::NumeroFiche(n); }
  static int NumeroTableau(int n) { return CorpsReprisePP::NumeroTableau(n); }

 private:
  CorpsReprisePP Corps();
};

// "IW_SIMREPR" followed by the buyer's number.
std::string CodeFicheReprise(int n);

}  // namespace velmora
