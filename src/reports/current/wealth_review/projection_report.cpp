#include "reports/current/wealth_review/projection_report.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "platform/canvas/report_canvas.h"
#include "document/style/editions.h"
#include "reports/common/chart_script.h"
#include "reports/common/older_frame.h"
#include "reports/current/wealth_review/review_tables.h"
#include "simulations/projection/yearly_income_tax.h"

namespace velmora {

// What the two chapters' hypotheses blocks differ by.
struct HypothesesProjection {
  const char* entete;       // the block's first row
  const char* fin;          // its last row
  bool texte2ApresFin;      // the style "TEXTE2" again after the last row
  const char* codeTaux;     // the growth-rate rows
  std::vector<const char*> libelles;  // their classes from 1
  const char* celluleFinTaux;          // the cell text of the rates' last row
};

// One column of a yearly table: the year, the ages, or the fields of the year
// row (each a present amount times its factor) it adds and subtracts.
struct ColonneProjection {
  enum class Genre { Annee, Ages, Montant } genre = Genre::Montant;
  std::vector<int> plus;
  std::vector<int> moins;
};

struct TableProjection {
  const char* code;
  const char* largeurs;
  const char* alignements;
  std::vector<std::vector<std::string>> entete;  // descriptor, then the cells
  std::vector<ColonneProjection> colonnes;
  int largeurTable;  // mm: where the amounts line ends
};

namespace {

constexpr int kChampsProjection = 14;
using ChampsProjection = std::array<double, kChampsProjection>;

const char kLigneHypothese[] = "LB/45,5,30/g,c,g";

const HypothesesProjection kHypothesesBiens{
    "TB/45,5,20,10/g,c,d,g",
    "FB/45,5,20,10/g,c,d,g",
    true,
    kLigneProjectionTauxBiens,
    {"Immobilier d'usage", "Immobilier de rapport", "Foncier", "Valeurs mobilières", "Liquidités",
     "Valeurs diverses", "Patrimoine professionnel", "Primes périodiques"},
    ""};

const HypothesesProjection kHypothesesBudget{
    "TB/45,5,30/g,c,g",
    "FB/45,5,30/g,c,g",
    false,
    kLigneProjectionTauxFlux,
    {"Revenus professionnels", "Revenus immobiliers", "Revenus fonciers", "Revenus mobiliers",
     "Autres revenus", "Dépenses"},
    " "};

using GenreColonne = ColonneProjection::Genre;

ColonneProjection ColonneAnnee() { return {GenreColonne::Annee, {}, {}}; }
ColonneProjection ColonneAges() { return {GenreColonne::Ages, {}, {}}; }
ColonneProjection ColonneMontant(std::vector<int> plus, std::vector<int> moins = {}) {
  return {GenreColonne::Montant, std::move(plus), std::move(moins)};
}

const TableProjection kTablePatrimoine{
    kLigneProjectionPatrimoine,
    "10,20,20,20,20,20,20,20,20",
    "c,d,d,d,d,d,d,d,d",
    {{"THG", "Année", "Immobilier", "Valeur", "Valeur", "Ass-vie", "Patrimoine", "Emprunts",
      "Primes", "TOTAL"},
     {"TMG", " ", "+foncier", "mobilières", "diverses", "en P.U.", "profession.", "+dettes",
      "périod.", " "},
     {"TMG", " ", " ", "+ liquidit.", " ", " ", " ", " ", " ", " "}},
    {ColonneAnnee(),
     ColonneMontant({0, 1, 2}),
     ColonneMontant({3, 4}),
     ColonneMontant({5}),
     ColonneMontant({6}),
     ColonneMontant({7}),
     ColonneMontant({8, 9}),
     ColonneMontant({10}),
     // Loans and debts lower the estate.
     ColonneMontant({0, 1, 2, 3, 4, 5, 6, 7, 10}, {8, 9})},
    170};

TableProjection TableBudget(const std::string& civilites) {
  return {kLigneProjectionBudget,
          "10,20,20,20,20,20,20",
          "c,c,d,d,d,d,d",
          {{"TMG", "Année", "Age", "Revenus", "Revenus", "Emprunts", "Impôts", "Budget"},
           {"TMG", " ", civilites, "+", "d'ass-vie", "dettes", " ", "disponible"},
           {"TMG", " ", " ", "retraites", "en P.U.", "et dépenses", " ", " "}},
          {ColonneAnnee(),
           ColonneAges(),
           ColonneMontant({0, 1, 2, 3, 5}),
           ColonneMontant({4}),
           ColonneMontant({6, 7, 8}),
           ColonneMontant({9, 10, 11, 12}),
           ColonneMontant({0, 1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 11, 12})},
          130};
}

// The fields of a row's text as reals; fields beyond the row's read as 0.
ChampsProjection ChampsLigneProjection(const std::string& texte) {
  const CellulesLigne c = DecoupeCellules(texte);
  ChampsProjection r{};
  for (int i = 0; i < kChampsProjection; ++i)
    r[static_cast<size_t>(i)] = static_cast<double>(ConvertitEnReel(c[static_cast<size_t>(i)]));
  return r;
}

// The present amounts and the year rows of a table's code. The present row
// is the one without a year; a job without it counts every amount as 0.
struct LignesProjection {
  ChampsProjection presents{};
  std::vector<LigneTravail> annees;
};

LignesProjection LitLignesProjection(const std::string& cle, const char* code) {
  LignesProjection r;
  r.annees = LignesTravail(cle, code);
  if (!r.annees.empty() && r.annees.front().numero1 == 0) {
    r.presents = ChampsLigneProjection(r.annees.front().texte);
    r.annees.erase(r.annees.begin());
  } else if (!r.annees.empty()) {
    SignaleAnomalieRapport(std::string(code) + " without its present amounts: counted as 0");
  }
  return r;
}

// Each field of the year row times its present amount.
ChampsProjection MontantsAnneeProjection(const LignesProjection& l, const LigneTravail& annee) {
  ChampsProjection x = ChampsLigneProjection(annee.texte);
  for (size_t i = 0; i < x.size(); ++i) x[i] *= l.presents[i];
  return x;
}

double SommeChampsProjection(const ChampsProjection& x, const std::vector<int>& champs) {
  double r = 0;
  for (int i : champs) r += x[static_cast<size_t>(i)];
  return r;
}

// The text of the one row of a code, trimmed; none: empty.
std::string TexteUniqueProjection(const std::string& cle, const char* code) {
  const std::vector<LigneTravail> l = LignesTravail(cle, code);
  return l.empty() ? "" : SupprimeBlancs(l.front().texte, 3);
}


// Reads person `personne` of the open household; false when it has none.
bool LitPersonneProjection(char personne) {
  const std::string cle = CopyFrom(CodeDossierCourant, 1, 8) + personne;
  HLitRecherche("CLIENT", "CODCLI", cle);
  return !HEnDehors() && TexteCleHF("CLIENT", "CODCLI") == cle;
}

int AnneeRetraiteProjection() {
  return ConvertitEnEntier(CopyFrom(TexteItemHF("CLIENT", items::client::DateNaissance), 1, 4)) +
         ItemInt16("CLIENT", items::client::AgeRetraite);
}

// The age reached during the work year, as every projection counts it (the
// rows add one a year).
// The age on the date the study is worked on (1 January), as every study
// prints a year's age; the rows add a year each.
int AgeProjection() { return CalculeAge(TexteItemHF("CLIENT", items::client::DateNaissance), DonneDateDuJour(0), 0); }

}  // namespace

int AnneeTravailProjection() { return ConvertitEnEntier(CopyFrom(DonneDateDuJour(0), 1, 4)); }

std::vector<std::array<double, 14>> MontantsAnneesProjection(const std::string& cle,
                                                             const char* code) {
  const LignesProjection lignes = LitLignesProjection(cle, code);
  std::vector<std::array<double, 14>> r;
  for (const LigneTravail& l : lignes.annees) r.push_back(MontantsAnneeProjection(lignes, l));
  return r;
}

FoyerProjection LitFoyerProjection(const std::string& cle) {
  FoyerProjection f;
  f.DureeEtude = ConvertitEnEntier(TexteUniqueProjection(cle, kLigneProjectionDuree));
  if (!LitPersonneProjection('1')) {
    SignaleAnomalieRapport("projection without the client's record");
    return f;
  }
  f.AnneeRetraiteClient = AnneeRetraiteProjection();
  f.AgeClient = AgeProjection();
  f.CiviliteClient = TexteItemHF("CLIENT", items::client::Civilite);
  const unsigned char situation =
      static_cast<unsigned char>(CharAt(TexteItemHF("CLIENT", items::client::SituationFamille), 1));
  switch (std::toupper(situation)) {
    case 'M': f.SituationFoyer = 1; break;
    case 'P': f.SituationFoyer = 2; break;
    case 'N': f.SituationFoyer = 3; break;
    default: f.SituationFoyer = 0; break;
  }
  if (!f.EnCouple()) return f;
  if (LitPersonneProjection('2')) {
    f.AnneeRetraiteConjoint = AnneeRetraiteProjection();
    f.AgeConjoint = AgeProjection();
    f.CiviliteConjoint = TexteItemHF("CLIENT", items::client::Civilite);
  } else {
    SignaleAnomalieRapport("projection of a couple without the partner's record");
  }
  LitPersonneProjection('1');
  return f;
}

void Timp_ProjBienBudg_V2::ImprimeChapitres(const std::string& flags) {
  (void)flags;
  Foyer = LitFoyerProjection(CleInterfa);
  // Every flag on: the divider page and the three chapters always print.
  Drapeaux tous;
  tous.fill("O");
  DescriptionIntercalaire intercalaire;
  intercalaire.titreRapport = "Projection";
  intercalaire.titreChapitre = " PROJECTION ";
  intercalaire.libelleSignet = "Entête de chapitre...";
  ExecuteChapitres(tous, intercalaire,
                   {{2, "Evolution du patrimoine", [this] { ImprimeEvolutionBiens(); }},
                    {2, "Evolution du budget", [this] { ImprimeEvolutionBudget(); }},
                    {2, "Hypothèse d'évolution du budget disponible",
                     [this] { ImprimeHypotheseBudget(); }}},
                   nullptr);
}

std::string MentionEurosConstants(int annee) {
  return " - en euros constants de " + std::to_string(annee);
}

OuvertureChapitre OuvertureProjection(const std::string& section, int numero) {
  OuvertureChapitre o{
      "PROJECTION ; " + section + MentionEurosConstants(AnneeTravailProjection()) + " ;DIVUVA",
      section, numero};
  o.placeSignet = PlaceSignet::ApresLimite;
  o.style.clear();
  o.lignesVides = 0;
  return o;
}

namespace {

void ImprimeHypotheses(LayoutReport& r, Tsimpression& s, const HypothesesProjection& h,
                       DispositionProjection d) {
  const std::string& CleInterfa = r.CleInterfa;
  s.FixePlacement(1);
  AjouteRangee(s, h.entete, {" "});
  const std::string duree = TexteUniqueProjection(CleInterfa, kLigneProjectionDuree);
  const std::string inflation = TexteUniqueProjection(CleInterfa, kLigneProjectionInflation);
  AjouteRangee(s, kLigneHypothese,
               {"Durée de l'étude", ":",
                duree.empty() && d == DispositionProjection::Actuelle ? "" : duree + " ans"});
  AjouteRangee(s, kLigneHypothese,
               {"Inflation", ":", FormatePourcentageTexte(inflation, true, 1)});
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) r.NouvelleLigne();
  r.EcritTexte("Les hypothèses d'évolution choisies sont les suivantes :");
  r.NouvelleLigne();
  r.NouvelleLigne();
  AjouteRangee(s, h.fin, {" "});
  if (h.texte2ApresFin) s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();

  // Classes by pairs on one line, the second of a pair on the left; a last
  // class without its pair is left out.
  auto libelle = [&](int classe) {
    return classe >= 1 && classe <= static_cast<int>(h.libelles.size())
               ? std::string(h.libelles[static_cast<size_t>(classe - 1)])
               : std::string();
  };
  s.NouveauTableau();
  s.FixePlacement(1);
  AjouteRangee(s, "TB/45,5,20,10,45,5,20/g,c,d,c,g,c,d", {" "});
  const std::vector<LigneTravail> taux = LignesTravail(CleInterfa, h.codeTaux);
  std::string premier;
  for (size_t i = 0; i < taux.size(); ++i) {
    const std::string t = SupprimeBlancs(taux[i].texte, 3);
    if (i % 2 == 0) {
      premier = t;
      continue;
    }
    const int classe = taux[i].numero1;
    AjouteRangee(s, "LB/45,5,20,10,45,5,20/g,c,g,c,g,c,g",
                 {libelle(classe), ":", FormatePourcentageTexte(t, true, 1), " ",
                  libelle(classe - 1), ":", FormatePourcentageTexte(premier, true, 1)});
  }
  AjouteRangee(s, "FB/45,5,20,10,45,5,20/g,c,d,c,g,c,d", {h.celluleFinTaux});
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();
  r.NouvelleLigne();
}

// A column's amount; a column adding the fields of other columns (the
// total) adds the euros they print, so that a total never differs from the
// sum of its row.
double MontantColonneProjection(const TableProjection& t, const ColonneProjection& c,
                                const ChampsProjection& x) {
  const auto exact = [&](const ColonneProjection& k) {
    return SommeChampsProjection(x, k.plus) - SommeChampsProjection(x, k.moins);
  };
  const auto contient = [](const std::vector<int>& tous, const std::vector<int>& partie) {
    return !partie.empty() && std::all_of(partie.begin(), partie.end(), [&](int f) {
      return std::find(tous.begin(), tous.end(), f) != tous.end();
    });
  };
  double total = 0;
  int parties = 0;
  for (const ColonneProjection& k : t.colonnes) {
    if (&k == &c || k.genre != GenreColonne::Montant || !k.moins.empty()) continue;
    if (contient(c.plus, k.plus)) total += std::round(exact(k));
    else if (contient(c.moins, k.plus)) total -= std::round(exact(k));
    else continue;
    parties += static_cast<int>(k.plus.size());
  }
  const int champs = static_cast<int>(c.plus.size() + c.moins.size());
  return parties > 0 && parties == champs ? total : exact(c);
}

void ImprimeTableAnnuelle(LayoutReport& r, Tsimpression& s, const TableProjection& t,
                          const FoyerProjection& foyer, DispositionProjection d) {
  const std::string& CleInterfa = r.CleInterfa;
  const bool bandes = d == DispositionProjection::Actuelle || EstEditionTalmo();
  const int nombre = static_cast<int>(t.colonnes.size());
  std::string g = std::string("/") + t.largeurs + "/c";
  for (int i = 1; i < nombre; ++i) g += ",c";
  const std::string rg = std::string("/") + t.largeurs + "/" + t.alignements;
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG" + g, {" "});
  for (const std::vector<std::string>& e : t.entete)
    AjouteRangee(s, e.front() + g, std::vector<std::string>(e.begin() + 1, e.end()));
  const std::vector<std::string> blancs(static_cast<size_t>(nombre), " ");
  std::vector<std::string> bordure(7, " ");
  bordure.push_back("");
  AjouteRangee(s, "TBG", blancs);
  if (bandes) AjouteRangee(s, "TBGC", bordure);
  AjouteRangee(s, "TBAN6", blancs);

  const LignesProjection lignes = LitLignesProjection(CleInterfa, t.code);
  const int annee = AnneeTravailProjection();
  for (size_t i = 0; i < lignes.annees.size(); ++i) {
    const LigneTravail& l = lignes.annees[i];
    const ChampsProjection x = MontantsAnneeProjection(lignes, l);
    std::vector<std::string> cellules;
    for (const ColonneProjection& c : t.colonnes) {
      switch (c.genre) {
        case GenreColonne::Annee:
          cellules.push_back(FormateEntier(annee + l.numero1, 0));
          break;
        case GenreColonne::Ages:
          cellules.push_back(FormateEntier(l.numero1 + foyer.AgeClient, 0) + "      " +
                             (foyer.EnCouple() ? FormateEntier(l.numero1 + foyer.AgeConjoint, 0)
                                               : ""));
          break;
        case GenreColonne::Montant:
          cellules.push_back(FormateMontant(MontantColonneProjection(t, c, x)));
          break;
      }
    }
    AjouteRangee(s, (i % 2 ? "L2" : "L1") + rg, cellules);
  }
  for (const char* style : {"EFH", "EFHC", "FHG"})
    if (bandes || std::string(style) != "EFHC") AjouteRangee(s, style + rg, {" "});
  AjouteRangee(s, "FMG" + rg, blancs);
  AjouteRangee(s, "FBG" + rg, {" "});

  // "(Montants exprimés en ...)" ends where the table, centred, ends.
  if (d == DispositionProjection::Ancienne) {
    EcritNoteMontantsAncienne(r, s, t.largeurTable);
  } else {
    const int largeur = static_cast<int>(std::lround(
        r.Canevas->PageWidth() - r.Canevas->MarginLeft() - r.Canevas->MarginRight()));
    const int droite = t.largeurTable + (largeur - t.largeurTable) / 2;
    s.AppliqueStyle("TEXTE3");
    r.NouvelleLigne();
    s.EcritTexte("(Montants exprimés en " + DonneLibelleDevise(true) + ")",
                 static_cast<float>(droite), "", 2);
    r.NouvelleLigne();
    s.AppliqueStyle("TEXTE1");
  }
  if (t.code == std::string(kLigneProjectionBudget)) {
    // What the budget assumes, which no column shows.
    s.AppliqueStyle("TEXTE2");
    s.EcritTexte(
        "Salaires jusqu'au mois de l'anniversaire de la retraite, puis la pension estimée, "
        "revalorisée comme les prix.",
        0, "", 0);
    r.NouvelleLigne();
    for (const char* ligne : HypothesesImpotRevenuAnnee(CodeDossierCourant)) {
      s.EcritTexte(ligne, 0, "", 0);
      r.NouvelleLigne();
    }
  }
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();
  r.NouvelleLigne();
}

}  // namespace

void DebutScriptBudgetDisponible(ScriptGraphe& g, const Tsimpression& s) {
  g.Parametre("IMPRIMESANSVOIR", "1")
      .Parametre("DIMENSIONXY", "190+100+5")
      .Parametre("TYPEGRAPHE", "3")
      .Parametre("STYLEGRAPHE", "6")
      .Parametre("COULEURMUR", "$D5F1FF")
      .Parametre("COULEURFOND", "$D5F1FF")
      .NomGraphe("WMF")
      .Parametre("CONTOURGRAPHE", "1")
      .Police("FAMILLETEXTES", "0+2")
      .Police("TAILLETEXTES", "120+3")
      .Police("FONT", "Arial Narrow");
  for (int n = 1; n <= 4; ++n) g.Couleur(n, s.CouleurGraphe(n));
}

void FinScriptBudgetDisponible(ScriptGraphe& g) {
  g.Serie(1, "Budget disponible estimé")
      .Serie(2, "Budget disponible avec retraites souhaitées")
      .Serie(3, "Revenus & retraites estimées")
      .Serie(4, "Revenus & retraites souhaitées")
      .Parametre("LEGENDEPOSITION", "3")
      .Parametre("PROFONDEUR", "10")
      .Police("ANGLEXY", "0+0")
      .Police("TAILLEXY", "18+18");
}

void ImprimeEvolutionBiensProjection(LayoutReport& r, DispositionProjection d) {
  Tsimpression s(&r);
  r.OuvreChapitre(s, OuvertureProjection("Evolution du patrimoine", 2));
  ImprimeHypotheses(r, s, kHypothesesBiens, d);
  ImprimeTableAnnuelle(r, s, kTablePatrimoine, FoyerProjection{}, d);
  r.FermeChapitre();
}

void ImprimeEvolutionBudgetProjection(LayoutReport& r, const FoyerProjection& foyer,
                                      DispositionProjection d) {
  Tsimpression s(&r);
  r.OuvreChapitre(s, OuvertureProjection("Evolution du budget", 3));
  ImprimeHypotheses(r, s, kHypothesesBudget, d);
  std::string civilites = DonneCivilite(foyer.CiviliteClient, true, false);
  if (foyer.EnCouple()) civilites += " " + DonneCivilite(foyer.CiviliteConjoint, true, false);
  ImprimeTableAnnuelle(r, s, TableBudget(civilites), foyer, d);
  r.FermeChapitre();
}

void Timp_ProjBienBudg_V2::ImprimeEvolutionBiens() {
  ImprimeEvolutionBiensProjection(*this, DispositionProjection::Actuelle);
}

void Timp_ProjBienBudg_V2::ImprimeEvolutionBudget() {
  ImprimeEvolutionBudgetProjection(*this, Foyer, DispositionProjection::Actuelle);
}

void Timp_ProjBienBudg_V2::ImprimeHypotheseBudget() {
  Tsimpression s(this);
  OuvertureChapitre o = OuvertureProjection("Hypothèse d'évolution du budget disponible", 4);
  o.style = "TEXTE2";
  o.lignesVides = 4;
  OuvreChapitre(s, o);

  // The estimated pensions take over from field 0, the desired ones from 13.
  const std::vector<int> revenus = {1, 2, 3, 4, 5};
  const std::vector<int> charges = {6, 7, 8, 9, 10, 11, 12};
  int points = std::max(Foyer.DureeEtude, 0);
  if (points > kAnneesGraphe) {
    SignaleAnomalieRapport("projection of " + std::to_string(Foyer.DureeEtude) + " years drawn over " +
                           std::to_string(kAnneesGraphe));
    points = kAnneesGraphe;
  }
  std::array<std::array<double, 4>, kAnneesGraphe> series{};
  std::array<std::string, kAnneesGraphe> etiquettes;
  const LignesProjection lignes = LitLignesProjection(CleInterfa, kLigneProjectionBudget);
  const int annee = AnneeTravailProjection();
  for (size_t i = 0; i < lignes.annees.size() && i < static_cast<size_t>(kAnneesGraphe); ++i) {
    const int n = static_cast<int>(i) + 1;
    std::string& etiquette = etiquettes[i];
    if (n % 2 == 1) etiquette = CopyFrom(FormateEntier(annee + n, 0), 3, 2);
    if (annee + n == Foyer.AnneeRetraiteClient || annee + n == Foyer.AnneeRetraiteConjoint)
      etiquette = "R";
    const ChampsProjection z = MontantsAnneeProjection(lignes, lignes.annees[i]);
    const double autres = SommeChampsProjection(z, revenus);
    const double sorties = SommeChampsProjection(z, charges);
    series[i] = {autres + z[0] - sorties, autres + z[13] - sorties, autres + z[0],
                 autres + z[13]};
  }

  ScriptGraphe g;
  DebutScriptBudgetDisponible(g, s);
  for (int i = 0; i < points; ++i) {
    for (int n = 1; n <= 4; ++n)
      g.Valeur(n, FormateReel(0, 0, series[static_cast<size_t>(i)][static_cast<size_t>(n - 1)]));
    g.Etiquette(etiquettes[static_cast<size_t>(i)]);
  }
  FinScriptBudgetDisponible(g);
  FixeTaille(9);
  PlaceGraphe(*this, g.Termine(), 120, 70, 3, 25);
  FermeChapitre();
}

}  // namespace velmora
