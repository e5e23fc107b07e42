// "Détail des calculs" of the sole-proprietorship takeover: the BIC's fiscal
// and budgetary calculation, the charges it deducts and the social charges,
// each table followed by the legend of its numbered notes.
#include "foundation/print_jobs/rows/takeover_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/common/yearly_table_headings.h"
#include "reports/current/business/sole_proprietorship_takeover_report.h"
#include "reports/current/business/takeover_report_common.h"

namespace velmora {

namespace {

std::string RepeteDetailEI(const std::string& groupe, int fois) {
  std::string r;
  for (int i = 0; i < fois; ++i) r += (i ? "," : "") + groupe;
  return r;
}

// The BIC table's style: seven columns of the fiscal part, the gap, four of
// the budgetary part.
std::string StyleBICDetailEI(const std::string& groupe, bool entete) {
  return RepeteDetailEI(groupe, 7) + (entete ? ",(T)(G100)(AG8)," : ",(L)(G100)(T8),") +
         RepeteDetailEI(groupe, 4);
}

// A legend: label and text a row, a row with no label continuing the text
// above.
void LegendeDetailEI(Tsimpression& s, const std::string& v,
                     const std::vector<std::pair<std::string, std::string>>& lignes) {
  s.NouveauTableau();
  s.FixePlacement(1);
  AjouteRangee(s, "TBAN6", {""});
  for (const auto& [libelle, texte] : lignes) AjouteRangee(s, "LB" + v, {libelle, texte});
  AjouteRangee(s, "FB" + v, {});
}

// The closing rows of a detail table on its overall width.
void FermeDetailEI(Tsimpression& s, const std::string& largeur, const std::string& fmg,
                   const std::vector<std::string>& pied) {
  for (const char* style : {"EFH", "EFHC", "FHG"}) AjouteRangee(s, style + largeur, {""});
  AjouteRangee(s, fmg, pied);
  AjouteRangee(s, "FBG" + largeur, {});
}

}  // namespace

void CorpsRepriseEI::ImprimeDetailCalculs() {
  Tsimpression s(&r_);
  Ouvre(s, "Reprise d'une entreprise individuelle;Détail des calculs;DIVUVA", "Détail des calculs",
        8, 0, "");
  s.AppliqueStyle("TITRE GRAPHE");
  SautsReprise(r_, 5);
  ParagrapheReprise(s, "BIC - Détail des calculs");
  const std::vector<LigneAffaires> annees = Lignes().Groupe(kLigneReprEI8A);
  if (!annees.empty()) {
    ImprimeTableauBIC(s, annees);
    TitreDetail(s, 150, "Détail du cumul des charges ", "(cf. tableau précédent)");
    ImprimeTableauCharges(s, annees);
    TitreDetail(s, 160, "Détail du calcul des charges sociales ", " (cf. tableau précédent)");
    ImprimeTableauChargesSociales(s);
  }
  r_.FermeChapitre();
}

void CorpsRepriseEI::TitreDetail(Tsimpression& s, float seuil, const std::string& titre,
                                 const std::string& renvoi) {
  s.AppliqueStyle("TITRE GRAPHE");
  if (SautReprise(r_, s, seuil, v_))
    s.AppliqueStyle("TITRE GRAPHE");
  else
    SautsReprise(r_, 5);
  ParagrapheReprise(s, titre);
  s.AppliqueStyle("TEXTE1");
  ParagrapheReprise(s, renvoi);
}

std::string CorpsRepriseEI::TauxMajoration(const std::vector<LigneAffaires>& annees) const {
  if (!v_.majorationSelonAnnee) return "125%";
  // The rate of the table's first year, cell 1 of its first row.
  return EnteteMajorationAnnexe(
      ConvertitEnEntier(CellulesReprise(annees.front().texte, kCellulesAffaires)[1]));
}

void CorpsRepriseEI::ImprimeTableauBIC(Tsimpression& s, const std::vector<LigneAffaires>& annees) {
  SautsReprise(r_, 2);
  const std::string w = "/13,14,16,14,13,16,12,1,14,16,14,14/c,c,c,c,c,c,c,c,c,c,c,c,c";
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG/157/c", {" "});
  AjouteRangee(s, "(T)(G90)(AG9),(T)(G70)(AG9),(T)(G100)(AG9),(T)(G70)(AG9)/27,71,1,58/c,c,c,c",
               {"", "Calcul fiscal", "", "Calcul budgétaire"});
  AjouteRangee(s, "(T)(G90)(AG8),(T)(G100)(AG8),(T)(G90)(AG8)/98,1,58/c,c,c", {" "});
  const std::string tete = StyleBICDetailEI("(T)(G90)(AG8)", true) + w;
  AjouteRangee(s, tete,
               CellulesPlacees(12, {{3, "Cumul"}, {4, "Bénéf."}, {5, "Majorat°"}, {6, "Bénéf."},
                                    {10, "Cumul"}, {11, "Tréso."}, {12, "Rev"}}));
  AjouteRangee(s, tete,
               CellulesPlacees(12, {{1, "Année"}, {2, "C.A."}, {3, "charges"}, {4, "brut"},
                                    {5, TauxMajoration(annees)}, {6, "Impos."}, {7, "I.R."}, {9, "C.A."},
                                    {10, "charges"}, {11, "dispo."}, {12, "dispo."}}));
  AjouteRangee(s, tete, CellulesPlacees(10, {{3, "fiscales"}, {10, "budg."}}));
  AjouteRangee(s, tete,
               CellulesPlacees(12, {{3, "(1)"}, {4, "(2)"}, {5, "(3)"}, {7, "(4)"}, {10, "(5)"},
                                    {11, "(6)"}, {12, "(7)"}}));
  BandesReprise(s);
  int k = 0;
  for (const LigneAffaires& l : annees) {
    const CellulesReprise c(l.texte, kCellulesAffaires, 0);
    ++k;
    const double imposable =
        v_.imposableSomme
            ? static_cast<double>(ConvertitEnReel(c[9]) + ConvertitEnReel(c[10]))
            // Profit and surcharge as whole numbers; their difference.
            : static_cast<double>(ConvertitEnEntier(c[9]) - ConvertitEnEntier(c[10]));
    AjouteRangee(s, StyleBICDetailEI(k % 2 ? "(L)(G94)(T8)" : "(L)(G90)(T8)", false) + w,
                 {c[0], c[1], c[8], FormateMontantTexte(c[9]), FormateMontantTexte(c[10]),
                  FormateMontant(imposable), c[11], "", c[13], c[22], c[23],
                  c[25]});
  }
  FermeDetailEI(s, "/157/c", "FMG/157/c", {""});

  s.AppliqueStyle("TEXTE1");
  SautsReprise(r_, 3);
  // The tax is the study's marginal rate on the whole profit, not the
  // household's scale: the legend says which rate it took.
  const LigneAffaires parametres = Lignes().Ligne(kLigneRepr, 1);
  const std::string tmi =
      parametres.trouvee ? SupprimeBlancs(VirguleDecimale(parametres.cellules[3]), 3) : "";
  const std::string impot =
      tmi.empty() ? std::string("= Bénéfice imposable x taux marginal d'imposition saisi")
                  : "= Bénéfice imposable x " + tmi +
                        " (taux marginal d'imposition saisi, appliqué à tout le bénéfice)";
  LegendeDetailEI(
      s, "/50,120/g,g",
      {{"(1) Cumul des charges fiscales ", "Se référer au tableau du cumul des charges (suivant)."},
       {"(2) Bénéfice avant abattement", "= Chiffre d'affaire - Somme des charges fiscales"},
       {"(3) Majoration", "Si non adhésion au centre de gestion agréé."},
       {"(4) Impôt sur le revenu", impot},
       {"(5) Cumul des charges budgétaires",
        "Se référer au tableau du cumul des charges (suivant)."},
       {"(6) Trésorerie disponible", "Chiffre d'affaires - Somme des charges budgétaires"},
       {"(7) Revenu disponible", "= Trésorerie disponible - IR"}});
}

void CorpsRepriseEI::ImprimeTableauCharges(Tsimpression& s,
                                           const std::vector<LigneAffaires>& annees) {
  SautsReprise(r_, 3);
  const std::string w2 = "/12,12,13,12,12,12,1,12,12,1,12,12,12,12/c,c,c,c,c,c,c,c,c,c,c,c,c,c";
  const std::string h2 = RepeteDetailEI("(T)(G90)(A8)", 5) + ",(T)(G90)(A8),(T)(G100)(AG8)," +
                         RepeteDetailEI("(T)(G90)(A8)", 2) + ",(T)(G100)(AG8)," +
                         RepeteDetailEI("(T)(G90)(A8)", 5);
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG/147/c", {" "});
  AjouteRangee(s,
               "(T)(G90)(AG9),(T)(G70)(AG9),(T)(G100)(AG7),(T)(G70)(AG9),(T)(G100)(AG7),"
               "(T)(G70)(AG9)/12,61,1,24,1,48/c,c,c,c,c,c",
               {"", "Partie commune (7)", "", "Partie fiscale", "", "Partie budgétaire"});
  AjouteRangee(s,
               "(T)(G90)(AG9),(T)(G100)(AG7),(T)(G90)(AG7),(T)(G100)(AG7),(T)(G90)(AG7)/73,1,24,1,"
               "48/c,c,c,c,c",
               {""});
  AjouteRangee(s, h2 + w2,
               CellulesPlacees(13, {{2, "Charg."}, {3, "Charg."}, {4, "Coti."}, {5, "Intérêts"},
                                    {6, "CSG"}, {8, "Amort"}, {11, "Assur."}, {13, "CSG"}}));
  AjouteRangee(s, h2 + w2,
               CellulesPlacees(14, {{1, "Année"}, {2, "d'expl."}, {3, "sociales"}, {4, "Madel."},
                                    {5, "empr."}, {6, "déduc."}, {8, "élémt"}, {9, "Total"},
                                    {11, "empr."}, {12, "Amort."}, {13, "non"}, {14, "Total"}}));
  AjouteRangee(s, h2 + w2,
               CellulesPlacees(14, {{3, "(8)"}, {8, "corp."}, {9, "(9)"}, {13, "déduc."},
                                    {14, "(10)"}}));
  BandesReprise(s);
  // Fifteen cell groups for fourteen columns, the last two without a comma:
  // the table layer reads them as it does every such descriptor.
  const auto style = [](const char* teinte) {
    const std::string g = std::string("(L)(") + teinte + ")(T8)";
    return RepeteDetailEI(g, 6) + ",(L)(G100)(T8)," + RepeteDetailEI(g, 2) + ",(L)(G100)(T8)," +
           RepeteDetailEI(g, 4) + ",(L)(G90)(T8)(L)(G94)(T8)";
  };
  int k = 0;
  for (const LigneAffaires& l : annees) {
    const CellulesReprise c(l.texte, 24, 0);
    ++k;
    AjouteRangee(s, style(k % 2 ? "G94" : "G90") + w2,
                 {c[0], c[2], c[3], c[7], c[4], c[6], "", c[5], c[8], "", c[18], c[21], c[20],
                  c[22]});
  }
  FermeDetailEI(s, "/147/c", "FMG/147/c", {""});

  SautsReprise(r_, 3);
  const char* total = "= charge d'exploitation + charge social + cotisation Madelin + Intérêts d'emprunt ";
  LegendeDetailEI(
      s, "/35,120/g,g",
      {{"(7) Partie commune",
        "Cette partie est comptabilisée autant dans le fiscal et dans le budgétaire."},
       {"(8) Charges sociales", "Se référer au tableau des charges sociales suivant."},
       {"(9) Total fiscal", total},
       {"", " + CSG déductible + amortissement éléments corporels"},
       // The depreciation is no outflow: the loan's capital repaid stands
       // in its place.
       {"(10) Total budgétaire", total},
       {"", " + CSG déductible + assurance emprunt + amortissement emprunt + CSG non déductible"}});
}

void CorpsRepriseEI::ImprimeTableauChargesSociales(Tsimpression& s) {
  const std::vector<LigneAffaires> annees = Lignes().Groupe(kLigneReprEI8B);
  if (annees.empty()) return;
  SautsReprise(r_, 3);
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string h3 =
      "(T)(G90)(AG9),(T)(G70)(AG9),(T)(G100)(AG9),(T)(G70)(AG9),(T)(G100)(AG9),(T)(G70)(AG9),"
      "(T)(G100)(AG9),(T)(G70)(AG9),(T)(G100)(AG9),(T)(G90)(AG9)";
  const std::string h4 =
      "(T)(G90)(AG8), (T)(G100)(AG8),(T)(G90)(AG8),(T)(G100)(AG8),(T)(G90)(AG8), (T)(G90)(AG8), "
      "(T)(G90)(AG8),(T)(G90)(AG8),(T)(G100)(AG8),(T)(G90)(AG8),(T)(G100)(AG8),(T)(G90)(AG8),"
      "(T)(G100)(AG8), (T)(G90)(AG8), (T)(G100)(AG8), (T)(G90)(AG8)";
  const std::string w3 = "/16,1,16,1,16,16,16,16,1,16,1,16,1,16,1,16/c,c,c,c,c,c,c,c,c,c,c,c,c,c,c,c";
  const std::string regroupement = h3 + "/34,64,1,16,1,16,1,16,1,16/c,c,c,c,c,c,c,c,c,c";
  AjouteRangee(s, "THG/166/c", {" "});
  AjouteRangee(s, regroupement,
               CellulesPlacees(8, {{2, "Retraite"}, {4, "Prévoy."}, {6, "Ass."}, {8, "Alloc."}}));
  AjouteRangee(s, regroupement, CellulesPlacees(8, {{6, "Malad."}, {8, "Famill."}}));
  AjouteRangee(s, h4 + w3, {"", ""});
  AjouteRangee(s, h4 + w3,
               CellulesPlacees(16, {{1, "Année"}, {3, "Assiette"}, {5, "Régime"}, {6, "Régime"},
                                    {7, "Régime"}, {8, "Total"}, {10, "Total"}, {12, "Total"},
                                    {14, "Total"}, {16, "Total"}}));
  AjouteRangee(s, h4 + w3,
               CellulesPlacees(16, {{3, "de calc."}, {5, "de base"}, {6, "compl."}, {7, "suppl."},
                                    {16, "géné."}}));
  BandesReprise(s);
  int k = 0;
  for (const LigneAffaires& l : annees) {
    const CellulesReprise c(l.texte, 24, 0);
    ++k;
    const char* t = k % 2 ? "G94" : "G90";
    const std::string g = std::string("(L)(") + t + ")(T8)";
    const std::string style = g + ", (L)(G100)(T8)," + g + ",(L)(G100)(T8)," + g + ", " + g +
                              ", " + g + "," + g + ",(L)(G100)(T8)," + g + ", (L)(G100)(T8), " +
                              g + ",(L)(G100)(T8)," + g + ", (L)(G100)(T8), " + g;
    AjouteRangee(s, style + w3,
                 CellulesPlacees(16, {{1, c[0]}, {3, c[1]}, {5, c[3]}, {6, c[4]}, {7, c[5]},
                                      {8, c[6]}, {10, c[10]}, {12, c[11]}, {14, c[12]},
                                      {16, c[13]}}));
  }
  // The producer's total of the calculation bases under "Assiette".
  const std::vector<LigneAffaires> total = Lignes().Groupe(kLigneReprEI8C);
  const std::string assiettes = total.empty() ? "" : CellulesReprise(total.front().texte, 1, 0)[0];
  FermeDetailEI(s, "/166/c", "FMG/17,16,133/c,c,c", {"", assiettes});

  s.AppliqueStyle("TEXTE1");
  SautsReprise(r_, 3);
  ParagrapheReprise(s,
                    "L'assiette de calcul des charges sociales est constituée de la rémunération "
                    "de l'année N-2, majorée de la cotisation Madelin. " +
                        std::string(kNoteFormationSociales));
}

}  // namespace velmora
