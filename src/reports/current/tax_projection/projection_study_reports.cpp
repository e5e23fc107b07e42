#include "reports/current/tax_projection/projection_study_reports.h"

#include <algorithm>
#include <span>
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
#include "simulations/projection/yearly_income_tax.h"

namespace velmora {

namespace {

// A chapter of either report: its flag field, its line on the divider page
// (the divider's own short names, misspelling included) and its body.
struct ChapitreProjection {
  int champ;
  const char* intercalaire;
  void (*imprime)(CorpsProjection& c);
};

const ChapitreProjection kChapitresBiens[8] = {
    {4, "Etat des biens", [](CorpsProjection& c) { c.ImprimeEtatDesBiens(); }},
    {5, "Evolution globale", [](CorpsProjection& c) { c.ImprimeEvolutionGlobale(); }},
    {6, "Evolution du risque",
     [](CorpsProjection& c) { ImprimeChapitreCategories(c, kChapitresCategories[0]); }},
    {7, "Evolution des liquidités",
     [](CorpsProjection& c) { ImprimeChapitreCategories(c, kChapitresCategories[1]); }},
    {8, "Evolution des classes d'actif",
     [](CorpsProjection& c) { ImprimeChapitreCategories(c, kChapitresCategories[2]); }},
    {9, "Evolution des placements",
     [](CorpsProjection& c) { ImprimeChapitreCategories(c, kChapitresCategories[3]); }},
    {10, "Succession & IFI", [](CorpsProjection& c) { c.ImprimeSuccessionIFI(); }},
    {11, "Paramétrage", [](CorpsProjection& c) { c.ImprimeParametrageBiens(); }},
};

const ChapitreProjection kChapitresBudget[4] = {
    {4, "Etat des flux", [](CorpsProjection& c) { c.ImprimeEtatDesFlux(); }},
    {5, "Evolution globale", [](CorpsProjection& c) { c.ImprimeEvolutionGlobale(); }},
    {6, "Evolution des dépenses", [](CorpsProjection& c) { c.ImprimeDepenses(); }},
    {7, "Paramétrage", [](CorpsProjection& c) { c.ImprimeParametrageFlux(); }},
};

// The run's start, the divider, then each chapter whose flag is not "N".
void ImprimeProjection(CorpsProjection& corps, const std::string& flags, bool budget,
                       std::span<const ChapitreProjection> chapitres) {
  LayoutReport& r = corps.Rapport();
  Tsimpression s(&r);
  corps.EurosConstants = true;
  const LayoutReport::Drapeaux drapeaux =
      budget ? corps.OuvreProjection(s, flags, "IMP_Simulation : Project° budgétaire",
                                     "PROJECTION BUDGETAIRE", true)
             : corps.OuvreProjection(s, flags, "IMP_Simulation : Project° patrimoniale",
                                     "PROJECTION PATRIMONIALE", false);
  std::vector<std::pair<int, const char*>> lignes;
  for (const ChapitreProjection& c : chapitres) lignes.emplace_back(c.champ, c.intercalaire);
  corps.ImprimeIntercalaireProjection(drapeaux, lignes);
  for (const ChapitreProjection& c : chapitres) {
    if (drapeaux[static_cast<size_t>(c.champ)] == "N") continue;
    if (r.NouvellePageRequise) LayoutReport::NouvellePageChapitre(s);
    c.imprime(corps);
    r.NouvellePageRequise = true;
  }
}

}  // namespace

void CorpsProjection::ImprimeProjectionBiens(const std::string& flags) {
  ImprimeProjection(*this, flags, false, kChapitresBiens);
}

void CorpsProjection::ImprimeProjectionBudget(const std::string& flags) {
  ImprimeProjection(*this, flags, true, kChapitresBudget);
}

void Timp_Proj_V2::ImprimeChapitres(const std::string& flags) { ImprimeProjectionBiens(flags); }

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
      {"Non défini", "Monétaire", "Immobilier", "Obligation", "Actions/Parts", "Fond d'euro",
       "Foncier", "Professionnel", "Personnalisé"},
      {"Non défini", "Court terme", "Moyen terme", "Long terme", "", "Personnalisé", "", "", ""},
  };
  std::vector<std::string> r;
  for (size_t k = 0; k < 4; ++k) r.push_back(LibelleCode(kLibelles[k], 9, c[4 + k]));
  return r;
}

}  // namespace

void CorpsProjection::ImprimeEtatDesBiens() {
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

void CorpsProjection::ImprimeSuccessionIFI() {
  LayoutReport& r0 = Rapport();
  Tsimpression s(&r0);
  OuvreChapitreProjection(s, "Succession et IFI", 9, "Succession et IFI");
  EcritIntituleProjection(s, "Droit de succession et IFI", 2);
  // A person's block: its two heading rows, then its years; the second block
  // is the partner's whatever its number.
  const std::vector<LigneTravail> lignes = LignesTravail(r0.CleInterfa, "IW_SIMPRJSUC");
  size_t r = 0;
  while (r < lignes.size() && lignes[r].numero1 < 1) ++r;
  CellulesBloc c;
  for (int personne = 1; r < lignes.size(); ++personne) {
    DecoupeLigneProjection(lignes[r++].texte, c, 20);
    r0.NouvelleLigne();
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
    largeurs = Largeurs(largeurs, rangs);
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
    for (int i = 0; i < 2; ++i) r0.NouvelleLigne();
  }
  // The date of every row, which the IFI and the duties share.
  s.AppliqueStyle("TEXTE2");
  s.EcritTexte("Décès et IFI simulés au 1er janvier de chaque année, sur les biens et les dettes "
               "de ce jour.", 0, "", 0);
  r0.NouvelleLigne();
  // What each later estate owes the tax authorities, which no column shows.
  s.EcritTexte("Dettes fiscales de chaque décès : l'IFI de l'année ; l'impôt sur le revenu et les "
               "prélèvements sociaux du dernier avis, non projetés.", 0, "", 0);
  r0.NouvelleLigne();
}

void CorpsProjection::ImprimeParametrageBiens() {
  LayoutReport& r0 = Rapport();
  Tsimpression s(&r0);
  OuvreChapitreProjection(s, "Paramétrage des biens", 10, "Paramétrage des biens");
  EcritIntituleProjection(s, "Paramétrage", 1);
  const std::vector<std::string> alignements = {"g", "c", "c", "c", "c", "c"};
  CellulesBloc c;
  // Year blocks follow each other from 1; a missing one ends the chapter.
  int annee = AnneeDeTravail();
  for (int bloc = 1;; ++bloc, ++annee) {
    const std::vector<LigneTravail> lignes = LignesTravail(r0.CleInterfa, "IW_SIMPRJPAR", bloc);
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
    const std::vector<int> largeurs = Largeurs({40, 15, 8, 15, 15, 15}, rangs);
    const std::string w = std::to_string(LargeurTotale(largeurs));
    const std::string d = DescripteurColonnes(largeurs, alignements);
    r0.NouvelleLigne();
    if (r0.PositionY() > 220) s.SautPage(true, false, 15, 10);
    OuvreTableauProjection(s, LargeurTotale(largeurs),
                           {{"TMG/" + w + "/c", {FormateEntier(annee, 4)}},
                            {"TMG/" + w + "/c", {""}},
                            {"TMG" + DescripteurColonnes(largeurs, std::vector<std::string>(6, "c")),
                             {"Libellé", "Valeur", "Taux", "Val. dét.", "Retrait", "Apport"}}});
    int k = 0;
    for (const auto& x : rangs) AjouteLigneProjection(s, ++k, d, x);
    FermeTableauProjection(s);
    s.AppliqueStyle("TEXTE2");
    for (int i = 0; i < 2; ++i) r0.NouvelleLigne();
  }
}

namespace {

std::vector<std::string> CategorieFlux(const CellulesBloc& c) {
  static const char* const kTypes[5] = {"Non défini", "Epargne", "Usage indispensable",
                                        "Usage facultatif", "Personnalisé"};
  return {LibelleCode(kTypes, 5, c[4])};
}

}  // namespace

std::string Timp_Budj_V2::NomPiedMode1() const {
  return DetailClientCourant ? DetailClientCourant->PrenomNom() : std::string();
}

void Timp_Budj_V2::ImprimeChapitres(const std::string& flags) { ImprimeProjectionBudget(flags); }

void CorpsProjection::ImprimeDepenses() {
  ImprimeChapitreCategories(*this, kChapitresCategories[Variante().chapitreDepenses]);
}

void CorpsProjection::ImprimeEtatDesFlux() {
  static const EtatProjection kEtat = {"Etat des flux",
                                       "Etat des flux",
                                       "/50,10,10,15,20/g,c,c,c,c",
                                       105,
                                       {"", "Date", "Date", "Tx", "Dépense"},
                                       {"", "début", "fin", "évolut°"},
                                       &CategorieFlux};
  ImprimeEtatProjection(kEtat);
}

void CorpsProjection::EcritRetraites(Tsimpression& s) {
  LayoutReport& r0 = Rapport();
  LecteurBloc parametres(r0.CleInterfa);
  if (!parametres.LitPremiereLigneBloc("IW_SIMPRJGEN00001")) return;
  CellulesBloc g;
  DecoupeLigneProjection(parametres.Ligne().texte, g, 4);
  s.EcritTexte("En " + g[2] + " arrivera à la retraite.", 0, "", 0);
  r0.NouvelleLigne();
  if (!SupprimeBlancs(g[3], 3).empty()) s.EcritTexte("En " + g[3] + " arrivera à la retraite.", 0, "", 0);
  r0.NouvelleLigne();
  // What the table assumes of a retirement, which no column shows.
  s.EcritTexte("Le salaire cesse le mois suivant l'anniversaire de l'âge de la retraite ;", 0, "", 0);
  r0.NouvelleLigne();
  s.EcritTexte("la pension estimée aujourd'hui est versée ensuite, revalorisée comme les prix : "
               "constante en euros d'aujourd'hui.",
               0, "", 0);
  for (const char* ligne : HypothesesImpotRevenuAnnee(CodeDossierCourant)) {
    r0.NouvelleLigne();
    s.EcritTexte(ligne, 0, "", 0);
  }
  for (int i = 0; i < 2; ++i) r0.NouvelleLigne();
}

void CorpsProjection::ImprimeParametrageFlux() {
  LayoutReport& r0 = Rapport();
  Tsimpression s(&r0);
  OuvreChapitreProjection(s, "Paramétrage des flux", 7, "Paramétrage des flux");
  EcritIntituleProjection(s, "Paramétrage", 1);
  // Per line from 1: its label (the last block's), then per year block its
  // value and rate as read; both grow with the job.
  std::vector<std::string> libelles;
  std::vector<std::vector<std::pair<std::string, std::string>>> blocs;
  CellulesBloc c;
  for (const LigneTravail& l : LignesTravail(r0.CleInterfa, "IW_SIMPRJPAR")) {
    if (l.numero1 < 1 || l.numero2 < 1) continue;
    const auto b = static_cast<size_t>(l.numero1), r = static_cast<size_t>(l.numero2);
    // An item past its last year has a label and no value: not the row
    // read before's.
    c = CellulesBloc{};
    DecoupeLigneProjection(l.texte, c, 15);
    if (blocs.size() < b) blocs.resize(b);
    if (blocs[b - 1].size() < r) blocs[b - 1].resize(r);
    if (libelles.size() < r) libelles.resize(r);
    libelles[r - 1] = c[0];
    blocs[b - 1][r - 1] = {c[1], c[2]};
  }
  // The first block is the year of the work date, whatever the clock says;
  // the older layout draws the headings over an empty row when there is no
  // year block.
  const VarianteProjection& v = Variante();
  int annee = AnneeDeTravail();
  const size_t n = blocs.size();
  if (n == 0 && !v.tableauFluxSansAnnee) return;
  size_t b = 0;
  do {
    if (r0.PositionY() > 220) s.SautPage(true, false, 15, 10);
    r0.NouvelleLigne();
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
    largeurs = Largeurs(largeurs, rangs);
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
    if (colonnes > 0)
      entetes.push_back(
          {"TMG" + DescripteurColonnes(ans, std::vector<std::string>(ans.size(), "c")), cellules});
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
    for (int i = 0; i < 2; ++i) r0.NouvelleLigne();
    annee += 3;
    b += colonnes;
  } while (b < n);
}

}  // namespace velmora
