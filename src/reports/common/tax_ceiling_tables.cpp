#include "reports/common/tax_ceiling_tables.h"

#include <cmath>
#include <vector>

#include "document/style/style_printing.h"
#include "foundation/text/conversions.h"
#include "document/style/editions.h"
#include "reports/common/current_frame.h"
#include "reports/common/review_variants.h"
#include "simulations/tax_ceiling/tax_ceiling.h"

namespace velmora {

namespace {

constexpr int kDerniereAnneePlafondUnique = 2012;
// The labels' column holds "... hors OM <year>" whole.
const char kColonnesReductions[] = "/90,25/g,d";
const char kColonnesDetailUnique[] = "135,35/g,d";
const char kColonnesDetailDouble[] = "100,35,35/g,d,d";

void BandesOuverturePNF(Tsimpression& s, const VariantePNF& v) {
  AjouteRangee(s, "TBG", {" "});
  if (BandeDessinee(v.bandesTalmoSeulement)) AjouteRangee(s, "TBGC", std::vector<std::string>(8, " "));
  AjouteRangee(s, "TBAN6", {" "});
}

void BandesFermeturePNF(Tsimpression& s, const VariantePNF& v, const std::string& colonnes) {
  for (const char* style : StylesDessines(v.bandesTalmoSeulement, {"EFH", "EFHC", "FHG"}))
    AjouteRangee(s, style + colonnes, {" "});
}

void EnteteTableauPNF(Tsimpression& s, const VariantePNF& v, const std::string& colonnes,
                      const std::vector<std::string>& intitules) {
  AjouteRangee(s, "TMG" + colonnes, {" "});
  AjouteRangee(s, "TMG" + colonnes, intitules);
  BandesOuverturePNF(s, v);
}

// An amount that prints as 0 €: its row says nothing.
bool ArrondiNul(float montant) { return std::fabs(montant) < 0.5f; }

}  // namespace

std::string MontantPNF(float montant) {
  return SepareMilliers(FormateReel(0, 0, static_cast<double>(montant))) + " €";
}

void DefinitModelesPNF(Tsimpression& s, const VariantePNF& v) {
  // The Talmo edition's models are the current layout's in every edition.
  const bool talmo = !v.modelesHorsTalmo || EstEditionTalmo();
  s.DefinitModeleLigne("STYLE1", talmo ? "(L)(B0)(RN9C#RTF_G#)()(RTF_COULEUR)"
                                       : "(L)(G90)(TN8)()(RTF_COULEUR)");
  s.DefinitModeleLigne("STYLE2", talmo ? "(L)(B0)(RN9C#RTF_G#)()(RTF_COULEUR)"
                                       : "(L)(G94)(TN8)()(RTF_COULEUR)");
}

void ImprimeTableauReductionsPNF(Tsimpression& s, const VariantePNF& v,
                                 const TSimPNF& simulation, TotalPNF quoi) {
  const bool declarees = quoi == TotalPNF::Declarees;
  s.NouveauTableau();
  AjouteRangee(s, std::string("TMG") + kColonnesReductions, {" "});
  AjouteRangee(s, std::string("TMG") + kColonnesReductions,
               declarees ? std::vector<std::string>{"", "Montant"} : std::vector<std::string>{});
  BandesOuverturePNF(s, v);
  // The rows alternate their model; the older layout's declared table
  // alternates once per year, its two rows from 2013 included.
  const bool parAnnee = declarees && v.alternanceDeclareesParAnnee;
  int rang = 0;
  bool aucune = true;
  // A year without a reduction of that kind has nothing to say in the list:
  // the household's reductions stand alone above their total.
  auto ligne = [&](const std::string& libelle, float montant, bool suite = false) {
    if (ArrondiNul(montant)) return;
    aucune = false;
    AjouteRangee(s, (rang % 2) ? "STYLE2" : "STYLE1", {libelle, MontantPNF(montant)});
    if (!(parAnnee && suite)) ++rang;
  };
  for (int i = 0; i <= simulation.NbAnnees; ++i) {
    const int annee = simulation.Annee(static_cast<uint16_t>(i));
    const EntreeAnnuellePNF& e = simulation.Simulation.Annees[i];
    const TLigneTabReduc& r = simulation.TabReduc.LigneOuVide(i);
    const std::string suffixe = std::to_string(annee);
    if (annee <= kDerniereAnneePlafondUnique) {
      ligne("Réduction d'impôt au titre d'investissement " + suffixe,
            declarees ? e.ReductionDeclaree.Get() : r.ReductionRetenue);
    } else {
      ligne("Réduction d'impôt au titre d'investissement hors OM " + suffixe,
            declarees ? e.ReductionDeclareeHorsOM.Get() : r.ReductionRetenueHorsOM);
      ligne("Réduction d'impôt au titre d'investissement OM " + suffixe,
            declarees ? e.ReductionDeclareeOM.Get() : r.ReductionRetenueOM, true);
    }
  }
  if (aucune)
    AjouteRangee(s, "STYLE1", {declarees ? "Aucune réduction d'impôt déclarée"
                                         : "Aucune réduction d'impôt retenue",
                               ""});
  BandesFermeturePNF(s, v, kColonnesReductions);
  AjouteRangee(s, std::string("FMG") + kColonnesReductions,
               {"Total", MontantPNF(declarees ? simulation.TotalReductionsDeclarees()
                                              : simulation.TotalReductionsRetenues())});
  AjouteRangee(s, std::string("FBG") + kColonnesReductions, {" "});
}

std::string LibellePeriodePNF(const std::string& periode) {
  if (periode.empty()) return "Aucune réduction au titre d'années ultérieures";
  if (periode.size() == 4) return "Réductions effectivement déduites au titre de l'année " + periode;
  return "Réductions effectivement déduites au titre des années " + periode;
}

void ImprimeDetailAnneePNF(Tsimpression& s, const VariantePNF& v, const TSimPNF& simulation,
                           int index) {
  const TDetailCalcul detail(&simulation, index);
  const TLigneTabReduc& l = *detail.Ligne;
  const int annee = l.Annee;
  const std::string periode = LibellePeriodePNF(l.Periode);
  s.NouveauTableau();
  if (annee <= kDerniereAnneePlafondUnique) {
    const std::string c = std::string("/") + kColonnesDetailUnique;
    EnteteTableauPNF(s, v, c, {"", "Montant"});
    auto ligne = [&](const std::string& libelle, float montant) {
      if (!ArrondiNul(montant)) AjouteRangee(s, "STYLE1" + c, {libelle, MontantPNF(montant)});
    };
    ligne("Plafond année " + std::to_string(annee), simulation.Plafond(annee, kPlafondUnique));
    ligne(periode, l.ReductionsDeduites + l.ReductionsDeduitesHorsOM + l.ReductionsDeduitesOM);
    ligne("Plafond disponible", l.PlafondDisponible);
    ligne("Réduction déclarée", l.ReductionDeclaree);
    ligne("Réduction retenue", l.ReductionRetenue);
    BandesFermeturePNF(s, v, c);
    if (l.Depassement > 0) AjouteRangee(s, "FMG" + c, {"Dépassement", MontantPNF(l.Depassement)});
    if (l.Disponible > 0)
      AjouteRangee(s, "FMG" + c, {"Disponible", MontantPNF(l.MontantReduction(kPlafondUnique))});
    AjouteRangee(s, "FBG" + c, {" "});
    return;
  }
  const std::string c = std::string("/") + kColonnesDetailDouble;
  EnteteTableauPNF(s, v, c, {"", "Montant Hors OM", "Montant OM"});
  auto ligne = [&](const std::string& libelle, float horsOM, float om) {
    if (!ArrondiNul(horsOM) || !ArrondiNul(om))
      AjouteRangee(s, "STYLE1" + c, {libelle, MontantPNF(horsOM), MontantPNF(om)});
  };
  ligne("Plafond année " + std::to_string(annee), simulation.Plafond(annee, kPlafondHorsOM),
        simulation.Plafond(annee, kPlafondOM));
  // The tax year itself has no later year to have used its ceiling.
  if (index > 0) ligne(periode, l.ReductionsDeduitesHorsOM, l.ReductionsDeduitesOM);
  ligne("Plafond disponible", l.PlafondDisponibleHorsOM, l.PlafondDisponibleOM);
  ligne("Réduction déclarée", l.ReductionDeclareeHorsOM, l.ReductionDeclareeOM);
  ligne("Réduction retenue", l.ReductionRetenueHorsOM, l.ReductionRetenueOM);
  BandesFermeturePNF(s, v, c);
  if (l.DepassementHorsOM + l.DepassementOM > 0)
    AjouteRangee(s, "FMG" + c,
                 {"Dépassement", MontantPNF(l.DepassementHorsOM), MontantPNF(l.DepassementOM)});
  if (l.DisponibleHorsOM + l.DisponibleOM > 0)
    AjouteRangee(s, "FMG" + c,
                 {"Disponible", MontantPNF(l.MontantReduction(kPlafondHorsOM)),
                  MontantPNF(l.MontantReduction(kPlafondOM))});
  AjouteRangee(s, "FBG" + c, {" "});
}

}  // namespace velmora
