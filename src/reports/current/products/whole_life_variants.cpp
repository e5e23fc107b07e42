#include "reports/current/products/whole_life_variants.h"

#include <span>
#include <utility>
#include <vector>

#include "calc/social/tariffs.h"
#include "document/style/style_printing.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/tarif.h"
#include "foundation/database/operations.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/common/older_frame.h"
#include "reports/current/products/product_report_tables.h"

namespace velmora {

namespace {

// What a parameter line shows and when.
enum class GenreLigneVE {
  Designation,  // shown when not empty; trimmed at the end
  Tarif,        // the tariff walk
  Duree,        // always; " ans" after it
  Montant,      // shown when not 0; the currency word after it
  Taux,         // shown when not 0 at two decimals
  Rendement,    // always; the net yield after it when there is one
};

struct LigneVieEntiere {
  int numero;
  const char* libelle;
  GenreLigneVE genre;
};

// How the tariff line is shown.
enum class TarifVE {
  Aucun,
  FinTrimee,   // name and label trimmed at the end: inner blanks kept
  Compactee,   // trimmed fully: inner runs reduced
  SiDrapeau,   // trimmed at the end, only when the study is priced from a tariff
};

// A note under the table; null text: the insurer's notice, when the tariff
// line named the designated insurer.
struct NoteVieEntiere {
  const char* texte;
  int lignesApres;
};

struct VarianteVieEntiere {
  const char* codeParametres;
  const char* codeEvolution;
  const char* titre;
  const char* signet;
  int lignesIntroduction;
  bool blocAGauche;
  const char* ouvertureBloc;
  const char* fermetureBloc;
  TarifVE tarif;
  std::vector<LigneVieEntiere> lignes;
  const char* largeurs;
  const char* alignEntete;
  const char* alignDonnees;
  std::vector<std::string> stylesEntete;
  std::vector<std::vector<std::string>> titres;  // "{court}" for the currency word
  int blancsModele;                               // blank cells of TBG and TBAN6 but the last
  std::vector<int> cellules;                      // the row's cells, column by column
  int celluleTaux;                                // printed as a percentage; -1 none
  std::vector<std::pair<int, int>> totaux;        // column (from 1), cell
  int largeurTable;
  std::vector<NoteVieEntiere> notes;
};

using GLVE = GenreLigneVE;

const char kTitreCompteVE[] = "VIE ENTIERE ; Evolution du compte ;DIVUVA";
const char kSignetPeriodiquesVE[] = "Evolution du compte;";
const char kNoteCapitalVE[] = "(*) Capital à garantir en temporaire décès (fonds perdus).";
const char kNoteCoutVE[] = "(**) Le coût est donné à titre indicatif";
const char kNoteEpargneVE[] =
    "Le montant de l'épargne en compte, exonéré de droits de succession, est à tout moment "
    "disponible.";
const char kNoteAussiVE[] =
    "Aussi longtemps que le montant de l'épargne en compte est inférieur au montant des droits "
    "de succession, la différence est couverte par une assurance décès à fonds perdus.";
const char kNoteCoutDecesVE[] =
    "Le coût de l'assurance décès augmente en même temps que l'âge de l'Assuré mais comme "
    "l'épargne en compte se valorise, la différence à garantir par l'assurance diminue. Ainsi, "
    "le coût de l'assurance décès se stabilise, puis diminue pour disparaître complètement "
    "lorsque le montant de l'épargne en compte est égal au montant des droits de succession.";

std::vector<LigneVieEntiere> LignesPeriodiquesVE(bool tarif) {
  std::vector<LigneVieEntiere> l = {{1, "Désignation de l'étude", GLVE::Designation}};
  if (tarif) l.push_back({11, "Tarif société, catégorie", GLVE::Tarif});
  const std::vector<LigneVieEntiere> suite = {
      {2, "Durée des versements", GLVE::Duree},
      {4, "Cotisation annuelle", GLVE::Montant},
      {5, "Capital à garantir", GLVE::Montant},
      {9, "Frais précomptés", GLVE::Taux},
      {6, "Frais sur cotisations annuelles", GLVE::Taux},
      {7, "Indexation des cotisations", GLVE::Taux},
      {8, "Hypothèse rendement annuel net moyen", GLVE::Rendement},
      {3, "Inflation annuelle sur la période", GLVE::Taux}};
  l.insert(l.end(), suite.begin(), suite.end());
  return l;
}

std::vector<LigneVieEntiere> LignesPrimeUniqueVE(bool tarif, bool autofinancee) {
  std::vector<LigneVieEntiere> l = {{1, "Désignation de l'étude", GLVE::Designation}};
  if (tarif) l.push_back({9, "Tarif société, catégorie", GLVE::Tarif});
  const std::vector<LigneVieEntiere> suite = {
      // One premium: the duration is the study's, not a time of payments.
      {2, "Durée de l'étude", GLVE::Duree},
      {4, autofinancee ? "Capital à souscrire" : "Cotisation à souscrire", GLVE::Montant},
      {5, "Capital à garantir", GLVE::Montant},
      {6, "Frais d'entrée", GLVE::Taux},
      {7, "Hypothèse rendement annuel moyen", GLVE::Rendement},
      {3, "Inflation annuelle sur la période", GLVE::Taux}};
  l.insert(l.end(), suite.begin(), suite.end());
  return l;
}

const std::vector<NoteVieEntiere>& NotesSansCoutVE(const char* premiere) {
  static const std::vector<NoteVieEntiere> avecBlanc = {
      {kNoteCapitalVE, 1}, {kNoteEpargneVE, 2}, {kNoteAussiVE, 1}, {kNoteCoutDecesVE, 1}};
  static const std::vector<NoteVieEntiere> collee = {
      {"(*) Capital à garantir en temporaire décès(fonds perdus).", 1},
      {kNoteEpargneVE, 2},
      {kNoteAussiVE, 1},
      {kNoteCoutDecesVE, 1}};
  return premiere == kNoteCapitalVE ? avecBlanc : collee;
}

const std::vector<VarianteVieEntiere>& VariantesVieEntiere() {
  static const std::vector<VarianteVieEntiere> v = [] {
    const std::vector<std::string> stylesPP = {"THG", "THG", "TMG", "TMG"};
    const std::vector<std::string> stylesPU = {"THG", "TMG", "TMG", "TMG"};
    std::vector<VarianteVieEntiere> t;
    t.push_back({kLigneParametresVieEntierePP, kLigneEvolutionVieEntierePP, kTitreCompteVE,
                 "Evolution du compte ;", 3, true, "TB/65,5,80/g,c,g", "FB/60,5,80/g,c,g",
                 TarifVE::FinTrimee, LignesPeriodiquesVE(true),
                 "10,20,20,20,20,20,20,20", "c,c,c,c,c,c,c,c", "c,d,d,d,d,d,d,d", stylesPP,
                 {{"Age", "Cotisation", "Cotisation", "Cotisation", "Epargne", "Droits de",
                   "Capital", "Coût (**)"},
                  {" ", "en {court}", "brute", "nette", "en", "succession", "restant à", " "},
                  {" ", "constants", "réelle", "réelle", "compte", "à garantir", "garantir (*)",
                   " "}},
                 7, {0, 1, 2, 3, 4, 5, 6, 8}, -1, {{2, 1}, {3, 2}, {4, 3}, {8, 8}}, 150,
                 {{kNoteCapitalVE, 1}, {kNoteCoutVE, 2}, {kNoteEpargneVE, 1}, {nullptr, 0}}});
    t.push_back({kLigneParametresVieEntierePP, kLigneEvolutionVieEntierePP, kTitreCompteVE,
                 kSignetPeriodiquesVE, 3, false, "TB/65,5,80/g,c,g", "FB/65,5,80/g,c,g",
                 TarifVE::Aucun, LignesPeriodiquesVE(false), "10,20,20,20,20,20,25",
                 "c,c,c,c,c,c,c", "c,d,d,d,d,d,d", stylesPP,
                 {{"Age", "Cotisation", "Cotisation", "Cotisation", "Epargne", "Droits de",
                   "Capital"},
                  {" ", "en {court}", "brute", "nette", "en", "succession", "restant à"},
                  {" ", "constants", "réelle", "réelle", "compte", "à garantir",
                   "garantir (*)"}},
                 6, {0, 1, 2, 3, 4, 5, 6}, -1, {{2, 1}, {3, 2}, {4, 3}}, 135,
                 NotesSansCoutVE(kNoteCapitalVE)});
    t.push_back({kLigneParametresVieEntierePP, kLigneEvolutionVieEntierePP, kTitreCompteVE,
                 kSignetPeriodiquesVE, 3, false, "TB/65,5,80/g,c,g", "FB/65,5,80/g,c,g",
                 TarifVE::Compactee, LignesPeriodiquesVE(true),
                 "10,20,20,20,20,25,25,20", "c,c,c,c,c,c,c,c", "c,d,d,d,d,d,d,d", stylesPP,
                 {{"Age", "Cotisation", "Cotisation", "Epargne", "Droits de", "Capital", "Taux",
                   "Coût"},
                  {" ", "brute", "nette", "en", "succession", "restant à", "de", " "},
                  {" ", "réelle", "réelle", "compte", "à garantir", "garantir (*)",
                   "primes (**)", " "}},
                 6, {0, 2, 3, 4, 5, 6, 7, 8}, 7, {{2, 2}, {3, 3}, {8, 8}}, 160,
                 {{kNoteCapitalVE, 1},
                  {"(**) Ce taux, exprimé en pourcentage, est donné à titre indicatif. Il varie "
                   "selon les sociétés d'assurance.",
                   2},
                  {kNoteEpargneVE, 1},
                  {nullptr, 0}}});
    t.push_back({kLigneParametresVieEntierePP, kLigneEvolutionVieEntierePP, kTitreCompteVE,
                 kSignetPeriodiquesVE, 2, false, "TB/65,5,80/g,c,g", "FB/65,5,80/g,c,g",
                 TarifVE::Aucun, LignesPeriodiquesVE(false), "20,25,25,25,25,25",
                 "c,c,c,c,c,c", "c,d,d,d,d,d", stylesPP,
                 {{"Age", "Cotisation", "Cotisation", "Epargne", "Droits de", "Capital"},
                  {" ", "brute", "nette", "en", "succession", "restant à"},
                  {" ", "réelle", "réelle", "compte", "à garantir", "garantir (*)"}},
                 5, {0, 2, 3, 4, 5, 6}, -1, {{2, 2}, {3, 3}}, 145,
                 NotesSansCoutVE(kNoteCapitalVE)});
    const std::vector<NoteVieEntiere> notesTarifPU = {
        {kNoteCapitalVE, 1}, {kNoteCoutVE, 2}, {kNoteEpargneVE, 1}, {nullptr, 0},
        {"", 1},             {kNoteAussiVE, 1}, {kNoteCoutDecesVE, 1}};
    t.push_back({kLigneParametresVieEntierePU, kLigneEvolutionVieEntierePU, kTitreCompteVE,
                 "Evolution du compte ;", 3, true, "TB/65,5,80/g,c,g", "FB/65,5,80/g,c,g",
                 TarifVE::Aucun, LignesPrimeUniqueVE(false, false),
                 "20,30,30,30,30", "c,c,c,c,c", "c,d,d,d,d", stylesPU,
                 {{"Age", "Intérêts", "Epargne", "Droits de", "Capital"},
                  {" ", "annuels", "en", "succession", "restant à"},
                  {" ", " ", "compte", "à garantir", "garantir (*)"}},
                 4, {0, 1, 2, 3, 4}, -1, {{2, 1}}, 140, NotesSansCoutVE(nullptr)});
    t.push_back({kLigneParametresVieEntierePU, kLigneEvolutionVieEntierePU, kTitreCompteVE,
                 kSignetPeriodiquesVE, 3, false, "TB/65,5,105/g,c,g", "FB/65,5,25,80/g,c,d,g",
                 TarifVE::SiDrapeau, LignesPrimeUniqueVE(true, false),
                 "15,20,20,20,20,20", "c,c,c,c,c,c", "c,d,d,d,d,d", stylesPU,
                 {{"Age", "Intérêts", "Epargne", "Droits de", "Capital", "Coût (**)"},
                  {" ", "annuels", "en", "succession", "restant à", " "},
                  {" ", " ", "compte", "à garantir", "garantir (*)", " "}},
                 5, {0, 1, 2, 3, 4, 6}, -1, {{2, 1}, {6, 6}}, 115, notesTarifPU});
    t.push_back({kLigneParametresVieEntiereAuto, kLigneEvolutionVieEntiereAuto,
                 "VIE ENTIERE ; Evolution du compte ;DIVUVA", "Evolution du compte ;", 3, true,
                 "TB/65,5,80/g,c,g", "FB/65,5,80/g,c,g", TarifVE::FinTrimee,
                 LignesPrimeUniqueVE(true, true), "15,20,20,20,20,20,20", "c,c,c,c,c,c,c",
                 "c,d,d,d,d,d,d", stylesPP,
                 {{"Age", "Intérêts", "Epargne", "Droits de", "Capital", "Coût (**)",
                   "Solde de"},
                  {" ", "annuels", "en", "succession", "restant à", " ", "l'épargne"},
                  {" ", " ", "compte", "à garantir", "garantir (*)", " ", "en compte"}},
                 6, {0, 1, 2, 3, 4, 6, 7}, -1, {{2, 1}, {6, 6}}, 135, notesTarifPU});
    return t;
  }();
  return v;
}

// The older layout's rows: the same chapters, the savings note spelt as
// that layout prints it, and the single-premium study's own outline label.
const std::vector<VarianteVieEntiere>& VariantesVieEntiereAnciennes() {
  static const std::vector<VarianteVieEntiere> v = [] {
    static const char kNoteEpargneAncienne[] =
        "Le montant de l'épargne en compte, exonéré de droits de succession, est à tout moment "
        "disponible.";
    std::vector<VarianteVieEntiere> t = VariantesVieEntiere();
    for (VarianteVieEntiere& variante : t)
      for (NoteVieEntiere& n : variante.notes)
        if (n.texte == kNoteEpargneVE) n.texte = kNoteEpargneAncienne;
    t[static_cast<size_t>(ChapitreVieEntiere::PUTarif)].signet = "Vie entière - versement unique;";
    return t;
  }();
  return v;
}

double NombreVieEntiere(const std::string& cellule) {
  return static_cast<double>(ConvertitEnReel(SupprimeBlancs(cellule, 3)));
}

}  // namespace

CellulesProduit CellulesFinTrimees(const std::string& cle, const char* code, int numero) {
  CellulesProduit c;
  const std::vector<LigneTravail> lignes = LignesTravail(cle, code, numero);
  if (!lignes.empty())
    DecoupeListeVirgule(SupprimeBlancs(lignes.front().texte, 2), std::span<std::string>(c),
                        kCellulesProduit);
  return c;
}

TarifLu ParcourtTarifs(const std::function<bool(const TarifLu&)>& retenu) {
  HLitPremier("TARIF", "CLETARIF");
  while (!HEnDehors()) {
    TarifLu t;
    t.trouve = true;
    t.assureur = TexteItemHF("TARIF", items::tarif::Assureur);
    t.produit = TexteItemHF("TARIF", items::tarif::Produit);
    t.categorie = TexteItemHF("TARIF", items::tarif::Categorie);
    t.libelle = TexteItemHF("TARIF", items::tarif::Libelle);
    if (retenu(t)) return t;
    HLitSuivant("TARIF", "CLETARIF");
  }
  return {};
}

std::string PhraseTarifsSociete(const std::string& assureur) {
  return "Etude réalisée à partir des tarifs de la société " + assureur + ".";
}

RapportVieEntiere::RapportVieEntiere(const char* classe, const std::string& codeDocument,
                                     const std::string& cleDossier, const std::string& codeClient,
                                     std::vector<std::string>* signets, RichTextBlock* rich,
                                     Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportProduit(*DescriptionRapportProduitDeClasse(classe), codeDocument, cleDossier,
                     codeClient, signets, rich, rtf, canevas) {}

void RapportVieEntiere::ImprimeChapitreVieEntiere(ChapitreVieEntiere chapitre) {
  velmora::ImprimeChapitreVieEntiere(*this, chapitre, DispositionVieEntiere::Actuelle);
}

ChapitreVieEntiere ChapitreVieEntierePP(const std::string& cle) {
  const bool inflation = !FormateTauxTexte(
      SupprimeBlancs(LitLigneProduit(cle, kLigneParametresVieEntierePP, 3).cellules[1], 3),
      false, 2).empty();
  const bool tarif =
      SupprimeBlancs(LitLigneProduit(cle, kLigneParametresVieEntierePP, 10).cellules[1], 3) == "O";
  if (inflation)
    return tarif ? ChapitreVieEntiere::PPTarifConstants : ChapitreVieEntiere::PPConstants;
  return tarif ? ChapitreVieEntiere::PPTarif : ChapitreVieEntiere::PPEvolution;
}

ChapitreVieEntiere ChapitreVieEntierePU(const std::string& cle) {
  return SupprimeBlancs(LitLigneProduit(cle, kLigneParametresVieEntierePU, 8).cellules[1], 3) == "O"
             ? ChapitreVieEntiere::PUTarif
             : ChapitreVieEntiere::PUEvolution;
}

void ImprimeChapitreVieEntiere(LayoutReport& rapport, ChapitreVieEntiere chapitre,
                               DispositionVieEntiere disposition) {
  const bool ancienne = disposition == DispositionVieEntiere::Ancienne;
  const VarianteVieEntiere& v = (ancienne ? VariantesVieEntiereAnciennes()
                                          : VariantesVieEntiere())[static_cast<size_t>(chapitre)];
  const std::string& CleInterfa = rapport.CleInterfa;
  Tsimpression s(&rapport);
  rapport.OuvreChapitre(s, v.titre);
  s.LimiteBas = 240;
  rapport.AjouteSignet(v.signet + rapport.CodeDocument + ";2");

  const LigneProduit contexte = LitLigneProduit(CleInterfa, kLigneContexteProduit, 0);
  s.AppliqueStyle("TEXTE2");
  LignesVides(rapport, v.lignesIntroduction);
  s.EcritTexte(
      "Cette méthode permet de garantir le paiement des droits de succession, quelle que soit "
      "l'époque du décès, pendant ou après la période d'épargne.",
      0, "", 0);
  LignesVides(rapport, 2);
  s.EcritTexte(std::string("Simulation établie ") +
                   (SupprimeBlancs(contexte.cellules[1], 3) == "O"
                        ? "pour un contrat en unités de compte"
                        : "pour un contrat libellé en " + DonneLibelleDevise(true)) +
                   ".",
               0, "", 0);

  if (v.blocAGauche) s.FixePlacement(1);
  AjouteRangee(s, v.ouvertureBloc, {" "});
  const std::string blocLigne = "LB/65,5,80/g,c,g";
  std::string assureurNotice;
  for (const LigneVieEntiere& l : v.lignes) {
    const LigneProduit p = LitLigneProduit(CleInterfa, v.codeParametres, l.numero);
    const std::string c1 = SupprimeBlancs(p.cellules[1], 3);
    std::string valeur;
    switch (l.genre) {
      case GLVE::Designation:
        if (c1.empty()) continue;
        valeur = SupprimeBlancs(p.cellules[1], 2);
        break;
      case GLVE::Tarif: {
        if (v.tarif == TarifVE::SiDrapeau && SupprimeBlancs(contexte.cellules[2], 3) != "O")
          continue;
        const CellulesProduit c = CellulesFinTrimees(CleInterfa, v.codeParametres, l.numero);
        const std::string cle = AjusteLongueur(CopyFrom(c[1], 1, 29), 29);
        const TarifLu t = ParcourtTarifs([&](const TarifLu& r) {
          return AjusteLongueur(r.assureur, 20) + AjusteLongueur(r.produit, 6) +
                     AjusteLongueur(r.categorie, 3) ==
                 cle;
        });
        const int mode = v.tarif == TarifVE::Compactee ? 3 : 2;
        valeur = SupprimeBlancs(CopyFrom(c[1], 1, 20), mode);
        if (t.trouve) valeur += ", " + SupprimeBlancs(t.libelle, mode);
        const std::string designe = AssureurFraisFixes();
        if (!designe.empty() && SupprimeBlancs(c[1], 3).rfind(designe, 0) == 0)
          assureurNotice = designe;
        break;
      }
      case GLVE::Duree:
        valeur = c1 + " ans";
        break;
      case GLVE::Montant:
        if (FormateMontantTexte(c1).empty()) continue;
        valeur = FormateMontantTexte(c1, true);
        break;
      case GLVE::Taux:
        if (FormateTauxTexte(c1, false, 2).empty()) continue;
        valeur = FormateTauxTexte(c1, true, 2);
        break;
      case GLVE::Rendement: {
        valeur = FormateTauxTexte(c1, true, 2);
        const std::string net = SupprimeBlancs(p.cellules[2], 3);
        if (!FormateTauxTexte(net, false, 2).empty())
          valeur += ", soit " + FormateTauxTexte(net, true, 2) + " net de prélèvements sociaux";
        break;
      }
    }
    AjouteRangee(s, blocLigne, {l.libelle, ":", valeur});
  }
  s.AppliqueStyle("TEXTE2");
  LignesVides(rapport, 2);
  AjouteRangee(s, v.fermetureBloc, {" "});
  s.AppliqueStyle("TEXTE2");
  LignesVides(rapport, 2);

  s.NouveauTableau();
  s.FixePlacement(3);
  SqueletteTable q;
  q.largeurs = v.largeurs;
  q.stylesEntete = v.stylesEntete;
  q.alignEntete = v.alignEntete;
  q.entetes = {{" "}};
  for (const auto& rangee : v.titres) {
    std::vector<std::string> cellules;
    for (const std::string& c : rangee) cellules.push_back(AvecDevises(c));
    q.entetes.push_back(cellules);
  }
  q.modeleTBG = CellulesModele(v.blancsModele, " ");
  q.modeleTBGC = CellulesModele(7);
  q.modeleTBAN6 = q.modeleTBG;
  q.alignDonnees = v.alignDonnees;
  q.alignFin = v.alignDonnees;
  q.cellulesFin = {" "};
  q.bandesTalmoSeules = ancienne;
  OuvreTableAnnuelle(s, q);
  std::vector<double> sommes(v.totaux.size(), 0.0);
  const std::vector<LigneProduit> annees = LignesProduit(CleInterfa, v.codeEvolution);
  for (size_t i = 0; i < annees.size(); ++i) {
    const CellulesProduit& c = annees[i].cellules;
    std::vector<std::string> cellules;
    for (size_t k = 0; k < v.cellules.size(); ++k) {
      const int n = v.cellules[k];
      const std::string texte = SupprimeBlancs(c[static_cast<size_t>(n)], 3);
      cellules.push_back(k == 0             ? texte
                         : n == v.celluleTaux ? FormatePourcentageTexte(texte, false, 4)
                                              : FormateMontantTexte(texte));
    }
    LigneTableAnnuelle(s, q, i, cellules);
    for (size_t t = 0; t < v.totaux.size(); ++t)
      sommes[t] += NombreVieEntiere(c[static_cast<size_t>(v.totaux[t].second)]);
  }
  std::vector<std::string> fmg(v.cellules.size(), " ");
  for (size_t t = 0; t < v.totaux.size(); ++t)
    fmg[static_cast<size_t>(v.totaux[t].first - 1)] = FormateMontant(sommes[t]);
  FermeTableAnnuelle(s, q, fmg);
  if (ancienne)
    EcritNoteMontantsAncienne(rapport, s, v.largeurTable);
  else
    EcritNoteMontants(s, v.largeurTable);

  s.AppliqueStyle("TEXTE2");
  LignesVides(rapport, 2);
  for (const NoteVieEntiere& n : v.notes) {
    if (n.texte == nullptr) {
      if (assureurNotice.empty()) continue;
      LignesVides(rapport, 2);
      s.EcritTexte(PhraseTarifsSociete(assureurNotice), 0, "", 0);
      rapport.NouvelleLigne();
      continue;
    }
    if (*n.texte != '\0') s.EcritTexte(n.texte, 0, "", 0);
    LignesVides(rapport, n.lignesApres);
  }
  rapport.FermeChapitre();
}

}  // namespace velmora
