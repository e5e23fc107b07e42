#include <algorithm>
#include <cmath>

#include "foundation/print_jobs/rows/realestate_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "reports/common/older_frame.h"
#include "reports/current/realestate/rental_study_report.h"
#include "reports/current/realestate/study_charts.h"
#include "simulations/realestate/rental_summary.h"

namespace velmora {

namespace {

using cellules_etude::CompteeDepuisUn;

std::string Euros(double x) { return EurosEtude(x); }

}  // namespace

struct RapportEtudeLocative::LignesBilan {
  std::vector<LigneBilanEtude> recettes, depenses;
  double totalRecettes = 0, totalDepenses = 0;
  // Whole euros, carried as the totals are: a study's sums pass 2^31.
  double gain = 0, valeurTerme = 0;
  double revalorisation = 0, rendement = 0;
};

void RapportEtudeLocative::ImprimeBilan() {
  Tsimpression s(this);
  const BilanEtude& v = Variante().bilan;
  EnteteChapitre(s, "Bilan de l'étude", 6, v.positionSaut);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < v.sautsOuverture; ++i) NouvelleLigne();

  LignesBilan b;
  b.recettes = LitPostesBilan(Codes().BilanRecettes, b.totalRecettes);
  b.depenses = LitPostesBilan(Codes().BilanDepenses, b.totalDepenses);
  const ChampsOptions a = LitLigne(Codes().BilanResultat, 1);
  const auto cellule = [&a](int n) { return TexteCellule(a[static_cast<size_t>(CompteeDepuisUn(n))]); };
  // Whole amounts, but a decimal one still counts.
  b.gain = std::nearbyint(static_cast<double>(ConvertitEnReel(cellule(1))));
  b.valeurTerme = std::nearbyint(static_cast<double>(ConvertitEnReel(cellule(2))));
  b.revalorisation = static_cast<double>(ConvertitEnReel(cellule(3)));
  b.rendement = static_cast<double>(ConvertitEnReel(cellule(4)));

  const std::string w = "40,30,10,10,40,30/g,d,c,c,g,d";
  s.NouveauTableau();
  OuvreTableauBilan(s, "40,30,20,40,30/c,c,c,c,c", {"Désignation", "Montant", " ", "Désignation", "Montant"});
  AjoutePostesBilan(s, b.recettes, b.depenses, w);
  for (const char* style : {"EFH/", "EFHC/", "FHG/"}) AjouteRangee(s, style + w, {" "});
  AjouteRangee(s, "FMG/" + w,
               {v.totalRecettes, FormateMontant(b.totalRecettes), " ", " ", v.totalDepenses,
                FormateMontant(b.totalDepenses)});
  if (v.hypotheses) {
    const std::string g = FormateMontant(std::abs(b.gain));
    if (b.gain >= 0)
      AjouteRangee(s, "FMG/" + w, {" ", " ", " ", " ", "Gain sur opération ", g});
    else
      AjouteRangee(s, "FMG/" + w, {"Financement personnel ", g, " ", " ", " ", " "});
  }
  AjouteRangee(s, "FBG/" + w, {});
  NoteMontants(s, 160);
  EcritNoteSommesExactes(*this, s);

  if (v.hypotheses)
    ConclusionBilanFoncier(s, b);
  else
    ConclusionBilanRegime(s, b);
  FermeChapitre();
}

void RapportEtudeLocative::ConclusionBilanRegime(Tsimpression& s, const LignesBilan& b) {
  const BilanEtude& v = Variante().bilan;
  const std::string devise = " " + DonneLibelleDevise(false) + ".";
  s.AppliqueStyle("TEXTE1");
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  // A gain that rounds to nothing has no figure to give: its sentence goes.
  if (std::nearbyint(b.gain) != 0) {
    s.EcritTexte(std::string(b.gain >= 0 && v.gainNomme ? "Le gain" : "Le coût") +
                     " de l'opération sur la période s'élève à " +
                     FormateMontant(std::abs(b.gain)) + devise,
                 0, "", 0);
    NouvelleLigne();
  }
  const std::string valeur = FormateMontant(b.valeurTerme) + devise;
  const bool sansRevalorisation = v.seuilRevalorisation > 0 ? b.revalorisation < v.seuilRevalorisation
                                                            : b.revalorisation == 0;
  // Without a value at the term, the sentence that would give it is left out.
  if (std::nearbyint(b.valeurTerme) != 0) {
    if (sansRevalorisation)
      s.EcritTexte("Au terme de l'étude vous possédez un bien évalué à " + valeur, 0, "", 0);
    else
      s.EcritTexte("En tenant compte d'une revalorisation annuelle de " +
                       FormateTaux(b.revalorisation / 100, true, 2) +
                       ", le bien possédé est évalué au terme de l'étude à " + valeur,
                   0, "", 0);
    NouvelleLigne();
  }
  if (b.rendement > v.seuilRendement && b.rendement < 100) {
    s.EcritTexte("Le taux de rendement interne est de : " + FormateTaux(b.rendement / 100, true, 2) + ".",
                 0, "", 0);
    NouvelleLigne();
    s.EcritTexte(PhraseConventionRendementLocatif(), 0, "", 0);
  }

  ImprimeCamembertsBilan(*this, s, b.recettes, b.depenses,
                         {.hauteurRecettes = HauteurGraphe(5), .hauteurDepenses = HauteurGraphe(5),
                          .lignesAvantDepenses = 1});
}

void RapportEtudeLocative::ConclusionBilanFoncier(Tsimpression& s, const LignesBilan& b) {
  const ChampsOptions o = LitLigne(Codes().Revente, 1);
  const auto cellule = [&o](int n) {
    return static_cast<float>(ConvertitEnReel(TexteCellule(o[static_cast<size_t>(CompteeDepuisUn(n))])));
  };
  // The study writes the tax and the capital still owed as negative amounts.
  const float impot = cellule(2), restantDu = cellule(3), solde = cellule(4);
  const double g = b.gain, vt = b.valeurTerme;
  const double conservation = vt - (std::fabs(restantDu) - g);
  const double cession = solde + g;

  // A study that assumes no value at term has neither a property to keep
  // nor one to sell: its conclusion is the cost above.
  if (b.valeurTerme != 0) {
    EcritConservationEtude(*this, s, b.revalorisation, vt);
    s.EcritTexte("Votre enrichissement patrimonial sera de " + Euros(conservation) +
                     " euros, correspondant à la différence entre la valeur du bien au terme (" +
                     Euros(vt) +
                     " euros), et les capitaux restants dus additionnés du financement personnel  (" +
                     Euros(std::fabs(restantDu)) + " euros + " + Euros(-g) + ").",
                 0, "", 0);
    NouvelleLigne();
    NouvelleLigne();

    EcritCessionEtude(s, vt, impot, restantDu, solde);
    s.AppliqueStyle("TEXTE2");
    s.EcritTexte("Votre enrichissement patrimonial sera de " + Euros(cession) +
                     " euros, correspondant au solde de cession (" + Euros(solde) +
                     " euros), réduit du financement personnel  (" + Euros(-g) + " euros).",
                 0, "", 0);
  }

  s.NouveauTableau();
  // A base of 0 (no receipt and no cost) has no shares to draw.
  const double r = b.totalRecettes;
  const double base = g < 0 ? r - g : r;
  if (base > 0) {
    ScriptGraphe graphe = DebutCamembertBilan();
    if (g < 0) {
      graphe.Tranche(FormateReel(0, 0, b.totalDepenses - r),
                     "L'investisseur (" + FormateTaux(-g / base, true, 2) + ") ", s.CouleurGraphe(9));
    }
    TranchesRecettes(graphe, s, b.recettes, base);
    SautAvantGraphe(s, HauteurGraphe(2));
    s.AppliqueStyle("TEXTE2");
    NouvelleLigne();
    s.AppliqueStyle("TITRE GRAPHE");
    s.EcritTexte("Financement de l'opération", 0, "", 0);
    PlaceGraphe(*this, graphe.Termine(), 140, 60, 3, 15);
  }
  if (b.rendement > 0 && b.rendement < 100) {
    s.AppliqueStyle("TEXTE6");
    s.EcritTexte("Le taux de rendement interne est de " + VirguleDecimale(FormateReel(0, 2, b.rendement)) + " %", 0, "", 0);
    NouvelleLigne();
    s.EcritTexte(PhraseConventionRendementLocatif(), 0, "", 0);
  }
}

}  // namespace velmora
