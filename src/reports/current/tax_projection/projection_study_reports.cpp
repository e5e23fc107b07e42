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
  // Risk, liquidity, asset classes and horizons are category chapters.
  if (rang >= 2 && rang <= 5)
    ImprimeChapitreCategories(*this, kChapitresCategories[rang - 2]);
  else if (rang == 0)
    ImprimeEtatDesBiens();
  else if (rang == 1)
    ImprimeEvolutionGlobale();
  else if (rang == 6)
    ImprimeSuccessionIFI();
  else
    ImprimeParametrageBiens();
  NouvellePageRequise = true;
}

namespace {

// The label of a code read from the list, empty past the table.
std::string LibelleCode(const char* const* libelles, int nombre, const std::string& code) {
  const int i = ConvertitEnEntier(code);
  return i >= 0 && i < nombre ? libelles[i] : "";
}

// Risk, liquidity, asset class and horizon of an item.
std::vector<std::string> CategoriesBien(const CellulesBloc& c) {
  static const char* const kLibelles[4][9] = {
      {"Sans objet", "Sécuritaire", "Equilibre", "Dynamique", "Offensif", "Personnalisé", "", "",
       ""},
      {"Non défini", "Non liquide", "Faiblmt liquide", "Moymt liquide", "Très liquide",
       "Personnalisé", "", "", ""},
      {"Non défini", "Monnétaire", "Immobilier", "Obligation", "Actions/Parts", "Fond d'euro",
       "Foncier", "Professionnel", "Personnalisé"},
      {"Non défini", "Court terme", "Moyen terme", "Long terme", "", "Personnalisé", "", "", ""},
  };
  std::vector<std::string> r;
  for (size_t k = 0; k < 4; ++k) r.push_back(LibelleCode(kLibelles[k], 9, c[4 + k]));
  return r;
}

}  // namespace

void Timp_Proj_V2::ImprimeEtatDesBiens() {
  static const EtatProjection kEtat = {
      "Etat des biens",
      "Liste des biens",
      "/50,10,10,15,20,20,20,20/g,c,c,c,c,c,c,c",
      165,
      {"", "Date", "Date", "Tx", "", "", "classe"},
      {"", "début", "fin", "évolut°", "Risque", "Liquidité", "d'actif", "placement"},
      &CategoriesBien};
  ImprimeEtatProjection(kEtat);
}

void Timp_Proj_V2::ImprimeSuccessionIFI() {
  Tsimpression s(this);
  OuvreChapitreProjection(s, "Succession et IFI", 9, "Succession et ISF");
  EcritIntituleProjection(s, "Droit de succession et IFI", 2);
  // A person's block: its two heading rows, then its years; the second block
  // is the partner's whatever its number.
  const std::vector<LigneTravail> lignes = LignesTravail(CleInterfa, "IW_SIMPRJSUC");
  size_t r = 0;
  while (r < lignes.size() && lignes[r].numero1 < 1) ++r;
  CellulesBloc c;
  for (int personne = 1; r < lignes.size(); ++personne) {
    DecoupeLigneProjection(lignes[r++].texte, c, 20);
    NouvelleLigne();
    // The heading row holds at most 19 heirs.
    const int n = std::clamp(ConvertitEnEntier(c[0]), 0, 19);
    std::vector<std::string> t1 = {"Année", "IFI", "Total"};
    for (int i = 1; i <= n; ++i) t1.push_back(c[static_cast<size_t>(i)]);
    if (r < lignes.size()) DecoupeLigneProjection(lignes[r++].texte, c, 15);
    std::vector<std::string> t2 = {"", "estimé", "Succession"};
    for (int i = 0; i < n; ++i) t2.push_back(c[static_cast<size_t>(i)]);
    std::vector<std::vector<std::string>> rangs;
    for (; r < lignes.size() && lignes[r].numero1 == personne; ++r) {
      DecoupeLigneProjection(lignes[r].texte, c, 60);
      std::vector<std::string> x;
      for (int i = 0; i < n + 3; ++i) x.push_back(CelluleProjection(c[static_cast<size_t>(i)]));
      rangs.push_back(std::move(x));
    }
    std::vector<int> largeurs = {10, 15, 20};
    std::vector<std::string> alignements = {"g", "c", "c"};
    for (int i = 0; i < n; ++i) {
      largeurs.push_back(20);
      alignements.push_back("c");
    }
    largeurs = LargeursSansCoupe(largeurs, rangs);
    const int largeur = LargeurTotale(largeurs);
    const std::string w = std::to_string(largeur);
    const std::string d = DescripteurColonnes(largeurs, alignements);
    OuvreTableauProjection(s, largeur,
                           {{"TMG/" + w + "/c", {personne == 1 ? "Client" : "Conjoint"}},
                            {"TMG/" + w + "/c", {""}},
                            {"TMG" + d, t1},
                            {"TMG" + d, t2}});
    int k = 0;
    for (const auto& x : rangs) AjouteLigneProjection(s, ++k, d, x);
    FermeTableauProjection(s);
    s.AppliqueStyle("TEXTE2");
    for (int i = 0; i < 2; ++i) NouvelleLigne();
  }
}

void Timp_Proj_V2::ImprimeParametrageBiens() {
  Tsimpression s(this);
  OuvreChapitreProjection(s, "Paramétrage des biens", 10, "Paramétrage des biens");
  EcritIntituleProjection(s, "Paramétrage", 1);
  const std::vector<std::string> alignements = {"g", "c", "c", "c", "c", "c"};
  CellulesBloc c;
  // Year blocks follow each other from 1; a missing one ends the chapter.
  int annee = AnneeDeTravail();
  for (int bloc = 1;; ++bloc, ++annee) {
    const std::vector<LigneTravail> lignes = LignesTravail(CleInterfa, "IW_SIMPRJPAR", bloc);
    if (lignes.empty()) break;
    // Assets follow each other from 1; the table ends at a gap.
    std::vector<std::vector<std::string>> rangs;
    size_t r = 0;
    while (r < lignes.size() && lignes[r].numero2 < 1) ++r;
    for (int j = 1; r < lignes.size() && (j == 1 || lignes[r].numero2 == j); ++j, ++r) {
      DecoupeLigneProjection(lignes[r].texte, c, 15);
      std::vector<std::string> x;
      for (size_t i = 0; i < 6; ++i) x.push_back(CelluleProjection(c[i]));
      rangs.push_back(std::move(x));
    }
    const std::vector<int> largeurs = LargeursSansCoupe({40, 15, 8, 15, 15, 15}, rangs);
    const std::string w = std::to_string(LargeurTotale(largeurs));
    const std::string d = DescripteurColonnes(largeurs, alignements);
    NouvelleLigne();
    if (PositionY() > 220) s.SautPage(true, false, 15, 10);
    OuvreTableauProjection(s, LargeurTotale(largeurs),
                           {{"TMG/" + w + "/c", {FormateEntier(annee, 4)}},
                            {"TMG/" + w + "/c", {""}},
                            {"TMG" + DescripteurColonnes(largeurs, std::vector<std::string>(6, "c")),
                             {"Libellé", "Valeur", "Taux", "Val. dét.", "Retrait", "Apport"}}});
    int k = 0;
    for (const auto& x : rangs) AjouteLigneProjection(s, ++k, d, x);
    FermeTableauProjection(s);
    s.AppliqueStyle("TEXTE2");
    for (int i = 0; i < 2; ++i) NouvelleLigne();
  }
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

std::vector<std::string> CategorieFlux(const CellulesBloc& c) {
  static const char* const kTypes[5] = {"Non défini", "Epargne", "Usage indispensable",
                                        "Usage facultatif", "Personnalisé"};
  return {LibelleCode(kTypes, 5, c[4])};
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
  static const EtatProjection kEtat = {"Etat des flux",
                                       "Etat des flux",
                                       "/50,10,10,15,20/g,c,c,c,c",
                                       105,
                                       {"", "Date", "Date", "Tx", "Dépense"},
                                       {"", "début", "fin", "évolut°"},
                                       &CategorieFlux};
  ImprimeEtatProjection(kEtat);
}

void Timp_Budj_V2::EcritAvantGrapheEvolution(Tsimpression& s) {
  LecteurBloc parametres(CleInterfa);
  if (!parametres.LitPremiereLigneBloc("IW_SIMPRJGEN00001")) return;
  CellulesBloc g;
  DecoupeLigneProjection(parametres.Ligne().texte, g, 4);
  s.EcritTexte("En " + g[2] + " arrivera à la retraite.", 0, "", 0);
  NouvelleLigne();
  if (!SupprimeBlancs(g[3], 3).empty()) s.EcritTexte("En " + g[3] + " arrivera à la retraite.", 0, "", 0);
  for (int i = 0; i < 2; ++i) NouvelleLigne();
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
  int annee = AnneeDeTravail();
  const size_t n = blocs.size();
  // Without a year block a table would be a heading over an empty row.
  if (n == 0) return;
  size_t b = 0;
  do {
    if (PositionY() > 220) s.SautPage(true, false, 15, 10);
    NouvelleLigne();
    const size_t colonnes = std::min<size_t>(3, n - b);
    std::vector<std::vector<std::string>> rangs;
    for (size_t k = 0; k == 0 || (k < libelles.size() && !libelles[k].empty()); ++k) {
      std::vector<std::string> r = {k < libelles.size() ? libelles[k] : std::string()};
      for (size_t j = 0; j < colonnes; ++j) {
        const auto& ligne = blocs[b + j];
        r.push_back(k < ligne.size() ? CelluleProjection(ligne[k].first) : std::string());
        r.push_back(k < ligne.size() ? ligne[k].second : std::string());
      }
      rangs.push_back(std::move(r));
    }
    std::vector<int> largeurs = {60};
    std::vector<std::string> alignements = {"g"};
    for (size_t j = 0; j < colonnes; ++j) {
      largeurs.insert(largeurs.end(), {15, 8});
      alignements.insert(alignements.end(), {"c", "c"});
    }
    largeurs = LargeursSansCoupe(largeurs, rangs);
    const std::string d = DescripteurColonnes(largeurs, alignements);
    const int largeur = LargeurTotale(largeurs);
    std::vector<std::pair<std::string, std::vector<std::string>>> entetes;
    // A year heads its value and its rate.
    std::vector<int> ans = {60};
    std::vector<std::string> cellules = {""};
    for (size_t j = 0; j < colonnes; ++j) {
      ans.push_back(largeurs[1 + 2 * j] + largeurs[2 + 2 * j]);
      cellules.push_back(FormateEntier(annee + static_cast<int>(j), 4));
    }
    entetes.push_back({"TMG" + DescripteurColonnes(ans, std::vector<std::string>(ans.size(), "c")),
                       cellules});
    entetes.push_back({"TMG/" + std::to_string(largeur) + "/c", {""}});
    std::vector<std::string> titres = {"Libellé"};
    for (size_t j = 0; j < colonnes; ++j) {
      titres.push_back("Valeur");
      titres.push_back("Taux");
    }
    entetes.push_back({"TMG" + d, titres});
    OuvreTableauProjection(s, largeur, entetes);
    int k = 0;
    for (const auto& r : rangs) AjouteLigneProjection(s, ++k, d, r);
    FermeTableauProjection(s);
    s.AppliqueStyle("TEXTE2");
    for (int i = 0; i < 2; ++i) NouvelleLigne();
    annee += 3;
    b += colonnes;
  } while (b < n);
}

}  // namespace velmora
