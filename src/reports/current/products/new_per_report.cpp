#include "reports/current/products/new_per_report.h"

#include <cmath>

#include "document/style/style_printing.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "reports/current/products/retirement_plan_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

const char kNewPerParametres[] = "IWPARAMPER";

// The paragraphs after the exit table, by exit and tax option.
const char* const kNewPerFiscaliteSortie[2][2] = {
    // Capital: deducted, not deducted.
    {"Vous avez opté pour la déductibilité fiscale des cotisations investies sur le PER. Les "
     "sommes issues de vos versements seront soumises à l'impôt sur le revenu. Les intérêts "
     "seront taxés au PFU, ou à l'impôt sur le revenu, selon la situation la plus favorable. ",
     "Vous n'avez pas opté pour la déductibilité fiscale des cotisations investies sur le PER. En "
     "phase de retrait, les sommes issues de vos versements ne seront pas soumises à l'impôt sur "
     "le revenu. Seuls les intérêts seront taxés, soit au PFU, soit à l'impôt sur le revenu, "
     "selon la situation la plus favorable. "},
    // Annuity.
    {"Vous avez opté pour la déductibilité fiscale des cotisations investies sur le PER. En "
     "contrepartie les arrérages de rente viagère seront fiscalisés au régime classique des "
     "pensions et retraite (TMI + prélèvements sociaux allégés). ",
     "Vous n'avez pas opté pour la déductibilité fiscale des cotisations investies sur le PER. "
     "Les arrérages de rente viagère seront taxés au régime des rentes viagères à titre onéreux, "
     "c'est à dire qu'ils bénéficient d'un abattement (de 30 % à 70 %, mais le plus souvent 60 %) "
     "selon l'âge lors de l'entrée en jouissance de la rente. "}};

// The notices of the parameter chapter, each with its extra line feed.
const std::pair<const char*, bool> kNewPerNotices[] = {
    {"Le PER individuel est un produit d'épargne à long terme. L'objectif est d'investir pendant "
     "votre période d'activité, et d'assurer un complément financier au moment de la retraite.",
     true},
    {"Au moment de la transformation (en général, à la retraite), vous pourrez choisir entre une "
     "sortie en rente viagère, ou une sortie en capital.",
     true},
    {"Notez qu'à la sortie, le capital peut être fractionné afin d'étaler les retraits, ce qui "
     "permet in fine de réduire la fiscalité",
     true},
    {"Il est possible de récupérer l'épargne constituée avant l'âge de la retraite, sous la forme "
     "d'un capital, en cas de survenue d'un des événements suivants :",
     false},
    {"     - Décès de l'époux ou l'épouse ou du partenaire de Pacs", false},
    {"     - Expiration des droits aux allocations chômage", false},
    {"     - Surendettement", false},
    {"     - Cessation d'activité non salariée à la suite d'un jugement de liquidation "
     "judiciaire",
     false},
    {"     - Acquisition de la résidence principale", true},
    {"En cas de décès avant la transformation, les sommes épargnées seront reversées aux "
     "héritiers ou aux bénéficiaires désignés dans le contrat, sous forme de capital, ou de "
     "rente.",
     true}};

// A table of the study: bands of `tbg` blank cells for TBG and TBGC, and
// TBAN6's own.
SqueletteTable TableNewPer(const std::string& largeurs, size_t colonnes,
                           std::vector<std::vector<std::string>> entetes,
                           std::vector<std::string> tbg, std::vector<std::string> tban6,
                           const std::string& alignement) {
  SqueletteTable t = SquelettePlan(largeurs, colonnes, {"THG", "THG", "TMG"}, std::move(entetes),
                                   alignement, alignement);
  t.modeleTBG = tbg;
  t.modeleTBGC = std::move(tbg);
  t.modeleTBAN6 = std::move(tban6);
  return t;
}

}  // namespace

Timp_SimNewPER_V2::Timp_SimNewPER_V2(const std::string& codeDocument,
                                     const std::string& cleDossier, const std::string& codeClient,
                                     std::vector<std::string>* signets, RichTextBlock* rich,
                                     Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportProduit(*DescriptionRapportProduitDeClasse(classe::Timp_SimNewPER_V2), codeDocument,
                     cleDossier, codeClient, signets, rich, rtf, canevas) {}

std::string Timp_SimNewPER_V2::Parametre(int numero) const {
  const LigneProduit l = numero == 1 ? PremiereLigneProduit(CleInterfa, kNewPerParametres)
                                     : LitLigneProduit(CleInterfa, kNewPerParametres, numero);
  return TextePlan(l.cellules[0]);
}

void Timp_SimNewPER_V2::ImprimeParametrage() {
  Tsimpression s(this);
  OuvreChapitreProduit(s, "SIMULATION PERin ; Paramétrage du PERin;DIVUVA",
                       "Paramétrage du PERin;" + CodeDocument + ";2", 230);
  s.AppliqueStyle("TEXTE1");
  NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  LignesVides(*this, 2);
  s.EcritTexte("Simulation établie sur les bases suivantes : ", 0, "", 0);

  const bool deduites = CotisationsDeduites();
  const bool rente = SortieEnRente();
  auto montant = [&](int n) { return FormateMontantTexte(Parametre(n), true); };
  auto pourcent = [&](int n) { return VirguleDecimale(Parametre(n)) + " %"; };
  std::vector<LigneParametre> lignes;
  lignes.push_back({"Désignation", ":", Parametre(1)});
  // Only a subscriber code that names a client record gives a name.
  const std::string souscripteur = Parametre(2);
  if (LitEnregistrementExact(items::client::kFichier, "CODCLI", souscripteur))
    lignes.push_back({"Souscripteur", ":",
                      SupprimeBlancs(TexteItemHF("CLIENT", items::client::Prenom.numero), 3) +
                          " " + SupprimeBlancs(TexteItemHF("CLIENT", items::client::Nom.numero), 3)});
  // A stored income of nil says 0; one never entered leaves its line out.
  auto montantOuZero = [&](int n) {
    if (SupprimeBlancs(Parametre(n), 3).empty()) return std::string();
    const std::string m = montant(n);
    return m.empty() ? "0 " + DonneLibelleDevise(false) : m;
  };
  AjouteLigneRemplie(lignes, {"Revenus salariés perçus", ":", montantOuZero(3)});
  AjouteLigneRemplie(lignes, {"Revenus non salariés perçus", ":", montantOuZero(4)});
  lignes.push_back({"Limite de cotisation déductible", ":", montant(5)});
  lignes.push_back({"Age à la souscription", ":", Parametre(6) + " ans"});
  lignes.push_back({"Age à la transformation", ":", Parametre(7) + " ans"});
  lignes.push_back({"Montant de la cotisation annuelle", ":", montant(8)});
  lignes.push_back({"Répartition UC / Fonds euro", ":",
                    Parametre(9) + " / " + FormateEntier(100 - ConvertitEnEntier(Parametre(9)), 1)});
  lignes.push_back({"Frais sur UC", ":", pourcent(10)});
  lignes.push_back({"Frais sur fonds Euro", ":", pourcent(11)});
  lignes.push_back({"Rendement annuel des UC", ":", pourcent(12)});
  lignes.push_back({"Rendement annuel du fonds Euro", ":", pourcent(13)});
  lignes.push_back({"Option fiscale retenue", ":",
                    deduites ? "Déductibilité fiscale des cotisations"
                             : "Non déductibilité des cotisations de l'IR"});
  if (deduites) lignes.push_back({"TMI retenue en phase d'épargne", ":", pourcent(15)});
  lignes.push_back({"TMI retenue en phase de sortie", ":", pourcent(16)});
  std::string sortie = "Rente viagère";
  if (!rente) {
    const std::string fractions = Parametre(40);
    sortie = ConvertitEnEntier(fractions) < 2 ? "Capital non fractionné"
                                              : "Capital partagé en " + fractions + " fractions";
  }
  lignes.push_back({"Type de sortie", ":", sortie});
  if (rente) {
    lignes.push_back({"Indexation des arrérages de rente", ":", pourcent(30)});
    const std::string reversion = Parametre(31);
    lignes.push_back({"Réversibilité de la rente", ":",
                      std::llround(NombrePlan(reversion)) != 0
                          ? "Rente réversible à " + VirguleDecimale(reversion) + " %"
                          : "Rente non réversible"});
  }
  s.FixePlacement(1);
  AjouteRangee(s, "TB/60,5,80/g,c,g", {" "});
  EcritLignesParametres(s, "LB/60,5,80/g,c,g", lignes);
  AjouteRangee(s, "FB/60,5,80/g,c,g", {" "});
  s.AppliqueStyle("TEXTE2");
  LignesVides(*this, 2);
  for (const auto& [texte, plus] : kNewPerNotices) {
    ParagraphePlanRetraite(s, texte);
    LignesVides(*this, plus ? 2 : 1);
  }
  FermeChapitre();
}

void Timp_SimNewPER_V2::ImprimePhaseEpargne() {
  Tsimpression s(this);
  OuvreChapitreProduit(s, "SIMULATION PERin; Phase d'épargne;DIVUVA",
                       "Phase d'épargne;" + CodeDocument + ";3");
  LignesVides(*this, 2);
  s.NouveauTableau();
  s.FixePlacement(3);
  SqueletteTable t = TableNewPer(
      "10,20,20,20,20,15,15,20,20,25", 10,
      {{"Age", "Coût en", "Versement", "Versement", "Versement", "Rendt", "Rendt", "Montant en",
        "Montant en", "Montant en"},
       {" ", "trésorerie", "brut", "net fds €", "net UC", "net fds €", "net UC", "compte fds €",
        "compte UC", "compte total"}},
      BlancsPlan(11), CellulesModele(10), "c,d,d,d,d,d,d,d,d,d");
  OuvreTableAnnuelle(s, t);
  const std::vector<LigneProduit> annees = LignesProduit(CleInterfa, "IWPHASE1PER");
  double cout = 0, brut = 0;
  for (size_t i = 0; i < annees.size(); ++i) {
    const CellulesProduit& c = annees[i].cellules;
    cout += NombrePlan(c[1]);
    brut += NombrePlan(c[2]);
    LigneTableAnnuelle(s, t, i,
                       {TextePlan(c[0]), MontantPlan(c[1]), MontantPlan(c[2]), MontantPlan(c[3]),
                        MontantPlan(c[4]), VirguleDecimale(TextePlan(c[5])),
                        VirguleDecimale(TextePlan(c[6])), MontantPlan(c[7]),
                        MontantPlan(c[8]), MontantPlan(c[9])});
  }
  auto somme = [](double x) { return FormateMontantTexte(FormateReel(1, 0, x)); };
  std::vector<std::string> totaux = BlancsPlan(10);
  totaux[1] = somme(cout);
  totaux[2] = somme(brut);
  FermeTableAnnuelle(s, t, totaux);
  EcritNoteMontants(s, 185);
  s.AppliqueStyle("TEXTE1");
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  ParagraphePlanRetraite(
      s, CotisationsDeduites()
             ? "Vous avez opté pour la déductibilité fiscale des cotisations investies sur le PER. "
               "De ce fait, vous bénéficiez d'une fiscalité avantageuse pendant la phase "
               "d'épargne, qui se matérialise par un coût en trésorerie inférieur aux versements "
               "effectués sur votre PER. En contrepartie une fiscalité plus lourde s'appliquera "
               "durant la phase de sortie. Malgré cela, cette option est en général plus "
               "favorable, car votre fiscalité est souvent plus faible à la retraite que durant "
               "la vie active."
             : "Vous n'avez pas opté pour la déductibilité fiscale des cotisations investies sur "
               "le PER. De ce fait, vous ne bénéficiez pas d'avantages fiscaux, mais en "
               "contrepartie votre fiscalité sera allégée durant la phase de sortie, que "
               "celle-ci s'effectue via la perception d'arrérages de rente viagère ou par le "
               "versement d'un capital.");
  NouvelleLigne();
  FermeChapitre();
}

void Timp_SimNewPER_V2::ImprimeSortie() {
  const bool rente = SortieEnRente();
  Tsimpression s(this);
  const std::string section =
      rente ? "Phase de sortie en rente viagère" : "Phase de sortie en capital";
  OuvreChapitreProduit(s, "SIMULATION PERin; " + section + ";DIVUVA",
                       section + ";" + CodeDocument + ";4");
  LignesVides(*this, 2);
  s.NouveauTableau();
  s.FixePlacement(3);
  const size_t colonnes = rente ? 5 : 9;
  SqueletteTable t =
      rente ? TableNewPer("10,25,25,25,25", 5,
                          {{"Age", "Arrérage", "Fiscalité", "Arrérage", "Cumul arrérages"},
                           {" ", "brut", "arrérage", "net d'impôt", "nets perçus"}},
                          BlancsPlan(6), BlancsPlan(6), "c,d,d,d,d")
            : TableNewPer("10,20,20,20,20,20,20,20,20", 9,
                          {{"Age", "Retrait brut", "Retrait brut", "Fiscalité", "Fiscalité",
                            "Retrait net", "Retrait net", "Total retrait", "Cumul des"},
                           {" ", "fds €", "UC", "retrait €", "retrait UC", "fds €", "UC", "net",
                            "retraits nets"}},
                          BlancsPlan(10), BlancsPlan(10), "c,d,d,d,d,d,d,d,d");
  OuvreTableAnnuelle(s, t);
  const std::vector<LigneProduit> lignes =
      LignesProduit(CleInterfa, rente ? "IWPHASE3PER" : "IWPHASE2PER");
  for (size_t i = 0; i < lignes.size(); ++i) {
    const CellulesProduit& c = lignes[i].cellules;
    std::vector<std::string> cellules{TextePlan(c[0])};
    for (size_t n = 1; n < colonnes; ++n) cellules.push_back(MontantPlan(c[n]));
    LigneTableAnnuelle(s, t, i, cellules);
  }
  FermeTableAnnuelle(s, t, BlancsPlan(colonnes));
  EcritNoteMontants(s, rente ? 110 : 170);
  s.AppliqueStyle("TEXTE1");
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  ParagraphePlanRetraite(s, kNewPerFiscaliteSortie[rente ? 1 : 0][CotisationsDeduites() ? 0 : 1]);
  NouvelleLigne();
  FermeChapitre();
}

}  // namespace velmora
