#include "reports/current/products/life_annuity_variants.h"

#include <vector>

#include "document/style/style_printing.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "foundation/settings/edition.h"
#include "reports/common/chart_script.h"
#include "reports/common/older_frame.h"
#include "reports/current/products/product_report_charts.h"
#include "reports/current/products/product_report_tables.h"
#include "wizard/report_class_list.h"

namespace velmora {

// The table of differences of the annuity chapter.
struct VarianteRenteViagere {
  bool primeUnique;
  const char* codeParametres;
  const char* codeEpargne;
  const char* codeRentes;
  float limiteBasRente;
  const char* ouvertureBlocRente;
  const char* separateurPremierArrerage;
  const char* libelleRevalorisation;
  const char* renvoiArticle;
  const char* finSansDsk;
  const char* largeursRente;
  int largeurNoteRente;
  int decimalesTauxRente;
  const char* signetArticle;
};

namespace {

const char kLigneBlocRentes[] = "LB/60,5,80/g,c,g";

const VarianteRenteViagere kRentePP = {
    false, "IWPARAMPPRV", "IWEVOL1PPRV", "IWEVOL2PPRV", 250, "TB/60,5,15,60/g,c,d,g", ":",
    "Hypothèse de revalorisation de la rente", "  (Art 158.6 du CGI)", " :",
    "10,20,23,20,20,20,20,20,22", 175, 1, "Texte de l'article 158.6 du CGI;"};
const VarianteRenteViagere kRentePU = {
    true, "IWPARAMPURV", "IWEVOL1PURV", "IWEVOL2PURV", 240, "TB/60,5,80/g,c,g", ": ",
    "Hypothèse de revalorisation de rente", " (Art 158.6 du CGI)", ":",
    "10,20,20,20,20,20,20,20,20", 170, 2, "Texte de l'article 158.6 du CGI ;"};

double NombreRente(const std::string& cellule) {
  return static_cast<double>(ConvertitEnReel(SupprimeBlancs(cellule, 3)));
}

// The block's lines, the contract sentence above them, the closing row.
void BlocParametresRentes(Timp_rtf_document& d, Tsimpression& s, const std::string& cle,
                          const char* code, const char* ouverture,
                          const std::vector<LigneParametre>& lignes, const std::string& finSansDsk,
                          const char* fermeture) {
  s.FixePlacement(1);
  AjouteRangee(s, ouverture, {" "});
  EcritLignesParametres(s, kLigneBlocRentes, lignes);
  s.AppliqueStyle("TEXTE2");
  LignesVides(d, 3);
  s.EcritTexte(std::string(kPhraseBases) +
                   FinPhraseContrat(LitLigneProduit(cle, code, 20), finSansDsk),
               0, "", 0);
  LignesVides(d, 2);
  AjouteRangee(s, fermeture, {" "});
}

}  // namespace

std::string TexteTauxTechnique(int code) {
  static const char* const textes[] = {"0", "0.50", "1.00", "1.50", "2.00", "2.50", "3.00", "3.50"};
  return code >= 1 && code <= 8 ? textes[code - 1] : "";
}

RapportRenteViagere::RapportRenteViagere(bool primeUnique, const std::string& codeDocument,
                                         const std::string& cleDossier,
                                         const std::string& codeClient,
                                         std::vector<std::string>* signets, RichTextBlock* rich,
                                         Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportProduit(*DescriptionRapportProduitDeClasse(primeUnique ? classe::Timp_RenViagPU_V2
                                                                    : classe::Timp_RenViagPP_V2),
                     codeDocument, cleDossier, codeClient, signets, rich, rtf, canevas),
      v_(primeUnique ? kRentePU : kRentePP) {}

void RapportRenteViagere::ImprimePhaseEpargne() {
  ImprimePhaseEpargneRente(*this, v_.primeUnique, false);
}

void RapportRenteViagere::ImprimeEvolutionRente() {
  ImprimeEvolutionRenteViagere(*this, v_.primeUnique, false);
}

void RapportRenteViagere::ImprimeArticle158() { ImprimeArticle158Rente(*this, v_.primeUnique); }

namespace {

void EpargnePP(LayoutReport& r, Tsimpression& s, const VarianteRenteViagere& v_, bool ancienne) {
  const std::string& CleInterfa = r.CleInterfa;
  const char* code = v_.codeParametres;
  auto p = [&](int n) { return LitLigneProduit(CleInterfa, code, n); };
  std::vector<LigneParametre> lignes;
  lignes.push_back({"Désignation de l'étude", ":", SupprimeBlancs(p(1).cellules[1], 3)});
  lignes.push_back({"Durée des versements", ": ", ValeurDuree(p(2))});
  lignes.push_back({"Cotisations annuelles", ": ", ValeurMontant(p(4))});
  const LigneProduit precomptes = p(10);
  if (NombreRente(precomptes.cellules[1]) != 0)
    lignes.push_back({"Frais précomptés", ": ", ValeurTaux(precomptes.cellules[1])});
  lignes.push_back({"Frais sur cotisations annuelles", ": ", ValeurTaux(p(7).cellules[1])});
  AjouteLigneRemplie(lignes, {"Indexation des cotisations", ": ", ValeurTauxStocke(p(8).cellules[1])});
  const LigneProduit rendement = p(9);
  lignes.push_back({"Hypothèse de rendement annuel net moyen", ": ",
                    NombreRente(rendement.cellules[2]) != 0
                        ? ValeurTaux(rendement.cellules[1]) + ", soit " +
                              ValeurTaux(rendement.cellules[2]) + " net de prélèvements sociaux"
                        : ValeurTaux(rendement.cellules[1])});
  lignes.push_back({"Inflation annuelle sur la période", ": ", ValeurTaux(p(3).cellules[1])});
  BlocParametresRentes(r, s, CleInterfa, code, "TB/60,5,80/g,c,d,g", lignes, " :",
                       "FB/60,5,20,60/g,c,d,g");
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);
  if (SupprimeBlancs(p(14).cellules[1], 3) == "O") {
    s.EcritTexte("Cette étude est réalisé dans le cadre d'un PEP assurance", 0, "", 0);
    LignesVides(r, 2);
  }

  s.NouveauTableau();
  s.FixePlacement(3);
  SqueletteTable q;
  q.largeurs = "10,25,25,25,25,25";
  q.stylesEntete = {"THG", "TMG", "TMG"};
  q.alignEntete = "c,c,c,c,c,c";
  q.entetes = {{""},
               {"Age", "Cotisation en", "Cotisation", "Frais sur", "Cotisation", "Epargne"},
               {" ", DonneLibelleDevise(true) + " constants", "brute réelle", "cotisation",
                "nette réelle", "en compte"}};
  q.modeleTBG = CellulesModele(5);
  q.modeleTBGC = CellulesModele(7);
  q.modeleTBAN6 = CellulesModele(5);
  q.alignDonnees = "c,d,d,d,d,d";
  q.premiereL2 = true;
  q.alignFin = "c,d,d,d,d,d";
  q.cellulesFin = {" "};
  q.bandesTalmoSeules = ancienne;
  OuvreTableAnnuelle(s, q);
  double sommes[5] = {0, 0, 0, 0, 0};
  const std::vector<LigneProduit> lignesAnnees = LignesProduit(CleInterfa, v_.codeEpargne);
  for (size_t i = 0; i < lignesAnnees.size(); ++i) {
    const CellulesProduit& c = lignesAnnees[i].cellules;
    std::vector<std::string> cellules{SupprimeBlancs(c[0], 3)};
    for (size_t n = 1; n <= 5; ++n) {
      cellules.push_back(FormateMontantTexte(SupprimeBlancs(c[n], 3)));
      sommes[n - 1] += NombreRente(c[n]);
    }
    LigneTableAnnuelle(s, q, i, cellules);
  }
  FermeTableAnnuelle(s, q,
                     {"", FormateMontant(sommes[0]), FormateMontant(sommes[1]),
                      FormateMontant(sommes[2]), FormateMontant(sommes[3]), ""});
  if (ancienne)
    EcritNoteMontantsAncienne(r, s, 135);
  else
    EcritNoteMontants(s, 135);
}

void EpargnePU(LayoutReport& r, Tsimpression& s, const VarianteRenteViagere& v_) {
  const std::string& CleInterfa = r.CleInterfa;
  const char* code = v_.codeParametres;
  auto p = [&](int n) { return LitLigneProduit(CleInterfa, code, n); };
  std::vector<LigneParametre> lignes;
  const std::string designation = SupprimeBlancs(p(1).cellules[1], 3);
  if (!designation.empty()) lignes.push_back({"Désignation de l'étude", ":", designation});
  lignes.push_back({"Durée de l'épargne", ": ", ValeurDuree(p(2))});
  lignes.push_back({"Capital versé", ": ", ValeurMontant(p(4))});
  lignes.push_back({"Frais d'entrée", ": ", ValeurTaux(p(7).cellules[1])});
  lignes.push_back({"Hypothèse rendement annuel net moyen", ": ", ValeurRendement(p(9))});
  lignes.push_back({"Inflation annuelle sur la période", ": ", ValeurTaux(p(3).cellules[1])});
  BlocParametresRentes(r, s, CleInterfa, code, "TB/60,5,80/g,c,g", lignes, " :",
                       "FB/60,5,80/g,c,g");
  r.NouvelleLigne();
  if (SupprimeBlancs(p(14).cellules[1], 3) == "O") {
    s.AppliqueStyle("TEXTE2");
    LignesVides(r, 2);
    s.EcritTexte("Cette étude est réalisée dans le cadre d'un PEP assurance", 0, "", 0);
    r.NouvelleLigne();
  }
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();
  s.NouveauTableau();

  const std::string court = DonneLibelleDevise(false);
  const GrapheEpargne g = ScriptEpargneProduit(LignesProduit(CleInterfa, v_.codeEpargne), s);
  PlaceGraphe(r, g.script, 140, 60, 3, 15);
  r.NouvelleLigne();
  s.AppliqueStyle("ANNULE");
  r.NouvelleLigne();
  s.EcritTexte("Au terme de la phase d'épargne, le montant en compte atteindrait " +
                   FormateMontantTexte(g.dernierCompte) + " " + court + ".",
               0, "", 0);
  r.NouvelleLigne();
  s.EcritTexte("Le capital terme en " + court + " constants serait de " +
                   FormateMontantTexte(g.dernierConstant) + " " + court + ".",
               0, "", 0);
  r.NouvelleLigne();
}

void TauxTechnique(LayoutReport& d, Tsimpression& s, const VarianteRenteViagere& v,
                   const std::string& r, bool ancienne);

}  // namespace

void ImprimePhaseEpargneRente(LayoutReport& r, bool primeUnique, bool ancienne) {
  Tsimpression s(&r);
  OuvreChapitreAssuranceVie(r, s, "Phase d'épargne", "Phase d'épargne;" + r.CodeDocument + ";2");
  if (primeUnique)
    EpargnePU(r, s, kRentePU);
  else
    EpargnePP(r, s, kRentePP, ancienne);
  r.FermeChapitre();
}

void ImprimeEvolutionRenteViagere(LayoutReport& d, bool pu, bool ancienne) {
  const VarianteRenteViagere& v_ = pu ? kRentePU : kRentePP;
  const std::string& CleInterfa = d.CleInterfa;
  Tsimpression s(&d);
  OuvreChapitreAssuranceVie(d, s, "Evolution de la rente viagère",
                      "Evolution de la rente viagère;" + d.CodeDocument + ";3", v_.limiteBasRente);
  const char* code = v_.codeParametres;
  auto p = [&](int n) { return LitLigneProduit(CleInterfa, code, n); };
  const LigneProduit revalorisation = p(11);
  // A zero rate is printed, not left blank: the technical-rate sentence quotes it.
  const std::string tauxPU =
      FormateTauxTexte(SupprimeBlancs(revalorisation.cellules[1], 3), false, 2);
  const std::string r =
      pu ? (tauxPU.empty() ? "0,00" : tauxPU)
         : VirguleDecimale(FormateReel(0, 1, NombreRente(revalorisation.cellules[1]) * 100));
  // The taxable part is fixed by the age at the first annuity (CGI 158-6):
  // a study that does not store it takes it from its first year.
  std::string partImposable = ValeurTaux(p(13).cellules[1]);
  const std::vector<LigneProduit> rentes = LignesProduit(CleInterfa, v_.codeRentes);
  if (partImposable.empty() && !rentes.empty()) {
    // Both in constant euros, as the table prints them.
    const double brut = NombreRente(rentes.front().cellules[3]);
    if (brut != 0)
      partImposable =
          FormatePourcentage(NombreRente(rentes.front().cellules[4]) / brut * 100, true, 2);
  }
  // The first annuity is wished only when the premium is worked out from it.
  std::vector<LigneParametre> lignes;
  AjouteLigneRemplie(lignes, {"Montant du 1er arrérage souhaité", v_.separateurPremierArrerage,
                              ValeurMontant(p(5))});
  AjouteLigneRemplie(lignes, {"Réversibilité de la rente", ": ", ValeurTauxStocke(p(6).cellules[1])});
  AjouteLigneRemplie(lignes, {v_.libelleRevalorisation, ": ",
                              ValeurTauxStocke(revalorisation.cellules[1])});
  lignes.push_back({"Inflation annuelle sur la période", ": ", ValeurTaux(p(3).cellules[1])});
  if (!partImposable.empty())
    lignes.push_back({"Part imposable de la rente", ": ", partImposable + v_.renvoiArticle});
  lignes.push_back({"Tranche marginale d'imposition", ": ", ValeurTaux(p(12).cellules[1])});
  BlocParametresRentes(d, s, CleInterfa, code, v_.ouvertureBlocRente, lignes, v_.finSansDsk,
                       "FB/60,5,80/g,c,g");
  if (pu) s.AppliqueStyle("TEXTE2");
  LignesVides(d, 2);

  const std::string court = DonneLibelleDevise(false);
  s.NouveauTableau();
  s.FixePlacement(3);
  SqueletteTable q;
  // The older periodic study widens two columns in the Talmo edition only.
  q.largeurs = !pu && ancienne && CodeEdition != "TALMO" ? "10,20,21,20,20,20,20,20,20"
                                                         : v_.largeursRente;
  q.alignEntete = "c,c,c,c,c,c,c,c,c";
  if (pu) {
    q.stylesEntete = {"THG", "THG", "THG", "THG", "THG"};
    q.entetes = {{" "},
                 {"Age", "Arrérage", "Cumul", "Arrérage", "Part", "Taux", "Impôt", "Arrérage",
                  "Cumul"},
                 {" ", "brut à", "arrérages", "brut en", "imposable", "imposition", "généré",
                  "net en " + court, "arrérages"},
                 {" ", "à percevoir", "bruts à", court, " ", " ", "par", "constants",
                  "nets en " + court},
                 {" ", " ", "percevoir", "constants", " ", " ", "l'arrérage", " ", "constants"}};
    q.modeleTBG = CellulesModele(8, " ");
    q.modeleTBAN6 = CellulesModele(8, " ");
  } else {
    q.stylesEntete = {"THG", "THG", "THG"};
    q.entetes = {{"Age", "Arrérage", "Cumul ", "Arrérage ", "Part", "Taux", "Impôt", "Arrérage ",
                  "Cumul "},
                 {" ", "brut à", "arrérages bruts", "brut en " + court, "imposable",
                  "imposition", "généré par", "net en " + court, "arrérages nets"},
                 {" ", "percevoir", "à percevoir", "constants", " ", " ", "l'arrérage",
                  "constants", "en " + court + " constants"}};
    q.modeleTBG = CellulesModele(5);
    q.modeleTBAN6 = CellulesModele(5);
  }
  q.modeleTBGC = CellulesModele(7);
  q.alignDonnees = "c,d,d,d,d,d,d,d,d";
  q.alignFin = "c,d,d,d,d,d,d,d,d";
  q.cellulesFin = {" "};
  q.bandesTalmoSeules = ancienne;
  OuvreTableAnnuelle(s, q);
  std::vector<LigneProduit> annees = LignesProduit(CleInterfa, v_.codeRentes);
  if (annees.size() > RapportRenteViagere::kAnneesRenteMax) {
    SignaleAnomalieRapport("rentes viagères : " + std::to_string(annees.size()) +
                           " années, les " + std::to_string(RapportRenteViagere::kAnneesRenteMax) +
                           " premières imprimées");
    annees.resize(RapportRenteViagere::kAnneesRenteMax);
  }
  for (size_t i = 0; i < annees.size(); ++i) {
    const CellulesProduit& c = annees[i].cellules;
    std::vector<std::string> cellules{SupprimeBlancs(c[0], 3)};
    for (size_t n = 1; n <= 8; ++n)
      cellules.push_back(n == 5 ? FormatePourcentageTexte(SupprimeBlancs(c[n], 3), false,
                                                          v_.decimalesTauxRente)
                                : FormateMontantTexte(SupprimeBlancs(c[n], 3)));
    LigneTableAnnuelle(s, q, i, cellules);
  }
  FermeTableAnnuelle(s, q, std::vector<std::string>(9));
  if (ancienne)
    EcritNoteMontantsAncienne(d, s, 170);
  else
    EcritNoteMontants(s, v_.largeurNoteRente);
  if (!pu) {
    // The older layout breaks the page here in the Talmo edition only.
    if (!ancienne || CodeEdition == "TALMO") s.SautPage(true, false, 10, 15);
    d.NouvelleLigne();
    s.AppliqueStyle("TEXTE1");
  }
  TauxTechnique(d, s, v_, r, ancienne);
  d.FermeChapitre();
}

namespace {

void TauxTechnique(LayoutReport& d, Tsimpression& s, const VarianteRenteViagere& v_,
                   const std::string& r, bool ancienne) {
  const LigneProduit ligne = LitLigneProduit(d.CleInterfa, v_.codeParametres, 21);
  const std::string code = SupprimeBlancs(ligne.cellules[1], 3);
  auto ecrit = [&](const std::string& a, const std::string& b) {
    s.AppliqueStyle("TEXTE2");
    LignesVides(d, 2);
    s.EcritTexte(a, 0, "", 0);
    d.NouvelleLigne();
    s.EcritTexte(b, 0, "", 0);
    d.NouvelleLigne();
  };
  if (code == "1") {
    ecrit("La rente est calculée à partir d'un taux technique à 0 %.",
          "Elle est donc revalorisée réellement de la différence entre " + r + " % et 0 %, soit " +
              r + " %.");
    return;
  }
  // The older layout reads the codes the other way round: 2 is 3.50 %, 8
  // is 0.50 %.
  const int n = ConvertitEnEntier(code);
  const std::string t = TexteTauxTechnique(ancienne && n >= 2 && n <= 8 ? 10 - n : n);
  // An unknown code (or no row) has no rate to quote: the older layout
  // writes no sentence with a blank rate.
  if (ancienne && t.empty()) return;
  const double difference = NombreRente(r) - NombreRente(t);
  if (difference <= 0) return;
  const std::string ecart = VirguleDecimale(FormateReel(0, 2, difference));
  if (!v_.primeUnique) {
    ecrit("La rente est calculée à partir d'un taux technique à " + VirguleDecimale(t) + " %.",
          "Elle est donc revalorisée réellement de la différence entre " + r + " % et " +
              VirguleDecimale(t) + " %, soit " + ecart + " %.");
    return;
  }
  auto pct = [](const std::string& x) { return FormatePourcentageTexte(x, true, 2); };
  ecrit("La rente est calculée à partir d'un taux technique à " + pct(t) + ".",
        "Elle est donc revalorisée réellement de la différence entre " + pct(r) + " et " + pct(t) +
            ", soit " + pct(ecart) + ".");
}

}  // namespace

void ImprimeArticle158Rente(LayoutReport& r, bool primeUnique) {
  const VarianteRenteViagere& v = primeUnique ? kRentePU : kRentePP;
  Tsimpression s(&r);
  OuvreChapitreAssuranceVie(r, s, "Texte de l'article 158.6 du CGI",
                      v.signetArticle + r.CodeDocument + ";4");
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 4);
  for (const auto& [texte, lignes] : TexteArticle158(primeUnique)) {
    s.EcritTexte(texte, 0, "", 0);
    LignesVides(r, lignes);
  }
  r.FermeChapitre();
}

}  // namespace velmora
