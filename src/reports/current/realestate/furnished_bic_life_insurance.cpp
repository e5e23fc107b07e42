#include <cmath>
#include <string>
#include <vector>

#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/furnished_bic_report.h"

namespace velmora {
namespace {

std::string SansBlancs(const ChampsOptions& c, size_t n) { return SupprimeEspaces(c[n]); }

// A cell shown only when its amount rounds to a whole unit.
bool Present(const std::string& cellule) {
  return std::nearbyint(static_cast<double>(ConvertitEnReel(SupprimeEspaces(cellule)))) != 0;
}

}  // namespace

void Timp_SimnBIC_V2::ImprimeComparatifAssuranceVie() {
  Tsimpression s(this);
  OuvreChapitreEtude(s, "SIMULATION LOUEUR EN MEUBLE ; Comparatif avec l'assurance-vie ;DIVUVA",
               "Comparatif avec l'assurance-vie;", 7, 230);
  const ChampsOptions contrat = LitLigne(kLigneParametresVersLib, 20);
  std::string support;
  if (SansBlancs(contrat, 1) != "O")
    support = "pour un contrat libellée en " + DonneLibelleDevise(false) + ".";
  else if (SansBlancs(contrat, 2) != "O")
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
  if (SansBlancs(contrat, 2) == "N" && SansBlancs(contrat, 3) == "O") {
    EcritTexte("Avec option abattement " + FormateMontant(4600) + "/" + FormateMontant(9200) + " " +
               DonneLibelleDevise(true) + " sur plus-value.");
    NouvelleLigne();
  }
  const ChampsOptions duree = LitLigne(kLigneParametresVersLib, 2);
  s.AppliqueStyle("TEXTE2");
  s.EcritTexte("Durée de la simulation : " + SupprimeBlancs(duree[1], 2) + " ans", 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();

  const std::string d = "15,10,25,20,20,20,20,20,20/c,c,c,c,c,c,c,c,c";
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG/" + d, {" "});
  AjouteRangee(s, "TMG/" + d, {"Année", "Age", "Versement", "Frais", "Rdt", "R Net", "Retraits", "Retraits", "Epargne"});
  AjouteRangee(s, "TMG/" + d, {" ", " ", " ", "%", "%", "%", " ", "nets", " "});
  OuvreBandes(s);
  double versements = 0, retraits = 0, retraitsNets = 0;
  const std::vector<ChampsOptions> annees = LitFamille(kLigneEvolutionVersLib);
  for (size_t k = 0; k < annees.size(); ++k) {
    const ChampsOptions& a = annees[k];
    const auto taux = [&a](size_t n) { return FormatePourcentageTexte(TexteCellule(a[n]), false, 2); };
    const bool verse = Present(a[1]), retire = Present(a[5]);
    RangeeBande(s, static_cast<int>(k), d,
                {TexteCellule(a[0]), TexteCellule(a[8]), verse ? MontantCellule(a[1]) : " ",
                 verse ? taux(2) : " ", taux(3), taux(4), retire ? MontantCellule(a[5]) : " ",
                 retire ? MontantCellule(a[6]) : " ", MontantCellule(a[7])});
    versements += ReelCellule(a[1]);
    retraits += ReelCellule(a[5]);
    retraitsNets += ReelCellule(a[6]);
  }
  FermeTableau(s, d,
               {" ", " ", FormateMontant(versements), " ", " ", " ", FormateMontant(retraits),
                FormateMontant(retraitsNets), " "});
  NoteMontants(s, 150);

  const ChampsOptions resultat = LitLigne(kLigneParametresVersLib, 7);
  NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  const bool seulRetrait = SansBlancs(resultat, 4) == "2";
  const auto phrase = [&](const std::string& texte) {
    s.EcritTexte(texte, 0, "", 0);
    NouvelleLigne();
  };
  // A rate of zero leaves its sentence out whatever form the cell writes it
  // in; the net amount's sentence tests the text as written.
  if (!seulRetrait && ReelCellule(resultat[2]) != 0)
    phrase("Le taux de rentabilité interne est de " + FormatePourcentageTexte(TexteCellule(resultat[2]), true, 3) +
           ".");
  if (TexteCellule(resultat[1]) != "0")
    phrase("En cas de retrait total au terme de l'étude, le montant net d'impôts serait de : " +
           MontantCellule(resultat[1]) + " " + DonneLibelleDevise(true) + ".");
  if (!seulRetrait && ReelCellule(resultat[3]) != 0)
    phrase("Le taux de rentabilité interne serait alors de " +
           FormatePourcentageTexte(TexteCellule(resultat[3]), true, 3) + ".");
  FermeChapitre();
}

}  // namespace velmora
