// The study of selling a property and placing the net proceeds on a
// single-premium life-insurance contract, compared with keeping it: the
// capital gain, the comparison's assumptions and yearly table, its chart and
// the advantages of life insurance. One body for a let property
// ("IMPPLUVAIR") and a property for the client's own use ("IMPPLUVAIM"),
// their differences given as a row of a table.
#pragma once

#include <string>

#include "reports/current/realestate/realestate_frame.h"

namespace velmora {

// What the own-use report does differently from the let property's.
struct VariantePlusValue {
  const char* classe;
  bool rapport;                   // a let property
  const char* chapitreBien;       // "Immobilier de rapport", "Immobilier d'usage"
  const char* prefixeDeduction;   // "-" or "- "
  const char* filet;              // the rule above the net amount
  int lignesCalcul;               // "IWPVCALCUL" rows read
  const char* nomGraphe;          // "GRAPHE", "GRAPHE1"
  int serieBien, serieInflation;  // the chart's cells of the "IWPVTAB" rows
  bool datePied;                  // the closing date under the advantages
  bool textesParStyle;            // the advantages through the style layer
};

const VariantePlusValue& VariantePlusValueDeClasse(const std::string& classe);

class RapportPlusValueImmo : public RapportImmobilier {
 public:
  using RapportImmobilier::RapportImmobilier;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const ChampsOptions& options);
  void ImprimePlusValue();
  void ImprimeComparatifAssuranceVie();
  void ImprimeGrapheAssuranceVie();

  // The chart's script as drawn (tests compare it whole).
  std::vector<std::string> ScriptGrapheAssuranceVie(Tsimpression& s) const;
  // The name of the owner on the divider page.
  std::string NomProprietaire() const;

 protected:
  const VariantePlusValue& Variante() const { return VariantePlusValueDeClasse(Classe()); }

 private:
  void TableParametres(Tsimpression& s, const std::vector<std::string>& libelles,
                       const std::vector<std::string>& valeurs);
  void TableauAnnuel(Tsimpression& s);
};

class Timp_PlusValuesImmo_V2 : public RapportPlusValueImmo {
 public:
  using RapportPlusValueImmo::RapportPlusValueImmo;

 protected:
  const char* Classe() const override { return "Timp_PlusValuesImmo_V2"; }
};

class Timp_PlusValuesImmoUsa_V2 : public RapportPlusValueImmo {
 public:
  using RapportPlusValueImmo::RapportPlusValueImmo;

 protected:
  const char* Classe() const override { return "Timp_PlusValuesImmoUsa_V2"; }
};

}  // namespace velmora
