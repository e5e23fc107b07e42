/*
 * Prints the financing page, one loan after another. The loan rows are read twice: first for the
 * header rows, which give the sentence and the amount, then loan by loan for the yearly rows of
 * the schedule.
 */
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

}  // namespace

void Timp_SimnLmp_V2::ImprimeFinancement(Tsimpression& s) {
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  // Reset once for the page and not per loan, so the banding runs on from one schedule to the
  // next.
  bande_ = 0;
  // The loans' header rows in key order: the k-th is loan k.
  std::vector<std::pair<std::string, std::string>> emprunts;
  for (const LigneTravail& l : LignesTravail(CleInterfa, kLigneEmpruntCB)) {
    if (l.numero2 != 0) continue;
    const ChampsOptions e = DecoupeCellules(l.texte);
    emprunts.emplace_back(PhraseEmpruntEtude(e), TexteCellule(e[c::MontantEmprunt]));
  }
  // A loan with a blank sentence is skipped but keeps its rank: if the second is blank, the third
  // is still printed as number 3, the key its yearly rows are read by.
  for (size_t k = 0; k < emprunts.size() && k < kEmpruntsDecritsCB; ++k)
    if (!SupprimeBlancs(emprunts[k].first, 2).empty())
      ImprimeEmprunt(s, static_cast<int>(k) + 1, emprunts[k].first, emprunts[k].second);
}

void Timp_SimnLmp_V2::ImprimeEmprunt(Tsimpression& s, int numero, const std::string& paragraphe,
                                     const std::string& montant) {
  std::vector<ChampsOptions> annees;
  for (const LigneTravail& l : LignesTravail(CleInterfa, kLigneEmpruntCB, numero))
    if (l.numero2 > 0) annees.push_back(DecoupeCellules(l.texte));

  NouvelleLigne();
  ImprimeTexteEmprunt(s, paragraphe, kLigneDeblocageCB, numero, static_cast<double>(ConvertitEnReel(montant)));

  ImprimeTableauAmortissement(s, annees, bande_, false, {});
}

}  // namespace velmora
