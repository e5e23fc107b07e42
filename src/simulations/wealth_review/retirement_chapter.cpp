#include "simulations/wealth_review/retirement_chapter.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "calc/pensions/pension_tiers.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/poste.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/wait_window.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/wealth_review/chapter_support.h"

namespace velmora {
namespace {

constexpr const char* kTitreRetraite = "DOSSIER RETRAITE";

// RETRAITE: pension, reversion at retirement (a percentage up to 100, else
// an amount), reversion if death occurred now.
constexpr int kPension = 4;
constexpr int kReversionRetraite = 6;
constexpr int kReversionDeces = 7;
// RETRPERS: pension and reversion rate in percent.
constexpr int kPensionPersonnelle = 11;
constexpr int kTauxReversionPersonnelle = 12;
// REVENUS: two amounts, the status, the yearly amount.
constexpr int kRevenu = 4;
constexpr int kRevenuSecond = 6;
constexpr int kRevenuStatut = 7;
constexpr int kRevenuAnnuel = 15;
// RETRSOUH: the wished replacement rate.
constexpr int kTauxSouhaite = 4;

float zoneHorsTable = 0;

// The gross hourly minimum wage in force on 1 January of each year from
// 2015 (decrees of December each year; the raise of 1 November 2024 still
// held on 1 January 2025). A year before the table takes its first value,
// a year after it its last.
constexpr int kPremiereAnneeSmic = 2015;
constexpr double kSmicHoraireAuPremierJanvier[] = {9.61,  9.67,  9.76,  9.88,  10.03, 10.15,
                                                   10.25, 10.57, 11.27, 11.65, 11.88};
constexpr double kHeuresPlafondReversion = 2080;

std::string Rubrique(const std::string& fichier) {
  return TexteItemHF(fichier, items::poste::Rubrique);
}

double ReversionRetraite() {
  const double r = ReelItemHF("RETRAITE", kReversionRetraite);
  return r <= 100 ? r / 100 * ReelItemHF("RETRAITE", kPension) : r;
}

// The professional income of the REVENUS buffer: the two amounts of wages
// and the like, the yearly amount of the rubrics that keep one; else 0.
double RevenuProfessionnel() {
  const std::string fin = CopyFrom(Rubrique("REVENUS"), 3, 3);
  if (fin == "001" || fin == "017")
    return static_cast<double>(ReelItemHF("REVENUS", kRevenu)) + ReelItemHF("REVENUS", kRevenuSecond);
  if (fin == "014" || fin == "015" || fin == "016") return ReelItemHF("REVENUS", kRevenuAnnuel);
  return 0;
}

// Calls f for every row whose key lies between the bounds.
template <typename F>
void ParcourtPlage(const char* fichier, const std::string& basse, const std::string& haute, F f) {
  HLitRechercheOuSuivant(fichier, "CODCLEF", basse);
  while (!HEnDehors() && CopyFrom(TexteCleHF(fichier, "CODCLEF"), 1, 17) <= haute) {
    f();
    HLitSuivant(fichier, "CODCLEF");
  }
}

// Calls f for every row of the person (code of 9) from the key start on.
template <typename F>
void ParcourtPersonne(const char* fichier, const std::string& personne, const std::string& debut,
                      F f) {
  HLitRechercheOuSuivant(fichier, "CODCLEF", personne + debut);
  while (!HEnDehors() && TexteItemHF(fichier, items::poste::CodeClient) == personne) {
    f();
    HLitSuivant(fichier, "CODCLEF");
  }
}

// 0 the client, 1 the partner; -1 for the joint rows.
int PersonneLigne(const char* fichier) {
  const char p = CharAt(TexteItemHF(fichier, items::poste::CodeClient), 9);
  return p == '1' ? 0 : p == '2' ? 1 : -1;
}

// One pension of the person: the scheme (1 basic, 2 complementary, 3
// supplementary), the yearly pension, the survivor's pension if death
// occurred now and once retired.
struct PensionLue {
  int regime = 0;
  double pension = 0;
  double reversionDeces = 0;
  double reversionRetraite = 0;
};

// The person's pensions: the estimates stored for the person, else, when
// none is stored, the pension engine's from the rights of each profession of
// the person's career, as the other studies read them.
std::vector<PensionLue> PensionsDeLaPersonne(const std::string& personne) {
  std::vector<PensionLue> lues;
  ParcourtPersonne("RETRAITE", personne, "", [&] {
    lues.push_back({ConvertitEnEntier(CopyFrom(Rubrique("RETRAITE"), 3, 3)),
                    ReelItemHF("RETRAITE", kPension), ReelItemHF("RETRAITE", kReversionDeces),
                    ReversionRetraite()});
  });
  if (!lues.empty()) return lues;
  const auto estimees = EstimeRetraitesParRegime(personne, std::string(8, ' '));
  for (int regime = 1; regime <= 3; ++regime) {
    const PensionDuRegime& e = estimees[static_cast<size_t>(regime)];
    if (std::lround(e.pension) != 0)
      lues.push_back({regime, e.pension, e.reversionDeces, e.reversionRetraite});
  }
  return lues;
}

// The person's own pensions, every scheme's and the personal ones.
double PensionsPropres(const std::string& personne) {
  double total = 0;
  for (const PensionLue& l : PensionsDeLaPersonne(personne)) total += l.pension;
  ParcourtPersonne("RETRPERS", personne, "",
                   [&] { total += ReelItemHF("RETRPERS", kPensionPersonnelle); });
  return total;
}

double RevenusProfessionnels(const std::string& personne) {
  double total = 0;
  ParcourtPersonne("REVENUS", personne, "40000", [&] {
    if (TexteItemHF("REVENUS", kRevenuStatut) != "V") total += RevenuProfessionnel();
  });
  return total;
}

// The survivor of the person, for the basic scheme's means test: what the
// survivor lives on if the person dies now, and once retired. No survivor:
// nothing to test.
struct Survivant {
  bool present = false;
  double ressourcesMaintenant = 0;
  double ressourcesRetraite = 0;
};

Survivant SurvivantDe(const std::string& conjoint) {
  Survivant s;
  if (conjoint.empty()) return s;
  s.present = true;
  s.ressourcesMaintenant = RevenusProfessionnels(conjoint);
  s.ressourcesRetraite = PensionsPropres(conjoint);
  return s;
}

void EcritPensions(const std::string& cle, const std::string& personne, char p,
                   const Survivant& survivant) {
  const std::string code = std::string(kLigneRetraite) + p;
  const int annee = ConvertitEnEntier(CopyFrom(DonneDateDuJour(0), 1, 4));
  for (const PensionLue& l : PensionsDeLaPersonne(personne)) {
    double maintenant = l.reversionDeces;
    double retraite = l.reversionRetraite;
    // The basic scheme pays the survivor only under its means test, as the
    // household's table reckons it.
    if (l.regime == 1 && survivant.present) {
      maintenant = ReversionBaseDue(maintenant, survivant.ressourcesMaintenant, annee);
      retraite = ReversionBaseDue(retraite, survivant.ressourcesRetraite, annee);
    }
    EcritLigneInterfa(cle, code, l.regime, 0,
                      CelluleMontant(l.pension) + "," + CelluleMontant(maintenant) + "," +
                          CelluleMontant(retraite));
  }
  double pensions = 0, reversions = 0;
  ParcourtPersonne("RETRPERS", personne, "", [&] {
    const double pension = ReelItemHF("RETRPERS", kPensionPersonnelle);
    pensions += pension;
    reversions += pension * ReelItemHF("RETRPERS", kTauxReversionPersonnelle) / 100;
  });
  EcritLigneInterfa(cle, code, 4, 0, CelluleMontant(pensions) + ",," + CelluleMontant(reversions));
}

void EcritSouhait(const std::string& cle, const std::string& personne, char p) {
  const std::string cleSouhait = personne + "21001";
  HLitRechercheOuSuivant("RETRSOUH", "CODCLEF", cleSouhait);
  if (HEnDehors() || CopyFrom(TexteCleHF("RETRSOUH", "CODCLEF"), 1, 14) != cleSouhait) return;
  const double tauxSouhaite = ReelItemHF("RETRSOUH", kTauxSouhaite);
  const double estimees = PensionsPropres(personne);
  double revenu = 0;
  ParcourtPersonne("REVENUS", personne, "40000", [&] { revenu += RevenuProfessionnel(); });
  const double tauxEstime = revenu != 0 ? estimees / revenu * 100 : 0;
  const double souhaitee = revenu * tauxSouhaite / 100;
  const struct {
    const char* code;
    double montant;
  } lignes[] = {
      {kLigneRevenuProfessionnel, revenu}, {kLigneRetraiteEstimee, estimees},
      {kLigneTauxEstime, tauxEstime},      {kLigneTauxSouhaite, tauxSouhaite},
      {kLigneRetraiteSouhaitee, souhaitee}, {kLigneComplementRetraite, souhaitee - estimees},
  };
  for (const auto& l : lignes)
    EcritLigneInterfa(cle, std::string(l.code) + p, 0, 0, CelluleMontant(l.montant));
}

}  // namespace

double PlafondRessourcesReversion(int annee) {
  constexpr int n = static_cast<int>(std::size(kSmicHoraireAuPremierJanvier));
  const int i = std::clamp(annee - kPremiereAnneeSmic, 0, n - 1);
  return kHeuresPlafondReversion * kSmicHoraireAuPremierJanvier[static_cast<size_t>(i)];
}

double ReversionBaseDue(double reversion, double ressources, int annee) {
  return std::clamp(PlafondRessourcesReversion(annee) - ressources, 0.0, std::max(reversion, 0.0));
}

float& CaseRetraite(int s, int p, int c) {
  if (s < 0 || s >= kSituationsRetraite || p < 0 || p >= kPersonnesRetraite || c < 0 ||
      c >= kColonnesRetraite) {
    zoneHorsTable = 0;
    return zoneHorsTable;
  }
  return TableauRetraite[static_cast<size_t>(18 * s + 6 * p + c)];
}

namespace {

// The persons (codes of 9) between the codes of a range: one person, or the
// client and the partner of a household.
std::vector<std::string> PersonnesDeLaPlage(const std::string& premier, const std::string& dernier) {
  const std::string code = CopyFrom(premier, 1, 9);
  if (CopyFrom(dernier, 1, 9) == code) return {code};
  std::vector<std::string> personnes;
  for (const char p : {'1', '2'}) {
    const std::string personne = CopyFrom(code, 1, 8) + p;
    if (personne >= code && personne <= CopyFrom(dernier, 1, 9)) personnes.push_back(personne);
  }
  return personnes;
}

}  // namespace

void CalculeTableauRetraite(const std::string& premier, const std::string& dernier) {
  TableauRetraite.fill(0);
  const auto T = CaseRetraite;
  for (const std::string& personne : PersonnesDeLaPlage(premier, dernier)) {
    const int p = CharAt(personne, 9) == '1' ? 0 : 1;
    for (const PensionLue& l : PensionsDeLaPersonne(personne)) {
      const int c = l.regime + 1;
      T(1, p, 0) += l.pension;
      T(1, p, c) += l.pension;
      T(2, p, 0) += l.reversionRetraite;
      T(2, p, c) += l.reversionRetraite;
    }
  }
  ParcourtPlage("RETRPERS", premier + "22000000", dernier + "22999999", [&] {
    const int p = PersonneLigne("RETRPERS");
    if (p < 0) return;
    const double pension = ReelItemHF("RETRPERS", kPensionPersonnelle);
    const double reversion = pension * ReelItemHF("RETRPERS", kTauxReversionPersonnelle) / 100;
    T(1, p, 0) += pension;
    T(1, p, 5) += pension;
    T(2, p, 0) += reversion;
    T(2, p, 5) += reversion;
  });
  ParcourtPlage("REVENUS", premier + "40000000", dernier + "40999999", [&] {
    const int p = PersonneLigne("REVENUS");
    if (p < 0 || TexteItemHF("REVENUS", kRevenuStatut) == "V") return;
    const double revenu = RevenuProfessionnel();
    T(0, p, 0) += revenu;
    T(0, p, 1) += revenu;
  });
  ParcourtPlage("RETRSOUH", premier + "21000000", dernier + "21001999", [&] {
    const int p = PersonneLigne("RETRSOUH");
    if (p < 0 || Rubrique("RETRSOUH") != "21001") return;
    T(5, p, 0) = ReelItemHF("RETRSOUH", kTauxSouhaite) / 100 * T(0, p, 0);
  });
  for (int p = 0; p <= 1; ++p) {
    for (int c = 2; c <= 5; ++c) T(5, p, c) = T(1, p, c);
    T(5, p, 5) = T(5, p, 5) + T(5, p, 0) - T(1, p, 0);
  }
  for (int s = 0; s < kSituationsRetraite; ++s)
    for (int c = 0; c < kColonnesRetraite; ++c) T(s, 2, c) = T(s, 0, c) + T(s, 1, c);
  // What the survivor loses of the deceased's basic-scheme pension to the
  // means test, the survivor's own pensions being the resources.
  const int annee = ConvertitEnEntier(CopyFrom(DonneDateDuJour(0), 1, 4));
  const double perteConjoint = T(2, 0, 2) - ReversionBaseDue(T(2, 0, 2), T(1, 1, 0), annee);
  const double perteClient = T(2, 1, 2) - ReversionBaseDue(T(2, 1, 2), T(1, 0, 0), annee);
  for (int c = 0; c < kColonnesRetraite; ++c) {
    T(3, 0, c) = 0;
    T(3, 1, c) = T(1, 1, c) + T(2, 0, c);
    T(4, 1, c) = 0;
    T(4, 0, c) = T(1, 0, c) + T(2, 1, c);
  }
  for (int c : {0, 2}) {
    T(3, 1, c) -= static_cast<float>(perteConjoint);
    T(4, 0, c) -= static_cast<float>(perteClient);
  }
  // A shortfall is taken against an estimate: a person without one has no
  // difference, nor has the household while one of its earners has none.
  const auto estimee = [&](int p) { return std::lround(T(1, p, 0)) != 0; };
  bool foyerEstime = estimee(0) || estimee(1);
  for (int p = 0; p <= 1; ++p) foyerEstime = foyerEstime && (estimee(p) || std::lround(T(0, p, 0)) == 0);
  for (int p = 0; p < kPersonnesRetraite; ++p)
    for (int c = 0; c < kColonnesRetraite; ++c) {
      T(6, p, c) = (p < 2 ? estimee(p) : foyerEstime) ? T(1, p, c) - T(0, p, c) : 0;
      T(7, p, c) = T(5, p, c) - T(0, p, c);
    }
  for (int c = 0; c < kColonnesRetraite; ++c) T(2, 2, c) = T(3, 2, c) = T(4, 2, c) = 0;
}

void PrepareTableauRetraite(const std::string& personne, int& colonnes, int& lignes) {
  LibellesLignesGraphe.fill("");
  LibellesColonnesGraphe.fill("");
  const bool couple = MenageEnCouple();
  CalculeTableauRetraite(couple ? CodePersonneMenage(personne, '1') : CopyFrom(personne, 1, 9),
                         couple ? CodePersonneMenage(personne, '3') : CopyFrom(personne, 1, 9));
  const char* situations[] = {"Reven. actuels", "Retr. estimée", "Part revers.",
                              "DC client",      "DC conj.",      "Retr. souhait."};
  const char* colonnesGraphe[] = {"Revenus prof.", "Régime de base", "Régime complém.",
                                  "Régime supplém.", "Retraite Indiv."};
  for (int i = 0; i < 6; ++i) LibellesLignesGraphe[static_cast<size_t>(i)] = situations[i];
  for (int i = 0; i < 5; ++i) LibellesColonnesGraphe[static_cast<size_t>(i)] = colonnesGraphe[i];
  colonnes = 5;
  lignes = 6;
}

void PrepareImpRetra(const std::string& dossier, int exemplaires, const std::string& drapeaux,
                     const std::string& cleImpression) {
  const std::string code = CopyFrom(dossier, 1, 9);
  AfficheLignesAttente("PATIENTEZ S.V.P.", kTitreRetraite, "RETRAITE ESTIMEE DU CLIENT");
  const std::string cle = CleTravail("IMPRETRA", cleImpression);
  TransactionHF lot;
  OuvreTravail(cle, "IMPRETRA", exemplaires, CopyFrom(drapeaux, 1, 10));
  EcritNumeroClient(cle, code);

  const bool couple = MenageEnCouple();
  const std::string client = CodePersonneMenage(code, '1');
  const std::string conjoint = couple ? CodePersonneMenage(code, '2') : std::string();
  EcritPensions(cle, client, '1', SurvivantDe(conjoint));
  AfficheLignesAttente("PATIENTEZ S.V.P.", kTitreRetraite,
                       "RETRAITE ESTIMEE DU " + DesignationPartenaire());
  if (couple) EcritPensions(cle, conjoint, '2', SurvivantDe(client));
  AfficheLignesAttente("PATIENTEZ S.V.P.", kTitreRetraite, "RETRAITE SOUHAITEE DU CLIENT");
  EcritSouhait(cle, CodePersonneMenage(code, '1'), '1');
  AfficheLignesAttente("PATIENTEZ S.V.P.", kTitreRetraite,
                       "RETRAITE SOUHAITEE DU " + DesignationPartenaire());
  if (couple) EcritSouhait(cle, CodePersonneMenage(code, '2'), '2');

  int colonnes = 0, lignes = 0;
  PrepareTableauRetraite(code, colonnes, lignes);
  for (int s = 0; s < kSituationsRetraite; ++s)
    EcritLigneInterfa(cle, kLigneTableauRetraite, s + 1, 0,
                      CelluleMontant(CaseRetraite(s, 0, 0)) + "," +
                          CelluleMontant(CaseRetraite(s, 1, 0)) + "," +
                          CelluleMontant(CaseRetraite(s, 2, 0)) + ",");
  ValideTravail(lot, "IMPRETRA");
}

}  // namespace velmora
