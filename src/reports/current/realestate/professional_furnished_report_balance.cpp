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
namespace {

// The receipts' and expenses' lines alternate these two shades; the rule
// at the right of the third cell parts the two sides.
constexpr const char* kLigneBilanFoncee =
    "(L)(G94)(T8)()(RTF_COULEUR),(L)(G94)(T8)()(RTF_COULEUR),(L)(G94)(T8)(1D)(RTF_COULEUR)"
    "(L)(G94)(T8)()(RTF_COULEUR),(L)(G94)(T8)()(RTF_COULEUR),(L)(G94)(T8)()(RTF_COULEUR)/";
constexpr const char* kLigneBilanClaire =
    "(L)(G90)(T8)()(RTF_COULEUR),(L)(G90)(T8)()(RTF_COULEUR),(L)(G90)(T8)(1D)(RTF_COULEUR)"
    "(L)(G90)(T8)()(RTF_COULEUR),(L)(G90)(T8)()(RTF_COULEUR),(L)(G90)(T8)()(RTF_COULEUR)/";

std::string CelluleNette(const std::string& cellule) { return SupprimeBlancs(cellule, 3); }

}  // namespace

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

  std::string suite;
  if (gain >= 0) {
    s.EcritTexte("Le gain de l'opération sur la période s'élève à " + FormateMontant(gain, true) + ".", 0,
                 "", 0);
    suite = "De plus, ";
  } else {
    s.EcritTexte("Le coût de l'opération sur la période s'élève à " + FormateMontant(-gain, true) + ".", 0,
                 "", 0);
    suite = "Cependant, ";
  }
  NouvelleLigne();
  if (revalorisation != 0)
    suite += "en tenant compte d'une revalorisation annuelle de " + FormateReel(0, 2, revalorisation) +
             " % , le bien possédé " + "est évalué au terme de l'étude à " + FormateMontant(valeur, true) +
             ".";
  else
    suite += "au terme de l'étude vous possédez un bien évalué à " + FormateMontant(valeur, true) + ".";
  s.EcritTexte(suite, 0, "", 0);
  NouvelleLigne();
  if (rendement > 0 && rendement < 100)
    s.EcritTexte("Le taux de rendement interne est de : " +
                     FormatePourcentageTexte(FormateReel(0, 2, rendement), true, 2) + ".",
                 0, "", 0);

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
  const ChampsOptions contrat = LitLigne(kLigneParametresVersLib, 20);
  std::string support;
  if (contrat[1] != "O")
    support = "pour un contrat libellée en " + DonneLibelleDevise(false) + ".";
  else if (CelluleNette(contrat[2]) != "O")
    support = "pour un contrat en unités de compte.";
  else
    support = "pour un contrat en unités de compte de type DSK.";
  s.AppliqueStyle("ANNULE");
  FixeStyle(8);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 4; ++i) NouvelleLigne();
  s.EcritTexte("Simulation établie " + support, 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  if (CelluleNette(contrat[2]) == "N" && CelluleNette(contrat[3]) == "O") {
    EcritTexte("Avec option abattement " + FormateMontant(4600) + "/" + FormateMontant(9200) + " " +
               DonneLibelleDevise(true) + " sur plus-value.");
    NouvelleLigne();
  }
  EcritTexte("Désignation de l'étude : " + SupprimeBlancs(LitLigne(kLigneParametresVersLib, 1)[1], 2) + ".");
  NouvelleLigne();
  const std::string duree = SupprimeBlancs(LitLigne(kLigneParametresVersLib, 2)[1], 2);
  s.AppliqueStyle("TEXTE2");
  s.EcritTexte("Durée de la simulation : " + duree + " ans", 0, "", 0);
  NouvelleLigne();
  s.EcritTexte("Valeurs exprimées en " + DonneLibelleDevise(false) + ".", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();

  const std::string h = "15,10,25,20,20,20,20,20,20/c,c,c,c,c,c,c,c,c";
  const std::string w = "15,10,25,20,20,20,20,20,20/c,c,d,d,d,d,d,d,d";
  s.FixePlacement(3);
  AjouteRangee(s, "THG/" + h,
               {"Année", "Age", "Versement", "Frais", "Rdt", "R Net", "Retraits", "Retraits", "Epargne"});
  AjouteRangee(s, "TMG/" + h, {" ", " ", " ", "%", "%", "%", " ", "nets", " "});
  OuvreBandes(s);
  // A year without payment or withdrawal leaves those columns blank.
  const auto siArrondi = [](const std::string& cellule, const std::string& texte) {
    return std::nearbyint(ReelCellule(cellule)) != 0 ? texte : std::string(" ");
  };
  const auto taux = [](const std::string& c) { return FormatePourcentageTexte(CelluleNette(c), false, 2); };
  double versements = 0, retraits = 0, retraitsNets = 0;
  const std::vector<ChampsOptions> annees = LitFamille(kLigneEvolutionVersLib);
  for (size_t k = 0; k < annees.size(); ++k) {
    const ChampsOptions& a = annees[k];
    RangeeBande(s, static_cast<int>(k), w,
                {CelluleNette(a[0]), CelluleNette(a[8]), siArrondi(a[1], MontantCellule(a[1])), siArrondi(a[1], taux(a[2])),
                 taux(a[3]), taux(a[4]), siArrondi(a[5], MontantCellule(a[5])),
                 siArrondi(a[5], MontantCellule(a[6])), MontantCellule(a[7])});
    versements += ReelCellule(a[1]);
    retraits += ReelCellule(a[5]);
    retraitsNets += ReelCellule(a[6]);
  }
  FermeTableau(s, w,
               {" ", " ", FormateMontant(versements), " ", " ", " ", FormateMontant(retraits),
                FormateMontant(retraitsNets), " "});
  NoteMontants(s, 150);

  const ChampsOptions resultat = LitLigne(kLigneParametresVersLib, 7);
  NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  const bool avecTaux = CelluleNette(resultat[4]) != "2";
  const auto phrase = [&](const std::string& t) {
    s.EcritTexte(t, 0, "", 0);
    NouvelleLigne();
  };
  if (avecTaux && CelluleNette(resultat[2]) != "0")
    phrase("Le taux de rentabilité interne est de " + FormatePourcentageTexte(CelluleNette(resultat[2]), true, 3) + ".");
  if (CelluleNette(resultat[1]) != "0")
    phrase("En cas de retrait total au terme de l'étude, le montant net d'impôts serait de : " +
           MontantCellule(resultat[1]) + " " + DonneLibelleDevise(true) + ".");
  if (avecTaux && CelluleNette(resultat[3]) != "0")
    phrase("Le taux de rentabilité interne serait alors de " + FormatePourcentageTexte(CelluleNette(resultat[3]), true, 3) +
           ".");
  FermeChapitre();
}

}  // namespace velmora
