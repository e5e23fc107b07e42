#include "reports/current/wealth_review/evolution_okw_report.h"

#include <array>
#include <cmath>
#include <vector>

#include "document/base/print_constants.h"
#include "document/charts/chart_legend.h"
#include "document/style/editions.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/rubrique.h"
#include "foundation/database/items/simulpat.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/common/evolution_variants.h"
#include "reports/common/review_variants.h"
#include "reports/current/wealth_review/evolution_rows.h"
#include "reports/current/wealth_review/review_tables.h"

namespace velmora {

namespace {

// A chart's title, its two lines and the space above the picture.
constexpr float kOkwTitreGraphe = 20;

const char kOkwLargeursActif[] = "/70,20,20,20/g,d,d,d";
const char kOkwLargeursRepartition[] = "/35,20,15,20,15,20,15,20,15/g,d,d,d,d,d,d,d,d";
const std::vector<std::string> kOkwSeparateurs = {" ", " ", " ", " ", " ", " ", " ", ""};

const char* const kOkwLibellesRepartition[14] = {"",
                                                 "Immobilier d'usage",
                                                 "Immobilier de rapport",
                                                 "Foncier non bâti",
                                                 "Valeurs mobilières",
                                                 "Liquidités",
                                                 "Biens divers",
                                                 "Assurances-vie/Capitalisation",
                                                 "Participations, droits sociaux",
                                                 "Emprunts / imm. d'usage",
                                                 "Emprunts / imm. de rapport",
                                                 "Emprunts / foncier",
                                                 "Emprunts divers",
                                                 "Dettes et engagements"};

const char kOkwLargeursSynthese[] = "/50,20,20,20,20,20/g,d,d,d,d,d";

// Every difference of the comparison reads the same way, told under the
// column's "Ecart" on two lines.
const char kOkwEcart[] = "simulé";
const char kOkwEcartSuite[] = "- actuel";

const char* const kOkwLibellesActifSynthese[9] = {"",
                                                  "Immobilier d'usage",
                                                  "Immobilier de rapport",
                                                  "Foncier non bâti",
                                                  "Valeurs mobilières",
                                                  "Liquidités",
                                                  "Biens divers",
                                                  "Assurance-vie et bons de capitalisation",
                                                  "Participations et droits sociaux"};
const char* const kOkwLibellesPassifSynthese[6] = {"",
                                                   "Emprunts sur immobilier d'usage",
                                                   "Emprunts sur immobilier de rapport",
                                                   "Emprunts sur foncier",
                                                   "Emprunts divers",
                                                   "Dettes et engagements"};

// The net-position chart of the edition: thousands above 50 000 000, the
// amounts in the labels.
const VarianteGrapheNet kOkwGrapheNet{50000000, 1000, "Actif : ", "Passif : ", true,
                                      CouleursGraphesEvolution, true, "Actif net : ",
                                      "Passif net : "};

// How the income and the charges chapters differ.
struct OkwFlux {
  const char* titre;
  const char* signet;
  int numero;
  const char* code;
  const char* const* entetes;
  int nombreEntetes;
  bool entetePrendTeinte;  // a heading row takes a shade of its own
  const char* teinteImpaire;
  const char* teintePaire;
};
const char* const kOkwEntetesRevenus[7] = {"",
                                           "Revenus professionnels",
                                           "Revenus propriétés bâties",
                                           "Revenus propriétés non bâties",
                                           "Revenus mobiliers",
                                           "Assurance - vie",
                                           "Autres revenus"};
const char* const kOkwEntetesCharges[5] = {"", "Emprunts", "Dettes", "Dépenses",
                                           "Impôts et taxes"};
const OkwFlux kOkwFluxRevenus{"EVOLUTION DES REVENUS", "Evolution des revenus", 5,
                              kLigneEvolutionRevenus, kOkwEntetesRevenus, 6, false,
                              "(L)(G94)(T8)()()", "(L)(G90)(T8)()()"};
const OkwFlux kOkwFluxCharges{"EVOLUTION DES CHARGES", "Evolution des charges", 6,
                              kLigneEvolutionCharges, kOkwEntetesCharges, 4, true,
                              "(L)(G90)(T8)()()", "(L)(G94)(T8)()()"};

const char* const kOkwLibellesRevenusBudget[7] = {"",
                                                  "Revenus professionnels",
                                                  "Revenus propriétés bâties",
                                                  "Revenus propriétés non bâties",
                                                  "Revenus mobiliers",
                                                  "Revenus d'assurance vie",
                                                  "Autres revenus"};
const char* const kOkwLibellesChargesBudget[5] = {"", "Emprunts", "Dettes", "Dépenses", "Impôts"};

// The yearly savings a dossier's record states; 0 without the record.
double OkwPotentielEpargne(const std::string& code) {
  HLitRecherche("CLIENT", "CODCLI", code);
  if (code.empty() || HEnDehors() || TexteCleHF("CLIENT", "CODCLI") != code) return 0;
  return static_cast<double>(ReelItemHF("CLIENT", items::client::PotentielEpargne));
}

int32_t OkwCouleurEntiere(const char* texte) {
  return static_cast<int32_t>(std::stoul(std::string(texte).substr(1), nullptr, 16));
}

// Income, charges, what is left, and the savings the client declared unless
// they are that same amount.
std::vector<std::string> OkwScriptBudget(double revenus, double charges, double epargne) {
  ScriptGraphe g = DebutGrapheEvolution();
  for (int n = 1; n <= 4; ++n) g.Couleur(n, CouleursGraphesEvolution[n - 1]);
  auto entier = [](double x) { return FormateReel(1, 0, std::round(MontantEnDevise(x))); };
  const double disponible = std::fabs(revenus - charges);
  for (double x : {revenus, charges, disponible}) g.Valeur(1, entier(x));
  const bool barreEpargne = epargne > 0 && ReelEnTexte(epargne) != ReelEnTexte(disponible);
  if (barreEpargne) g.Valeur(1, entier(epargne));
  for (double x : {revenus, charges, revenus - charges}) g.Etiquette(FormateMontant(x));
  if (barreEpargne) g.Etiquette(FormateMontant(epargne));
  return g.Termine();
}

struct OkwSection {
  int champ;
  const char* section;
};
const OkwSection kOkwSections[] = {
    {3, "Evolution de l'actif"},
    {4, "Evolution de la répartition du patrimoine"},
    {5, "Evolution de la synthèse du patrimoine"},
    {6, "Evolution des revenus"},
    {7, "Evolution des charges"},
    {8, "Evolution du budget disponible"},
};

// The family label of an element's rubric (the first two digits of its
// number); none known: empty, never the label another search left.
std::string OkwLibelleRubrique(int numero2) {
  HLitRecherche("RUBRIQUE", "CODRUBR", CopyFrom(FormateEntier(numero2, 5), 1, 2));
  return HEnDehors() ? "" : SupprimeBlancs(TexteItemHF("RUBRIQUE", items::rubrique::Libelle), 2);
}

// A list table without a single row says so under its empty foot: the bare
// headings alone would read as a page cut short.
void OkwSignaleTableVide(Timp_rtf_document& d, Tsimpression& s, const char* texte) {
  s.AppliqueStyle("TEXTE1");
  d.NouvelleLigne();
  d.EcritTexte(texte);
  d.NouvelleLigne();
}

// How a difference reads, under its "Ecart" heading, in the layouts that
// say it.
const char* OkwSens(const VarianteEvolutionOkw& v, const char* texte) {
  return v.sensSousEcart ? texte : "";
}

// The difference of an element table's line in the layout's sense.
std::string OkwEcartElement(const VarianteEvolutionOkw& v, double actuel, double simule) {
  return FormateMontant(v.ecartActuelMoinsSimule ? actuel - simule : simule - actuel);
}

// The rows between the owners' assets total and the liabilities.
std::vector<std::string> OkwEspaceRepartition(const VarianteEvolutionOkw& v) {
  std::vector<std::string> r = {std::string("(A)(G90)(A3)(1B)(") +
                                (v.couleurEspaceRepartition ? v.couleurEspaceRepartition
                                                            : ThemeCourant.Nom) +
                                ")"};
  for (const char* style : StylesDessines(v.bandesTalmoSeulement, {"EFH", "EFHC"})) r.push_back(style);
  return r;
}

// The compared dossier named by the date row, read only when it is the open
// household's own or one of its restructuring simulations: another
// household's figures never print here.
std::string OkwDossierCompare(const std::string& code) {
  const std::string ouvert = CopyFrom(CodeDossierCourant, 1, 8);
  const std::string code8 = CopyFrom(code, 1, 8);
  if (code.empty()) return "";
  if (code8 == ouvert) return code;
  HLitRecherche("SIMULPAT", "SIMULE", code8);
  while (!HEnDehors() && CopyFrom(TexteItemHF("SIMULPAT", items::simulpat::Copie), 1, 8) == code8) {
    if (CopyFrom(TexteItemHF("SIMULPAT", items::simulpat::Dossier), 1, 8) == ouvert) return code;
    HLitSuivant("SIMULPAT", "SIMULE");
  }
  SignaleAnomalieRapport("compared dossier " + code + " is not a simulation of " +
                         CodeDossierCourant + ": its savings potential is left at 0");
  return "";
}

}  // namespace


const char* const CouleursGraphesEvolution[8] = {"$0282E6FF", "$0200B3FF", "$0266FFFF",
                                                 "$020066FF", "$02CCFF66", "$02D0D066",
                                                 "$02FF3366", "$02993366"};

Tlegende LegendeBudgetEvolution() {
  Tlegende legende(10, 10, "Arial Narrow", 20, 0xFFFFFF, 160);
  const char* const libelles[4] = {"Total revenus", "Total charges", "Budget disponible",
                                   "Potentiel d'épargne"};
  for (int n = 0; n < 4; ++n)
    legende.AjouteElement(OkwCouleurEntiere(CouleursGraphesEvolution[n]), libelles[n]);
  return legende;
}

std::string DonneNatureBiensCommuns(const std::string& code) {
  const std::string avant = TexteCleHF("CLIENT", "CODCLI");
  const std::string cle = CopyFrom(code, 1, 8) + "3";
  HLitRecherche("CLIENT", "CODCLI", cle);
  std::string r;
  if (!HEnDehors() && TexteCleHF("CLIENT", "CODCLI").rfind(cle, 0) == 0)
    r = TexteItemHF("CLIENT", items::client::Regime) == "30005" ||
                TexteItemHF("CLIENT", items::client::SituationFamille) == "P"
            ? "IND"
            : "COM";
  if (!avant.empty()) HLitRecherche("CLIENT", "CODCLI", avant);
  return r;
}

namespace {

void OkwOuvreChapitre(LayoutReport& r, Tsimpression& s, const std::string& titre,
                                             const std::string& signet, int numero) {
  OuvertureChapitre o{titre + "; ;DIVUVA", signet, numero};
  o.placeSignet = PlaceSignet::ApresLimite;
  o.lignesVides = 4;
  r.OuvreChapitre(s, o);
}

}  // namespace

void CorpsEvolutionActif(LayoutReport& r, const VarianteEvolutionOkw& v) {
  Tsimpression s(&r);
  OkwOuvreChapitre(r, s, "EVOLUTION DE L'ACTIF", "Evolution de l'actif", 2);
  const std::string date = DateEvolutionOuInconnue(r.CleInterfa);

  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string entete = "/70,20,20,20/c,c,c,c";
  AjouteRangee(s, "THG" + entete, {""});
  AjouteRangee(s, "TMG" + entete, {"Désignation", "Valeur", "Valeur", "Ecart"});
  AjouteRangee(s, "TMG" + entete, {"", "actuelle", "au", OkwSens(v, kOkwEcart)});
  AjouteRangee(s, "TMG" + entete, {"", "", date, OkwSens(v, kOkwEcartSuite)});
  AjouteRangee(s, "TBG", {" "});
  if (BandeDessinee(v.bandesTalmoSeulement)) AjouteRangee(s, "TBGC", kOkwSeparateurs);
  AjouteRangee(s, "TBAN6", {" "});

  double actuel = 0, compare = 0;
  int k = 1;
  auto teinte = [&k] { return (k++ % 2) ? "(L)(G94)" : "(L)(G90)"; };
  const std::vector<LigneTravail> lignes = LignesTravail(r.CleInterfa, kLigneEvolutionActifs);
  for (size_t i = 0; i < lignes.size(); ++i) {
    const LigneTravail& l = lignes[i];
    if (i == 0 || l.numero1 != lignes[i - 1].numero1) {
      AjouteRangee(s, teinte() + std::string("(TG10)()()") + kOkwLargeursActif,
                   {OkwLibelleRubrique(l.numero2)});
    }
    CellulesLigne c;
    DecoupeListeVirgule(SupprimeBlancs(l.texte, 2), std::span<std::string>(c), kCellulesLigne);
    const int a = PartieEntiere(c[2]), m = PartieEntiere(c[3]);
    actuel += a;
    compare += m;
    AjouteRangee(s, teinte() + std::string("(T8)()()") + kOkwLargeursActif,
                 {"    " + SupprimeBlancs(c[4], 2), FormateMontantTexte(c[2]),
                  FormateMontantTexte(c[3]), OkwEcartElement(v, a, m)});
  }
  for (const char* style : StylesDessines(v.bandesTalmoSeulement, {"EFH", "EFHC", "FHG"})) AjouteRangee(s, style + std::string(kOkwLargeursActif), {" "});
  if (actuel + compare > 0)
    AjouteRangee(s, "FMG" + std::string(kOkwLargeursActif),
                 {"", FormateMontant(actuel), FormateMontant(compare), OkwEcartElement(v, actuel, compare)});
  else
    AjouteRangee(s, "FMG" + std::string(kOkwLargeursActif), {" "});
  AjouteRangee(s, "FBG" + std::string(kOkwLargeursActif), {""});
  if (lignes.empty()) OkwSignaleTableVide(r, s, "Aucun élément d'actif n'est enregistré.");
  for (int i = 0; i < 4; ++i) r.NouvelleLigne();
  MentionFinChapitre(&r, 275);
}

namespace {

void OkwTableRepartition(LayoutReport& r, Tsimpression& s, int champ, const VarianteEvolutionOkw& v) {
  // Rows 1-8 assets, 9-13 liabilities, 14 and 15 their totals; columns the
  // client, the partner, the common goods and the row's total.
  std::array<std::array<double, 5>, 16> m{};
  double actifs = 0, passifs = 0;
  auto somme = [&](const char* code, int decalage, int derniere, int total, double& tout) {
    for (const LigneTravail& l : LignesTravail(r.CleInterfa, code)) {
      CellulesLigne c;
      DecoupeListeVirgule(SupprimeEspaces(l.texte), std::span<std::string>(c), kCellulesLigne);
      const int d = l.numero1 + decalage;
      const int e = PartieEntiere(SousTexte(c[1], 9, 1));
      if (d <= decalage || d > derniere || e < 1 || e > 3) {
        SignaleAnomalieRapport(std::string(code) + " row of category " +
                               std::to_string(l.numero1) + " and owner " + std::to_string(e) +
                               " left out of the distribution");
        continue;
      }
      const double montant = PartieEntiere(c[static_cast<size_t>(champ)]);
      for (int ligne : {d, total})
        for (int col : {e, 4}) m[static_cast<size_t>(ligne)][static_cast<size_t>(col)] += montant;
      tout += montant;
    }
  };
  somme(kLigneEvolutionActifs, 0, 8, 14, actifs);
  somme(kLigneEvolutionPassifs, 8, 13, 15, passifs);

  const TDetailClient detail;
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string entete = "/35,35,35,35,35/c,c,c,c,c";
  AjouteRangee(s, "THG" + entete, {""});
  AjouteRangee(s, "TMG" + entete,
               {"Type de bien", detail.DonneDesignation(), detail.DonneDesignationConjoint(),
                DonneNatureBiensCommuns(CodeDossierCourant) == "IND" ? "Indivision" : "Commun",
                "Total"});
  AjouteRangee(s, "TBG", {" "});
  if (BandeDessinee(v.bandesTalmoSeulement)) AjouteRangee(s, "TBGC", kOkwSeparateurs);
  AjouteRangee(s, "TBAN6", {" "});

  auto cellules = [&](const std::string& libelle, int d, double base) {
    std::vector<std::string> r = {libelle};
    for (int col = 1; col <= 4; ++col) {
      const double v = m[static_cast<size_t>(d)][static_cast<size_t>(col)];
      r.push_back(FormateMontant(v));
      r.push_back(base > 0 ? FormatePourcentage(v / base * 100, true, 2) : "");
    }
    return r;
  };
  const std::string corps = kOkwLargeursRepartition;
  auto total = [&](const char* libelle, int d, double base) {
    for (const char* style : StylesDessines(v.bandesTalmoSeulement, {"EFH", "EFHC", "FHG"})) AjouteRangee(s, style + corps, {""});
    AjouteRangee(s, "FMG" + corps, cellules(libelle, d, base));
  };
  for (int d = 1; d <= 13; ++d) {
    AjouteRangee(s, (d % 2 ? "(L)(G94)(T8)()()" : "(L)(G90)(T8)()()") + corps,
                 cellules(kOkwLibellesRepartition[d], d, d <= 8 ? actifs : passifs));
    if (d == 8) {
      total("Total actif", 14, actifs);
      for (const std::string& style : OkwEspaceRepartition(v))
        AjouteRangee(s, style + corps, {""});
    }
  }
  total("Total passif", 15, passifs);
  AjouteRangee(s, "FBG" + corps, {""});
}

}  // namespace

void CorpsEvolutionRepartition(LayoutReport& r, const VarianteEvolutionOkw& v) {
  Tsimpression s(&r);
  OkwOuvreChapitre(r, s, "EVOLUTION DE LA REPARTITION DU PATRIMOINE",
                         "Evolution de la répartition du patrimoine", 3);
  s.AppliqueStyle("TITRE GRAPHE");
  r.EcritTexte("Répartition du patrimoine actuel");
  r.NouvelleLigne();
  OkwTableRepartition(r, s, 2, v);
  s.AppliqueStyle("TEXTE1");
  for (int i = 0; i < 4; ++i) r.NouvelleLigne();
  const std::string date = DateEvolutionOuInconnue(r.CleInterfa);
  s.AppliqueStyle("TITRE GRAPHE");
  r.EcritTexte("Répartition du patrimoine au " + date);
  r.NouvelleLigne();
  OkwTableRepartition(r, s, 3, v);
  for (int i = 0; i < 4; ++i) r.NouvelleLigne();
  MentionFinChapitre(&r, 275);
}

void CorpsEvolutionSynthese(LayoutReport& r, const VarianteEvolutionOkw& v) {
  Tsimpression s(&r);
  OkwOuvreChapitre(r, s, "EVOLUTION DE LA SYNTHESE DU PATRIMOINE",
                         "Evolution de la synthèse du patrimoine", 4);
  const SommesEvolution actif = SommeEvolution(r.CleInterfa, kLigneEvolutionActifs, 8, false);
  const SommesEvolution passif = SommeEvolution(r.CleInterfa, kLigneEvolutionPassifs, 5, false);
  const std::string corps = kOkwLargeursSynthese;
  auto part = [](double montant, double total) {
    return total > 0 ? FormatePourcentage(montant / total * 100, true, 2) : std::string();
  };
  // Each side gives the current amount before its share, the simulated
  // share before its amount, assets and liabilities alike.
  auto tableau = [&](const SommesEvolution& x, int nombre, const char* titre,
                     const char* const* libelles, const char* total) {
    s.NouveauTableau();
    s.FixePlacement(3);
    AjouteRangee(s, "THG/150/C", {""});
    AjouteRangee(s, "(T)(G90)(AG10)/150/C", {titre});
    AjouteRangee(s, "TMG/50,40,40,20/c,c,c,c", {"", "Actuel", "Simulé", "Ecart"});
    if (v.sensSousEcart) AjouteRangee(s, "TMG/50,40,40,20/c,c,c,c", {"", "", "", kOkwEcart});
    if (v.sensSousEcart) AjouteRangee(s, "TMG/50,40,40,20/c,c,c,c", {"", "", "", kOkwEcartSuite});
    AjouteRangee(s, "TBG", {" "});
    if (BandeDessinee(v.bandesTalmoSeulement)) AjouteRangee(s, "TBGC", kOkwSeparateurs);
    AjouteRangee(s, "TBAN6", {" "});
    auto cellules = [&](const std::string& libelle, double actuel, double simule) {
      return std::vector<std::string>{libelle,
                                      FormateMontant(actuel),
                                      part(actuel, x.totalActuel),
                                      part(simule, x.totalSimule),
                                      FormateMontant(simule),
                                      FormateMontant(simule - actuel)};
    };
    for (int k = 1; k <= nombre; ++k)
      AjouteRangee(s, (k % 2 ? "L2" : "L1") + corps, cellules(libelles[k], x.Actuel(k), x.Simule(k)));
    for (const char* style : StylesDessines(v.bandesTalmoSeulement, {"EFH", "EFHC", "FHG"})) AjouteRangee(s, style + corps, {" "});
    AjouteRangee(s, "FMG" + corps, cellules(total, x.totalActuel, x.totalSimule));
    AjouteRangee(s, "FBG" + corps, {""});
  };
  tableau(actif, 8, "A C T I F", kOkwLibellesActifSynthese, "Total actif");
  for (int i = 0; i < 3; ++i) r.NouvelleLigne();
  tableau(passif, 5, "P A S S I F", kOkwLibellesPassifSynthese, "Total passif");
  for (int i = 0; i < 4; ++i) r.NouvelleLigne();

  const double a = actif.totalActuel, l = passif.totalActuel;
  const double a2 = actif.totalSimule, l2 = passif.totalSimule;
  const bool actuel = a + l > 0, simule = a2 + l2 > 0;
  auto graphe = [&](double x, double y, const char* net, const char* netPassif) {
    s.AppliqueStyle("S::");
    s.AppliqueStyle("TITRE GRAPHE");
    r.EcritTexte(std::fabs(x) > std::fabs(y) ? net : netPassif);
    r.NouvelleLigne();
    r.NouvelleLigne();
    PlaceGraphe(r, ScriptPositionNette(x, y, s, kOkwGrapheNet), 90, 80, 3, 15);
  };
  // Both charts under their titles stay above the footer.
  if (actuel || simule) r.SautAvantGraphe(s, kOkwTitreGraphe + 80);
  if (actuel && simule) r.DebutDeuxColonnes(90, 10);
  if (actuel) {
    graphe(a, l, "Actif net actuel", "Passif net actuel");
    r.NouvelleLigne();
    s.AppliqueStyle("S::");
  }
  if (actuel && simule) r.ColonneSuivante();
  if (simule) graphe(a2, l2, "Actif net simulé", "Passif net simulé");
  if (actuel && simule) r.FinDeuxColonnes();
  MentionFinChapitre(&r, 275);
}

namespace {

void OkwFluxChapitre(LayoutReport& r, bool charges, const VarianteEvolutionOkw& v) {
  const OkwFlux& f = charges ? kOkwFluxCharges : kOkwFluxRevenus;
  const std::string date = DateEvolutionOuInconnue(r.CleInterfa);
  Tsimpression s(&r);
  OkwOuvreChapitre(r, s, f.titre, f.signet, f.numero);
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string entete = "/60,20,20,20/c,c,c,c", corps = "/60,20,20,20/g,d,d,d";
  AjouteRangee(s, "THG/120/C", {""});
  AjouteRangee(s, "TMG" + entete, {"Désignation", "Montant", "Montant", "Ecart"});
  AjouteRangee(s, "TMG" + entete, {"", "Actuel", "au", OkwSens(v, kOkwEcart)});
  AjouteRangee(s, "TMG" + entete, {"", "", date, OkwSens(v, kOkwEcartSuite)});
  AjouteRangee(s, "TBG", {" "});
  if (BandeDessinee(v.bandesTalmoSeulement)) AjouteRangee(s, "TBGC", kOkwSeparateurs);
  AjouteRangee(s, "TBAN6", {" "});

  double actuel = 0, compare = 0;
  int q = 1;
  // Another number keeps the heading of the group before it.
  std::string enteteGroupe;
  const std::vector<LigneTravail> lignes = LignesTravail(r.CleInterfa, f.code);
  for (size_t i = 0; i < lignes.size(); ++i) {
    const LigneTravail& l = lignes[i];
    if (i == 0 || l.numero1 != lignes[i - 1].numero1) {
      if (l.numero1 >= 1 && l.numero1 <= f.nombreEntetes) enteteGroupe = f.entetes[l.numero1];
      AjouteRangee(s, (q % 2 ? "(L)(G90)(TG10)()()" : "(L)(G94)(TG10)()()") + corps,
                   {enteteGroupe, "", "", ""});
      if (f.entetePrendTeinte) ++q;
    }
    CellulesLigne c;
    DecoupeListeVirgule(SupprimeBlancs(l.texte, 2), std::span<std::string>(c), kCellulesLigne);
    const int a = PartieEntiere(c[2]), m = PartieEntiere(c[3]);
    actuel += a;
    compare += m;
    AjouteRangee(s, (q % 2 ? f.teinteImpaire : f.teintePaire) + corps,
                 {"    " + SupprimeBlancs(c[4], 2), FormateMontant(a), FormateMontant(m),
                  OkwEcartElement(v, a, m)});
    ++q;
  }
  for (const char* style : StylesDessines(v.bandesTalmoSeulement, {"EFH", "EFHC", "FHG"})) AjouteRangee(s, style + corps, {" "});
  if (actuel + compare != 0)
    AjouteRangee(s, "FMG" + corps,
                 {"", FormateMontant(actuel), FormateMontant(compare), OkwEcartElement(v, actuel, compare)});
  else
    AjouteRangee(s, "FMG" + corps, {" "});
  AjouteRangee(s, "FBG" + corps, {""});
  if (lignes.empty())
    OkwSignaleTableVide(r, s, charges ? "Aucune charge n'est enregistrée."
                                          : "Aucun revenu n'est enregistré.");
  for (int i = 0; i < 4; ++i) r.NouvelleLigne();
  MentionFinChapitre(&r, 275);
}

}  // namespace

void CorpsEvolutionRevenus(LayoutReport& r, const VarianteEvolutionOkw& v) { OkwFluxChapitre(r, false, v); }

void CorpsEvolutionCharges(LayoutReport& r, const VarianteEvolutionOkw& v) { OkwFluxChapitre(r, true, v); }

void CorpsEvolutionBudget(LayoutReport& r, const VarianteEvolutionOkw& v) {
  const std::string date = DateEvolutionOuInconnue(r.CleInterfa);
  // The compared dossier's savings; none without the date row.
  double epargneCompare = 0;
  const std::vector<LigneTravail> entete = LignesTravail(r.CleInterfa, kLigneEvolutionEntete);
  if (!entete.empty()) {
    CellulesLigne c;
    DecoupeListeVirgule(SupprimeEspaces(entete.front().texte), std::span<std::string>(c),
                        kCellulesLigne);
    epargneCompare = OkwPotentielEpargne(OkwDossierCompare(c[1]));
  }
  Tsimpression s(&r);
  OkwOuvreChapitre(r, s, "BUDGET DISPONIBLE", "Budget disponible", 7);
  // Read last, so the CLIENT buffer stays on the current dossier's record.
  const double epargne = OkwPotentielEpargne(CodeDossierCourant);
  const SommesEvolution revenus = SommeEvolution(r.CleInterfa, kLigneEvolutionRevenus, 6, false);
  const SommesEvolution charges = SommeEvolution(r.CleInterfa, kLigneEvolutionCharges, 4, false);
  const double i1 = revenus.totalActuel, i2 = revenus.totalSimule;
  const double c1 = charges.totalActuel, c2 = charges.totalSimule;
  const std::string corps = kOkwLargeursSynthese;
  auto part = [](double montant, double total) {
    return total > 0 ? FormatePourcentage(montant / total * 100, true, 2) : std::string();
  };
  auto debut = [&](const char* titre) {
    s.FixePlacement(3);
    AjouteRangee(s, "THG/150/C", {""});
    AjouteRangee(s, "(T)(G90)(AG10)/150/C", {titre});
  };
  auto bandes = [&] {
    AjouteRangee(s, "TBG", {" "});
    if (BandeDessinee(v.bandesTalmoSeulement)) AjouteRangee(s, "TBGC", kOkwSeparateurs);
    AjouteRangee(s, "TBAN6", {" "});
  };
  auto pied = [&](const std::vector<std::string>& total) {
    for (const char* style : StylesDessines(v.bandesTalmoSeulement, {"EFH", "EFHC", "FHG"})) AjouteRangee(s, style + corps, {" "});
    AjouteRangee(s, "FMG" + corps, total);
    AjouteRangee(s, "FBG" + corps, {""});
  };

  s.NouveauTableau();
  debut("R E V E N U S");
  AjouteRangee(s, "TMG/50,40,40,20/c,c,c,c", {"", "Actuel", "Simulés", "Ecart"});
  if (v.sensSousEcart) AjouteRangee(s, "TMG/50,40,40,20/c,c,c,c", {"", "", "", kOkwEcart});
  if (v.sensSousEcart) AjouteRangee(s, "TMG/50,40,40,20/c,c,c,c", {"", "", "", kOkwEcartSuite});
  bandes();
  for (int k = 1; k <= 6; ++k) {
    const double a = revenus.Actuel(k), m = revenus.Simule(k);
    AjouteRangee(s, (k % 2 ? "L2" : "L1") + corps,
                 {kOkwLibellesRevenusBudget[k], FormateMontant(a), part(a, i1), part(m, i2),
                  FormateMontant(m), FormateMontant(m - a)});
  }
  // The compared total stands under the compared share column.
  pied({"Total revenus", FormateMontant(i1), "", FormateMontant(i2), "", FormateMontant(i2 - i1)});
  s.AppliqueStyle("TEXTE1");
  for (int i = 0; i < 4; ++i) r.NouvelleLigne();

  s.NouveauTableau();
  debut("C H A R G E S");
  const std::string titres = "TMG/50,20,20,20,20,20/g,c,c,c,c,c";
  AjouteRangee(s, titres, {"", "Actuelles", "%", "Simulées", "%", "Ecart"});
  AjouteRangee(s, titres, {"", "", "revenus", "", "revenus", OkwSens(v, kOkwEcart)});
  if (v.sensSousEcart) AjouteRangee(s, titres, {"", "", "", "", "", kOkwEcartSuite});
  bandes();
  // Each charge, then its weight against the income of its situation, as
  // the headings read.
  auto ligneCharge = [&](const std::string& libelle, double a, double m) {
    return std::vector<std::string>{libelle, FormateMontant(a), part(a, i1), FormateMontant(m),
                                    part(m, i2), FormateMontant(m - a)};
  };
  for (int k = 1; k <= 4; ++k)
    AjouteRangee(s, (k % 2 ? "L2" : "L1") + corps,
                 ligneCharge(kOkwLibellesChargesBudget[k], charges.Actuel(k), charges.Simule(k)));
  pied(ligneCharge("Total charges", c1, c2));
  s.AppliqueStyle("TEXTE1");
  for (int i = 0; i < 4; ++i) r.NouvelleLigne();

  const bool actuel = i1 > 0 || c1 > 0, compare = i2 > 0 || c2 > 0;
  const Tlegende legende = LegendeBudgetEvolution();
  // Titles, charts and legend on one page, above the footer.
  if (actuel || compare)
    r.SautAvecTitreSiBesoin(s, 270 - 15 - 60 - static_cast<float>(legende.Hauteur()));
  auto graphe = [&](const std::string& titre, double i, double c, double e) {
    s.AppliqueStyle("S::");
    s.AppliqueStyle("TITRE GRAPHE");
    r.EcritTexte(titre);
    r.NouvelleLigne();
    r.NouvelleLigne();
    PlaceGraphe(r, OkwScriptBudget(i, c, e), 90, 60, 3, 15);
  };
  if (actuel && compare) r.DebutDeuxColonnes(90, 10);
  if (actuel) graphe("Budget actuel", i1, c1, epargne);
  if (actuel && compare) r.ColonneSuivante();
  if (compare) graphe("Budget au " + date, i2, c2, epargneCompare);
  if (actuel && compare) r.FinDeuxColonnes();
  if (actuel || compare) {
    r.InsereImage(legende.Image(), 20, static_cast<float>(legende.Largeur()),
                static_cast<float>(legende.Hauteur()), 3);
  }
  MentionFinChapitre(&r, 275);
}

void IntercalaireEvolutionOkw(LayoutReport& r, const LayoutReport::Drapeaux& d,
                              const VarianteEvolutionOkw& v) {
  r.AjouteSignet("IMP_Evolution du patrimoine");
  if (d[kOptionPremierDrapeau] != "O") return;
  r.AjouteSignet("Entête de chapitre;" + r.CodeDocument + ";1");
  Tsimpression s(&r);
  LayoutReport::NouvellePageChapitre(s);
  if (v.entetePiedIntercalaire) s.EcritEntetePied("1,2");
  std::string texte = "DIVUVA;Evolution du patrimoine;" + LayoutReport::NomDossierOuvert() + ";";
  for (const OkwSection& x : kOkwSections)
    if (d[static_cast<size_t>(x.champ)] == "O") texte += std::string(x.section) + ";";
  ImprimeElementTrace(s, "INTERCALAIRE", texte);
  r.NouvellePageRequise = true;
}

void TImp_EvolOKW_V2::ImprimeChapitres(const std::string& flags) {
  const Drapeaux d = LitDrapeaux(flags);
  ImprimeIntercalaire(d);
  ExecuteChapitres(d, {},
                   {{3, "", [this] { ImprimeEvolutionActif(); }},
                    {4, "", [this] { ImprimeEvolutionRepartition(); }},
                    {5, "", [this] { ImprimeEvolutionSynthese(); }},
                    {6, "", [this] { ImprimeEvolutionRevenus(); }},
                    {7, "", [this] { ImprimeEvolutionCharges(); }},
                    {8, "", [this] { ImprimeEvolutionBudget(); }}},
                   [](const Drapeaux&) { return false; });
}

void TImp_EvolOKW_V2::ImprimeIntercalaire(const Drapeaux& d) {
  IntercalaireEvolutionOkw(*this, d, kEvolutionOkwActuelle);
}
void TImp_EvolOKW_V2::ImprimeEvolutionActif() { CorpsEvolutionActif(*this, kEvolutionOkwActuelle); }
void TImp_EvolOKW_V2::ImprimeEvolutionRepartition() {
  CorpsEvolutionRepartition(*this, kEvolutionOkwActuelle);
}
void TImp_EvolOKW_V2::ImprimeEvolutionSynthese() {
  CorpsEvolutionSynthese(*this, kEvolutionOkwActuelle);
}
void TImp_EvolOKW_V2::ImprimeEvolutionRevenus() { CorpsEvolutionRevenus(*this, kEvolutionOkwActuelle); }
void TImp_EvolOKW_V2::ImprimeEvolutionCharges() { CorpsEvolutionCharges(*this, kEvolutionOkwActuelle); }
void TImp_EvolOKW_V2::ImprimeEvolutionBudget() { CorpsEvolutionBudget(*this, kEvolutionOkwActuelle); }

}  // namespace velmora
