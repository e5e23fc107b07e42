#include "calc/social/projection_incomes.h"

#include <algorithm>
#include <exception>
#include <map>

#include "calc/donations/donations.h"
#include "calc/dossier/dossier_codes.h"
#include "calc/record_access.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/revenus.h"
#include "foundation/database/key_rules.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

constexpr int kRetrpersMontant = 11;
constexpr int kRetraiteMontant = 4;
constexpr int16_t kOrigineRetraitesEstimees = 75;
constexpr int16_t kOrigineRetraitesSaisies = 76;

bool ProfessionalRubric(const std::string& rubrique) {
  return rubrique == "40001" || rubrique == "40014" || rubrique == "40015" ||
         rubrique == "40016" || rubrique == "40017";
}

// What a projected year changes for one person.
struct RetirementPlan {
  bool retraite = false;
  float estimees = 0;  // 40007
  float saisies = 0;   // 40002
  std::string dateDebut;
};

float SumOfPersonRows(const char* fichier, int item, const std::string& code, bool positifs) {
  float total = 0;
  HLitRecherche(fichier, "CODCLEF", code);
  while (!HEnDehors() && CopyFrom(TexteCleHF(fichier, "CODCLEF"), 1, 9) == code) {
    const float m = ReelItemHF(fichier, item);
    if (!positifs || m > 0) total += m;
    HLitSuivant(fichier, "CODCLEF");
  }
  return total;
}

RetirementPlan PlanOf(const std::string& code, const std::string& annee) {
  RetirementPlan plan;
  HLitRecherche("CLIENT", "CODCLI", code);
  const bool trouve = !HEnDehors() && TexteCleHF("CLIENT", "CODCLI") == code;
  // Without a CLIENT record the birth year is 0: retired in every year.
  const std::string naissance =
      trouve ? TexteItemHF("CLIENT", items::client::DateNaissance) : std::string();
  const int b = ConvertitEnEntier(CopyFrom(naissance, 1, 4));
  const int r = trouve ? ItemInt16("CLIENT", items::client::AgeRetraite) : 0;
  if (ConvertitEnEntier(annee) - b - r < 0) return plan;
  plan.retraite = true;
  plan.estimees = SumOfPersonRows("RETRPERS", kRetrpersMontant, code, true);
  plan.saisies = SumOfPersonRows("RETRAITE", kRetraiteMontant, code, false);
  plan.dateDebut = FormateEntier(b + r, 4) + CopyFrom(naissance, 5, 4);
  return plan;
}

// Fills the REVENUS buffer with a generated row of the given key.
void FillGeneratedRow(const std::string& cle, float montant, const std::string& dateDebut,
                      int16_t origine) {
  ClearBuffer("REVENUS");
  DecoupeCodClef(TamponHF("REVENUS"), cle);
  EcritReelItemHF("REVENUS", items::revenus::Montant, montant);
  EcritTexteItemHF("REVENUS", items::revenus::DateDebut, dateDebut);
  EcritTexteItemHF("REVENUS", items::revenus::Origine, "N");
  EcritTexteItemHF("REVENUS", items::revenus::Marque, "E");
  SetItemInt16("REVENUS", items::revenus::CodeModule, origine);
}

// Prior content of the rows suspended in the store, by CODCLEF, in the order
// they were suspended. A row suspended twice keeps its first prior state.
std::multimap<std::string, IncomeRow> EtatsAnterieurs;

// Projected rows of the persons of a projection held in memory.
std::map<std::string, std::vector<IncomeRow>> RevenusEnMemoire;

IncomeRow CurrentRow() {
  const uint8_t* b = TamponHF("REVENUS");
  return IncomeRow(b, b + BufferSize("REVENUS"));
}

std::vector<IncomeRow> StoreRowsOf(const std::string& code) {
  std::vector<IncomeRow> rows;
  HLitRecherche("REVENUS", "CODCLEF", code);
  while (!HEnDehors() && TexteItemHF("REVENUS", items::revenus::CodeClient) == code) {
    rows.push_back(CurrentRow());
    HLitSuivant("REVENUS", "CODCLEF");
  }
  return rows;
}

// A read-only dossier keeps its projected rows here: the person's rows as
// the store holds them, then changed as the store would have been.
std::map<std::string, std::vector<IncomeRow>> RevenusOriginaux;

void ForgetInMemory(const std::string& code) {
  RevenusEnMemoire.erase(code);
  RevenusOriginaux.erase(code);
}

std::vector<IncomeRow>& OverlayOf(const std::string& code) {
  auto it = RevenusEnMemoire.find(code);
  if (it == RevenusEnMemoire.end()) {
    const SavedBuffer garde("REVENUS", "CODCLEF");
    RevenusOriginaux[code] = StoreRowsOf(code);
    it = RevenusEnMemoire.emplace(code, RevenusOriginaux[code]).first;
  }
  return it->second;
}

std::string RowText(const IncomeRow& row, int item) {
  std::copy(row.begin(), row.end(), TamponHF("REVENUS"));
  return item == 0 ? TexteCleHF("REVENUS", "CODCLEF") : TexteItemHF("REVENUS", item);
}

void AddInMemory(const std::string& code, const std::string& rubrique, float montant,
                 const std::string& dateDebut, int16_t origine) {
  const SavedBuffer garde("REVENUS", "");
  OverlayOf(code);
  // Numbered as the store numbers its rows: after every row of the dossier in
  // the store and in memory.
  const std::string suivant = NouveauNumeroCodClef(code + rubrique, TamponHF("REVENUS"), "REVENUS");
  int n = ConvertitEnEntier(CopyFrom(suivant, 15, 3)) - 1;
  for (const auto& [personne, lignes] : RevenusEnMemoire) {
    if (CopyFrom(personne, 1, 8) != CopyFrom(code, 1, 8)) continue;
    for (const auto& row : lignes)
      n = std::max(n, ConvertitEnEntier(RowText(row, items::revenus::Numero)));
  }
  FillGeneratedRow(CopyFrom(suivant, 1, 14) + FormateEntier(n + 1, 3), montant, dateDebut,
                   origine);
  AppliqueReglesCles("REVENUS", "HMODIFIE", false);
  RevenusEnMemoire[code].push_back(CurrentRow());
}

void GenerateInMemory(const std::string& code, const RetirementPlan& plan) {
  const SavedBuffer garde("REVENUS", "");
  for (auto& row : OverlayOf(code)) {
    if (!ProfessionalRubric(RowText(row, items::revenus::Rubrique))) continue;
    EcritTexteItemHF("REVENUS", items::revenus::Origine, "S");
    row = CurrentRow();
  }
  AddInMemory(code, "40007", plan.estimees, plan.dateDebut, kOrigineRetraitesEstimees);
  AddInMemory(code, "40002", plan.saisies, "", kOrigineRetraitesSaisies);
}

// Puts the suspended rows back as the store holds them.
void RestoreInMemory(const std::string& code) {
  const auto it = RevenusEnMemoire.find(code);
  if (it == RevenusEnMemoire.end()) return;
  const SavedBuffer garde("REVENUS", "");
  for (auto& row : it->second) {
    if (MetEnMajuscules(RowText(row, items::revenus::Origine)) != "S") continue;
    const std::string cle = RowText(row, 0);
    const auto& originaux = RevenusOriginaux[code];
    const auto avant = std::find_if(originaux.begin(), originaux.end(),
                                    [&](const IncomeRow& o) { return RowText(o, 0) == cle; });
    if (avant != originaux.end()) {
      row = *avant;
    } else {
      std::copy(row.begin(), row.end(), TamponHF("REVENUS"));
      EcritTexteItemHF("REVENUS", items::revenus::Origine, "");
      row = CurrentRow();
    }
  }
}

// Drops the generated rows; once the rows are the store's again, the store
// serves them.
void DeleteGeneratedInMemory(const std::string& code) {
  const auto it = RevenusEnMemoire.find(code);
  if (it == RevenusEnMemoire.end()) return;
  const SavedBuffer garde("REVENUS", "");
  auto& rows = it->second;
  rows.erase(std::remove_if(rows.begin(), rows.end(),
                            [](const IncomeRow& r) {
                              return MetEnMajuscules(RowText(r, items::revenus::Origine)) == "N";
                            }),
             rows.end());
  if (rows == RevenusOriginaux[code]) ForgetInMemory(code);
}

}  // namespace

void ReinitialiseRevenusSuspendus() {
  EtatsAnterieurs.clear();
  RevenusEnMemoire.clear();
  RevenusOriginaux.clear();
}

void AddGeneratedIncome(const std::string& codePersonne, const std::string& rubrique,
                        float montant, const std::string& dateDebut, int16_t origine) {
  if (ModeConsultation) {
    AddInMemory(CopyFrom(codePersonne, 1, 9), rubrique, montant, dateDebut, origine);
    return;
  }
  const std::string cle =
      NouveauNumeroCodClef(CopyFrom(codePersonne, 1, 9) + rubrique, TamponHF("REVENUS"), "REVENUS");
  FillGeneratedRow(cle, montant, dateDebut, origine);
  HAjoute("REVENUS");
}

void GenereRevenusRetraite(const std::string& codePersonne, const std::string& annee) {
  const std::string code = CopyFrom(codePersonne, 1, 9);
  const RetirementPlan plan = PlanOf(code, annee);
  if (!plan.retraite) return;
  if (ModeConsultation) {
    // Nothing may be written: the year is projected in memory.
    GenerateInMemory(code, plan);
    return;
  }
  HLitRecherche("REVENUS", "CODCLEF", code);
  while (!HEnDehors() && TexteItemHF("REVENUS", items::revenus::CodeClient) == code) {
    if (ProfessionalRubric(TexteItemHF("REVENUS", items::revenus::Rubrique))) {
      const std::string cle = TexteCleHF("REVENUS", "CODCLEF");
      if (MetEnMajuscules(TexteItemHF("REVENUS", items::revenus::Origine)) != "S" ||
          EtatsAnterieurs.find(cle) == EtatsAnterieurs.end())
        EtatsAnterieurs.emplace(cle, CurrentRow());
      EcritTexteItemHF("REVENUS", items::revenus::Origine, "S");
      HModifie("REVENUS");
    }
    HLitSuivant("REVENUS", "CODCLEF");
  }
  AddGeneratedIncome(code, "40007", plan.estimees, plan.dateDebut, kOrigineRetraitesEstimees);
  AddGeneratedIncome(code, "40002", plan.saisies, "", kOrigineRetraitesSaisies);
}

void RetablitRevenusSuspendus(const std::string& codePersonne) {
  const std::string code = CopyFrom(codePersonne, 1, 9);
  if (ModeConsultation) {
    RestoreInMemory(code);
    return;
  }
  HLitRecherche("REVENUS", "CODCLEF", code);
  while (!HEnDehors() && TexteItemHF("REVENUS", items::revenus::CodeClient) == code) {
    if (MetEnMajuscules(TexteItemHF("REVENUS", items::revenus::Origine)) == "S") {
      const auto avant = EtatsAnterieurs.find(TexteCleHF("REVENUS", "CODCLEF"));
      if (avant != EtatsAnterieurs.end()) {
        // The row as it was, the user's own marks ("V") included.
        std::copy(avant->second.begin(), avant->second.end(), TamponHF("REVENUS"));
        EtatsAnterieurs.erase(avant);
      } else {
        EcritTexteItemHF("REVENUS", items::revenus::Origine, "");
      }
      HModifie("REVENUS");
    }
    HLitSuivant("REVENUS", "CODCLEF");
  }
}

void SupprimeRevenusGeneres(const std::string& codePersonne) {
  const std::string code = CopyFrom(codePersonne, 1, 9);
  if (ModeConsultation) {
    DeleteGeneratedInMemory(code);
    return;
  }
  HLitRecherche("REVENUS", "CODCLEF", code);
  while (!HEnDehors() && TexteItemHF("REVENUS", items::revenus::CodeClient) == code) {
    if (MetEnMajuscules(TexteItemHF("REVENUS", items::revenus::Origine)) == "N") HSupprime("REVENUS");
    HLitSuivant("REVENUS", "CODCLEF");
  }
}

std::vector<IncomeRow> RevenusPersonne(const std::string& codePersonne) {
  const std::string code = CopyFrom(codePersonne, 1, 9);
  const auto enMemoire = RevenusEnMemoire.find(code);
  if (enMemoire != RevenusEnMemoire.end()) {
    // In key order, as the store would give them.
    const SavedBuffer garde("REVENUS", "");
    std::vector<std::pair<std::string, IncomeRow>> tri;
    for (const auto& row : enMemoire->second) {
      std::copy(row.begin(), row.end(), TamponHF("REVENUS"));
      tri.emplace_back(TexteCleHF("REVENUS", "CODCLEF"), row);
    }
    std::stable_sort(tri.begin(), tri.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<IncomeRow> rows;
    for (auto& t : tri) rows.push_back(std::move(t.second));
    return rows;
  }
  const SavedBuffer garde("REVENUS", "CODCLEF");
  return StoreRowsOf(code);
}

// The store transaction of a projection on a writable dossier.
struct ProjectedIncomes::Transaction {
  TransactionHF scope;
};

ProjectedIncomes::ProjectedIncomes(const std::vector<std::string>& personnes,
                                   const std::string& annee)
    : exceptions_(std::uncaught_exceptions()) {
  for (const auto& p : personnes) personnes_.push_back(CopyFrom(p, 1, 9));
  enMemoire_ = ModeConsultation;
  const SavedBuffer client("CLIENT", "CODCLI");
  const SavedBuffer revenus("REVENUS", "CODCLEF");
  if (!enMemoire_) transaction_ = new Transaction;
  try {
    for (const auto& code : personnes_) GenereRevenusRetraite(code, annee);
  } catch (...) {
    Abandon();
    throw;
  }
}

void ProjectedIncomes::AddIncome(const std::string& codePersonne, const std::string& rubrique,
                                 float montant, const std::string& dateDebut, int16_t origine) {
  AddGeneratedIncome(codePersonne, rubrique, montant, dateDebut, origine);
}

void ProjectedIncomes::Abandon() {
  // Undone as a whole: the store rows are as they were before, and nothing
  // kept for them is left to restore.
  delete transaction_;
  transaction_ = nullptr;
  for (auto it = EtatsAnterieurs.begin(); it != EtatsAnterieurs.end();) {
    const bool concerne = std::find(personnes_.begin(), personnes_.end(),
                                    CopyFrom(it->first, 1, 9)) != personnes_.end();
    it = concerne ? EtatsAnterieurs.erase(it) : std::next(it);
  }
  for (const auto& code : personnes_) ForgetInMemory(code);
}

ProjectedIncomes::~ProjectedIncomes() {
  if (std::uncaught_exceptions() > exceptions_) {
    Abandon();
    return;
  }
  const SavedBuffer revenus("REVENUS", "CODCLEF");
  for (const auto& code : personnes_) {
    RetablitRevenusSuspendus(code);
    SupprimeRevenusGeneres(code);
  }
  if (enMemoire_) {
    for (const auto& code : personnes_) ForgetInMemory(code);
    return;
  }
  if (!transaction_->scope.Valide()) Abandon();
  delete transaction_;
}

}  // namespace velmora
