#include "reports/current/wealth_review/review_tables.h"

#include <cmath>
#include <span>

#include "document/base/print_constants.h"
#include "document/style/style_printing.h"
#include "foundation/settings/edition.h"
#include "foundation/text/chapters.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"

namespace velmora {

namespace {
constexpr double kFrancsParEuro = 6.55957;
}  // namespace

CellulesLigne DecoupeCellules(const std::string& texte) {
  CellulesLigne cellules;
  DecoupeListeVirgule(SupprimeBlancs(texte, 3), std::span<std::string>(cellules), kCellulesLigne);
  return cellules;
}

double MontantCellule(const std::string& cellule) {
  return static_cast<double>(ConvertitEnReel(SupprimeBlancs(cellule, 3)));
}

double MontantEnDevise(double montant) {
  return DonneLibelleDevise(true) == "francs" ? montant * kFrancsParEuro : montant;
}

std::string FormateMontantRapport(double montant) {
  const double arrondi = std::round(MontantEnDevise(montant));
  if (arrondi == 0) return "";
  return SepareMilliers(FormateReel(-1, 0, arrondi));
}

std::string FormateMontantDetail(double montant) {
  return SepareMilliers(FormateReel(1, 0, MontantEnDevise(montant)));
}

void DefinitModelesMontant(Tsimpression& s, int disposition) {
  for (int variante = 1; variante <= 2; ++variante) {
    std::string format;
    FormatColonnesMontant(disposition, variante, CodeEdition, ImpressionsActuelles, format);
    s.DefinitModeleLigne("STYLE" + std::to_string(variante), format);
  }
}

bool ImprimeTableGroupee(Tsimpression& s, const std::vector<LigneTravail>& lignes,
                         const DescriptionTableGroupee& d) {
  if (lignes.empty()) return false;
  s.FixePlacement(3);
  if (d.entete) d.entete();
  int groupe = lignes.front().numero1;
  bool enteteDue = true, detailDue = true, sousTotalDue = false, totalDue = false;
  bool fin = false;
  for (size_t i = 0;;) {
    const CellulesLigne cellules = DecoupeCellules(lignes[i].texte);
    if (sousTotalDue && d.sousTotal) d.sousTotal();
    if (enteteDue && d.enteteGroupe) d.enteteGroupe(lignes[i].numero1, cellules);
    if (detailDue && d.detail) d.detail(cellules);
    if (totalDue && d.total) d.total();
    if (fin) break;
    if (i + 1 == lignes.size()) {
      // Once more on the last row: only its group's subtotal and the total.
      fin = sousTotalDue = totalDue = true;
      detailDue = enteteDue = false;
      continue;
    }
    ++i;
    const CellulesLigne suivante = DecoupeCellules(lignes[i].texte);
    const bool nouveau = lignes[i].numero1 != groupe || (d.rupture && d.rupture(groupe, suivante));
    groupe = lignes[i].numero1;
    sousTotalDue = enteteDue = nouveau;
    detailDue = true;
  }
  return true;
}

}  // namespace velmora
