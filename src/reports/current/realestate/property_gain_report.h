// The study of selling a property and placing the net proceeds on a
// single-premium life-insurance contract, compared with keeping it: the
// capital gain, the comparison's assumptions and yearly table, its chart and
// the advantages of life insurance. One body for a let property
// ("IMPPLUVAIR") and a property for the client's own use ("IMPPLUVAIM"), in
// either layout, their differences given as a row of a table.
#pragma once

#include <string>
#include <vector>

#include "reports/current/realestate/realestate_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

// What one class of the study does differently from another.
struct VariantePlusValue {
  const char* classe;
  bool rapport;                   // a let property
  const char* chapitreBien;       // "Immobilier de rapport", "Immobilier d'usage"
  const char* prefixeDeduction;   // "-", against its figure
  const char* filet;              // the rule above the net amount
  int lignesCalcul;               // "IWPVCALCUL" rows read
  const char* nomGraphe;          // "GRAPHE", "GRAPHE1"
  int serieBien, serieInflation;  // the chart's cells of the "IWPVTAB" rows
  bool datePied;                  // the closing date under the advantages
  bool textesParStyle;            // the advantages through the style layer
  // The chart: one point a year of the study, a year without its row at 0
  // with an empty label; otherwise one point a row for the study's years
  // and its start.
  bool pointsParAnnee = false;
  // The closing date " Le JJ/MM/AAAA"; otherwise with its weekday, in words.
  bool dateNumerique = false;
  // The capitalisation note's gross rate (without a net one) as a
  // percentage; otherwise as written.
  bool tauxBrutFormate = false;
};

const VariantePlusValue& VariantePlusValueDeClasse(const std::string& classe);

// The driver, the divider page and the three chapters of the study, drawn on
// either layout's class.
class ChapitresPlusValue {
 public:
  ChapitresPlusValue(LayoutReport& rapport, const VariantePlusValue& variante)
      : r_(rapport), v_(variante) {}

  void ImprimeEtude(const ChampsOptions& options);
  void ImprimeIntercalaire(const ChampsOptions& options);
  void ImprimePlusValue();
  void ImprimeComparatifAssuranceVie();
  void ImprimeGrapheAssuranceVie();

  // The chart's script as drawn (tests compare it whole).
  std::vector<std::string> ScriptGrapheAssuranceVie(Tsimpression& s) const;
  // The name of the owner on the divider page.
  std::string NomProprietaire() const;
  // The household of dossier `menage` as the divider names a couple.
  std::string NomMenage(const std::string& menage) const;

 private:
  void OuvreChapitre(Tsimpression& s, const std::string& chapitre, int section);
  std::string TexteLigne(const std::string& code, int numero1) const;
  // The yearly rows, each cut into its own 64 cells.
  std::vector<ChampsOptions> Annees() const;
  void TableParametres(Tsimpression& s, const std::vector<std::string>& libelles,
                       const std::vector<std::string>& valeurs);
  void TableauAnnuel(Tsimpression& s);

  LayoutReport& r_;
  const VariantePlusValue& v_;
};

class RapportPlusValueImmo : public RapportImmobilier {
 public:
  using RapportImmobilier::RapportImmobilier;

  void ImprimeChapitres(const std::string& flags) override {
    Etude().ImprimeEtude(OptionsImmobilier(flags));
  }
  ChapitresPlusValue Etude() {
    return ChapitresPlusValue(*this, VariantePlusValueDeClasse(Classe()));
  }
};

class Timp_PlusValuesImmo_V2 : public RapportPlusValueImmo {
 public:
  using RapportPlusValueImmo::RapportPlusValueImmo;

 protected:
  const char* Classe() const override { return classe::Timp_PlusValuesImmo_V2; }
};

class Timp_PlusValuesImmoUsa_V2 : public RapportPlusValueImmo {
 public:
  using RapportPlusValueImmo::RapportPlusValueImmo;

 protected:
  const char* Classe() const override { return classe::Timp_PlusValuesImmoUsa_V2; }
};

}  // namespace velmora
