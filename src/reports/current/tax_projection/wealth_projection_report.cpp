#include "reports/current/tax_projection/wealth_projection_report.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/print_jobs/job_reader.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/positions.h"
#include "document/style/editions.h"
#include "reports/current/tax_projection/projection_variants.h"

namespace velmora {

namespace {

constexpr const char* kP7Entete = "/20,15,25,25,25,25,25/c,c,c,c,c,c,c";
constexpr const char* kP7 = "/20,15,25,25,25,25,25/c,c,d,d,d,d,d";
constexpr const char* kP5Entete = "/20,25,25,25,25/c,c,c,c,c";
constexpr const char* kP5 = "/20,25,25,25,25/c,d,d,d,d";
// Eight columns, five alignments: the last three take the table's default.
constexpr const char* kP8Entete = "/20,20,20,20,20,20,20,20/c,c,c,c,c";
constexpr const char* kP8 = "/20,20,20,20,20,20,20,20/c,d,d,d,d";
constexpr const char* kP4Entete = "/20,25,25,25/c,c,c,c";
constexpr const char* kP4 = "/20,25,25,25/c,d,d,d";

// The widths of a "/widths/alignments" descriptor, and the descriptor again
// with other widths.
std::vector<int> LargeursDe(const std::string& colonnes) {
  std::vector<int> r;
  const size_t fin = colonnes.find('/', 1);
  const std::string w = colonnes.substr(1, fin == std::string::npos ? std::string::npos : fin - 1);
  for (size_t d = 0; d <= w.size();) {
    size_t f = w.find(',', d);
    if (f == std::string::npos) f = w.size();
    r.push_back(ConvertitEnEntier(w.substr(d, f - d)));
    d = f + 1;
  }
  return r;
}

std::string AvecLargeurs(const std::string& colonnes, const std::vector<int>& largeurs) {
  const size_t fin = colonnes.find('/', 1);
  std::string d = "/";
  for (size_t k = 0; k < largeurs.size(); ++k) d += (k ? "," : "") + std::to_string(largeurs[k]);
  return d + (fin == std::string::npos ? std::string() : colonnes.substr(fin));
}

// A row of the job cut into fresh cells: a short row prints its missing
// cells empty, never an earlier row's.
CellulesBloc Cellules(const std::string& texte, int nombre) {
  CellulesBloc c;
  DecoupeLigneProjection(texte, c, nombre);
  return c;
}

// A year's label on the chart's axis: the year of its date "JJ/MM/AAAA" on
// two digits, as the category charts write it, so that twenty labels fit
// the axis whole; another text as it stands.
std::string AnneeDeLaDate(const std::string& date) {
  const std::string d = SupprimeBlancs(date, 3);
  return d.size() == 10 && d[2] == '/' && d[5] == '/' ? d.substr(8) : d;
}

// The rows of a group after its count row.
std::vector<LigneTravail> AnneesDuGroupe(const std::string& cle, const char* code, int groupe) {
  std::vector<LigneTravail> r;
  for (const LigneTravail& l : LignesTravail(cle, code, groupe))
    if (l.numero2 > 0) r.push_back(l);
  return r;
}

// A chart series: the year row's cell, the chart colour's number, the
// legend's label.
struct SerieEvolution {
  int cellule;
  int couleur;
  const char* libelle;
};
// One evolution chapter: its flag field, outline label and number, title,
// row group, column descriptors of the headings and of the years, the
// heading rows (a second one empty when it has no cell), the cells a year
// prints, its series and the legend's height (mm).
struct ChapitreEvolution {
  int champ;
  const char* signet;
  int ordinal;
  const char* section;
  const char* code;
  int groupe;
  const char* entete;
  const char* colonnes;
  const char* entete1[8];
  const char* entete2[8];
  int cellules;
  SerieEvolution series[7];
  int hauteurLegende;
  // Under the table: the date a row's columns are taken at.
  const char* note = nullptr;
};

// The divider names the chapters in its own words.
const ChapitreEvolution kChapitresEvolution[7] = {
    {5, "Evolution patrimoniale", 4, "Evolution patrimoniale", "IW_SIMPRJPAT", 1, kP7Entete, kP7,
     {"Dates", "Age(s)", "Actif", "Passif", "Actif", "Assiette", "IFI"},
     {"", "", "", "", "net", "taxable IFI", "théorique"},
     7,
     {{2, 3, "Actif"}, {3, 4, "Passif"}, {4, 5, "Actif Net"}, {5, 6, "Assiette IFI"}},
     30,
     "Actif, passif et assiette IFI au 31 décembre de l'année."},
    {6, "Evolution de l'exposition au risque", 5, "Evolution de l'exposition au risque",
     "IW_SIMPRJPAT", 3, kP5Entete, kP5,
     {"Dates", "Sécuritaire", "Equilibre", "Dynamique", "Offensif"},
     {},
     5,
     {{1, 3, "Sécuritaire"}, {2, 4, "Equilibre"}, {3, 5, "Dynamique"}, {4, 6, "Offensif"}},
     15},
    {7, "Evolution des liquidités", 6, "Evolution des liquidités", "IW_SIMPRJPAT", 4, kP5Entete,
     kP5,
     {"Dates", "Pas", "Peu", "Moyennement", "Très"},
     {"Dates", "liquide", "liquide", "liquide", "liquide"},
     5,
     {{1, 3, "Pas liquide"}, {2, 4, "Peu liquide"}, {3, 5, "Moyennement liquide"},
      {4, 6, "Très liquide"}},
     15},
    {8, "Evolution des classes d'actif", 7, "Evolution des classes d'actif", "IW_SIMPRJPAT", 2,
     kP8Entete, kP8,
     {"Dates", "Monétaire", "Immobilier", "Obligation", "Action", "Fonds", "Foncier", "Prof."},
     {"", "", "", "", "/Parts", "euro", "", ""},
     8,
     {{1, 3, "Monétaire"}, {2, 4, "Immobilier"}, {3, 5, "Obligation"}, {4, 6, "Action"},
      {5, 2, "Fonds euro"}, {6, 1, "Foncier"}, {7, 7, "Prof."}},
     21},
    {9, "Evolution des horizons de placements", 8, "Evolution des horizons de placements",
     "IW_SIMPRJPAT", 5, kP4Entete, kP4,
     {"Dates", "Placement", "Placement", "Placement"},
     {"Dates", "court terme", "moyen terme", "long terme"},
     4,
     {{1, 3, "Placement court terme"}, {2, 4, "Placement moyen terme"},
      {3, 5, "Placement long terme"}},
     15},
    {10, "Evolution du budget", 9, "Evolution du budget", "IW_SIMPRJBUD", 1, kP7Entete, kP7,
     {"Dates", "Age(s)", "Revenus", "Dépenses", "Emprunts", "Impôts", "Disponible"},
     {},
     7,
     {{2, 3, "Revenus"}, {3, 4, "Dépenses"}, {4, 5, "Emprunts"}, {5, 6, "Impôts"},
      {6, 7, "Disponible"}},
     30,
     "Montants en euros courants ; la pension de retraite estimée aujourd'hui est revalorisée "
     "chaque année comme les prix (inflation de la projection)."},
    {11, "Evolution des investissements", 10, "Evolution des investissements", "IW_SIMPRJBUD", 2,
     kP4Entete, kP4,
     {"Dates", "Epargne", "Usage", "Usage"},
     {"Dates", "", "Indispensable", "facultatif"},
     4,
     {{1, 3, "Epargne"}, {2, 4, "Usage Indispensable"}, {3, 5, "Usage facultatif"}},
     15},
};

}  // namespace

void CorpsProjection::ImprimeEtudeProjection(const std::string& flags) {
  LayoutReport& r0 = Rapport();
  Tsimpression s(&r0);
  const LayoutReport::Drapeaux drapeaux = OuvreProjection(s, flags, "IMP_Simulation : Project° patrimoniale",
                                            "PROJECTION PATRIMONIALE", false);
  ImprimeIntercalaireProjection(drapeaux, {{4, "Paramétrage"},
                                           {5, "Evolution patrimoniale"},
                                           {6, "Evolution de l'exposition au risque"},
                                           {7, "Evolution des liquidités"},
                                           {8, "Evolution des classes d'actifs"},
                                           {9, "Evolution des horizons de placements"},
                                           {10, "Evolution du budget disponible"},
                                           {11, "Evolution des investissements"},
                                           {12, "Evolution des Successions"}});
  for (int champ = 4; champ <= 12; ++champ) {
    if (drapeaux[static_cast<size_t>(champ)] == "N") continue;
    if (r0.NouvellePageRequise) LayoutReport::NouvellePageChapitre(s);
    if (champ == 4)
      ImprimeParametrageEtude();
    else if (champ == 12)
      ImprimeSuccessionsEtude();
    else
      ImprimeEvolutionEtude(champ - 5);
    r0.NouvellePageRequise = true;
  }
}

void CorpsProjection::ImprimeParametrageEtude() {
  LayoutReport& r0 = Rapport();
  Tsimpression s(&r0);
  OuvreChapitreProjection(s, "Paramétrage", 3, "Paramétrage ");
  EcritIntituleProjection(s, "Paramétrage", 2);
  // The table's rows print when it closes: one test before it stands for
  // the test before each of its few rows.
  if (r0.PositionY() > 220) s.SautPage(true, false, 15, 10);
  s.Placement = 1;
  AjouteRangee(s, "TB/50,5,80/g,c,g", {" "});
  for (const LigneTravail& l : LignesTravail(r0.CleInterfa, "IW_SIMPRJPAR", 1)) {
    const CellulesBloc c = Cellules(l.texte, 20);
    AjouteRangee(s, "LB/50,5,80/g,c,g", {c[0], ":", VirguleDecimale(c[1])});
  }
  AjouteRangee(s, "FB", {});
}

void CorpsProjection::ImprimeEvolutionEtude(int rang) {
  const ChapitreEvolution& c = kChapitresEvolution[rang];
  LayoutReport& r0 = Rapport();
  Tsimpression s(&r0);
  OuvreChapitreProjection(s, c.section, c.ordinal, c.signet);
  EcritIntituleProjection(s, c.section, 2, 2);
  const std::vector<LigneTravail> annees = AnneesDuGroupe(r0.CleInterfa, c.code, c.groupe);
  std::vector<std::vector<std::string>> rangs;
  for (const LigneTravail& l : annees) {
    const CellulesBloc x = Cellules(l.texte, 20);
    std::vector<std::string> r;
    for (int k = 0; k < c.cellules; ++k) r.push_back(CelluleProjection(x[static_cast<size_t>(k)]));
    rangs.push_back(std::move(r));
  }
  const std::vector<int> largeurs = Largeurs(LargeursDe(c.colonnes), rangs);
  const std::string h = AvecLargeurs(c.entete, largeurs), d = AvecLargeurs(c.colonnes, largeurs);
  const auto entete = [&](const char* const* textes) {
    std::vector<std::string> r;
    for (int k = 0; k < c.cellules; ++k) r.emplace_back(textes[k] ? textes[k] : "");
    return r;
  };
  s.NouveauTableau();
  s.Placement = 3;
  AjouteRangee(s, "THG" + h, {" "});
  AjouteRangee(s, "TMG" + h, entete(c.entete1));
  if (c.entete2[0]) AjouteRangee(s, "TMG" + h, entete(c.entete2));
  AjouteRangee(s, "TBG" + h, {""});
  if (!Variante().bandesTalmoSeulement || EstEditionTalmo())
    AjouteRangee(s, "TBGC", {" \\ \\ \\ \\ \\ \\ \\"});
  AjouteRangee(s, "TBAN6" + h, {""});
  int k = 0;
  for (const auto& r : rangs) AjouteLigneProjection(s, ++k, d, r);
  FermeTableauProjection(s);
  if (c.note) {
    s.AppliqueStyle("TEXTE3");
    r0.NouvelleLigne();
    r0.EcritTexte(c.note);
    r0.NouvelleLigne();
  }

  s.AppliqueStyle("TEXTE1");
  for (int i = 0; i < 3; ++i) r0.NouvelleLigne();
  ScriptGraphe g = DebutCourbesProjection();
  std::vector<std::pair<std::string, std::string>> legende;
  for (int n = 0; n < 7 && c.series[n].libelle; ++n) {
    g.Couleur(n + 1, s.CouleurGraphe(c.series[n].couleur));
    legende.emplace_back(s.CouleurGraphe(c.series[n].couleur), c.series[n].libelle);
  }
  // The group is read again for the chart, with the cells as written: the
  // chart takes the amounts without their thousands' blanks.
  for (const LigneTravail& l : AnneesDuGroupe(r0.CleInterfa, c.code, c.groupe)) {
    const CellulesBloc x = Cellules(l.texte, 20);
    for (int n = 0; n < static_cast<int>(legende.size()); ++n)
      g.Valeur(n + 1, SupprimeEspaces(x[static_cast<size_t>(c.series[n].cellule)]));
    g.Etiquette(AnneeDeLaDate(x[0]));
  }
  InsereGrapheProjection(s, FinCourbesProjection(g), legende, c.hauteurLegende);
}

void CorpsProjection::ImprimeSuccessionsEtude() {
  LayoutReport& r0 = Rapport();
  Tsimpression s(&r0);
  OuvreChapitreProjection(s, "Evolution des successions", 11, "Evolution des successions");
  EcritIntituleProjection(s, "Droits de successions", 2);
  std::string conjoint = "Conjoint";
  const std::vector<LigneTravail> mot = LignesTravail(r0.CleInterfa, "IW_SIMPRJCON", 1);
  if (!mot.empty()) conjoint = Cellules(mot.front().texte, 20)[0];
  const std::vector<LigneTravail> second = LignesTravail(r0.CleInterfa, "IW_SIMPRJCON", 2);
  const int scenarios = !second.empty() && Cellules(second.front().texte, 20)[0] == "O" ? 2 : 1;
  for (int k = 1; k <= scenarios; ++k) {
    const std::vector<LigneTravail> lignes = LignesTravail(r0.CleInterfa, "IW_SIMPRJSUC", k);
    // Without its first heading row a scenario prints nothing.
    if (lignes.empty() || lignes.front().numero2 != 1) continue;
    const CellulesBloc t1 = Cellules(lignes.front().texte, kCellulesBloc);
    r0.NouvelleLigne();
    const int n = std::clamp(ConvertitEnEntier(t1[0]), 0, kCellulesBloc - 2);
    const CellulesBloc t2 =
        Cellules(lignes.size() > 1 ? lignes[1].texte : std::string(), n + 1);
    std::vector<std::vector<std::string>> rangs;
    for (size_t r = 2; r < lignes.size(); ++r) {
      const CellulesBloc x = Cellules(lignes[r].texte, n + 2);
      std::vector<std::string> rang = {CopyFrom(x[0], 1, 4)};
      for (int i = 1; i <= n + 1; ++i) rang.push_back(CelluleProjection(x[static_cast<size_t>(i)]));
      rangs.push_back(std::move(rang));
    }
    // The heirs share what the writing area leaves when their columns of
    // 20 mm would not fit it (from nine heirs), in either layout.
    constexpr int kZone = 190, kFixe = 30;
    std::vector<int> largeurs = {10, 20};
    std::vector<std::string> alignements = {"c", "c"};
    const int chacun = n > 0 && kFixe + 20 * n > kZone ? (kZone - kFixe) / n : 20;
    const int reste = n > 0 && kFixe + 20 * n > kZone ? (kZone - kFixe) % n : 0;
    for (int i = 0; i < n; ++i) {
      largeurs.push_back(chacun + (i < reste ? 1 : 0));
      alignements.push_back("c");
    }
    largeurs = Largeurs(largeurs, rangs);
    const std::string t = std::to_string(LargeurTotale(largeurs));
    const std::string w = DescripteurColonnes(largeurs, alignements);
    std::vector<std::string> e1 = {"Année", "Total"}, e2 = {"", "succession"};
    for (int i = 1; i <= n; ++i) {
      e1.push_back(t1[static_cast<size_t>(i)]);
      e2.push_back(t2[static_cast<size_t>(i)]);
    }
    OuvreTableauProjection(
        s, LargeurTotale(largeurs),
        {{"TMG/" + t + "/c",
          {k == 1 ? "Simulation du décès du client"
                  : "Simulation du décès du " + MetEnMinuscules(conjoint)}},
         {"TMG/" + t + "/c", {""}},
         {"TMG" + w, e1},
         {"TMG" + w, e2}});
    // These tables stripe from "L1".
    for (size_t r = 0; r < rangs.size(); ++r)
      AjouteRangee(s, (r % 2 == 0 ? "L1" : "L2") + w, rangs[r]);
    FermeTableauProjection(s);
    s.AppliqueStyle("TEXTE2");
    for (int i = 0; i < 2; ++i) r0.NouvelleLigne();
  }
  // The date of every row, which the budget's dates give too.
  s.AppliqueStyle("TEXTE2");
  s.EcritTexte("Décès simulé au 31 décembre de chaque année, sur les biens et les dettes de ce jour.",
               0, "", 0);
  r0.NouvelleLigne();
}

}  // namespace velmora
