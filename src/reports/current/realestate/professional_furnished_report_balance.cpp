// The last chapters of the furnished-letting study: the balance of the
// operation with its pies, and the comparison with the free-payments
// life-insurance contract simulated in the same job.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/print_jobs/rows/professional_furnished_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/professional_furnished_report.h"
#include "reports/current/realestate/study_charts.h"

namespace velmora {
void Timp_SimLmp_V2::ImprimeBilan() {
  Tsimpression s(this);
  OuvreChapitreLMP(s, "SIMULATION LOUEUR EN MEUBLE ; Bilan de l'étude;DIVUVA", 240, "Bilan de l'étude;", 6, 2);
  double r = 0, d = 0;
  const std::vector<LigneBilanEtude> recettes = LitPostesBilan(kLigneBilanRecettesLMP, r);
  const std::vector<LigneBilanEtude> depenses = LitPostesBilan(kLigneBilanDepensesLMP, d);
  const ChampsOptions a = LitLigne(kLigneBilanResultatLMP, 1);
  // A missing row reads as zeros; a decimal amount counts at its value.
  const double gain = std::nearbyint(ReelCellule(a[0]));
  const double valeur = std::nearbyint(ReelCellule(a[1]));
  const double revalorisation = ReelCellule(a[2]);
  const double rendement = ReelCellule(a[3]);
  const size_t n = std::max(recettes.size(), depenses.size());
  if (n == 0) {
    FermeChapitre();
    return;
  }

  const std::string b = "40,30,10,10,40,30/g,d,c,c,g,d";
  OuvreTableauBilan(s);
  AjoutePostesBilan(s, recettes, depenses, b, kLigneBilanFoncee, kLigneBilanClaire);
  FermeTableau(s, b, {" ", FormateMontant(r), " ", " ", " ", FormateMontant(d)});
  NoteMontants(s, 160);
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();

  EcritConclusionBilanMeuble(*this, s, gain, valeur, revalorisation, rendement);

  // A chart and its title go together to the next page when this one has
  // no room for both.
  ImprimeCamembertsBilan(*this, s, recettes, depenses,
                         {.hauteurRecettes = HauteurGraphe(5), .hauteurDepenses = HauteurGraphe(5)});
  FermeChapitre();
}

void Timp_SimLmp_V2::ImprimeComparatifAssuranceVie() {
  Tsimpression s(this);
  OuvreChapitreLMP(s, "SIMULATION LOUEUR EN MEUBLE ; Comparatif avec l'assurance-vie ;DIVUVA", 230,
                   "Comparatif avec l'assurance-vie;", 7, -1);
  static const ComparatifEtude kComparatif = [] {
    ComparatifEtude v = ComparatifCourant();
    v.nouveauTableau = false;
    v.styleTexte1 = false;
    return v;
  }();
  ImprimeCorpsComparatif(s, kComparatif);
}

}  // namespace velmora
