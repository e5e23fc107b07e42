#include "reports/current/business/holding_subsidiary_report.h"

#include "foundation/print_jobs/rows/takeover_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "wizard/report_class_list.h"

namespace velmora {

Timp_ReprH2_V2::Timp_ReprH2_V2(const std::string& codeDocument, const std::string& cleDossier,
                               const std::string& codeClient, std::vector<std::string>* signets,
                               RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportHolding(classe::Timp_ReprH2_V2, kVarianteMereFille, codeDocument, cleDossier, codeClient,
                     signets, rich, rtf, canevas) {}

void Timp_ReprH2_V2::ImprimeEtude(const std::string& flags) {
  using C = void (RapportHolding::*)();
  ImprimeEtudeHolding(flags, {static_cast<C>(&Timp_ReprH2_V2::ImprimeInformationsGenerales),
                              static_cast<C>(&Timp_ReprH2_V2::ImprimeCompteResultat),
                              static_cast<C>(&Timp_ReprH2_V2::ImprimeTresorerieHolding)});
}

void CorpsHolding::ImprimeCompteResultatMereFille() {
  Tsimpression s(&r_);
  Ouvre(s, "Compte de résultat", 4);
  s.AppliqueStyle("TEXTE1");
  Sauts(2);
  VideCellules();
  std::string resume;
  if (Ligne(kLigneRepr, 1, resume)) {
    Coupe(resume, 10);
    const std::string w = "/43,20/g,d";
    s.NouveauTableau();
    s.FixePlacement(3);
    AjouteRangee(s, "THG" + w, {" "});
    AjouteRangee(s, "TMG/63/c", {"CARACTERISTIQUES DE L'EMPRUNT"});
    AjouteRangee(s, "TMG" + w, {""});
    BandesEntete(s);
    AjouteRangee(s, "L1" + w, {"Montant emprunté", C(7)});
    AjouteRangee(s, "L2" + w, {"Nombre d'échéances", C(8)});
    AjouteRangee(s, "L1" + w, {"Périodicité", "annuelle"});
    AjouteRangee(s, "L1" + w, {"Taux d'emprunt", C(9)});
    for (const char* style : {"EFH", "EFHC", "FHG"}) AjouteRangee(s, style + w, {" "});
    AjouteRangee(s, "FMG" + w, {""});
    AjouteRangee(s, "FBG" + w, {});
  }
  s.AppliqueStyle("TITRE GRAPHE");
  Sauts(2);
  ImprimeEcheancier(s);
  s.AppliqueStyle("TITRE GRAPHE");
  Sauts(2);

  const std::string h =
      "(T)(G90)(AG7),(T)(G90)(AG7),(T)(G100)(AG7),(T)(G90)(AG7),(T)(G90)(AG7),(T)(G90)(AG7),(T)("
      "G90)(AG7)";
  const std::string v = "/16,16,2,16,16,16,16/c,c,c,c,c,c";
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG/98/c", {" "});
  AjouteRangee(s, "TMG/98/c", {"COMPTE DE RESULTAT FISCAL DU HOLDING"});
  AjouteRangee(s, "TMG/98/c", {" "});
  // The third column is a 2 mm gap.
  AjouteRangee(s, h + "/16,16,2,16,16,16,16/c,c,c,c,c,c,c",
               {"Année", "Dividendes", "", "Quote-part", "Intérêts", "Déficit /", "Cumul"});
  AjouteRangee(s, h + "/16,16,2,16,16,16,16/c,c,c,c,c,c,c",
               {"", "nets reçus", "", "frais-charges", "emprunt", "", "Bénéfice"});
  BandesEntete(s);
  const std::string impair =
      "(L)(G94)(T8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR),(L)(G100)(T8)()(RTF_NOIR),(L)(G94)(T8)()"
      "(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR)";
  const std::string pair =
      "(L)(G90)(T8)()(RTF_NOIR),(L)(G90)(T8)()(RTF_NOIR),(L)(G90)(T8)()(RTF_NOIR),(L)(G90)(T8)()"
      "(RTF_NOIR),(L)(G90)(T8)()(RTF_NOIR),(L)(G90)(T8)()(RTF_NOIR),(L)(G90)(T8)()(RTF_NOIR)";
  int j = 0;
  for (const std::string& l : Lignes(3, false)) {
    Coupe(l, 20);
    ++j;
    AjouteRangee(s, (j % 2 ? impair : pair) + v,
                 {"Année " + FormateEntier(j, 1), C(1), "", C(2), C(3), C(4), C(5)});
  }
  BandesFin(s, v);
  s.AppliqueStyle("TITRE GRAPHE");
  Sauts(2);
  s.AppliqueStyle("TEXTE1");
  const std::pair<std::string, int> paragraphes[] = {
      {"La société cible, après avoir acquitté l'IS sur son bénéfice, transmet à la société mère, "
       "des dividendes qui sont donc exonérés d'impôt.",
       1},
      {"L'article 216 du CGI prévoit cependant, qu'une quote-part de frais et charges de " +
           VirguleDecimale(FormateReel(1, -2, 5.0)) +
           " % des sommes distribuées soit réintégrée en profit chez la société mère. Cette "
           "dernière, n'ayant aucun autre revenu, ne pourra déduire de cette quote-part de frais "
           "et charges que les seuls intérêts de l'emprunt souscrit pour l'acquisition de la "
           "cible.",
       1},
      {"Aussi longtemps que les frais financiers sont supérieurs à la quote-part de frais et "
       "charges, il en résulte un déficit au sein de la mère que le manque de revenu empêche "
       "d'absorber.",
       2}};
  for (const auto& [texte, sauts] : paragraphes) {
    ParagrapheSurLaPage(s, texte, 270);
    Sauts(sauts);
  }
  r_.FermeChapitre();
}

void CorpsHolding::ImprimeTresorerieHolding() {
  Tsimpression s(&r_);
  Ouvre(s, "Trésorerie du holding", 5);
  s.AppliqueStyle("TITRE GRAPHE");
  Sauts(3);
  VideCellules();
  const std::string w = "/20,20,20,20,20/c,c,c,c,c";
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG/100/c", {" "});
  AjouteRangee(s, "TMG/100/c", {"TRESORERIE DU HOLDING"});
  AjouteRangee(s, "TMG/100/c", {" "});
  AjouteRangee(s, "TMG" + w, {"Année", "Dividendes", "Annuités", "Trésorerie", "Trésorerie"});
  AjouteRangee(s, "TMG" + w, {"", "net reçus", "d'emprunt", "", "cumulée"});
  BandesEntete(s);
  int i = 0;
  for (const std::string& l : Lignes(3, false)) {
    Coupe(l, 12);
    ++i;
    AjouteRangee(s, Alterne(i, "L2", "L1") + w,
                 {"Année " + FormateEntier(i, 1), C(7), C(8), C(9), C(10)});
  }
  BandesFin(s, w);
  r_.FermeChapitre();
}

}  // namespace velmora
