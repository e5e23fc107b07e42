#include <cmath>

#include "foundation/print_jobs/rows/censi_bouvard_rows.h"
#include "foundation/print_jobs/rows/realestate_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/censi_bouvard_report.h"

namespace velmora {
namespace {

namespace c = cellules_etude;

// The page describes the first three loans of the study.
constexpr int kEmpruntsDecritsCB = 3;

// The schedule's rows, with and without the backing contract's columns.
struct ColonnesAmortissementCB {
  std::string filet, groupes, titres, donnees;
};

ColonnesAmortissementCB ColonnesTableauCB(bool adossement) {
  if (adossement)
    return {DescripteurEnteteEtude({"1BD", "1B", "1B", "1BD", "1B", "1B", "1B"},
                                   "25,25,25,25,25,25,25/c,c,c,c,c,c,c"),
            DescripteurEnteteEtude({"", "1DG", ""}, "25,75,75/c,c,c"),
            DescripteurEnteteEtude({"", "1G", "", "", "1G", "", ""}, "25,25,25,25,25,25,25/c,c,c,c,c,c,c"),
            "25,25,25,25,25,25,25/c,d,d,d,d,d,d"};
  return {DescripteurEnteteEtude({"1BD", "1B", "1B", "1B"}, "30,30,30,30/c,c,c,c"),
          DescripteurEnteteEtude({"", "1G", ""}, "30,90/c,c"),
          DescripteurEnteteEtude({"", "1G", "", ""}, "30,30,30,30/c,c,c,c"),
          "30,30,30,30/c,d,d,d"};
}

// A whole number as the totals row writes it: no grouping.
std::string EntierSansGroupes(double x) { return FormateReel(0, 0, x); }

}  // namespace

void Timp_SimnLmp_V2::ImprimeFinancement(Tsimpression& s) {
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  bande_ = 0;
  // The loans' header rows in key order: the k-th is loan k.
  std::vector<std::pair<std::string, std::string>> emprunts;
  for (const LigneTravail& l : LignesTravail(CleInterfa, kLigneEmpruntCB)) {
    if (l.numero2 != 0) continue;
    const ChampsOptions e = DecoupeCellules(l.texte);
    emprunts.emplace_back(PhraseEmpruntEtude(e), TexteCellule(e[c::MontantEmprunt]));
  }
  for (size_t k = 0; k < emprunts.size() && k < kEmpruntsDecritsCB; ++k)
    if (!SupprimeBlancs(emprunts[k].first, 2).empty())
      ImprimeEmprunt(s, static_cast<int>(k) + 1, emprunts[k].first, emprunts[k].second);
}

void Timp_SimnLmp_V2::ImprimeEmprunt(Tsimpression& s, int numero, const std::string& paragraphe,
                                     const std::string& montant) {
  std::vector<ChampsOptions> annees;
  double interets = 0, versements = 0;
  for (const LigneTravail& l : LignesTravail(CleInterfa, kLigneEmpruntCB, numero)) {
    if (l.numero2 <= 0) continue;
    annees.push_back(DecoupeCellules(l.texte));
    interets += ReelCellule(annees.back()[c::Interets]);
    versements += ReelCellule(annees.back()[c::Versements]);
  }

  NouvelleLigne();
  ImprimeTexteEmprunt(s, paragraphe, kLigneDeblocageCB, numero, static_cast<double>(ConvertitEnReel(montant)));

  // Payments into a backing contract add its three columns.
  const bool adossement = std::nearbyint(versements) > 500;
  const ColonnesAmortissementCB t = ColonnesTableauCB(adossement);
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, t.groupes, {" "});
  std::vector<std::string> groupes = {" ", "Tableau d'amortissement de l'emprunt"};
  std::vector<std::string> titres1 = {"Année", "Intérêts", "Capital", "Capital"};
  std::vector<std::string> titres2 = {" ", "payés", "remboursé", "restant dû"};
  if (adossement) {
    groupes.push_back("Adossement");
    titres1.insert(titres1.end(), {"Versements", "Epargne", "Epargne"});
    titres2.insert(titres2.end(), {"effectués", "en compte", "nette d'impôt"});
  }
  AjouteRangee(s, t.groupes, groupes);
  AjouteRangee(s, t.titres, titres1);
  AjouteRangee(s, t.titres, titres2);
  AjouteRangee(s, t.filet, {});
  s.AjouteLigne("TBGC", kSeparateurBandes);
  s.AjouteLigne("TBAN6", "");
  for (const ChampsOptions& a : annees) {
    std::vector<std::string> cellules = {FormateReel(0, 0, ReelCellule(a[c::AnneeEcheancier])),
                                         MontantCellule(a[c::Interets]),
                                         MontantCellule(a[c::CapitalRembourse]),
                                         MontantCellule(a[c::CapitalRestant])};
    if (adossement)
      cellules.insert(cellules.end(), {MontantCellule(a[c::Versements]), MontantCellule(a[c::EpargneCompte]),
                                       MontantCellule(a[c::EpargneNette])});
    RangeeBande(s, bande_++, t.donnees, cellules);
  }
  std::vector<std::string> totaux = {" ", EntierSansGroupes(interets), "", " "};
  if (adossement) totaux.insert(totaux.end(), {EntierSansGroupes(versements), "", " "});
  FermeTableau(s, t.donnees, totaux);
  NoteMontants(s, adossement ? 175 : 120);
}

}  // namespace velmora
