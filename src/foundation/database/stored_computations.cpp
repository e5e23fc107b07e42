#include "foundation/database/stored_computations.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/text/dates.h"

namespace velmora {
namespace {

struct Recalcul {
  RecalculEtude routine = nullptr;
  std::vector<ChampCalcule> champs;
};

std::map<std::string, Recalcul>& Recalculs() {
  static std::map<std::string, Recalcul> r;
  return r;
}

std::string TypeHuit(std::string_view type) {
  std::string t(type.substr(0, 8));
  t.resize(8, ' ');
  return t;
}

// The record's type: a length byte and eight characters.
std::string TypeDuRecord(const std::vector<uint8_t>& octets) {
  if (octets.empty()) return TypeHuit("");
  const size_t n = std::min<size_t>({octets[0], 8, octets.size() - 1});
  return TypeHuit(std::string_view(reinterpret_cast<const char*>(octets.data() + 1), n));
}

constexpr double kDemiCentime = 0.005;

// A study is computed at its dossier's situation date, as when the adviser
// opens the dossier; the date before is put back on every exit.
class DateDuDossier {
 public:
  explicit DateDuDossier(const std::vector<uint8_t>& octets) : avant_(DateSimulation) {
    constexpr size_t kDossier = 18;  // after the type and the sub-code
    if (octets.size() <= kDossier + 9) return;
    const size_t n = std::min<size_t>(octets[kDossier], 9);
    const std::string dossier(reinterpret_cast<const char*>(octets.data() + kDossier + 1), n);
    const std::string date = DateSituationPersonne(dossier);
    if (!date.empty()) DateSimulation = date;
  }
  ~DateDuDossier() { DateSimulation = avant_; }
  DateDuDossier(const DateDuDossier&) = delete;
  DateDuDossier& operator=(const DateDuDossier&) = delete;

 private:
  std::string avant_;
};

}  // namespace

void EnregistreRecalculEtude(std::string_view type, RecalculEtude recalcul,
                             std::vector<ChampCalcule> champs) {
  Recalculs()[TypeHuit(type)] = Recalcul{recalcul, std::move(champs)};
}

void ReinitialiseRecalculsEtudes() { Recalculs().clear(); }

const std::vector<ChampCalcule>* ChampsCalculesEtude(std::string_view type) {
  const auto it = Recalculs().find(TypeHuit(type));
  return it == Recalculs().end() ? nullptr : &it->second.champs;
}

std::vector<std::vector<uint8_t>> EtudesStockees() {
  const size_t taille = static_cast<size_t>(TrouveFichierHF("PRODUITS")->tailleMemoire);
  std::vector<std::vector<uint8_t>> etudes;
  for (HLitPremier("PRODUITS", "CLEFPROD"); !HEnDehors(); HLitSuivant("PRODUITS", "CLEFPROD")) {
    const uint8_t* t = TamponHF("PRODUITS");
    etudes.emplace_back(t, t + taille);
  }
  return etudes;
}

double ValeurChampCalcule(const std::vector<uint8_t>& octets, const ChampCalcule& c) {
  if (c.genre == GenreChampCalcule::Double) {
    if (c.offset + sizeof(double) > octets.size()) return 0;
    double d;
    std::memcpy(&d, octets.data() + c.offset, sizeof d);
    return d;
  }
  if (c.offset + sizeof(float) > octets.size()) return 0;
  float f;
  std::memcpy(&f, octets.data() + c.offset, sizeof f);
  return f;
}

std::optional<std::vector<EcartCalcul>> EcartsEtudeStockee(const std::vector<uint8_t>& octets,
                                                           std::vector<uint8_t>* recalcule) {
  const auto it = Recalculs().find(TypeDuRecord(octets));
  if (it == Recalculs().end() || it->second.routine == nullptr) return std::nullopt;
  std::vector<uint8_t> copie = octets;
  {
    const DateDuDossier date(octets);
    if (!it->second.routine(copie)) return std::nullopt;
  }
  std::vector<EcartCalcul> ecarts;
  for (const ChampCalcule& c : it->second.champs) {
    const double stocke = ValeurChampCalcule(octets, c);
    const double calcule = ValeurChampCalcule(copie, c);
    if (!(std::fabs(stocke - calcule) <= kDemiCentime))
      ecarts.push_back({c.champ, c.offset, stocke, calcule});
  }
  if (recalcule) *recalcule = std::move(copie);
  return ecarts;
}

}  // namespace velmora
