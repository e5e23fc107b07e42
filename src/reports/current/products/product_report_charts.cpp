/*
 * Builds the scripts of two charts: bars setting the savings in account beside their value in
 * constant money, and a pie sharing a gain between client and taxes. Both start from the same base
 * settings, add their own values, legend and fonts, and hand back what Termine() returns. Both
 * take colours 1 and 3 of the print style.
 */
#include "reports/current/products/product_report_charts.h"

#include <cmath>

#include "document/style/style_printing.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"

namespace velmora {

namespace {

ScriptGraphe DebutGrapheProduit(const std::string& dimensions, int typeGraphe,
                                const std::string& taille) {
  ScriptGraphe g;
  g.Parametre("IMPRIMESANSVOIR", "1")
      .Parametre("DIMENSIONXY", dimensions)
      .Parametre("TYPEGRAPHE", std::to_string(typeGraphe))
      .Parametre("COULEURMUR", "$D5F1FF")
      .Parametre("COULEURFOND", "$D5F1FF")
      .NomGraphe("WMF")
      .Parametre("CONTOURGRAPHE", "1")
      .Police("FAMILLETEXTES", "0+2")
      .Police("FONT", "Arial Narrow")
      .Police("TAILLETEXTES", taille);
  return g;
}

std::string ValeurGrapheProduit(const std::string& cellule) {
  return FormateReel(0, 0, static_cast<double>(ConvertitEnReel(SupprimeBlancs(cellule, 3))));
}

}  // namespace

GrapheEpargne ScriptEpargneProduit(const std::vector<LigneProduit>& lignes, const Tsimpression& s) {
  GrapheEpargne r;
  ScriptGraphe g = DebutGrapheProduit("190+100+5", 2, "120+3");
  for (const LigneProduit& l : lignes) {
    // Overwritten by each row, so after the loop they hold the last row's values, in the very text
    // given to the bars. With no rows both stay empty.
    r.dernierCompte = ValeurGrapheProduit(l.cellules[2]);
    r.dernierConstant = ValeurGrapheProduit(l.cellules[3]);
    g.Valeur(1, r.dernierCompte)
        .Couleur(1, s.CouleurGraphe(1))
        .Valeur(2, r.dernierConstant)
        .Couleur(2, s.CouleurGraphe(3))
        .Etiquette(SupprimeBlancs(l.cellules[0], 3));
  }
  g.Serie(1, "Epargne en compte")
      .Serie(2, "Epargne en " + DonneLibelleDevise(true) + " constants")
      .Parametre("LEGENDEPOSITION", "3")
      .Police("TAILLEXY", "18+18")
      .Police("ANGLEXY", "0+0");
  r.script = g.Termine();
  return r;
}

std::vector<std::string> ScriptPartageGain(double gainNet, double impots, const Tsimpression& s) {
  // The signs are dropped, so a loss takes the same slice as a gain of that size: -300 and 100
  // give a sum of 400 and shares of 0.75 and 0.25.
  const double a = std::fabs(gainNet);
  const double b = std::fabs(impots);
  double somme = a + b;
  // Avoids a division by zero: with both amounts at 0 the shares come out as 0.
  if (std::lround(somme) == 0) somme = 1;
  ScriptGraphe g = DebutGrapheProduit("100+70+5", 5, "100+4");
  g.Parametre("LEGENDEPOSITION", "3").Parametre("STYLEOBRUNE", "2");
  g.Tranche(FormateReel(1, 0, a), "Gain net  (" + FormateTaux(a / somme, true, 2) + ")",
            s.CouleurGraphe(1));
  g.Tranche(FormateReel(1, 0, b), "Impôts  (" + FormateTaux(b / somme, true, 2) + ")",
            s.CouleurGraphe(3));
  g.Libelles(1);
  return g.Termine();
}

}  // namespace velmora
