// The comparison with a free-payments life-insurance contract that the
// rental and furnished-letting studies print from the same rows.
#include <cmath>

#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/print_jobs/rows/realestate_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/realestate_frame.h"

namespace velmora {

namespace {

using cellules_etude::CompteeDepuisUn;

// The free-payments rows count their cells from 1, the dossier code first.
const std::string& Cellule(const ChampsOptions& c, int n) {
  return c[static_cast<size_t>(CompteeDepuisUn(n))];
}

std::string SansBlancs(const ChampsOptions& c, int n) { return SupprimeEspaces(Cellule(c, n)); }

// An amount or " " when it rounds to no whole unit.
std::string MontantSiPresent(const std::string& cellule, const std::string& affiche) {
  return std::nearbyint(static_cast<double>(ConvertitEnReel(SupprimeEspaces(cellule)))) != 0
             ? affiche
             : " ";
}

}  // namespace

ComparatifEtude ComparatifCourant() {
  const std::string titres = "15,10,25,20,20,20,20,20,20/c,c,c,c,c,c,c,c,c";
  return {"pour un contrat libellée en ",
          4,
          true,
          true,
          " sur plus-value.",
          ".",
          1,
          true,
          {{"THG/" + titres, {"Année", "Age", "Versement", "Frais", "Rdt", "R Net", "Retraits", "Retraits", "Epargne"}},
           {"TMG/" + titres, {" ", " ", " ", "%", "%", "%", " ", "nets", " "}}},
          150,
          "En cas de retrait total au terme de l'étude, le montant net d'impôts serait de : ",
          true,
          false};
}

void RapportImmobilier::ImprimeComparatifVersementsLibres(const ComparatifEtude& v, int section,
                                                          float positionSaut) {
  Tsimpression s(this);
  EnteteChapitre(s, "Comparatif avec l'assurance-vie", section, positionSaut);
  ImprimeCorpsComparatif(s, v);
}

void RapportImmobilier::ImprimeCorpsComparatif(Tsimpression& s, const ComparatifEtude& v) {
  const std::string devise = DonneLibelleDevise(false);

  const ChampsOptions contrat = LitLigne(kLigneParametresVersLib, 20);
  std::string support;
  if (SansBlancs(contrat, 2) != "O")
    support = std::string(v.libelle) + devise + ".";
  else if (SansBlancs(contrat, 3) == "O")
    support = "pour un contrat en unités de compte de type DSK.";
  else
    support = "pour un contrat en unités de compte.";
  if (v.styleAnnule) {
    s.AppliqueStyle("ANNULE");
    FixeStyle(8);
  }
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < v.sautsOuverture; ++i) NouvelleLigne();
  s.EcritTexte("Simulation établie " + support, 0, "", 0);
  NouvelleLigne();
  NouvelleLigne();
  if (SansBlancs(contrat, 3) == "N" && SansBlancs(contrat, 4) == "O") {
    EcritTexte("Avec option abattement " + FormateMontant(4600) + "/" + FormateMontant(9200) + " " +
               DonneLibelleDevise(v.deviseLongueAbattement) + v.finAbattement);
    NouvelleLigne();
  }
  if (v.designation) {
    const ChampsOptions etude = LitLigne(kLigneParametresVersLib, 1);
    EcritTexte("Désignation de l'étude : " + SupprimeBlancs(Cellule(etude, 2), 2) + v.finDesignation);
    NouvelleLigne();
  }
  const ChampsOptions duree = LitLigne(kLigneParametresVersLib, 2);
  s.AppliqueStyle("TEXTE2");
  s.EcritTexte("Durée de la simulation : " + SupprimeBlancs(Cellule(duree, 2), 2) + " ans", 0, "", 0);
  for (int i = 0; i < v.sautsDuree; ++i) NouvelleLigne();
  if (v.valeursExprimees) {
    s.EcritTexte("Valeurs exprimées en " + devise + ".", 0, "", 0);
    NouvelleLigne();
    NouvelleLigne();
  }

  const std::string w = v.largeursRangees;
  if (v.nouveauTableau) s.NouveauTableau();
  s.FixePlacement(3);
  for (const RangeeEntete& r : v.entete) AjouteRangee(s, r.descripteur, r.cellules);
  OuvreBandes(s);
  double versements = 0, retraits = 0, retraitsNets = 0;
  const std::vector<ChampsOptions> annees = LitFamille(kLigneEvolutionVersLib);
  for (size_t k = 0; k < annees.size(); ++k) {
    const ChampsOptions& a = annees[k];
    const auto taux = [&a](int n) { return FormatePourcentageTexte(Cellule(a, n), false, 2); };
    RangeeBande(s, static_cast<int>(k), w,
                {SansBlancs(a, 1), SansBlancs(a, 9),
                 MontantSiPresent(Cellule(a, 2), MontantCellule(Cellule(a, 2))),
                 MontantSiPresent(Cellule(a, 2), taux(3)), taux(4), taux(5),
                 MontantSiPresent(Cellule(a, 6), MontantCellule(Cellule(a, 6))),
                 MontantSiPresent(Cellule(a, 6), MontantCellule(Cellule(a, 7))),
                 MontantCellule(Cellule(a, 8))});
    versements += ReelCellule(Cellule(a, 2));
    retraits += ReelCellule(Cellule(a, 6));
    retraitsNets += ReelCellule(Cellule(a, 7));
  }
  FermeTableau(s, w,
               {" ", " ", FormateMontant(versements), " ", " ", " ", FormateMontant(retraits),
                FormateMontant(retraitsNets), " "});
  NoteMontants(s, v.note);

  if (v.styleTexte1) s.AppliqueStyle("TEXTE1");
  const ChampsOptions resultat = LitLigne(kLigneParametresVersLib, 7);
  NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  // The rates are compared as written: "0.00" is not "0" and prints.
  const bool taux = SansBlancs(resultat, 5) != "2";
  const bool retraitSeul = !taux && v.modeSeulRetrait;
  const auto phrase = [&](const std::string& texte) {
    if (retraitSeul)
      EcritTexte(texte);
    else
      s.EcritTexte(texte, 0, "", 0);
    NouvelleLigne();
  };
  const auto tauxImprime = [&](int n) {
    return taux && (v.tauxNumeriques ? ReelCellule(Cellule(resultat, n)) != 0 : SansBlancs(resultat, n) != "0");
  };
  if (tauxImprime(3))
    phrase("Le taux de rentabilité interne est de " + FormatePourcentageTexte(Cellule(resultat, 3), true, 3) +
           ".");
  if (SansBlancs(resultat, 2) != "0")
    phrase(std::string(v.retraitTotal) + MontantCellule(Cellule(resultat, 2)) + " " +
           DonneLibelleDevise(v.deviseLongueRetrait) + ".");
  if (tauxImprime(4))
    phrase("Le taux de rentabilité interne serait alors de " +
           FormatePourcentageTexte(Cellule(resultat, 4), true, 3) + ".");
  FermeChapitre();
}

}  // namespace velmora
