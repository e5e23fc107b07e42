#include "reports/current/wealth_review/evolution_report.h"

#include <array>
#include <cmath>
#include <vector>

#include "document/base/print_constants.h"
#include "document/style/editions.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/settings/edition.h"
#include "foundation/text/chapters.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "reports/common/chart_script.h"
#include "reports/current/wealth_review/evolution_rows.h"
#include "reports/current/wealth_review/review_tables.h"

namespace velmora {

namespace {

const char* const kEvolLibellesActif[] = {"",
                                          "Immobilier d'usage",
                                          "Immobilier de rapport",
                                          "Foncier non bâti",
                                          "Valeurs mobilières",
                                          "Liquidités",
                                          "Biens divers",
                                          "Assurance-vie et bon de capitalisation",
                                          "Participations et droits sociaux"};
const char* const kEvolLibellesPassif[] = {"",
                                           "Emprunts sur immobilier d'usage",
                                           "Emprunts sur immobilier de rapport",
                                           "Emprunts sur foncier",
                                           "Emprunts divers",
                                           "Dettes et engagements"};
const char* const kEvolLibellesRevenus[] = {"",
                                            "Revenus professionnels",
                                            "Revenus fonciers",
                                            "Revenus fonciers",
                                            "Revenus mobiliers",
                                            "Revenus d'assurance-vie",
                                            "Autre revenus"};
const char* const kEvolLibellesCharges[] = {"", "Emprunts", "Dettes", "Dépenses", "Impôt"};
const char* const kEvolLibellesFiscalite[] = {"I.R. exceptionnel",
                                              "I.S. exceptionnel (théorique)",
                                              "Plus-values exceptionnelles",
                                              "Droits de donation payés",
                                              "Droits de succession",
                                              "Taxation forfaitaire assurance-vie",
                                              "Prélèvements sociaux assurance-vie"};
constexpr int kEvolLignesFiscalite = 7;
// A chart's title, its line and the space above the picture.
constexpr float kTitreGrapheEvolution = 20;

const char kEvolTitreRapport[] = "Evolution du patrimoine";
const char kEvolLargeurs6[] = "/60,25,20,25,20,25/g,d,d,d,d,d";

std::string EvolMontant(double montant) { return FormateMontantRapport(montant); }

void EvolDefinitModeles(Tsimpression& s) {
  for (int variante = 1; variante <= 2; ++variante) {
    std::string format;
    FormatColonnesMontant(3, variante, CodeEdition, ImpressionsActuelles, format);
    s.DefinitModeleLigne("STYLE" + std::to_string(variante), format);
  }
}

void EvolEnteteComparaison(Tsimpression& s) {
  s.FixePlacement(3);
  AjouteRangee(s, "THG2/60,45,45,25/c,c,c,d", {});
  AjouteRangee(s, "TMG9/60,45,45,25/c,c,c,d",
               {"", "                Actuel", "                Simulé", "Ecart"});
  AjouteRangee(s, "TBG", {});
  AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " ", ""});
  AjouteRangee(s, "TBAN6", {});
}

// The closing rows of a six-column comparison table, its total on "FMG".
void EvolTotal(Tsimpression& s, const std::vector<std::string>& cellules) {
  for (const char* style : {"EFH", "EFHC", "FHG"}) AjouteRangee(s, style + std::string(kEvolLargeurs6), {});
  AjouteRangee(s, "FMG" + std::string(kEvolLargeurs6), cellules);
  AjouteRangee(s, "FBG" + std::string(kEvolLargeurs6), {" "});
}

std::string EvolCent(double total) { return std::round(total) > 0 ? "100 %" : ""; }

// One table of the assets comparison: a row per category, the percentage
// shown for an amount that rounds above 0.
void EvolTableBiens(Tsimpression& s, const SommesEvolution& t, const char* const* libelles,
                    int nombre, const char* libelleTotal, bool anterieure) {
  EvolEnteteComparaison(s);
  for (int c = 1; c <= nombre; ++c) {
    const double a = t.Actuel(c), m = t.Simule(c);
    AjouteRangee(s, (c % 2 ? "STYLE2" : "STYLE1") + std::string(kEvolLargeurs6),
                 {libelles[c], EvolMontant(a),
                  std::round(a) > 0 ? PourcentageEvolution(a, t.totalActuel) : "", EvolMontant(m),
                  std::round(m) > 0 ? PourcentageEvolution(m, t.totalSimule) : "",
                  EvolMontant(EcartEvolution(a, m, anterieure))});
  }
  EvolTotal(s, {libelleTotal, EvolMontant(t.totalActuel), EvolCent(t.totalActuel),
                EvolMontant(t.totalSimule), EvolCent(t.totalSimule),
                EvolMontant(EcartEvolution(t.totalActuel, t.totalSimule, anterieure))});
  ImprimeElementTrace(s, "MONTANT", "175");
}

// One table of the budget comparison: the percentages are shares of the
// income, shown when that total rounds above 0.
void EvolTableBudget(Tsimpression& s, const SommesEvolution& t, const SommesEvolution& revenus,
                     const char* const* libelles, int nombre, const char* libelleTotal,
                     bool anterieure) {
  const bool pctActuel = std::round(revenus.totalActuel) > 0;
  const bool pctSimule = std::round(revenus.totalSimule) > 0;
  for (int c = 1; c <= nombre; ++c) {
    const double a = t.Actuel(c), m = t.Simule(c);
    AjouteRangee(s, (c % 2 ? "STYLE2" : "STYLE1") + std::string(kEvolLargeurs6),
                 {libelles[c], EvolMontant(a),
                  pctActuel ? PourcentageEvolution(a, revenus.totalActuel) : "", EvolMontant(m),
                  pctSimule ? PourcentageEvolution(m, revenus.totalSimule) : "",
                  EvolMontant(EcartEvolution(a, m, anterieure))});
  }
  EvolTotal(s, {libelleTotal, EvolMontant(t.totalActuel), EvolCent(t.totalActuel),
                EvolMontant(t.totalSimule), EvolCent(t.totalSimule),
                EvolMontant(EcartEvolution(t.totalActuel, t.totalSimule, anterieure))});
  ImprimeElementTrace(s, "MONTANT", "175");
}

void EvolTitreTableau(Timp_rtf_document& d, Tsimpression& s, const char* titre) {
  s.AppliqueStyle("TITRE GRAPHE");
  d.EcritTexte(titre);
  d.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
}

// One heir: code, name, then base and duties current and simulated.
using EvolHeritier = std::array<std::string, 6>;

std::vector<std::array<std::string, 4>> EvolLitHeritiers(const std::string& cle,
                                                         const std::string& code) {
  std::vector<std::array<std::string, 4>> r;
  for (const LigneTravail& l : LignesTravail(cle, code)) {
    const CellulesLigne c = DecoupeCellules(l.texte);
    r.push_back({SupprimeBlancs(c[0], 3), SupprimeBlancs(c[1], 3), SupprimeBlancs(c[2], 3),
                 SupprimeBlancs(c[3], 3)});
  }
  return r;
}

// The seven amounts of the recapitulation, each summed over the rows.
std::array<double, kEvolLignesFiscalite> EvolLitFiscalite(const std::string& cle,
                                                          const std::string& code) {
  std::array<double, kEvolLignesFiscalite> r{};
  for (const LigneTravail& l : LignesTravail(cle, code)) {
    const CellulesLigne c = DecoupeCellules(l.texte);
    for (int k = 0; k < kEvolLignesFiscalite; ++k)
      r[static_cast<size_t>(k)] += MontantCellule(c[static_cast<size_t>(k)]);
  }
  return r;
}

}  // namespace

void Timp_evol1_V2::ImprimeChapitres(const std::string& flags) {
  Drapeaux d = LitDrapeaux(flags);
  // The option row always asks for the succession comparison.
  if (SupprimeEspaces(flags).empty()) d[6] = "O";
  Tsimpression s(this);
  s.ChargePolices();
  ImprimeIntercalaire(d);
  if (d[3] == "O") {
    if (NouvellePageRequise) NouvellePageChapitre(s);
    ImprimeComparatifBiens();
  }
  if (d[4] == "O") {
    if (NouvellePageRequise) NouvellePageChapitre(s);
    ImprimeComparatifBudgetaire();
  }
  if (d[5] == "O" || d[6] == "O") {
    int choix = 3;
    if (d[6] == "O") choix = 1;
    if (d[5] == "O") --choix;
    ImprimeComparatifSuccessoral(choix);
  }
}

void Timp_evol1_V2::ImprimeIntercalaire(const Drapeaux& d) {
  AjouteSignet(std::string("IMP_") + kEvolTitreRapport);
  const std::string cle = CopyFrom(CodeDossierCourant, 1, 8) + "1";
  HLitRecherche("CLIENT", "CODCLI", cle);
  const std::string situation = HEnDehors() || TexteCleHF("CLIENT", "CODCLI") != cle
                                    ? ""
                                    : TexteItemHF("CLIENT", items::client::SituationFamille);
  EstCouple = situation == "M" || situation == "P" || situation == "N";
  const DateEvolution date = LitDateEvolution(CleInterfa);
  DateSimulee = date.date;
  DateSimuleeTexte = date.texte;
  if (d[2] != "O") return;

  AjouteSignet("Entête de chapitre;" + CodeDocument + ";1");
  Tsimpression s(this);
  NouvellePageChapitre(s);
  std::string texte = std::string("DIVUVA;") + kEvolTitreRapport + ";" + NomDossierOuvert() + ";";
  if (d[3] == "O") texte += "Comparatif patrimonial;";
  if (d[4] == "O") texte += "Comparatif budgétaire;";
  if (d[5] == "O" || d[6] == "O") texte += "Comparatif successoral;";
  ImprimeElementTrace(s, "INTERCALAIRE", texte);
  NouvellePageRequise = true;
}

void Timp_evol1_V2::OuvreComparatif(Tsimpression& s, const std::string& section, int numero,
                                    const char* premierTableau) {
  OuvertureChapitre o{std::string(kEvolTitreRapport) + ";" + section + ";DIVUVA", section, numero};
  o.placeSignet = PlaceSignet::AvantTitre;
  o.style = "TEXTE2";
  o.lignesVides = 1;
  OuvreChapitre(s, o);
  EvolDefinitModeles(s);
  EvolTitreTableau(*this, s, premierTableau);
}

void Timp_evol1_V2::ImprimeComparatifBiens() {
  Tsimpression s(this);
  OuvreComparatif(s, "Evolution des biens ", 2, "Actif");

  const bool anterieure = ComparaisonAnterieure(DateSimulee);
  const SommesEvolution actif = SommeEvolution(CleInterfa, kLigneEvolutionActifs, 8);
  const SommesEvolution passif = SommeEvolution(CleInterfa, kLigneEvolutionPassifs, 5);

  EvolTableBiens(s, actif, kEvolLibellesActif, 8, "Total actif", anterieure);
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  EvolTitreTableau(*this, s, "Passif");
  s.NouveauTableau();
  EvolTableBiens(s, passif, kEvolLibellesPassif, 5, "Total passif", anterieure);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) NouvelleLigne();

  // The two net positions side by side, each drawn only for a situation
  // that holds something.
  // Both charts under their titles stay above the footer.
  SautAvantGraphe(s, kTitreGrapheEvolution + 60);
  DebutDeuxColonnes(90, 10);
  auto graphe = [&](double a, double p, const std::string& titre) {
    if (a + p <= 0) return;
    FixeStyle(1);
    s.AppliqueStyle("TITRE GRAPHE");
    EcritTexte(titre);
    // The picture goes at the line's top: the title keeps a line of its own.
    NouvelleLigne();
    s.AppliqueStyle("TEXTE2");
    PlaceGraphe(*this, ScriptPositionNette(a, p, s, kGrapheNetStandard), 90, 60, 3, 15);
  };
  const bool actifNet = std::fabs(actif.totalActuel) > std::fabs(passif.totalActuel);
  graphe(actif.totalActuel, passif.totalActuel, actifNet ? "Actif net actuel" : "Passif net actuel");
  ColonneSuivante();
  const bool actifNetSimule = std::fabs(actif.totalSimule) > std::fabs(passif.totalSimule);
  const std::string titreSimule =
      anterieure ? std::string(actifNetSimule ? "Actif net au " : "Passif net au ") + DateSimuleeTexte
                 : std::string(actifNetSimule ? "Actif net simulé" : "Passif net simulé");
  graphe(actif.totalSimule, passif.totalSimule, titreSimule);
  FinDeuxColonnes();
  FermeChapitre();
}

void Timp_evol1_V2::ImprimeComparatifBudgetaire() {
  Tsimpression s(this);
  OuvreComparatif(s, "Evolution du budget disponible ", 3, "Revenus");

  const bool anterieure = ComparaisonAnterieure(DateSimulee);
  const SommesEvolution revenus = SommeEvolution(CleInterfa, kLigneEvolutionRevenus, 6);
  const SommesEvolution charges = SommeEvolution(CleInterfa, kLigneEvolutionCharges, 4);

  EvolEnteteComparaison(s);
  EvolTableBudget(s, revenus, revenus, kEvolLibellesRevenus, 6, "Total revenus", anterieure);
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  EvolTitreTableau(*this, s, "Charges");
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG2/60,25,20,25,20,25/c,d,c,d,c,d", {});
  AjouteRangee(s, "TMG9/60,25,20,25,20,25/c,d,c,d,c,d",
               {"", "Actuel", "       %", "Simulé", "       %", "Ecart"});
  AjouteRangee(s, "TMG9/60,25,20,25,20,25/c,c,c,c,c,d",
               {"", "", "       (revenus)", "", "       (revenus)", ""});
  AjouteRangee(s, "TBG", {});
  AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " ", ""});
  AjouteRangee(s, "TBAN6", {});
  EvolTableBudget(s, charges, revenus, kEvolLibellesCharges, 4, "Total passif", anterieure);
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();

  if (revenus.totalActuel > 0 && revenus.totalSimule > 0 && charges.totalActuel > 0 &&
      charges.totalSimule > 0) {
    EvolTitreTableau(*this, s, "Budget disponible");
    s.NouveauTableau();
    s.FixePlacement(3);
    const std::string w = "/50,35,35,20/g,d,d,d";
    AjouteRangee(s, "THG2/50,35,35,20/c,c,c,c", {});
    AjouteRangee(s, "TMG9/50,35,35,20/c,d,d,d", {"", "Actuel", "Simulé", "Ecart"});
    AjouteRangee(s, "TBG", {});
    AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " ", ""});
    AjouteRangee(s, "TBAN6", {});
    const double ecartRevenus = EcartEvolution(revenus.totalActuel, revenus.totalSimule, anterieure);
    const double ecartCharges = EcartEvolution(charges.totalActuel, charges.totalSimule, anterieure);
    AjouteRangee(s, "STYLE1" + w,
                 {"Revenus", EvolMontant(revenus.totalActuel), EvolMontant(revenus.totalSimule),
                  EvolMontant(ecartRevenus)});
    AjouteRangee(s, "STYLE2" + w,
                 {"Charges", EvolMontant(charges.totalActuel), EvolMontant(charges.totalSimule),
                  EvolMontant(ecartCharges)});
    for (const char* style : {"EFH", "EFHC", "FHG"}) AjouteRangee(s, style + w, {});
    AjouteRangee(s, "FMG" + w,
                 {"Budget disponible", EvolMontant(revenus.totalActuel - charges.totalActuel),
                  EvolMontant(revenus.totalSimule - charges.totalSimule),
                  EvolMontant(ecartRevenus - ecartCharges)});
    AjouteRangee(s, "FBG" + w, {" "});
    ImprimeElementTrace(s, "MONTANT", "140");
    s.AppliqueStyle("TEXTE2");
    for (int i = 0; i < 6; ++i) NouvelleLigne();
  }
  FermeChapitre();
}

void Timp_evol1_V2::ImprimeComparatifSuccessoral(int choix) {
  Tsimpression s(this);
  ImprimeMentionOkapiWealthCo(this, NomDossierOuvert());
  s.LimiteBas = 240;
  const std::string c = "(T)(K)(R9C#BLANC#)";
  const std::string f = "(RTF_COULEUR)";
  s.DefinitModeleLigne("TITREH1", c + "(1H)" + f + "," + c + "(1HD)" + f + "," + c + "(1HD)" + f +
                                      "," + c + "(1H)" + f);
  s.DefinitModeleLigne("TITREM2", c + "(1)" + f + "," + c + "(1D)" + f + "," + c + "(1D)" + f +
                                      "," + c + "(1)" + f);
  s.DefinitModeleLigne("TITREM1", c + "(1)" + f + "," + c + "(1)" + f + "," + c + "(1D)" + f + "," +
                                      c + "(1)" + f + "," + c + "(1D)" + f + "," + c + "(1)" + f);
  s.DefinitModeleLigne("TITREB1", c + "(1B)" + f + "," + c + "(1B)" + f + "," + c + "(1BD)" + f +
                                      "," + c + "(1B)" + f + "," + c + "(1BD)" + f + "," + c +
                                      "(1B)" + f);
  const int personnes = EstCouple ? 2 : 1;
  for (int p = 1; p <= personnes; ++p) {
    if (choix == 3 || choix == p) continue;
    ImprimeSuccessionPersonne(s, p);
  }
  MentionFinChapitre(this, 275);
}

void Timp_evol1_V2::ImprimeSuccessionPersonne(Tsimpression& s, int p) {
  const std::string d = std::to_string(p);
  const bool anterieure = ComparaisonAnterieure(DateSimulee);
  const auto fiscaliteActuelle = EvolLitFiscalite(CleInterfa, kLigneEvolutionFiscaliteActuelle + d);
  const auto fiscaliteSimulee = EvolLitFiscalite(CleInterfa, kLigneEvolutionFiscaliteSimulee + d);

  // Heirs matched by name; a simulated heir found in the current list is
  // used up, the others come after the current heirs. The table grows with
  // the heirs, however many.
  std::vector<EvolHeritier> heritiers;
  for (const auto& h : EvolLitHeritiers(CleInterfa, kLigneEvolutionHeritiersActuels + d))
    heritiers.push_back({h[0], h[1], h[2], h[3], "", ""});
  auto simules = EvolLitHeritiers(CleInterfa, kLigneEvolutionHeritiersSimules + d);
  for (EvolHeritier& h : heritiers)
    for (auto& sim : simules)
      if (h[1] == sim[1]) {
        h[4] = sim[2];
        h[5] = sim[3];
        sim[0].clear();
      }
  for (const auto& sim : simules)
    if (!sim[0].empty()) heritiers.push_back({sim[0], sim[1], "", "", sim[2], sim[3]});

  const TDetailClient detail;
  const std::string titre =
      "Succession de " + (p == 1 ? detail.PrenomNom() : detail.PrenomNomConjoint());
  MentionFinChapitre(this, 275);
  NouvellePageChapitre(s);
  ImprimeMentionOkapiWealthCo(this, NomDossierOuvert());
  AjouteSignet(titre + ";" + CodeDocument + ";4");
  s.EcritEntetePied("1,1");
  ImprimeElementTrace(s, "Titre", std::string(kEvolTitreRapport) + ";" + titre + ";DIVUVA");
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) NouvelleLigne();
  EvolTitreTableau(*this, s, "Droits de succession");
  NouvelleLigne();
  s.NouveauTableau();

  AjouteRangee(s, "TITREH1/50,40,40,40/c,c,c,c", {});
  AjouteRangee(s, "TITREM2/50,40,40,40/c,c,c,c", {"Succession", "Actuel", "Simulé", "Ecart"});
  const std::string w = "/50,20,20,20,20,20,20/";
  AjouteRangee(s, "TITREM1" + w + "c,c,c,c,c,c,c",
               {"", "Assiette", "Droits de", "Assiette", "Droits de", "Ecart", "Ecart"});
  AjouteRangee(s, "TITREM1" + w + "c,c,c,c,c,c,c",
               {"", "fiscale", "succession", "fiscale", "succession", "assiettes", "droits"});
  AjouteRangee(s, "TITREB1" + w + "c,c,c,c,c,c,c", {});
  AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " ", ""});
  AjouteRangee(s, "TBAN6", {" "});

  std::array<double, 6> sommes{};
  for (size_t i = 0; i < heritiers.size(); ++i) {
    const EvolHeritier& h = heritiers[i];
    // The first pair of columns shows the situation compared against.
    const std::string& b1 = anterieure ? h[4] : h[2];
    const std::string& d1 = anterieure ? h[5] : h[3];
    const std::string& b2 = anterieure ? h[2] : h[4];
    const std::string& d2 = anterieure ? h[3] : h[5];
    std::array<double, 6> v = {MontantCellule(b1), MontantCellule(d1), MontantCellule(b2),
                               MontantCellule(d2), 0, 0};
    const bool ecartBase = !b1.empty() && !b2.empty();
    const bool ecartDroits = !d1.empty() && !d2.empty();
    if (ecartBase) v[4] = v[2] - v[0];
    if (ecartDroits) v[5] = v[3] - v[1];
    for (size_t k = 0; k < 6; ++k) sommes[k] += v[k];
    AjouteRangee(s, (i % 2 == 0 ? "L1" : "L2") + w + "g,d,d,d,d,d,d",
                 {h[1], EvolMontant(v[0]), EvolMontant(v[1]), EvolMontant(v[2]), EvolMontant(v[3]),
                  ecartBase ? EvolMontant(v[4]) : "", ecartDroits ? EvolMontant(v[5]) : ""});
  }
  for (const char* style : {"EFH", "EFHC", "FHG"}) AjouteRangee(s, style + w + "g,d,d,d,d,d,d", {" "});
  AjouteRangee(s, "FMG" + w + "g,d,d,d,d,d,d",
               {"", EvolMontant(sommes[0]), EvolMontant(sommes[1]) + "*", EvolMontant(sommes[2]),
                EvolMontant(sommes[3]) + "*", EvolMontant(sommes[4]), EvolMontant(sommes[5])});
  AjouteRangee(s, "FBG" + w + "g,d,d,d,d,d,d", {" "});
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  s.ComposeStyle("TEXTE3", "S::ITALIC");
  EcritTexte("(*) Les droits de succession s'entendent hors frais de notaire.");
  NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 5; ++i) NouvelleLigne();

  EvolTitreTableau(*this, s, "Récapitulatif de la fiscalité");
  NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG2/88,30,30,30/c,c,c,c", {});
  AjouteRangee(s, "TMG9/88,30,30,30/c,c,c,c", {"", "Actuel", "Simulé", "Ecart"});
  AjouteRangee(s, "TBG", {});
  AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " ", ""});
  AjouteRangee(s, "TBAN6", {});
  const std::string r = "/88,30,30,30/g,d,d,d";
  double totalActuel = 0, totalSimule = 0;
  auto cellules = [&](const std::string& libelle, double a, double m) {
    const double gauche = anterieure ? m : a, droite = anterieure ? a : m;
    return std::vector<std::string>{libelle, EvolMontant(gauche), EvolMontant(droite),
                                    EvolMontant(droite - gauche)};
  };
  for (int k = 0; k < kEvolLignesFiscalite; ++k) {
    const double a = fiscaliteActuelle[static_cast<size_t>(k)];
    const double m = fiscaliteSimulee[static_cast<size_t>(k)];
    totalActuel += a;
    totalSimule += m;
    AjouteRangee(s, (k % 2 == 0 ? "L1" : "L2") + r, cellules(kEvolLibellesFiscalite[k], a, m));
  }
  for (const char* style : {"EFH", "EFHC", "FHG"}) AjouteRangee(s, style + r, {});
  AjouteRangee(s, "FMG" + r, cellules("", totalActuel, totalSimule));
  AjouteRangee(s, "FBG" + r, {" "});
  ImprimeElementTrace(s, "MONTANT", "160");
  for (int i = 0; i < 3; ++i) NouvelleLigne();

  s.AppliqueStyle("TEXTE1");
  EcritTexte(
      "Le parallèle entre la situation existante et la simulation met en évidence l'efficacité de "
      "la stratégie proposée grâce au détail des économies fiscales.");
  EcritTexte("");
  NouvelleLigne();
}

}  // namespace velmora
