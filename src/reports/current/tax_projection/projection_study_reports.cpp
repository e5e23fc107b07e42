#include "reports/current/tax_projection/projection_study_reports.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/current/tax_projection/projection_variants.h"

namespace velmora {

// The outline keeps the chapter's former name "Succession et ISF"; the
// divider page its own short names, misspelling included.
const Timp_Proj_V2::ChapitreProjection Timp_Proj_V2::kChapitres[8] = {
    {4, "Etat des biens", "Etat des biens", "Etat des biens"},
    {5, "Evolution globale", "Evolution globale", "Evolution globale"},
    {6, "Evolution du risque", "Evolution du risque", "Evolution du rique"},
    {7, "Evolution des liquidités", "Evolution des liquidités", "Evolution des liquidités"},
    {8, "Evolution des classes d'actif", "Evolution des classes d'actif",
     "Evolution des classes d'actif"},
    {9, "Evolution des placements", "Evolution des placements", "Evolution des placements"},
    {10, "Succession et IFI", "Succession et ISF", "Succession & IFI"},
    {11, "Paramétrage des biens", "Paramétrage des biens", "Paramétrage"},
};

void Timp_Proj_V2::ImprimeChapitres(const std::string& flags) {
  Tsimpression s(this);
  const Drapeaux drapeaux =
      OuvreProjection(s, flags, "IMP_Simulation : Project° patrimoniale", "PROJECTION PATRIMONIALE", false);
  ImprimeIntercalaire(drapeaux);
  for (int rang = 0; rang < 8; ++rang) {
    if (drapeaux[static_cast<size_t>(kChapitres[rang].champ)] == "N") continue;
    if (NouvellePageRequise) NouvellePageChapitre(s);
    ImprimeChapitre(rang);
  }
}

void Timp_Proj_V2::ImprimeIntercalaire(const Drapeaux& drapeaux) {
  std::vector<std::pair<int, const char*>> lignes;
  for (const ChapitreProjection& c : kChapitres) lignes.emplace_back(c.champ, c.intercalaire);
  ImprimeIntercalaireProjection(drapeaux, lignes);
}

void Timp_Proj_V2::ImprimeChapitre(int rang) {
  const ChapitreProjection& c = kChapitres[rang];
  // Risk, liquidity, asset classes and horizons are category chapters.
  if (rang >= 2 && rang <= 5) {
    ImprimeChapitreCategories(*this, kChapitresCategories[rang - 2]);
  } else {
    Tsimpression s(this);
    OuvreChapitreProjection(s, c.section, rang + 3, c.signet);
  }
  NouvellePageRequise = true;
}

namespace {

struct ChapitreBudget {
  int champ;
  const char* intercalaire;
  void (Timp_Budj_V2::*imprime)();
};

const ChapitreBudget kChapitresBudget[4] = {
    {4, "Etat des flux", &Timp_Budj_V2::ImprimeEtatDesFlux},
    {5, "Evolution globale", &Timp_Budj_V2::ImprimeEvolutionGlobale},
    {6, "Evolution des dépenses", &Timp_Budj_V2::ImprimeDepenses},
    {7, "Paramétrage", &Timp_Budj_V2::ImprimeParametrageFlux},
};

std::string TypeDepense(const std::string& code) {
  static const char* const kTypes[5] = {"Non défini", "Epargne", "Usage indispensable",
                                        "Usage facultatif", "Personnalisé"};
  const int i = ConvertitEnEntier(code);
  return i >= 0 && i < 5 ? kTypes[i] : "";
}

// "M.", "Mme" or "Mlle" from the civility of the household's person 1 or 2.
std::string AbregeCivilite(char personne) {
  const std::string code = CopyFrom(CodeDossierCourant, 1, 8) + personne;
  if (!LitEnregistrementExact("CLIENT", "CODCLI", code)) return "";
  const std::string c = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Civilite.numero), 3);
  if (c == "1") return "M.";
  if (c == "2") return "Mme";
  if (c == "3") return "Mlle";
  return "";
}

}  // namespace

std::string Timp_Budj_V2::NomPiedMode1() const {
  return DetailClientCourant ? DetailClientCourant->PrenomNom() : std::string();
}

void Timp_Budj_V2::ImprimeChapitres(const std::string& flags) {
  Tsimpression s(this);
  const Drapeaux drapeaux =
      OuvreProjection(s, flags, "IMP_Simulation : Project° budgétaire", "PROJECTION BUDGETAIRE", true);
  ImprimeIntercalaire(drapeaux);
  for (int rang = 0; rang < 4; ++rang) {
    const ChapitreBudget& c = kChapitresBudget[rang];
    if (drapeaux[static_cast<size_t>(c.champ)] == "N") continue;
    if (NouvellePageRequise) NouvellePageChapitre(s);
    (this->*c.imprime)();
    NouvellePageRequise = true;
  }
}

void Timp_Budj_V2::ImprimeIntercalaire(const Drapeaux& drapeaux) {
  std::vector<std::pair<int, const char*>> lignes;
  for (const ChapitreBudget& c : kChapitresBudget) lignes.emplace_back(c.champ, c.intercalaire);
  ImprimeIntercalaireProjection(drapeaux, lignes);
}

void Timp_Budj_V2::ImprimeDepenses() { ImprimeChapitreCategories(*this, kChapitresCategories[4]); }

void Timp_Budj_V2::ImprimeEtatDesFlux() {
  Tsimpression s(this);
  OuvreChapitreProjection(s, "Etat des flux", 3, "Etat des flux");
  CellulesBloc c;
  LecteurBloc bloc(CleInterfa);
  if (bloc.LitPremiereLigneBloc("IW_SIMPRJGEN00001")) {
    DecoupeLigneProjection(bloc.Ligne().texte, c, 2);
    s.AppliqueStyle("TEXTE1");
    for (int i = 0; i < 3; ++i) NouvelleLigne();
    s.EcritTexte("Inflation : " + c[0], 0, "", 0);
    for (int i = 0; i < 2; ++i) NouvelleLigne();
    s.EcritTexte("Durée de l'étude : " + c[1], 0, "", 0);
    NouvelleLigne();
  }
  s.NouveauTableau();
  s.Placement = 3;
  if (!bloc.LitPremiereLigneBloc("IW_SIMPRJLST00001")) return;
  const std::string d = "/50,10,10,15,20/g,c,c,c,c";
  EcritIntituleProjection(s, "Etat des flux", 1);
  OuvreTableauProjection(s, 105, {{"TMG" + d, {"", "Date", "Date", "Tx", "Dépense"}},
                                  {"TMG" + d, {"", "début", "fin", "évolut°"}}});
  c = CellulesBloc();
  auto item = [&] {
    AjouteRangee(s, "L1" + d, {c[0], c[1], c[2], c[3], TypeDepense(c[4])});
  };
  do {
    DecoupeLigneProjection(bloc.Ligne().texte, c, 8);
    if (c[1] == "*") {
      AjouteRangee(s, "(L)(G100)(T3)()(RTF_NOIR)" + d, {""});
      AjouteRangee(s, "(L)(G100)(TG9)()(RTF_NOIR)" + d, {c[0]});
      // The group's first item prints in the same step.
      if (!bloc.LitLigneSuivanteBloc()) break;
      DecoupeLigneProjection(bloc.Ligne().texte, c, 8);
    }
    item();
  } while (bloc.LitLigneSuivanteBloc());
  FermeTableauProjection(s);
}

void Timp_Budj_V2::ImprimeEvolutionGlobale() {
  Tsimpression s(this);
  OuvreChapitreProjection(s, "Evolution globale", 4, "Evolution globale");
  s.NouveauTableau();
  s.Placement = 3;
  LecteurBloc bloc(CleInterfa);
  CellulesBloc c;
  std::vector<std::string> annees;
  if (bloc.LitPremiereLigneBloc("IW_SIMPRJLST00002") && bloc.Ligne().numero2 == 0) {
    DecoupeLigneProjection(bloc.Ligne().texte, c, 20);
    EcritIntituleProjection(s, "Evolution globale", 1);
    // The producer writes at most 16 groups a row.
    const int n = std::clamp(ConvertitEnEntier(c[0]), 0, 16);
    std::string d = "/10,8,8,15";
    for (int i = 0; i < n; ++i) d += ",15";
    d += "/c,c,c";
    for (int i = 0; i < n; ++i) d += ",c";
    std::vector<std::string> t1 = {"Année", "Age", " de", "Total"};
    for (int i = 1; i <= n; ++i) t1.push_back(c[static_cast<size_t>(i)]);
    std::vector<std::string> t2 = {"", AbregeCivilite('1'),
                                   SituationCouple == 1 || SituationCouple == 2
                                       ? AbregeCivilite('2')
                                       : std::string(),
                                   ""};
    if (bloc.LitLigneSuivanteBloc()) DecoupeLigneProjection(bloc.Ligne().texte, c, 20);
    for (int i = 0; i < n; ++i) t2.push_back(c[static_cast<size_t>(i)]);
    OuvreTableauProjection(s, 15 * n + 41, {{"TMG" + d, t1}, {"TMG" + d, t2}});
    int k = 0;
    while (bloc.LitLigneSuivanteBloc()) {
      DecoupeLigneProjection(bloc.Ligne().texte, c, 15);
      std::vector<std::string> r;
      for (int i = 0; i < n + 4; ++i) r.push_back(c[static_cast<size_t>(i)]);
      AjouteLigneProjection(s, ++k, d, r);
      annees.push_back(bloc.Ligne().texte);
    }
    FermeTableauProjection(s);
  }
  s.AppliqueStyle("TEXTE1");
  for (int i = 0; i < 3; ++i) NouvelleLigne();
  LecteurBloc parametres(CleInterfa);
  if (parametres.LitPremiereLigneBloc("IW_SIMPRJGEN00001")) {
    CellulesBloc g;
    DecoupeLigneProjection(parametres.Ligne().texte, g, 4);
    s.EcritTexte("En " + g[2] + " arrivera à la retraite.", 0, "", 0);
    NouvelleLigne();
    if (!SupprimeBlancs(g[3], 3).empty()) s.EcritTexte("En " + g[3] + " arrivera à la retraite.", 0, "", 0);
    for (int i = 0; i < 2; ++i) NouvelleLigne();
  }
  if (annees.empty()) return;
  SautAvecTitreSiBesoin(s, 200);
  ScriptGraphe g;
  g.Parametre("IMPRIMESANSVOIR", "1")
      .Parametre("TYPEGRAPHE", "3")
      .Parametre("STYLEGRAPHE", "6")
      .Parametre("COLONNEGRILLE", "1")
      .Parametre("CONTOURGRAPHE", "1")
      .NomGraphe("WMF")
      .Police("FONT", "Arial Narrow")
      .Couleur(1, s.CouleurGraphe(3))
      .Couleur(2, "$C0C0C0");
  for (const std::string& texte : annees) {
    CellulesBloc a;
    DecoupeLigneProjection(texte, a, 15);
    g.Valeur(1, SupprimeEspaces(a[3])).Valeur(2, "0").Etiquette(SupprimeBlancs(a[0], 3));
  }
  std::vector<std::string> script = g.Termine();
  script.pop_back();
  for (const char* l :
       {"#LARGEURLIGNE=#1 6", "#PARAMETRES=CONTOURGRAPHE=1", "#PARAMETRES=DIMENSIONXY=120+90+5",
        "#PARAMETRES=PROFONDEUR=10", "#PARAMETRES=LEGENDE=0", "#POLICES=ANGLEXY=0+0",
        "#POLICES=TAILLEXY=12+12", "FIN=!"})
    script.emplace_back(l);
  PlaceGraphe(*this, script, 120, 90, 3, 2);
}

void Timp_Budj_V2::ImprimeParametrageFlux() {
  Tsimpression s(this);
  OuvreChapitreProjection(s, "Paramétrage des flux", 7, "Paramétrage des flux");
  EcritIntituleProjection(s, "Paramétrage", 1);
  // Per line from 1: its label (the last block's), then per year block its
  // value and rate as read; both grow with the job.
  std::vector<std::string> libelles;
  std::vector<std::vector<std::pair<std::string, std::string>>> blocs;
  CellulesBloc c;
  for (const LigneTravail& l : LignesTravail(CleInterfa, "IW_SIMPRJPAR")) {
    if (l.numero1 < 1 || l.numero2 < 1) continue;
    const auto b = static_cast<size_t>(l.numero1), r = static_cast<size_t>(l.numero2);
    DecoupeLigneProjection(l.texte, c, 15);
    if (blocs.size() < b) blocs.resize(b);
    if (blocs[b - 1].size() < r) blocs[b - 1].resize(r);
    if (libelles.size() < r) libelles.resize(r);
    libelles[r - 1] = c[0];
    blocs[b - 1][r - 1] = {c[1], c[2]};
  }
  // The headings follow the study's work year.
  int annee = ConvertitEnEntier(CopyFrom(DonneDateDuJour(0), 1, 4));
  const size_t n = blocs.size();
  // Without a year block a table would be a heading over an empty row.
  if (n == 0) return;
  size_t b = 0;
  do {
    if (PositionY() > 220) s.SautPage(true, false, 15, 10);
    NouvelleLigne();
    const size_t colonnes = std::min<size_t>(3, n - b);
    std::string d = "/60", alignements = "/g";
    for (size_t j = 0; j < colonnes; ++j) {
      d += ",15,8";
      alignements += ",c,c";
    }
    d += alignements;
    std::vector<std::pair<std::string, std::vector<std::string>>> entetes;
    if (colonnes > 0) {
      std::string an = "TMG/60", al = "/c";
      std::vector<std::string> cellules = {""};
      for (size_t j = 0; j < colonnes; ++j) {
        an += ",23";
        al += ",c";
        cellules.push_back(FormateEntier(annee + static_cast<int>(j), 4));
      }
      entetes.push_back({an + al, cellules});
      entetes.push_back({"TMG/" + std::to_string(60 + 23 * colonnes) + "/c", {""}});
    }
    std::vector<std::string> titres = {"Libellé"};
    for (size_t j = 0; j < colonnes; ++j) {
      titres.push_back("Valeur");
      titres.push_back("Taux");
    }
    entetes.push_back({"TMG" + d, titres});
    OuvreTableauProjection(s, 60 + 23 * static_cast<int>(colonnes), entetes);
    for (size_t k = 0; k == 0 || (k < libelles.size() && !libelles[k].empty()); ++k) {
      std::vector<std::string> r = {k < libelles.size() ? libelles[k] : std::string()};
      for (size_t j = 0; j < colonnes; ++j) {
        const auto& ligne = blocs[b + j];
        r.push_back(k < ligne.size() ? ligne[k].first : std::string());
        r.push_back(k < ligne.size() ? ligne[k].second : std::string());
      }
      AjouteLigneProjection(s, static_cast<int>(k) + 1, d, r);
    }
    FermeTableauProjection(s);
    s.AppliqueStyle("TEXTE2");
    for (int i = 0; i < 2; ++i) NouvelleLigne();
    annee += 3;
    b += colonnes;
  } while (b < n);
}

}  // namespace velmora
