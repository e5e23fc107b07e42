// The assets report's breakdown between the holders and its synthesis of
// assets against liabilities, both from the sums of the job's rows.
#include <cmath>
#include <string>
#include <vector>

#include "document/base/print_constants.h"
#include "foundation/household/client_detail.h"
#include "foundation/settings/edition.h"
#include "foundation/text/chapters.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/common/review_variants.h"
#include "reports/current/wealth_review/assets_report.h"
#include "reports/current/wealth_review/review_charts.h"
#include "reports/current/wealth_review/review_tables.h"

namespace velmora {

namespace {

const char* const kLibellesSynthese[TotauxPatrimoine::kLignesMax] = {
    "Immobilier d'usage professionnel", "Immobilier d'usage privé",
    "Immobilier de rapport", "Foncier non bâti", "Valeurs mobilières", "Liquidités",
    "Biens divers", "Assurances-vie/Capitalisation", "Participations, droits sociaux",
    "Total actif", "Emprunts/imm. d'usage professionnel", "Emprunts/imm. d'usage privé",
    "Emprunts/imm. de rapport", "Emprunts/foncier", "Emprunts divers", "Dettes et engagements",
    "", "", "", "Total passif"};

const char* const kLibellesRepartition[17] = {
    "Immobilier d'usage prof.", "Immobilier d'usage privé", "Immobilier de rapport",
    "Foncier non bâti", "Valeurs mobilières", "Liquidités", "Biens divers",
    "Assurances-vie/Capitalisation", "Participations, droits sociaux", "Total actif",
    "Emprunts/imm. d'usage prof.", "Emprunts/imm. d'usage privé", "Emprunts/imm. de rapport",
    "Emprunts/foncier", "Emprunts divers", "Dettes et engagements", "Total passif"};

constexpr int kLignesRepartition = 17;
constexpr int kLignesSynthese = 20;
// What a chart's title takes above it (mm): its lines before and after.
constexpr float kHauteurTitreGrapheActif = 20;

// The percentage of an amount in its total; a total that rounds to 0 divides
// by 1.
double Pourcentage(double montant, double total) {
  return montant / (std::round(total) == 0 ? 1 : total) * 100;
}

std::string TextePourcentage(double montant, double total, const char* suffixe) {
  return VirguleDecimale(FormateReel(1, 1, Pourcentage(montant, total))) + suffixe;
}

// An empty line, the chart's title, empty lines around the style change.
void TitreGrapheSynthese(LayoutReport& r, Tsimpression& s, const std::string& titre) {
  r.NouvelleLigne();
  s.AppliqueStyle("TITRE GRAPHE");
  r.EcritTexte(titre);
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();
}

}  // namespace

void Timp_actif_V2::ImprimeRepartition() { CorpsRepartition(*this, kSyntheseActuelle); }
void Timp_actif_V2::ImprimeSynthese() { CorpsSynthese(*this, kSyntheseActuelle); }

void CorpsRepartition(LayoutReport& r, const VarianteSynthese& v) {
  Tsimpression s(&r);
  OuvertureChapitre o{"LE PATRIMOINE;Répartition du patrimoine;DIVUVA", "Répartition du patrimoine",
                      5};
  o.lignesVides = v.lignesOuverture;
  r.OuvreChapitre(s, o);
  DefinitModelesMontant(s, 2);

  const TotauxPatrimoine t = SommePatrimoine(r.CleInterfa, kLignesRepartition);
  const TDetailClient detail;
  const std::string w9 = "40,20,15,20,15,20,15,20,15";
  const std::string w5 = "40,35,35,35,35";
  const std::string d9 = "/g,d,d,d,d,d,d,d,d";
  auto ligne = [&](const std::string& style) { return style + "/" + w9 + d9; };
  const std::vector<std::string> vides(9, "");
  auto blancs = [](int n) { return std::vector<std::string>(static_cast<size_t>(n), " "); };
  const std::vector<std::string> entete = {" ", detail.DonneDesignation(),
                                           detail.DonneDesignationConjoint(), detail.ModeDetention,
                                           "Total"};

  s.FixePlacement(1);
  AjouteRangee(s, "THG2/" + w5 + "/g,c,c,c,c,c", {" "});
  AjouteRangee(s, "TMG/" + w5 + "/g,c,c,c,c,c", entete);
  AjouteRangee(s, "TBG", blancs(5));
  if (BandeDessinee(v.bandesTalmoSeulement)) AjouteRangee(s, "TBGC", blancs(7));
  AjouteRangee(s, "TBAN6", blancs(5));

  double divise = t.actif;
  int modele = 2;
  for (int n = 0; n < kLignesRepartition; ++n) {
    const auto& m = t.lignes[static_cast<size_t>(n)];
    const bool total = n == t.LigneTotalActif() || n == t.LigneTotalPassif();
    const bool pourcents = std::round(divise) > 0;
    if (!total) {
      std::vector<std::string> c = {kLibellesRepartition[n]};
      for (int h = 0; h < 4; ++h) {
        c.push_back(FormateMontantRapport(m[static_cast<size_t>(h)]));
        const bool montre = pourcents && std::fabs(m[static_cast<size_t>(h)]) > 3;
        c.push_back(montre ? TextePourcentage(m[static_cast<size_t>(h)], divise, " %") : "");
      }
      AjouteRangee(s, ligne("STYLE" + std::to_string(modele)), c);
      modele = 3 - modele;
      continue;
    }
    AjouteRangee(s, ligne("LV6"), vides);
    if (v.avantTotal) AjouteRangee(s, ligne(v.avantTotal), vides);
    AjouteRangee(s, ligne(v.ouvertureTotal), vides);
    std::vector<std::string> c = {kLibellesRepartition[n]};
    for (int h = 0; h < 4; ++h) {
      const double v = m[static_cast<size_t>(h)];
      c.push_back(h < 2 ? FormateMontantRapport(v) : FormateMontantDetail(v));
      c.push_back(pourcents ? TextePourcentage(v, divise, " %") : "");
    }
    AjouteRangee(s, ligne(v.ligneTotal), c);
    AjouteRangee(s, ligne(v.fermetureTotal), {""});
    if (n == t.LigneTotalActif()) {
      if (v.apresTotalActif) AjouteRangee(s, ligne(v.apresTotalActif), vides);
      AjouteRangee(s, ligne("LV6"), vides);
      AjouteRangee(s, ligne("LV6"), vides);
      AjouteRangee(s, std::string(v.entetePassif1) + "/" + w5 + "/g,c,c,c,c,c", {""});
      AjouteRangee(s, std::string(v.entetePassif2) + "/" + w5 + "/g,c,c,c,c,c", entete);
      if (v.finEntetePassifSeul)
        AjouteRangee(s, v.finEntetePassif, blancs(5));
      else
        AjouteRangee(s, ligne(v.finEntetePassif), {""});
      if (v.bandeEntetePassif) AjouteRangee(s, v.bandeEntetePassif, blancs(7));
      AjouteRangee(s, "(L)(B90)(AG6)()(RTF_COULEUR)", blancs(5));
      divise = t.passif;
    } else {
      AjouteRangee(s, ligne("FBG"), {""});
    }
  }
  ImprimeElementTrace(s, "MONTANT", "180");
  r.QuitteTableau();
  s.AppliqueStyle("TEXTE2");

  if (std::round(t.actif + t.passif) > 0) {
    r.SautAvantGraphe(s, kHauteurTitreGrapheActif + 90);
    TitreGrapheSynthese(r, s, "Répartition de l'actif brut");
    PlaceGraphe(r,
                ScriptRepartition(t, s, detail.DonneDesignation(), detail.DonneDesignationConjoint()),
                140, 90, 3, 15);
  }
  r.FermeChapitre();
}

void CorpsSynthese(LayoutReport& r, const VarianteSynthese& v) {
  Tsimpression s(&r);
  OuvertureChapitre o{"LE PATRIMOINE;Synthèse du patrimoine;DIVUVA", "Synthèse du patrimoine", 6};
  o.lignesVides = v.lignesOuverture;
  r.OuvreChapitre(s, o);
  DefinitModelesMontant(s, 1);

  const TotauxPatrimoine t = SommePatrimoine(r.CleInterfa, kLignesSynthese);
  const std::string w = "48,20,15,54,20,15";
  const std::string d = "/g,d,d,g,d,d";
  auto ligne = [&](const std::string& style) { return style + "/" + w + d; };
  const std::vector<std::string> vides(6, "");
  auto pourcent = [](double montant, double total) {
    return std::round(montant) != 0 ? TextePourcentage(montant, total, " % ") : "";
  };

  AjouteRangee(s, ligne("THG2"), {""});
  AjouteRangee(s, ligne("TMG9"), {"Actif", "", "", "Passif", "", ""});
  AjouteRangee(s, "TBG", {" ", " "});
  if (BandeDessinee(v.bandesTalmoSeulement))
    AjouteRangee(s, "TBGC", std::vector<std::string>(7, " "));
  AjouteRangee(s, "TBAN6", {" ", " "});
  int modele = 2;
  for (int i = 0; i <= 8; ++i) {
    const double a = t.Montant(i), p = t.Montant(i + 10);
    AjouteRangee(s, ligne("STYLE" + std::to_string(modele)),
                 {std::string(" ") + kLibellesSynthese[i], FormateMontantRapport(a),
                  pourcent(a, t.actif), std::string(" ") + kLibellesSynthese[i + 10],
                  FormateMontantRapport(p), pourcent(p, t.passif)});
    modele = 3 - modele;
  }
  if (v.espaceAvantTotaux) AjouteRangee(s, ligne("LV6"), vides);
  for (const char* style : v.bandesTotaux) AjouteRangee(s, ligne(style), vides);
  AjouteRangee(s, ligne("FMG"),
               {"Total actif", FormateMontantRapport(t.Montant(t.LigneTotalActif())), "",
                "Total passif", FormateMontantRapport(t.Montant(t.LigneTotalPassif())), ""});
  if (t.actif >= t.passif)
    AjouteRangee(s, ligne("FMG"),
                 {"", "", "", " Actif net", FormateMontantRapport(t.actif - t.passif), ""});
  else
    AjouteRangee(s, ligne("FMG"),
                 {" Passif net", FormateMontantRapport(t.passif - t.actif), "", "", "", ""});
  AjouteRangee(s, ligne("FBG"), {""});
  ImprimeElementTrace(s, "MONTANT", "160");

  if (std::round(t.actif) > 0) {
    r.SautAvantGraphe(s, kHauteurTitreGrapheActif + 60);
    TitreGrapheSynthese(r, s, "Répartition de l'actif brut");
    PlaceGraphe(r, ScriptCamembertActif(t, s), 140, 60, 3, 15);
  }
  if (std::round(t.actif + t.passif) > 0) {
    r.SautAvantGraphe(s, kHauteurTitreGrapheActif + 70);
    r.NouvelleLigne();
    r.NouvelleLigne();
    s.AppliqueStyle("TITRE GRAPHE");
    r.EcritTexte("Actif net");
    r.NouvelleLigne();
    s.AppliqueStyle("TEXTE2");
    PlaceGraphe(r, ScriptActifNet(t, s), 120, 70, 3, 15);
  }
  r.FermeChapitre();
}

}  // namespace velmora
