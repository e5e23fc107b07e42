#include "reports/current/products/retirement_plan_variants.h"

#include <cmath>

#include "calc/record_access.h"
#include "document/style/style_printing.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/madelin.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/common/older_frame.h"
#include "reports/current/products/product_report_tables.h"
#include "wizard/report_class_list.h"

namespace velmora {

// The table of differences of the two studies in the two layouts.
struct VariantePlanRetraite {
  bool madelin;
  bool ancienne;
  const char* classe;
  const char* titre;  // the title's first part
  // Tax effect: the contribution as an amount or as written (thousands
  // apart), the bracket as a rate or as an amount.
  const char* codeIncidence;
  bool cotisationEnMontant;
  bool trancheEnTaux;
  size_t coupeEtiquette;
  // The account.
  const char* codeParametres;
  const char* codeCompte;
  const char* sectionCompte;
  float limiteCompte;
  const char* nomPlan;  // in the headings and sentences
  bool premierArrerage;
  bool phraseVersementsSupplementaires;
  // The annuities.
  const char* codeRentes;
  int codeTauxMax;
  bool tauxDecroissants;
  bool differenceNegative;
  const char* phraseImposition;
  // The reinvestment.
  const char* codeReinvestiCapital;
  const char* codeTauxCapital;
  const char* codeSyntheseRente;
  const char* codeReinvestiRente;
  size_t capaciteRentes;
  int ageMaxRentes;  // rows older keep no annuity of their own
  // The annuity inside a PEP (older PERP only).
  const char* codeSyntheseRentePEP;
  const char* codeReinvestiRentePEP;
};

namespace {

const char kImpositionPlanMadelin[] =
    "Les rentes 'Madelin' seront imposées au même titre que les pensions des régimes "
    "obligatoires.";
const char kImpositionPlanPERP[] =
    "Les rentes issues d'un PERP sont imposées au même titre que les pensions des régimes "
    "obligatoires.";
// The older layout keeps every row's annuities: its lists grow with the rows.
constexpr int kSansAgeMaxPlan = 1000;

const VariantePlanRetraite kPlanMadelin = {
    true, false, classe::Timp_SimMad_V2, "SIMULATION MADELIN ; ", "IWTABMADELI", false, true, 42,
    "IWPARAMMADE", "IWEVOLCPTMA", "Evolution du compte Madelin", 240, "Madelin", false,
    true, "IWEVOLRENMA", 6, false, false, kImpositionPlanMadelin, "IWREINVMADE", "IWREINVMAD1",
    "IWREINV_AVR", "IWREINV_AV", 99, 90, "", ""};
const VariantePlanRetraite kPlanPerp = {
    false, false, classe::Timp_SimPERP_V2, "SIMULATION PERP ; ", "IWTABPERP", true, false, 0,
    "IWPARAMPERP", "IWEVOLCPTPE", "Evolution du PERP", 236, "PERP", true, false,
    "IWEVOLRENPE", 8, false, true, kImpositionPlanPERP, "IWREINVPERP", "IWREINPET", "IWREINPEAVR",
    "IWREINPEAV", 100, 90, "", ""};
const VariantePlanRetraite kPlanMadelinAncien = {
    true, true, classe::Timp_SimMad, "SIMULATION MADELIN ; ", "IWTABMADELI", true, true, 42,
    "IWPARAMMADE", "IWEVOLCPTMA", "Evolution du compte Madelin", 240, "Madelin", false,
    true, "IWEVOLRENMA", 6, false, false, kImpositionPlanMadelin, "IWREINVMADE", "IWREINVMAD1",
    "IWREINV_AVR", "IWREINV_AV", 100, kSansAgeMaxPlan, "", ""};
const VariantePlanRetraite kPlanPerpAncien = {
    false, true, classe::Timp_SimPERP, "SIMULATION PERP ; ", "IWTABPERP", true, false, 42,
    "IWPARAMPERP", "IWEVOLCPTPE", "Evolution du PERP", 236, "PERP", true, false,
    "IWEVOLRENPE", 8, true, true, kImpositionPlanPERP, "IWREINVPERP", "IWREINPET", "IWREINPEAVR",
    "IWREINPEAV", 100, kSansAgeMaxPlan, "IWREINPEAVP", "IWREINPEPEP"};

const char kPlanBlocParametres[] = "LB/60,5,80/g,c,g";
const char kPlanBlocRentes[] = "LB/50,5,80/g,c,g";
const char kPlanPourMemoire[] =
    "Pour mémoire, le total des cotisations réellement versées s'élève à ";
const char kPlanEconomiesReinvesties[] =
    "Les économies d'impôt générées par les cotisations sont réinvesties en fin d'année sur un "
    "contrat d'assurance-vie";

// Zero to four decimals: the line is left out.
bool TauxPlanNul(const std::string& cellule) {
  return FormateReel(0, 4, NombrePlan(cellule)) == "0.0000";
}

}  // namespace

double NombrePlan(const std::string& cellule) {
  return static_cast<double>(ConvertitEnReel(SupprimeBlancs(cellule, 3)));
}
std::string TextePlan(const std::string& cellule) { return SupprimeBlancs(cellule, 3); }
std::string MontantPlan(const std::string& cellule) {
  return FormateMontantTexte(SupprimeBlancs(cellule, 3));
}
std::vector<std::string> BlancsPlan(size_t n) { return std::vector<std::string>(n, " "); }

SqueletteTable SquelettePlan(const std::string& largeurs, size_t colonnes,
                             std::vector<std::string> styles,
                             std::vector<std::vector<std::string>> entetes,
                             const std::string& alignDonnees, const std::string& alignFin) {
  SqueletteTable t;
  t.largeurs = largeurs;
  t.stylesEntete = std::move(styles);
  std::string c;
  for (size_t i = 0; i < colonnes; ++i) c += i ? ",c" : "c";
  t.alignEntete = c;
  t.entetes = std::move(entetes);
  t.entetes.insert(t.entetes.begin(), {" "});
  t.modeleTBG = BlancsPlan(colonnes);
  t.modeleTBGC = CellulesModele(7);
  t.modeleTBAN6 = BlancsPlan(colonnes);
  t.alignDonnees = alignDonnees;
  t.alignFin = alignFin;
  t.cellulesFin = {" "};
  return t;
}

void ParagraphePlanRetraite(Tsimpression& s, const std::string& texte) {
  if (TraceRapportCourante && TraceRapportCourante->paragraphe)
    TraceRapportCourante->paragraphe(texte);
  s.EcritTexte(texte, 0, "", 0);
}

std::vector<std::string> ScriptEconomieImpot(const std::vector<LigneProduit>& lignes,
                                             const Tsimpression& s, size_t coupe) {
  ScriptGraphe g;
  g.Parametre("IMPRIMESANSVOIR", "1")
      .Parametre("BORDUREY", "1")
      .Parametre("DIMENSIONXY", "190+100+5")
      .Parametre("TYPEGRAPHE", "3")
      .Parametre("STYLEGRAPHE", "4")
      .Parametre("COULEURMUR", "$D5F1FF")
      .Parametre("COULEURFOND", "$D5F1FF")
      .NomGraphe("WMF")
      .Parametre("CONTOURGRAPHE", "1")
      .Police("FAMILLETEXTES", "0+2")
      .Police("FONT", "Times New Roman")
      .Police("TAILLETEXTES", "120+3");
  const size_t prefixe = std::string("#ETIQUETTES=").size();
  for (const LigneProduit& l : lignes) {
    std::string etiquette = SepareMilliers(TextePlan(l.cellules[0]));
    if (coupe > prefixe && etiquette.size() > coupe - prefixe) etiquette.resize(coupe - prefixe);
    g.Valeur(1, TextePlan(l.cellules[4])).Etiquette(etiquette).Couleur(1, s.CouleurGraphe(3));
  }
  g.Police("TAILLEXY", "18+18").Police("ANGLEXY", "0+0");
  return g.Termine();
}

std::string TauxTechniquePlan(int code, int codeMax, bool decroissants) {
  static const char* const taux[] = {"0.50", "1", "1.50", "2", "2.50", "3", "3.50"};
  if (code < 2 || code > codeMax || code > 8) return "";
  return taux[decroissants ? 8 - code : code - 2];
}

std::vector<LigneReinvestissementRente> RealigneRentesReinvesties(
    const std::vector<LigneProduit>& lignes, int ageRetraite, size_t capacite, int ageMaxRentes) {
  if (lignes.size() > capacite)
    SignaleAnomalieRapport("rentes réinvesties : " + std::to_string(lignes.size()) +
                           " lignes pour " + std::to_string(capacite) + " places, toutes gardées");
  // Slot i holds the annuities of the i-th row; a row past the age limit
  // leaves its slot empty.
  struct Place {
    std::string plan, contrat, total;
  };
  std::vector<Place> places(lignes.size());
  std::vector<LigneReinvestissementRente> r;
  size_t pos = 0;
  double cumul = 0;
  for (size_t i = 0; i < lignes.size(); ++i) {
    const CellulesProduit& c = lignes[i].cellules;
    LigneReinvestissementRente l;
    l.annee = TextePlan(c[0]);
    l.age = TextePlan(c[1]);
    l.reinvesti = MontantPlan(c[2]);
    const int age = ConvertitEnEntier(TextePlan(c[1]));
    if (age <= ageRetraite) l.epargne = MontantPlan(c[3]);
    if (age <= ageMaxRentes) places[i] = {TextePlan(c[4]), TextePlan(c[5]), TextePlan(c[6])};
    if (age >= ageRetraite) {
      const Place p = pos < places.size() ? places[pos] : Place{};
      l.renteContrat = FormateMontantTexte(p.contrat);
      l.rentePlan = FormateMontantTexte(p.plan);
      l.rentesTotal = FormateMontantTexte(p.total);
      cumul += static_cast<double>(ConvertitEnReel(p.total));
      l.cumul = FormateMontant(cumul);
      ++pos;
    }
    r.push_back(std::move(l));
  }
  return r;
}

const VariantePlanRetraite& VariantePlan(EtudePlanRetraite etude, bool ancienne) {
  if (etude == EtudePlanRetraite::PERP) return ancienne ? kPlanPerpAncien : kPlanPerp;
  return ancienne ? kPlanMadelinAncien : kPlanMadelin;
}

PersonnePlan LitPersonnePlan() {
  PersonnePlan p;
  p.chiffre = CopyFrom(CodeDossierCourant, 9, 1);
  if (LitEnregistrementExact(items::client::kFichier, "CODCLI", CodeDossierCourant))
    p.ageRetraite = ItemInt16(items::client::kFichier, items::client::AgeRetraite);
  return p;
}

void OuvreChapitrePlan(LayoutReport& r, Tsimpression& s, const std::string& titre,
                       const std::string& signet, float limiteBas) {
  r.OuvreChapitre(s, titre);
  s.LimiteBas = limiteBas;
  r.AjouteSignet(signet);
}

void NoteMontantsPlan(LayoutReport& r, Tsimpression& s, int largeur, bool ancienne) {
  if (ancienne)
    EcritNoteMontantsAncienne(r, s, largeur);
  else
    EcritNoteMontants(s, largeur);
}

RapportPlanRetraite::RapportPlanRetraite(bool perp, const std::string& codeDocument,
                                         const std::string& cleDossier,
                                         const std::string& codeClient,
                                         std::vector<std::string>* signets, RichTextBlock* rich,
                                         Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportProduit(*DescriptionRapportProduitDeClasse(perp ? kPlanPerp.classe
                                                             : kPlanMadelin.classe),
                     codeDocument, cleDossier, codeClient, signets, rich, rtf, canevas),
      v_(perp ? kPlanPerp : kPlanMadelin) {}

namespace {

// What a chapter reads and how its layout draws it.
struct ChapitrePlanRetraite {
  LayoutReport& r;
  const VariantePlanRetraite& v;
  const PersonnePlan& p;

  std::string Code(const char* base) const { return base + p.chiffre; }
  std::vector<LigneProduit> Lignes(const char* base) const {
    return LignesProduit(r.CleInterfa, Code(base));
  }
  LigneProduit Premiere(const char* base) const { return PremiereLigneProduit(r.CleInterfa, Code(base)); }
  // The older layout adds the Talmo edition's bands only in that edition.
  SqueletteTable Squelette(const std::string& largeurs, size_t colonnes,
                           std::vector<std::string> styles,
                           std::vector<std::vector<std::string>> entetes,
                           const std::string& alignDonnees, const std::string& alignFin) const {
    SqueletteTable t = SquelettePlan(largeurs, colonnes, std::move(styles), std::move(entetes),
                                     alignDonnees, alignFin);
    t.bandesTalmoSeules = v.ancienne;
    return t;
  }
  void Note(Tsimpression& s, int largeur) const { NoteMontantsPlan(r, s, largeur, v.ancienne); }
};

}  // namespace

void ImprimeIncidenceFiscalePlan(LayoutReport& r, const VariantePlanRetraite& v,
                                 const PersonnePlan& p) {
  const ChapitrePlanRetraite c{r, v, p};
  Tsimpression s(&r);
  OuvreChapitrePlan(r, s, std::string(v.titre) + "Incidence fiscale ;DIVUVA",
                    "Incidence fiscale;" + r.CodeDocument + ";4");
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string d6 = "d,d,d,d,d,d";
  SqueletteTable t = c.Squelette(
      "20,20,20,20,20,20", 6, {"THG", "THG", "TMG", "TMG"},
      {{"Cotisation", "Tranche", "I.R.", "I.R.", "Economie", "Investissement"},
       {"investie", "marginale", "actuel", "simulé", "réalisable", "réel"},
       {" ", "d'imposition", " ", " ", " ", " "}},
      d6, d6);
  OuvreTableAnnuelle(s, t);
  const std::vector<LigneProduit> lignes = c.Lignes(v.codeIncidence);
  for (size_t i = 0; i < lignes.size(); ++i) {
    const CellulesProduit& a = lignes[i].cellules;
    std::vector<std::string> cellules{
        v.cotisationEnMontant ? MontantPlan(a[0]) : SepareMilliers(TextePlan(a[0])),
        v.trancheEnTaux ? FormateTauxTexte(TextePlan(a[1]), false, 2) : MontantPlan(a[1])};
    for (size_t n = 2; n <= 5; ++n) cellules.push_back(MontantPlan(a[n]));
    LigneTableAnnuelle(s, t, i, cellules);
  }
  FermeTableAnnuelle(s, t, BlancsPlan(6));
  c.Note(s, 120);
  // What "I.R. actuel" is worked on, so that the figure can be rebuilt.
  if (!lignes.empty() && !SupprimeBlancs(lignes[0].cellules[7], 3).empty()) {
    s.AppliqueStyle("TEXTE2");
    LignesVides(r, 1);
    const std::string annee = SupprimeBlancs(lignes[0].cellules[7], 3);
    s.EcritTexte("I.R. actuel : impôt du foyer sur ses revenus de " + annee +
                     ", année de la cotisation, tels que le dossier les porte (revenu imposable " +
                     MontantPlan(lignes[0].cellules[6]) + " €), au barème de ces revenus. " +
                     "I.R. simulé : le même, la cotisation déduite.",
                 0, "", 0);
    r.NouvelleLigne();
  }

  const std::vector<std::string> script = ScriptEconomieImpot(lignes, s, v.coupeEtiquette);
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);
  s.AppliqueStyle("TITRE GRAPHE");
  s.EcritTexte("Economie d'impôt", 0, "", 0);
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();
  PlaceGraphe(r, script, 120, 70, 3, 25);
  r.FermeChapitre();
}

void ImprimeEvolutionComptePlan(LayoutReport& r, const VariantePlanRetraite& v,
                                const PersonnePlan& p) {
  const ChapitrePlanRetraite ch{r, v, p};
  Tsimpression s(&r);
  OuvreChapitrePlan(r, s, std::string(v.titre) + v.sectionCompte + ";DIVUVA",
                    std::string(v.sectionCompte) + ";" + r.CodeDocument + ";5", v.limiteCompte);
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 3);
  s.EcritTexte("Simulation établie sur les bases suivantes : ", 0, "", 0);

  const LigneProduit parametres = ch.Premiere(v.codeParametres);
  const CellulesProduit& c = parametres.cellules;
  auto taux = [](const std::string& x) { return FormateTauxTexte(TextePlan(x), true, 2); };
  // A line always shown says 0 rather than leave its label bare.
  auto tauxOuZero = [&taux](const std::string& x) {
    const std::string t = taux(x);
    return t.empty() ? std::string("0,00 %") : t;
  };
  std::vector<LigneParametre> lignes;
  lignes.push_back({"Durée des versements", ":", TextePlan(c[4]) + " ans"});
  lignes.push_back({std::string("Cotisation ") + v.nomPlan + " souhaitée", ":",
                    FormateMontantTexte(TextePlan(c[0]), true)});
  // The first annuity is worked out later in the study: no line while unknown.
  const std::string arrerage = FormateMontantTexte(TextePlan(c[10]), true);
  if (v.premierArrerage && !arrerage.empty())
    lignes.push_back({"Montant du premier arrérage", ":", arrerage});
  if (!TauxPlanNul(c[6])) lignes.push_back({"Frais précomptés", ":", taux(c[6])});
  lignes.push_back({"Frais sur cotisations annuelles", ":", tauxOuZero(c[1])});
  lignes.push_back({"Indexation des cotisations", ":", tauxOuZero(c[2])});
  // The plans bear no yearly levies while they save: the account grows at
  // this yield, and no yield net of levies stands beside it.
  lignes.push_back({"Hypothèse rendement annuel moyen", ":", taux(c[3])});
  if (!TauxPlanNul(c[7])) lignes.push_back({"Frais de gestion annuels", ":", taux(c[7])});
  lignes.push_back({"Inflation sur la période", ":", taux(c[8])});
  s.FixePlacement(1);
  AjouteRangee(s, "TB/60,5,80/g,c,g", {" "});
  EcritLignesParametres(s, kPlanBlocParametres, lignes);
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);
  AjouteRangee(s, "FB/60,5,80/g,c,g", {" "});
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);

  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string align = "c,d,d,d,d,c,d,d,d";
  SqueletteTable t = ch.Squelette(
      "15,20,20,20,20,20,20,20,20", 9, {"THG", "THG", "TMG", "TMG"},
      {{"Age", "Cotisation", "Cotisation", "Cotisation", "Cotisation", "TMI", "Economie", "Coût",
        "Epargne"},
       {" ", "brute", "nette", "brute en €", "nette en €", "%", "en €", "en €", "en"},
       {" ", "réelle", "réelle", "constants", "constants", " ", "constants", "constants",
        "compte"}},
      align, align);
  OuvreTableAnnuelle(s, t);
  const std::vector<LigneProduit> annees = ch.Lignes(v.codeCompte);
  double total1 = 0, total3 = 0, total6 = 0, total7 = 0;
  for (size_t i = 0; i < annees.size(); ++i) {
    const CellulesProduit& a = annees[i].cellules;
    total1 += NombrePlan(a[1]);
    total3 += NombrePlan(a[3]);
    total6 += NombrePlan(a[6]);
    total7 += NombrePlan(a[7]);
    LigneTableAnnuelle(s, t, i,
                       {TextePlan(a[0]), MontantPlan(a[1]), MontantPlan(a[2]), MontantPlan(a[3]),
                        MontantPlan(a[4]), VirguleDecimale(TextePlan(a[5])), MontantPlan(a[6]), MontantPlan(a[7]),
                        MontantPlan(a[8])});
  }
  // The savings column shows the account at the end, not a sum.
  const double dernier = annees.empty() ? 0 : NombrePlan(annees.back().cellules[8]);
  // Each total to the nearest euro: a sum of cents cut would print a euro
  // short of its rows.
  const auto arrondi = [](double x) { return FormateMontant(std::nearbyint(x)); };
  FermeTableAnnuelle(s, t,
                     {" ", arrondi(total1), " ", arrondi(total3), " ", " ", arrondi(total6),
                      arrondi(total7), FormateMontant(dernier)});
  ch.Note(s, 175);
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);
  s.EcritTexte("Le montant de l'épargne en compte n'est disponible que dans les cas suivants :", 0,
               "", 0);
  LignesVides(r, 2);
  s.EcritTexte(
      "     1°   Lorsque l'assuré est atteint d'une invalidité qui le rend absolument incapable "
      "d'exercer une profession quelconque.",
      0, "", 0);
  r.NouvelleLigne();
  s.EcritTexte(
      "     2°   En cas de cessation d'activité à la suite d'un jugement de liquidation "
      "judiciaire.",
      0, "", 0);
  LignesVides(r, 2);
  const CellulesProduit vide{};
  const CellulesProduit& premiere = annees.empty() ? vide : annees.front().cellules;
  const std::string devise = DonneLibelleDevise(true);
  ParagraphePlanRetraite(
      s, "Pour l'année en cours, l'économie d'impôt sur le revenu réalisée étant de " +
             FormateMontant(NombrePlan(premiere[6])) + " " + devise +
             ", le montant réel de la cotisation " + v.nomPlan + " n'est plus que de " +
             FormateMontant(NombrePlan(premiere[7])) + " " + devise + ".");
  LignesVides(r, 2);
  if (v.phraseVersementsSupplementaires) {
    s.EcritTexte(
        "Bien entendu, il est possible à tout moment d'effectuer des versements supplémentaires, "
        "dans la limite des marges disponibles, qui viendront majorer les rentes viagères.",
        0, "", 0);
    r.NouvelleLigne();
  }
  r.FermeChapitre();
}

void ImprimeEvolutionRentesPlan(LayoutReport& r, const VariantePlanRetraite& v,
                                const PersonnePlan& p) {
  const ChapitrePlanRetraite ch{r, v, p};
  Tsimpression s(&r);
  OuvreChapitrePlan(r, s, std::string(v.titre) + "Evolution des rentes ;DIVUVA",
                    "Evolution des rentes;" + r.CodeDocument + ";6");
  const LigneProduit premiere = ch.Premiere(v.codeRentes);
  const CellulesProduit& c = premiere.cellules;
  const std::string devise = DonneLibelleDevise(true);
  std::string reversion = "Rente ";
  switch (ConvertitEnEntier(TextePlan(c[8]))) {
    case 1:
      reversion += "non réversible";
      break;
    case 2:
      reversion += "réversible à 60 %";
      break;
    case 3:
      reversion += "réversible à 100 %";
      break;
    default:
      break;
  }
  AjouteRangee(s, "TB/50,5,80/g,c,g", {" "});
  EcritLignesParametres(
      s, kPlanBlocRentes,
      {{"Base de revalorisation", ":", FormateTauxTexte(TextePlan(c[7]), true, 2)},
       {"Montant du premier arrérage", ":",
        FormateMontantTexte(TextePlan(c[3]), true) + "  (" + devise + " constants)"},
       {"Réversibilité", ":", reversion}});
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 3);
  AjouteRangee(s, "FB/50,5,80/g,c,g", {" "});
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);

  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string court = DonneLibelleDevise(false);
  const std::string align = "c,d,d,d,d,d,d";
  SqueletteTable t = ch.Squelette(
      "20,25,25,25,25,25,25", 7, {"THG", "THG", "TMG", "THG"},
      {{"Age", "Arrérages", "Cumul des", "Arrérages", "Impôts", "Arrérages", "Cumul des"},
       {" ", "bruts réels", "arrérages", "bruts en " + court, "générés par", "nets en " + court,
        "arrérages"},
       {" ", " ", "bruts réels", "constants", "les arrérages", "constants", "nets"}},
      align, align);
  OuvreTableAnnuelle(s, t);
  const std::vector<LigneProduit> annees = ch.Lignes(v.codeRentes);
  for (size_t i = 0; i < annees.size(); ++i) {
    const CellulesProduit& a = annees[i].cellules;
    std::vector<std::string> cellules{TextePlan(a[0])};
    for (size_t n = 1; n <= 6; ++n) cellules.push_back(MontantPlan(a[n]));
    LigneTableAnnuelle(s, t, i, cellules);
  }
  FermeTableAnnuelle(s, t, BlancsPlan(7));
  ch.Note(s, 170);

  const std::string taux =
      TauxTechniquePlan(ConvertitEnEntier(TextePlan(c[9])), v.codeTauxMax, v.tauxDecroissants);
  if (!taux.empty()) {
    const double difference = NombrePlan(c[7]) * 100 - NombrePlan(taux);
    // The difference as printed decides: a base equal to the technical rate
    // is no revaluation, whatever the binary rounding of the product.
    const std::string ecart = FormateReel(0, 2, difference);
    if (v.differenceNegative || NombrePlan(ecart) > 0) {
      s.AppliqueStyle("TEXTE2");
      LignesVides(r, 2);
      ParagraphePlanRetraite(
          s, "Les rentes calculées à partir du taux technique à " +
                 FormatePourcentageTexte(taux, true, 2) +
                 " seront revalorisées de la différence entre " +
                 FormateTauxTexte(TextePlan(c[7]), false, 2) + " % et " + VirguleDecimale(taux) + " %, soit " +
                 VirguleDecimale(ecart) + " %.");
    }
  }
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);
  s.EcritTexte(v.phraseImposition, 0, "", 0);
  r.NouvelleLigne();
  r.FermeChapitre();
}

void ImprimeReinvestissementCapitalPlan(LayoutReport& r, const VariantePlanRetraite& v,
                                        const PersonnePlan& p) {
  const ChapitrePlanRetraite ch{r, v, p};
  Tsimpression s(&r);
  OuvreChapitrePlan(
      r, s,
      std::string(v.titre) + "Réinvestissement de l'économie fiscale, sortie en capital;DIVUVA",
      "Réinvestissement de l'économie fiscale, sortie en capital;" + r.CodeDocument + ";7");
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 3);
  const std::vector<LigneProduit> lignes = ch.Lignes(v.codeReinvestiCapital);
  double courants = 0, constants = 0;
  for (const LigneProduit& l : lignes) {
    courants += NombrePlan(l.cellules[5]);
    constants += NombrePlan(l.cellules[6]);
  }
  s.AppliqueStyle("TEXTE2");
  const std::string devise = DonneLibelleDevise(true);
  if (FormateReel(0, 0, courants) != FormateReel(0, 0, constants))
    ParagraphePlanRetraite(s, kPlanPourMemoire + FormateMontant(courants) + " " + devise +
                                  ", soit " + FormateMontant(constants) + " " + devise +
                                  " constants.");
  else
    ParagraphePlanRetraite(s, kPlanPourMemoire + FormateMontant(courants, true) + ".");
  r.NouvelleLigne();

  const LigneProduit taux = ch.Premiere(v.codeTauxCapital);
  const double frais = NombrePlan(taux.cellules[0]) * 100;
  const double rendement = NombrePlan(taux.cellules[1]) * 100;
  std::string phrase = kPlanEconomiesReinvesties;
  phrase += TextePlan(taux.cellules[2]) == "O"
                ? " en unités de compte, avec au terme une sortie en capital."
                : " en euros, avec au terme une sortie en capital.";
  phrase += " Les frais de cotisation sont de " + VirguleDecimale(FormateReel(0, 2, frais)) +
            " % et le rendement annuel net moyen est de " + VirguleDecimale(FormateReel(0, 2, rendement)) + " %.";
  s.AppliqueStyle("TEXTE2");
  ParagraphePlanRetraite(s, phrase);
  LignesVides(r, 4);
  s.FixePlacement(3);

  const std::string plan = v.nomPlan;
  // The savings are reinvested as paid, in the money of their year, and the
  // annuities added to them likewise.
  const std::string courantsPlan = "(" + DonneLibelleDevise(false) + " courants)";
  const std::string align = "c,d,d,d,d";
  SqueletteTable t = ch.Squelette(
      "15,25,25,25,25", 5, {"THG", "THG", "TMG", "TMG", "TMG", "TMG", "TMG"},
      {{"Age", "Réinvestissement", "Epargne", "Cumul des", "Cumul"},
       {" ", "de l'économie", "en", "rentes nettes", "épargne"},
       {" ", "d'impôt", "compte", "perçues", "en compte"},
       {" ", "dans le", "du C.A.V", "contrat", "C.A.V +"},
       {" ", "C.A.V", "", plan, "rente " + plan},
       {" ", courantsPlan, courantsPlan, courantsPlan, courantsPlan}},
      align, align);
  OuvreTableAnnuelle(s, t);
  for (size_t i = 0; i < lignes.size(); ++i) {
    const CellulesProduit& a = lignes[i].cellules;
    LigneTableAnnuelle(s, t, i,
                       {TextePlan(a[0]), MontantPlan(a[1]), MontantPlan(a[2]), MontantPlan(a[3]),
                        MontantPlan(a[4])});
  }
  FermeTableAnnuelle(s, t, BlancsPlan(5));
  ch.Note(s, 115);
  r.FermeChapitre();
}

bool RenteReinvestiePEPEcrite(const std::string& cle, const VariantePlanRetraite& v,
                              const PersonnePlan& p) {
  return *v.codeSyntheseRentePEP &&
         PremiereLigneProduit(cle, v.codeSyntheseRentePEP + p.chiffre).trouvee;
}

namespace {

// The contribution fee of the reinvestment contract, in percent.
double FraisReinvestissementRente(const ChapitrePlanRetraite& ch, const LigneProduit& synthese, bool pep) {
  if (ch.v.madelin) {
    // The Madelin contract's own fee, the value its producer writes first
    // among the reinvestment rates.
    if (!LitEnregistrementExact("MADELIN", "CODCLI", CodeDossierCourant)) return 0;
    return static_cast<double>(ReelItemHF("MADELIN", items::madelin::Taux, 0)) * 100;
  }
  // Inside a PEP the rate is read for a person with a PERP study of their own.
  if (pep ? !ExisteEnregistrement("PRODUITS", "CLIPROD", AjusteLongueur(CodeDossierCourant, 9) + "PERP")
          : !synthese.trouvee)
    return 0;
  return NombrePlan(ch.Premiere("IWPERPTAUX").cellules[0]) * 100;
}

}  // namespace

void ImprimeReinvestissementRentePlan(LayoutReport& r, const VariantePlanRetraite& v,
                                      const PersonnePlan& p, bool pep) {
  const ChapitrePlanRetraite ch{r, v, p};
  if (pep && !RenteReinvestiePEPEcrite(r.CleInterfa, v, p)) return;
  Tsimpression s(&r);
  if (pep)
    OuvreChapitrePlan(
        r, s,
        std::string(v.titre) + "Réinvestissement de l'économie fiscale, sortie en rente (PEP);DIVUVA",
        "Réinvestissement de l'économie fiscale, sortie en rente, dans le cadre d'un PEP ;" +
            r.CodeDocument + ";8");
  else
    OuvreChapitrePlan(
        r, s,
        std::string(v.titre) + "Réinvestissement de l'économie fiscale, sortie en rente ;DIVUVA",
        "Réinvestissement de l'économie fiscale, sortie en rente ;" + r.CodeDocument + ";8");
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);
  const LigneProduit synthese = ch.Premiere(pep ? v.codeSyntheseRentePEP : v.codeSyntheseRente);
  const double rendement = NombrePlan(synthese.cellules[1]);
  ParagraphePlanRetraite(
      s, kPlanPourMemoire + FormateMontantTexte(TextePlan(synthese.cellules[0]), true) + ".");
  r.NouvelleLigne();
  const double frais = FraisReinvestissementRente(ch, synthese, pep);
  // The unit-linked flag: the summary row carries it for Madelin; for the
  // PERP it is the capital-exit contract's, the same contract (the PERP's
  // summary row holds the PEP flag there).
  const bool unitesDeCompte =
      TextePlan((v.madelin ? synthese : ch.Premiere(v.codeTauxCapital)).cellules[2]) == "O";
  const std::string cadre = pep ? ", dans le cadre d'un PEP" : "";
  std::string phrase = kPlanEconomiesReinvesties;
  phrase += unitesDeCompte ? " en unités de compte" + cadre + ". Au terme, celui-ci sera transformé"
                           : " en " + DonneLibelleDevise(true) + cadre +
                                 ". Au terme, celui-ci sera transformé";
  phrase += " en rente viagère. Les frais de cotisation sont de " + VirguleDecimale(FormateReel(0, 2, frais)) +
            " % et le rendement annuel net moyen est de " + VirguleDecimale(FormateReel(0, 2, rendement)) + " %.";
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);
  ParagraphePlanRetraite(s, phrase);
  LignesVides(r, 2);
  s.FixePlacement(3);

  const std::string plan = v.nomPlan;
  const std::string courantsPlan = "(" + DonneLibelleDevise(false) + " courants)";
  SqueletteTable t = ch.Squelette(
      "15,10,23,23,23,23,25,25", 8, {"THG", "THG", "TMG", "TMG", "TMG", "TMG"},
      {{"Années", "Age", "Réinvestis.", "Epargne", "Rentes", "Rentes", "Rentes C.A.V",
        "Cumul rentes"},
       {" ", " ", "de l'économie", "en", "C.A.V", plan, "+ " + plan, "C.A.V"},
       {" ", " ", "d'impôt", "compte", "nettes", "nettes", " ", "+ " + plan},
       {" ", " ", "dans le C.A.V", "du C.A.V", " ", " ", " ", " "},
       {" ", " ", courantsPlan, courantsPlan, courantsPlan, courantsPlan, courantsPlan,
        courantsPlan}},
      "c,c,d,d,d,d,d,d", "c,d,d,d,d,d,d,d");
  OuvreTableAnnuelle(s, t);
  const std::vector<LigneReinvestissementRente> lignes = RealigneRentesReinvesties(
      ch.Lignes(pep ? v.codeReinvestiRentePEP : v.codeReinvestiRente), p.ageRetraite,
      v.capaciteRentes, v.ageMaxRentes);
  for (size_t i = 0; i < lignes.size(); ++i) {
    const LigneReinvestissementRente& l = lignes[i];
    LigneTableAnnuelle(s, t, i,
                       {l.annee, l.age, l.reinvesti, l.epargne, l.renteContrat, l.rentePlan,
                        l.rentesTotal, l.cumul});
  }
  FermeTableAnnuelle(s, t, BlancsPlan(5));
  ch.Note(s, 167);
  LignesVides(r, 2);
  r.FermeChapitre();
}

}  // namespace velmora
