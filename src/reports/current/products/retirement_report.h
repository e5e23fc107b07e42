// The retirement chapter of the wealth review ("IMPRETRA"): the career
// reconstitution, each person's estimated pension with its chart, and the
// household's summary with the survivor's pensions.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "reports/common/retirement_variants.h"
#include "reports/current/products/product_report_frame.h"

namespace velmora {

class Tsimpression;

// Pensions by kind of scheme (base, complementary, supplementary, personal
// pension) and column (estimated pension, reversion if death now, reversion
// if death in retirement), with the column totals.
struct TableauPensions {
  static constexpr int kRegimes = 4;
  std::array<std::array<double, 3>, kRegimes> montants{};
  std::array<double, 3> totaux{};

  // Adds the row's cells 0 to 2 to scheme `numero` (1 to 4): a person has one
  // row per pension record of a scheme. Other numbers are ignored.
  void Ajoute(int numero, const CellulesProduit& cellules);
  // Sums the columns; true as soon as one running total rounds to a whole
  // number other than 0.
  bool CalculeTotaux();
  double Montant(int regime, int colonne) const {
    return montants[static_cast<size_t>(regime - 1)][static_cast<size_t>(colonne - 1)];
  }
};

// A bar chart of income and pensions: its series titles, its categories'
// labels and, per category, one value per series (absolute values drawn).
struct GraphePensions {
  std::vector<std::string> series;
  std::vector<std::string> etiquettes;
  std::vector<std::vector<double>> valeurs;
};
std::vector<std::string> ScriptPensions(const GraphePensions& graphe, const Tsimpression& s);

// The ratio cell of the pension table: "<n>%     " in a field of three.
std::string TexteRatioPensions(double ratio);

// The chapters of the retirement report, drawn on a report of either layout
// with that layout's row.
class ChapitresRetraite {
 public:
  ChapitresRetraite(LayoutReport& rapport, const VarianteRetraite& variante)
      : r_(rapport), v_(variante) {}

  void ImprimeReconstitutionCarriere();
  // The person's CLIENT code: "1" in 9th position the client, else the partner.
  void ImprimeRetraiteEstimee(const std::string& codePersonne);
  // Whether the person has a pension stored to print.
  bool RetraiteEstimeeADire(const std::string& codePersonne) const;
  void ImprimeSyntheseRetraites();
  // Each person's retirement age as printed, read when the divider is due.
  void LitAgesRetraite();

  std::string AgeRetraiteClient;
  std::string AgeRetraiteConjoint;

 private:
  void TablePensions(Tsimpression& s, const TableauPensions& t);
  void ContinueCarriere(Tsimpression& s);
  // Whether the person has rights stored, and so a career printed.
  bool CarrierePersonne(Tsimpression& s, int personne);

  LayoutReport& r_;
  const VarianteRetraite& v_;
};

class Timp_retraite_V2 : public RapportProduit {
 public:
  Timp_retraite_V2(const std::string& codeDocument, const std::string& cleDossier,
                   const std::string& codeClient, std::vector<std::string>* signets,
                   RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeReconstitutionCarriere() { Chapitres.ImprimeReconstitutionCarriere(); }
  void ImprimeRetraiteEstimeeClient();
  void ImprimeRetraiteEstimeeConjoint();
  void ImprimeSyntheseRetraites() { Chapitres.ImprimeSyntheseRetraites(); }

  ChapitresRetraite Chapitres{*this, kRetraiteActuelle};

 protected:
  void ImprimeIntercalaire(const Drapeaux& drapeaux) override;
  bool ChampADire(int champ) const override;
};

}  // namespace velmora
