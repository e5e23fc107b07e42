#include "simulations/wealth_review/evolution_chapter.h"

#include <cmath>
#include <cstdint>

#include "calc/donations/donations.h"
#include "calc/finance/loan_schedule.h"
#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/items/poste.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/wait_window.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/succession/succession_driver.h"
#include "simulations/succession/work_areas.h"
#include "simulations/wealth_review/chapter_support.h"

namespace velmora {
namespace {

// The head the dossier files share.
constexpr int kEvoValeur = 4;
constexpr int kEvoLibelle = 5;
constexpr int kEvoSecondReel = 6;  // a debt's amount
constexpr int kEvoMarque = 7;      // "V": sold or closed
// PARTICIP: the share's flag and form code.
constexpr int kEvoParticipDrapeau = 20;
constexpr int kEvoParticipForme = 74;
// RETRPERS: the contract's current value.
constexpr int kEvoRetrpersValeur = 10;
// REVENUS: the yearly amount of the rubrics that keep one.
constexpr int kEvoRevenuAnnuel = 15;
// EMPRUNTS: the amount of an entered loan, the financed asset, the tie to a
// holding, the monthly insurance.
constexpr int kEvoEmpruntSaisi = 12;
constexpr int kEvoEmpruntFichierFinance = 18;
constexpr int kEvoEmpruntCleFinancee = 19;
constexpr int kEvoEmpruntLie = 21;
constexpr int kEvoEmpruntAssurance = 27;
// SIMULPAT: the simulation code and its date.
constexpr int kEvoSimulpatCode = 2;
constexpr int kEvoSimulpatDate = 4;
// CLIPART: the business figures of the duties engine and the duties.
constexpr int kEvoClipartEntreprise1 = 28;
constexpr int kEvoClipartEntreprise2 = 29;
constexpr int kEvoClipartEntreprise3 = 30;
constexpr int kEvoClipartDroits = 12;
// SUCCRESE items of an heir.
constexpr int kEvoHerNom = 4;
constexpr int kEvoHerPrenom = 5;
constexpr int kEvoHerDecede = 7;
constexpr int kEvoHerRepresentants = 14;
constexpr int kEvoHerPart = 15;
constexpr int kEvoHerDroits = 16;
constexpr int kEvoHerLegs = 19;
constexpr int kEvoHerExonere = 20;
constexpr int kEvoHerAssuranceExoneree = 38;
constexpr int kEvoHerAssuranceTaxable = 39;
constexpr int kEvoHerExoneration = 42;
constexpr int kEvoHerRenonce = 49;
// DONATION: the category and the duties paid.
constexpr int kEvoDonCategorie = 3;
constexpr int kEvoDonDroits = 11;

constexpr const char* kTitreEvolutionPatrimoine = "DOSSIER PATRIMONIAL : ";
constexpr const char* kTitreEvolutionBudget = "BUDGET DISPONIBLE : ";

std::string CleEvolution(const std::string& fichier) {
  return AjusteLongueur(TexteItemHF(fichier, items::poste::CodeClient), 9) +
         AjusteLongueur(TexteItemHF(fichier, items::poste::Rubrique), 5) +
         AjusteLongueur(TexteItemHF(fichier, items::poste::Numero), 3);
}

std::string LibelleEvolution(const std::string& fichier, int item) {
  std::string l = TexteItemHF(fichier, item);
  for (char& c : l)
    if (c == ',') c = ' ';
  return l;
}

void AjouteEvolution(ListeEvolution& liste, const std::string& fichier, const std::string& cle,
                     const std::string& libelle, double valeur, int colonne, int categorie) {
  const int i = ChercheLigneEvolution(liste, libelle, fichier, cle);
  if (i >= 0) {
    liste[static_cast<size_t>(i)].valeurs[colonne] += valeur;
    return;
  }
  LigneEvolution l;
  l.libelle = libelle;
  l.valeurs[colonne] = valeur;
  l.cle = cle;
  l.fichier = MetEnMajuscules(SupprimeBlancs(fichier, 3));
  l.categorie = categorie;
  liste.push_back(std::move(l));
}

// The value after what was given and received, the donation rows brought
// up to date first; the buffer keeps the value.
double ValeurApresTransmissionsEvolution(const std::string& fichier, const Enregistrement& e,
                                         const std::string& cle) {
  RecalculeTransmissionsActif(fichier, cle);
  ChargeTampon(fichier, e);
  const double valeur = CalculeValeurBienApresTransmissions(cle, "3", ReelItemHF(fichier, kEvoValeur));
  EcritReelItemHF(fichier, kEvoValeur, static_cast<float>(valeur));
  return valeur;
}

// The position of the loan in the EMPRUNTS buffer at the work date: the
// yearly instalment and the capital still owed.
void PositionEmpruntEvolution(double& annuite, double& capital) {
  double interets = 0;
  annuite = capital = 0;
  AlloueTableauAmortissement();
  CalculeEmpruntDate(DonneDateDuJour(0), annuite, capital, interets);
  LibereTableauAmortissement();
}

// A loan tied to a holding counts among the liabilities only when the
// holding is a real-estate company.
bool FinanceSocieteImmobiliereEvolution() {
  if (SupprimeBlancs(TexteItemHF("EMPRUNTS", kEvoEmpruntFichierFinance), 3) != "PARTICIP") return false;
  const std::string financee = TexteItemHF("EMPRUNTS", kEvoEmpruntCleFinancee);
  const Enregistrement emprunt(TamponHF("EMPRUNTS"), TamponHF("EMPRUNTS") + BufferSize("EMPRUNTS"));
  const bool oui = LitEnregistrementExact("PARTICIP", "CODCLEF", financee) &&
                   TexteItemHF("PARTICIP", kEvoParticipForme) == "01006";
  ChargeTampon("EMPRUNTS", emprunt);
  return oui;
}

int CategorieRevenuEvolution(int rubrique) {
  if (rubrique == 40001 || (rubrique >= 40014 && rubrique <= 40017)) return 1;
  if (rubrique >= 40003 && rubrique <= 40006) return rubrique - 40001;
  return 6;
}

// Item texts of each line as the reports read them; zero amounts empty.
std::string MontantEvolution(double v) {
  const double r = std::round(v);
  return r == 0 ? std::string() : CelluleMontant(r);
}

void EcritListeEvolution(const std::string& cle, const char* code, const ListeEvolution& liste,
                         bool seuilFlux) {
  for (const LigneEvolution& l : liste) {
    const double total = std::round(l.valeurs[0] + l.valeurs[1]);
    if (seuilFlux ? std::fabs(total) <= 1 : total == 0) continue;
    EcritLigneInterfa(cle, code, l.categorie, ConvertitEnEntier(CopyFrom(l.cle, 10, 5)),
                      l.fichier + "," + l.cle + "," + MontantEvolution(l.valeurs[0]) + "," +
                          MontantEvolution(l.valeurs[1]) + "," + TexteCelluleInterfa(l.libelle));
  }
}

// The SIMULPAT record of the code read into the buffer; its date, or the
// work date when it has none.
bool LitSimulationEvolution(const std::string& code, std::string& date) {
  const bool lu = LitEnregistrementExact("SIMULPAT", "SIMULE", CopyFrom(code, 1, 9)) &&
                  TexteItemHF("SIMULPAT", kEvoSimulpatCode).rfind(CopyFrom(code, 1, 9), 0) == 0;
  date = lu ? SupprimeBlancs(TexteItemHF("SIMULPAT", kEvoSimulpatDate), 3) : std::string();
  if (date.empty()) date = DonneDateDuJour(0);
  return lu;
}

std::string DateTiretsEvolution(const std::string& aaaammjj) {
  return CopyFrom(aaaammjj, 7, 2) + "-" + CopyFrom(aaaammjj, 5, 2) + "-" + CopyFrom(aaaammjj, 1, 4);
}

// The heirs the last computation left for the person, one row each.
void EcritHeritiersEvolution(const std::string& personne, const std::string& code, bool virguleFinale,
                             const std::string& cle) {
  int compteur = 0;
  HLitRecherche("SUCCRESE", "CODSUCC", personne);
  while (!HEnDehors() && TexteCleHF("SUCCRESE", "CODSUCC").rfind(personne, 0) == 0) {
    const std::string cleHeritier = CopyFrom(TexteCleHF("SUCCRESE", "CODSUCC"), 1, 13);
    if (CharAt(cleHeritier, 10) == '4' && AttributionIntegrale) {
      HLitSuivant("SUCCRESE", "CODSUCC");
      continue;
    }
    const bool renonce = TexteItemHF("SUCCRESE", kEvoHerRenonce) == "O";
    double taxable = ReelItemHF("SUCCRESE", kEvoHerAssuranceTaxable) -
                     ReelItemHF("SUCCRESE", kEvoHerAssuranceExoneree) - ReelItemHF("SUCCRESE", kEvoHerExoneration);
    double droits = 0;
    for (int k = 0; k < 3; ++k) {
      taxable += static_cast<double>(ReelItemHF("SUCCRESE", kEvoHerPart, k)) +
                 ReelItemHF("SUCCRESE", kEvoHerLegs, k) - ReelItemHF("SUCCRESE", kEvoHerExonere, k);
      if (renonce) taxable += ReelItemHF("SUCCRESE", kEvoHerLegs, k);
      droits += ReelItemHF("SUCCRESE", kEvoHerDroits, k);
    }
    std::string nom = SupprimeBlancs(TexteItemHF("SUCCRESE", kEvoHerNom), 2);
    if (TexteItemHF("SUCCRESE", kEvoHerDecede) == "O") {
      nom = CopyFrom(nom + " (DCD)", 1, 20);
      if (ItemInt16("SUCCRESE", kEvoHerRepresentants) > 0) taxable = 0;
    }
    if (renonce) nom += " (Renonçant)";
    if (!nom.empty() && nom[0] == '(') nom = SupprimeBlancs(SupprimeBlancs(nom, 5), 3);
    const std::string noms =
        SupprimeBlancs(TexteCelluleInterfa(TexteItemHF("SUCCRESE", kEvoHerPrenom) + " " + nom), 3);
    EcritLigneInterfa(cle, code + std::string(1, CharAt(personne, 9)), ++compteur, 1,
                      cleHeritier + "," + noms + "," + CelluleMontant(std::round(taxable)) +
                          "," + CelluleMontant(std::round(droits)) + (virguleFinale ? "," : ""));
    HLitSuivant("SUCCRESE", "CODSUCC");
  }
}

void EtapeEvolution(const char* titre, const char* etape) {
  AfficheLignesAttente("PATIENTEZ S.V.P.", titre, etape);
  EnvoieCommandeWD("MULTITACHE,5");
}

// Each column of the household: the dossier at the work date, the
// simulation at its own date.
template <typename Collecte>
void DeuxColonnesEvolution(const std::string& codeDossier, const std::string& codeSimulation, Collecte collecte) {
  collecte(codeDossier, 0);
  const GardeDateSimulation garde;
  std::string date;
  if (LitSimulationEvolution(codeSimulation, date)) DateSimulation = date;
  collecte(codeSimulation, 1);
}

}  // namespace

int ChercheLigneEvolution(const ListeEvolution& liste, const std::string& libelle, const std::string& fichier,
                          const std::string& cle) {
  const std::string l = SupprimeBlancs(libelle, 3);
  const std::string f = MetEnMajuscules(SupprimeBlancs(fichier, 3));
  const std::string r = CopyFrom(cle, 10, 8);
  for (size_t i = 0; i < liste.size(); ++i)
    if (SupprimeBlancs(liste[i].libelle, 3) == l && liste[i].fichier == f && CopyFrom(liste[i].cle, 10, 8) == r)
      return static_cast<int>(i);
  return -1;
}

void CumuleActifsEvolution(const std::string& fichier, const std::string& codePersonne, ListeEvolution& liste,
                           int colonne, int categorie) {
  for (const Enregistrement& e : EnregistrementsMenage(fichier, codePersonne)) {
    ChargeTampon(fichier, e);
    if (TexteItemHF(fichier, kEvoMarque) == "V") continue;
    const std::string cle = CleEvolution(fichier);
    const std::string libelle = LibelleEvolution(fichier, kEvoLibelle);
    int c = categorie;
    if (fichier == "PARTICIP" && TexteItemHF(fichier, kEvoParticipForme) == "01007" &&
        TexteItemHF(fichier, kEvoParticipDrapeau) != "O")
      c = 2;
    const double valeur = ValeurApresTransmissionsEvolution(fichier, e, cle);
    AjouteEvolution(liste, fichier, cle, libelle, valeur, colonne, c);
  }
}

void CumuleRetraitesEvolution(const std::string& codePersonne, int categorie, int colonne, ListeEvolution& liste) {
  for (const Enregistrement& e : EnregistrementsMenage("RETRPERS", codePersonne)) {
    ChargeTampon("RETRPERS", e);
    AjouteEvolution(liste, "RETRPERS", CleEvolution("RETRPERS"), LibelleEvolution("RETRPERS", kEvoLibelle),
                    ReelItemHF("RETRPERS", kEvoRetrpersValeur), colonne, categorie);
  }
}

void CumulePassifsEvolution(const std::string& fichier, const std::string& codePersonne, ListeEvolution& liste,
                            int signe, int colonne, int categorieBase) {
  const bool emprunts = fichier == "EMPRUNTS";
  for (const Enregistrement& e : EnregistrementsMenage(fichier, codePersonne)) {
    ChargeTampon(fichier, e);
    if (TexteItemHF(fichier, kEvoMarque) == "V") continue;
    if (emprunts && TexteItemHF(fichier, kEvoEmpruntLie) == "O" && !FinanceSocieteImmobiliereEvolution()) continue;
    const std::string cle = CleEvolution(fichier);
    const std::string libelle = LibelleEvolution(fichier, kEvoLibelle);
    double valeur = signe * ValeurApresTransmissionsEvolution(fichier, e, cle);
    int categorie = categorieBase;
    if (emprunts) {
      if (CopyFrom(cle, 12, 3) == "999") {
        valeur = signe * static_cast<double>(ReelItemHF(fichier, kEvoEmpruntSaisi));
      } else {
        double annuite = 0, capital = 0;
        PositionEmpruntEvolution(annuite, capital);
        valeur = signe * capital;
      }
      const std::string finance = SupprimeBlancs(TexteItemHF(fichier, kEvoEmpruntFichierFinance), 3);
      categorie = finance == "IMMOBUSA"  ? categorieBase
                  : finance == "IMMORAPP" ? categorieBase + 1
                  : finance == "FONCIER"  ? categorieBase + 2
                                          : categorieBase + 3;
    }
    AjouteEvolution(liste, fichier, cle, libelle, valeur, colonne, categorie);
  }
}

void CumuleRevenusEvolution(const std::string& fichier, const std::string& codePersonne, ListeEvolution& liste,
                            int colonne, int /*categorie*/) {
  for (const Enregistrement& e : EnregistrementsMenage(fichier, codePersonne)) {
    ChargeTampon(fichier, e);
    if (TexteItemHF(fichier, kEvoMarque) == "V") continue;
    const std::string cle = CleEvolution(fichier);
    const int rubrique = ConvertitEnEntier(CopyFrom(cle, 10, 5));
    const double valeur = rubrique >= 40014 && rubrique <= 40016 ? ReelItemHF(fichier, kEvoRevenuAnnuel)
                                                                 : ReelItemHF(fichier, kEvoValeur);
    AjouteEvolution(liste, fichier, cle, LibelleEvolution(fichier, kEvoLibelle), valeur, colonne,
                    CategorieRevenuEvolution(rubrique));
  }
}

void CumuleChargesEvolution(const std::string& fichier, const std::string& codePersonne, ListeEvolution& liste,
                            int colonne, int categorie) {
  for (const Enregistrement& e : EnregistrementsMenage(fichier, codePersonne)) {
    ChargeTampon(fichier, e);
    if (TexteItemHF(fichier, kEvoMarque) == "V") continue;
    double valeur = ReelItemHF(fichier, kEvoValeur);
    if (fichier == "EMPRUNTS") {
      if (TexteItemHF(fichier, kEvoEmpruntLie) == "O") continue;
      double annuite = 0, capital = 0;
      PositionEmpruntEvolution(annuite, capital);
      valeur = std::round(capital) == 0 ? 0 : annuite + 12 * static_cast<double>(ReelItemHF(fichier, kEvoEmpruntAssurance));
    } else if (fichier == "DETTES") {
      valeur = std::fabs(ReelItemHF(fichier, kEvoSecondReel));
    }
    AjouteEvolution(liste, fichier, CleEvolution(fichier), LibelleEvolution(fichier, kEvoLibelle), valeur, colonne,
                    categorie);
    if (fichier == "IMPOTS") {
      const double prelevements = PrelevementsSociauxImpot();
      if (std::round(prelevements) != 0)
        AjouteEvolution(liste, fichier, CleEvolution(fichier), kLibellePrelevementsSociaux, prelevements, colonne,
                        categorie);
    }
  }
}

void EcritSuccessionActuelleEvolution(const std::string& codePersonne, const std::string& /*codeSimulation*/,
                                      const std::string& cle) {
  const std::string p = CopyFrom(codePersonne, 1, 9);
  const GardeDateSimulation garde;
  const std::string situation = LitEnregistrementExact("CLIPART", "CODCLI", p)
                                    ? SupprimeBlancs(TexteItemHF("CLIPART", items::clipart::DateSituation), 3)
                                    : std::string();
  DateSimulation = situation.empty() ? DonneDateDuJour(0) : situation;
  int16_t erreurs = 0;
  LanceCalculSuccession(p, "JBQ", erreurs, false);
  EcritHeritiersEvolution(p, kLigneEvolutionHeritiersActuels, true, cle);
  EcritDonationsEvolution(p, "A", cle);
}

void EcritSuccessionReferenceEvolution(const std::string& /*codePersonne*/, const std::string& codeSimulation,
                                       const std::string& cle) {
  const std::string s = CopyFrom(codeSimulation, 1, 9);
  const GardeDateSimulation garde;
  std::string date;
  LitSimulationEvolution(CopyFrom(s, 1, 8) + "1", date);
  DateSimulation = date;
  EcritLigneInterfa(cle, kLigneEvolutionDateSucc, 0, 0, DateTiretsEvolution(date) + "," + date);
  int16_t erreurs = 0;
  LanceCalculSuccession(s, "JBQ", erreurs, false);
  EcritHeritiersEvolution(s, kLigneEvolutionHeritiersSimules, false, cle);
  EcritDonationsEvolution(s, "B", cle);
}

void EcritDonationsEvolution(const std::string& codePersonne, const std::string& cote, const std::string& cle) {
  const std::string c = CopyFrom(codePersonne, 1, 9);
  double droitsDonations = 0;
  HLitRecherche("DONATION", "CODDON", c);
  while (!HEnDehors() && TexteCleHF("DONATION", "CODDON").rfind(c, 0) == 0) {
    const std::string categorie = TexteItemHF("DONATION", kEvoDonCategorie);
    const bool conjoint = CharAt(TexteCleHF("DONATION", "CODDON"), 10) == '4';
    if (categorie < "26" && (!conjoint || CopyFrom(categorie, 3, 3) != "999"))
      droitsDonations += ReelItemHF("DONATION", kEvoDonDroits);
    HLitSuivant("DONATION", "CODDON");
  }
  double chiffres[5] = {0, 0, 0, droitsDonations, 0};
  if (LitEnregistrementExact("CLIPART", "CODCLI", c)) {
    chiffres[0] = ReelItemHF("CLIPART", kEvoClipartEntreprise1, 0);
    chiffres[1] = ReelItemHF("CLIPART", kEvoClipartEntreprise2);
    chiffres[2] = ReelItemHF("CLIPART", kEvoClipartEntreprise3);
    chiffres[4] = ReelItemHF("CLIPART", kEvoClipartDroits, 0);
  }
  const RCalculSuccessible& totaux = TableSuccessibles[kLignesSuccessibles];
  std::string texte;
  for (double x : chiffres) texte += CelluleMontant(std::round(x)) + ",";
  texte += CelluleMontant(std::round(totaux.Prelevements)) + "," + CelluleMontant(std::round(totaux.PrelevementsSociaux));
  EcritLigneInterfa(cle, "IWEVODRDON" + cote + std::string(1, CharAt(c, 9)), 0, 0, texte);
}

void PrepareImpEvol(const std::string& codeDossier, const std::string& codeSimulation, int exemplaires,
                    const std::string& options, const std::string& cleImpression) {
  const GardeDateSimulation garde;
  const std::string dossier = CopyFrom(codeDossier, 1, 9);
  const std::string simulation = CopyFrom(codeSimulation, 1, 9);
  const std::string o = CopyFrom(options, 1, 10);
  const bool okapi = CodeEdition == "OKAPIWEALTHCO";
  const auto oui = [&](int n) { return CharAt(o, n) == 'O'; };
  const bool patrimoine = okapi ? oui(2) || oui(3) || oui(4) : oui(2);
  const bool budget = okapi ? oui(5) || oui(6) : oui(3);
  const bool succession = okapi ? oui(4) : true;

  OuvreFenetreAttente("PATIENTEZ S.V.P.", kTitreEvolutionPatrimoine, "INITIALISATIONS");
  const std::string cle = CopyFrom(CleTravail("", cleImpression), 1, 14);
  {
    TransactionHF lot;
    OuvreTravail(cle, "IMPEVOL", exemplaires, o);
    EcritNumeroClient(cle, dossier);
    std::string date;
    if (LitSimulationEvolution(simulation, date))
      EcritLigneInterfa(cle, kLigneEvolutionEntete, 0, 0,
                        DateTiretsEvolution(date) + "," + simulation + "," + date);

    if (patrimoine) {
      ListeEvolution actifs, passifs;
      EtapeEvolution(kTitreEvolutionPatrimoine, "DETERMINATION DE L'ACTIF");
      DeuxColonnesEvolution(dossier, simulation, [&](const std::string& code, int colonne) {
        const struct {
          const char* fichier;
          int categorie;
        } fichiers[] = {{"IMMOBUSA", 1}, {"IMMORAPP", 2}, {"FONCIER", 3}, {"VALMOBIL", 4},
                        {"LIQUIDIT", 5}, {"AUTREVAL", 6}, {"PRIMEUNI", 7}};
        for (const auto& f : fichiers) CumuleActifsEvolution(f.fichier, code, actifs, colonne, f.categorie);
        CumuleRetraitesEvolution(code, 7, colonne, actifs);
        CumuleActifsEvolution("PARTICIP", code, actifs, colonne, 8);
      });
      EcritListeEvolution(cle, kLigneEvolutionActifs, actifs, false);
      EtapeEvolution(kTitreEvolutionPatrimoine, "DETERMINATION DU PASSIF");
      DeuxColonnesEvolution(dossier, simulation, [&](const std::string& code, int colonne) {
        CumulePassifsEvolution("EMPRUNTS", code, passifs, 1, colonne, 1);
        CumulePassifsEvolution("DETTES", code, passifs, 1, colonne, 5);
      });
      EcritListeEvolution(cle, kLigneEvolutionPassifs, passifs, false);
    }

    if (budget) {
      ListeEvolution revenus, charges;
      EtapeEvolution(kTitreEvolutionBudget, "DETERMINATION DES REVENUS");
      DeuxColonnesEvolution(dossier, simulation, [&](const std::string& code, int colonne) {
        CumuleRevenusEvolution("REVENUS", code, revenus, colonne, 0);
      });
      EcritListeEvolution(cle, kLigneEvolutionRevenus, revenus, true);
      EtapeEvolution(kTitreEvolutionBudget, "DETERMINATION DES CHARGES");
      DeuxColonnesEvolution(dossier, simulation, [&](const std::string& code, int colonne) {
        const struct {
          const char* fichier;
          int categorie;
        } fichiers[] = {{"EMPRUNTS", 1}, {"DETTES", 2}, {"DEPENSES", 3}, {"IMPOTS", 4}};
        for (const auto& f : fichiers) CumuleChargesEvolution(f.fichier, code, charges, colonne, f.categorie);
      });
      EcritListeEvolution(cle, kLigneEvolutionCharges, charges, true);
    }

    if (succession) {
      EcritSuccessionActuelleEvolution(dossier, simulation, cle);
      EcritSuccessionReferenceEvolution(dossier, simulation, cle);
      if (MenageEnCouple()) {
        EcritSuccessionActuelleEvolution(CodePersonneMenage(dossier, '2'), CodePersonneMenage(simulation, '2'), cle);
        EcritSuccessionReferenceEvolution(CodePersonneMenage(dossier, '2'), CodePersonneMenage(simulation, '2'), cle);
      }
    }
    ValideTravail(lot, "IMPEVOL");
  }
  EnvoieCommandeWD("FERME");
}

}  // namespace velmora
