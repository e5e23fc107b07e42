#include "calc/donations/donations.h"

#include <algorithm>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/items/biensdon.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {

RDetailTransmission DetailTransmission;
double RepartitionValeurBien[7] = {};
RRecapTransmissions RecapTransmissions;

void ReinitialiseDetailTransmission() {
  DetailTransmission = RDetailTransmission{};
  std::fill(RepartitionValeurBien, RepartitionValeurBien + 7, 0.0);
  RecapTransmissions = RRecapTransmissions{};
}

float PlafondExonerationDonation(const std::string& date) {
  if (date >= "20190101") return 300000;
  if (date >= "20100101") return 101897;
  return 100000;
}

double CoefUsufruitBareme(int16_t age, const std::string& date) {
  const std::string d = EstVide(date) ? DonneDateDuJour(0) : date;
  if (age < 0 || age > 200) return 0;
  // Upper age of each bracket and its fraction.
  struct Tranche {
    int16_t ageMax;
    double fraction;
  };
  static const Tranche avant2004[] = {{19, 0.7}, {29, 0.6}, {39, 0.5}, {49, 0.4},
                                      {59, 0.3}, {69, 0.2}, {200, 0.1}};
  static const Tranche depuis2004[] = {{20, 0.9}, {30, 0.8}, {40, 0.7}, {50, 0.6}, {60, 0.5},
                                       {70, 0.4}, {80, 0.3}, {90, 0.2}, {200, 0.1}};
  if (d < "20040101") {
    for (const auto& t : avant2004)
      if (age <= t.ageMax) return t.fraction;
  } else {
    for (const auto& t : depuis2004)
      if (age <= t.ageMax) return t.fraction;
  }
  return 0;
}

double CoefUsufruitTemporaire(int16_t duree) {
  // CGI art. 669 II: 23 % of the full ownership for each period of ten years,
  // a started period counting whole, whatever the duration; the usufruct
  // never exceeds the full ownership.
  if (duree < 1) return 0;
  const int periodes = (duree + 9) / 10;
  return std::min(1.0, periodes * 23 / 100.0);
}

namespace {

// Whether `annees` whole calendar years have passed from one date to the
// other: the anniversary has come (a 29 February one on 1 March).
bool AnneesRevolues(const std::string& depuis, const std::string& date, int annees) {
  const std::string anniversaire =
      FormateEntier(ConvertitEnEntier(CopyFrom(depuis, 1, 4)) + annees, 4) +
      CopyFrom(depuis, 5, 4);
  return date >= anniversaire;
}

// Whether an earlier donation is beyond the recall period at the date of a
// later one: only the donations made less than the period before, to the
// day, are recalled. The period changed with the law of each date.
bool OutOfRecall(const std::string& anterieure, const std::string& date) {
  if (date < "20060101") return AnneesRevolues(anterieure, date, 10);
  if (date < "20110730") return AnneesRevolues(anterieure, date, 6);
  if (date < "20120818") return AnneesRevolues(anterieure, date, 10);
  return AnneesRevolues(anterieure, date, 15);
}

double FirstTrancheCeiling(const std::string& date) {
  if (date <= "20091231") return 100000;
  if (date <= "20181231") return 101897;
  return 300000;
}

}  // namespace

std::optional<double> ExemptionOfLastDonation(std::vector<DonationEntry> entries) {
  if (entries.empty()) return 0.0;
  if (static_cast<int>(entries.size()) > kMaxEarlierDonations + 1) return std::nullopt;
  // Equal dates keep their order, so the new donation stays last of its day.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const DonationEntry& a, const DonationEntry& b) { return a.date < b.date; });
  const std::string dateDuJour = DonneDateDuJour(0);
  for (auto& e : entries)
    if (EstVide(e.date)) e.date = dateDuJour;

  constexpr double kTrancheDeux = 1e10;
  struct Allocation {
    double tranche[2] = {0, 0};
  };
  std::vector<Allocation> alloue(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string& date = entries[i].date;
    for (size_t j = 0; j < i; ++j)
      if (OutOfRecall(entries[j].date, date)) alloue[j] = Allocation{};
    const double plafond[2] = {FirstTrancheCeiling(date), kTrancheDeux};
    double reste = entries[i].montant;
    for (int t = 0; t < 2; ++t) {
      double utilise = 0;
      for (size_t j = 0; j < i; ++j) utilise += alloue[j].tranche[t];
      utilise = std::min(utilise, plafond[t]);
      const double place = plafond[t] - utilise;
      if (place >= reste) {
        alloue[i].tranche[t] = reste;
        reste = 0;
      } else {
        alloue[i].tranche[t] = place;
        reste -= place;
      }
    }
  }
  const Allocation& dernier = alloue.back();
  return dernier.tranche[0] * 0.75 + dernier.tranche[1] * 0.5;
}

void RecalculeTransmissionsActif(const std::string& fichier, const std::string& cle) {
  const uint8_t* tampon = TamponHF(fichier);
  const FichierHF* f = TrouveFichierHF(fichier);
  if (!tampon || !f) return;
  const std::vector<uint8_t> actif(tampon, tampon + f->tailleMemoire);
  std::vector<std::string> donnes, recus;
  HLitRecherche("BIENSDON", "CODBIEN", cle);
  while (!HEnDehors() && TexteItemHF("BIENSDON", items::biensdon::Bien) == cle) {
    donnes.push_back(TexteCleHF("BIENSDON", "CODBIEN"));
    HLitSuivant("BIENSDON", "CODBIEN");
  }
  HLitRecherche("BIENRECU", "CODRECU", cle);
  while (!HEnDehors() && TexteCleHF("BIENRECU", "CODRECU").substr(0, 17) == cle) {
    recus.push_back(TexteCleHF("BIENRECU", "CODRECU"));
    HLitSuivant("BIENRECU", "CODRECU");
  }
  for (const std::string& k : donnes) CalculeBienDonne('P', k, fichier, actif.data());
  for (const std::string& k : recus) CalculeBienRecu("P", k, fichier, actif.data());
  std::copy(actif.begin(), actif.end(), TamponHF(fichier));
}

}  // namespace velmora
