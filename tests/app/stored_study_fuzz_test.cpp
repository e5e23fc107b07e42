// Every study the sample stores, damaged one field at a time as a damaged
// disk or a hand-made archive leaves it, and collected for its print as the
// wizard's batch collects it: each case is refused with the study and the
// field named, or writes rows that hold no NaN, no infinite, wrapped or
// absurd figure; none crashes (the sanitizers watch). The cases are chosen
// by kind of field, not every field with every value: the first amount, the
// first rate, the first whole number and the first date of each study's
// rules, each set to one hostile value of its kind in turn, and the
// dossier's situation date garbled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <cstring>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/registry.h"
#include "common/scripted_host_support.h"
#include "exchange/ifi_selections.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/operations.h"
#include "foundation/database/record_images.h"
#include "foundation/database/stored_values.h"
#include "foundation/database/work_areas.h"
#include "foundation/settings/session.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "platform/output_file.h"
#include "simulations/print_rows_support.h"
#include "simulations/projection/projection_services.h"
#include "wizard/collect/data_collection.h"
#include "wizard/collect/producer_table.h"
#include "wizard/collect/simulation_list.h"

namespace velmora {
namespace {

class VueFuzz : public VueCollecte {
 public:
  void PrepareAttente(bool) override {}
  void PositionJauge(int) override {}
  void CliqueVisualiser() override {}
};

struct Etude {
  std::string nature, cle, dossier;
};

class EtudesAbimees : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    std::string erreur;
    ASSERT_TRUE(ChargeFixturesDossier(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures",
                                      dossier.chemin(), &erreur))
        << erreur;
    DateSimulation = "20250101";
    NumeroUtilisateur = "01";
    AlloueZonesGlobales();
    ReinitialiseProducteurs();
    RegisterAll();
  }
  void TearDown() override {
    ReinitialiseProducteurs();
    ReinitialiseServicesProjection();
    LibereZonesGlobales();
    ReinitialiseCodeDossierCourant();
    ReinitialiseEtatMenage();
    NumeroUtilisateur.clear();
    ReinitialiseDateSimulation();
    ForgetFailedOutputs();
    BaseHFTest::TearDown();
  }

  // The sample's stored studies of every dossier, as the wizard lists them,
  // then those printed by their code alone.
  static std::vector<Etude> Etudes() {
    // The kinds the wizard's list leaves to the print by code.
    const std::map<std::string, std::string> parCode = {
        {"SIMSCI00", "IMPSIMSCI"}, {"NEWPER", "IMPNEWPER"}, {"PERP", "IMPPERP"}};
    std::set<std::string> dossiers;
    std::vector<Etude> etudes;
    for (HLitPremier("PRODUITS", "CLEFPROD"); !HEnDehors(); HLitSuivant("PRODUITS", "CLEFPROD")) {
      const std::string cle = CopyFrom(TexteCleHF("PRODUITS", "CLEFPROD"), 1, 28);
      dossiers.insert(CopyFrom(cle, 17, 9));
      if (const auto it = parCode.find(SupprimeBlancs(CopyFrom(cle, 1, 8), 3)); it != parCode.end())
        etudes.push_back({it->second, cle, CopyFrom(cle, 17, 9)});
    }
    for (const std::string& d : dossiers) {
      CodeDossierCourant = d;
      for (const LigneSimulation& l : RemplitListeSimulations().lignes)
        if (l.param) etudes.push_back({l.param->Nature, l.param->Cle, d});
    }
    return etudes;
  }

  static void EcritOctets(const std::string& cle, size_t offset, const void* octets, size_t n) {
    ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD", cle)) << cle;
    std::memcpy(TamponHF("PRODUITS") + offset, octets, n);
    HModifie("PRODUITS");
    ASSERT_EQ(HErreur(), 0);
  }
};

// A figure no study prints: not a number, infinite, an integer wrapped
// below zero, or 13 digits and more before any decimal point.
// Keys of records (digits from a 0) are no figures.
// ("inférieure" is no infinite: a word is followed by a blank or a stop).
const std::regex kAbsurde(
    R"(\b(nan|NAN|NaN|inf|INF|Inf)(?=$|[ ,;:.|)/%-])|-2 ?147 ?483 ?64[78]|\b[1-9]\d{12})");

struct Resultat {
  bool refuse = false;
  std::vector<std::string> erreurs;
  std::vector<std::string> absurdes;
};

// The wizard's batch branch of the study, else the one its print by code
// takes.
const BrancheCollecte* BrancheDe(const Etude& e) {
  if (const BrancheCollecte* b = TrouveBranche(BranchesLot(), e.nature)) return b;
  return TrouveBranche(BranchesCollecte(), e.nature);
}

Resultat Collecte(const Etude& e) {
  Resultat r;
  const BrancheCollecte* branche = BrancheDe(e);
  if (branche == nullptr) return r;
  CodeDossierCourant = e.dossier;
  testing::ScriptedHostForTest hote("");
  std::string cle = "20250101140000";
  SupprimeLignesInterfa(cle);
  std::vector<std::string> cles;
  VueFuzz vue;
  r.refuse = !ExecuteBranche(*branche, e.cle, "", cle, nullptr, cles, vue);
  for (const std::string& c : hote.Commands())
    if (c.rfind("ERREUR,", 0) == 0) r.erreurs.push_back(c);
  if (!r.refuse)
    for (const std::string& l : testing::LignesInterfa(cle))
      if (std::regex_search(l, kAbsurde)) r.absurdes.push_back(l);
  SupprimeLignesInterfa(cle);
  ForgetFailedOutputs();
  return r;
}

// "SIMSCI00 010000021001": the study as the refusal names it.
std::string CleAffichee(const std::string& cle) {
  return SupprimeBlancs(CopyFrom(cle, 1, 8), 3) + " " + SupprimeBlancs(CopyFrom(cle, 17, 12), 3);
}

// The bytes of a value as its item holds it: a single, a double, or a
// whole number of 16 or 32 bits (cut as a store would: 32 767 stays).
std::vector<uint8_t> Octets(const ValeurStockee& v, double x) {
  std::vector<uint8_t> o(static_cast<size_t>(v.octets));
  if (v.date) {
    // Any value garbles a date the same way: letters O for zeros.
    const std::string garbled = "2O25O1O1";
    o[0] = static_cast<uint8_t>(garbled.size());
    std::memcpy(o.data() + 1, garbled.data(), std::min(garbled.size(), o.size() - 1));
  } else if (v.reel && v.octets == 4) {
    const float f = static_cast<float>(x);
    std::memcpy(o.data(), &f, 4);
  } else if (v.reel) {
    std::memcpy(o.data(), &x, 8);
  } else if (v.octets == 2) {
    const int16_t n = static_cast<int16_t>(std::clamp(x, -32768.0, 32767.0));
    std::memcpy(o.data(), &n, 2);
  } else {
    const int32_t n = static_cast<int32_t>(std::clamp(x, -2147483648.0, 2147483647.0));
    std::memcpy(o.data(), &n, 4);
  }
  return o;
}

TEST_F(EtudesAbimees, EachDamagedFieldIsRefusedByNameOrPrintsNoAbsurdFigure) {
  const std::vector<Etude> etudes = Etudes();
  ASSERT_GT(etudes.size(), 20u);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // By kind of field, what each is set to.
  const std::vector<double> montants = {nan, inf, -inf, -1e6, 0, 2147483648.0, 1e13};
  const std::vector<double> taux = {nan, -inf, 0, 1e13};
  const std::vector<double> entiers = {32767, 0, -7, 2147483648.0};
  int refuses = 0, imprimes = 0, rang = 0;
  std::set<std::string> vues;
  for (const Etude& e : etudes) {
    if (!vues.insert(e.cle).second) continue;
    std::vector<uint8_t> image;
    if (!LitImageExacte("PRODUITS", "CLEFPROD", CopyFrom(e.cle, 1, 28), image)) continue;
    SCOPED_TRACE(e.nature + " " + e.cle);
    ++rang;
    // The first amount, rate and whole number of its rules; a duration
    // before any other whole number.
    const std::vector<ValeurStockee> valeurs = ValeursEtudeStockee(image.data(), image.size());
    const ValeurStockee* montant = nullptr;
    const ValeurStockee* rate = nullptr;
    const ValeurStockee* entier = nullptr;
    const ValeurStockee* date = nullptr;
    for (const ValeurStockee& v : valeurs) {
      if (v.date) {
        if (!date) date = &v;
        continue;
      }
      if (v.reel && v.limite == kLimiteMontant && !montant) montant = &v;
      if (v.reel && v.limite == kLimiteTaux && !rate) rate = &v;
      const bool duree = v.champ.find("dur\xE9" "e") != std::string::npos;
      if (!v.reel && (!entier || (duree && entier->champ.find("dur\xE9" "e") == std::string::npos)))
        entier = &v;
    }
    const std::vector<double> garbled = {0};
    const std::pair<const ValeurStockee*, const std::vector<double>*> genres[] = {
        {montant, &montants}, {rate, &taux}, {entier, &entiers}, {date, &garbled}};
    for (const auto& [v, xs] : genres) {
      if (v == nullptr) continue;
      // One value of each kind a study, in turn: across the sample, every
      // value meets every kind of field.
      for (double x : {(*xs)[static_cast<size_t>(rang) % xs->size()]}) {
        SCOPED_TRACE(v->champ + " = " + std::to_string(x));
        const std::vector<uint8_t> octets = Octets(*v, x);
        EcritOctets(e.cle, v->offset, octets.data(), octets.size());
        const Resultat r = Collecte(e);
        EcritOctets(e.cle, v->offset, image.data() + v->offset, octets.size());
        // A garbled date prints as no figure shows: it is always refused.
        if (v->date) {
          EXPECT_TRUE(r.refuse);
        }
        if (r.refuse) {
          ++refuses;
          ASSERT_FALSE(r.erreurs.empty()) << "refused without a word";
          // The study and the field its value lies in.
          EXPECT_NE(r.erreurs.front().find(CleAffichee(e.cle)), std::string::npos) << r.erreurs.front();
          EXPECT_NE(r.erreurs.front().find("\xAB " + v->champ + " \xBB"), std::string::npos)
              << r.erreurs.front();
        } else {
          ++imprimes;
          EXPECT_TRUE(r.absurdes.empty()) << r.absurdes.front();
        }
      }
    }
  }
  // Both outcomes are met.
  EXPECT_GT(refuses, 0);
  EXPECT_GT(imprimes, 0);
}

// Values no entry screen admits though they are numbers of a plausible
// size: a negative price or contribution, a rate of 360 % stored as a
// fraction, a loan of 2 730 years, a PER paid out in 2^31 instalments, a
// garbled date.
// Each refuses its study, naming the study and the field, whichever study
// kind holds it.
TEST_F(EtudesAbimees, AValueOutsideWhatItsScreenAdmitsRefusesTheStudy) {
  struct Cas {
    const char* type;
    const char* dossier;  // the dossier and the sequence
    const char* champ;
    double valeur;
  };
  const Cas cas[] = {
      {"SIMSCI00", "010000021001", "valeur de l'immeuble", -150000},
      {"SIMSCI00", "010000021001", "taux de l'emprunt", 3.6},
      {"SIMSCI00", "010000021002", "durée de l'emprunt", 32767},
      {"SIMSCI00", "010000021001", "part du composant 1", 40},
      {"SIMSCI00", "010000021001", "date d'acquisition", 0},  // garbled
      {"SIMCES00", "010000021001", "valeur de l'entreprise", -400000},
      {"SIMCES00", "010000021001", "droits dans la société (personne 1)", 250},
      {"SIMCES00", "010000021001", "date d'acquisition (personne 1)", 0},
      {"SIMCEEI", "010000051001", "valeur économique des actifs", -300000},
      {"SIMCEEI", "010000051001", "taux marginal du cédant", 3000},
      {"NEWPER", "010000011001", "nombre de fractions", 2147483647},
      {"NEWPER", "010000011001", "cotisations (année 1)", -3000},
      {"PERP", "010000012001", "versement", -3000},
      {"PERP", "010000012001", "taux de frais", 3},
  };
  const std::vector<Etude> etudes = Etudes();
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.type) + " " + c.dossier + " " + c.champ);
    const Etude* etude = nullptr;
    for (const Etude& e : etudes)
      if (SupprimeBlancs(CopyFrom(e.cle, 1, 8), 3) == c.type && CopyFrom(e.cle, 17, 12) == c.dossier &&
          BrancheDe(e) != nullptr)
        etude = &e;
    ASSERT_NE(etude, nullptr);
    std::vector<uint8_t> image;
    ASSERT_TRUE(LitImageExacte("PRODUITS", "CLEFPROD", CopyFrom(etude->cle, 1, 28), image));
    const std::vector<ValeurStockee> valeurs = ValeursEtudeStockee(image.data(), image.size());
    const auto v = std::find_if(valeurs.begin(), valeurs.end(),
                                [&](const ValeurStockee& x) { return x.champ == c.champ; });
    ASSERT_NE(v, valeurs.end());
    const std::vector<uint8_t> octets = Octets(*v, c.valeur);
    EcritOctets(etude->cle, v->offset, octets.data(), octets.size());
    const Resultat r = Collecte(*etude);
    EcritOctets(etude->cle, v->offset, image.data() + v->offset, octets.size());
    EXPECT_TRUE(r.refuse);
    ASSERT_FALSE(r.erreurs.empty());
    EXPECT_NE(r.erreurs.front().find(CleAffichee(etude->cle)), std::string::npos) << r.erreurs.front();
    EXPECT_NE(r.erreurs.front().find("\xAB " + std::string(c.champ) + " \xBB"), std::string::npos)
        << r.erreurs.front();
  }
}

// A garbled situation date of the open dossier refuses each of its
// studies, naming the record and what it holds.
TEST_F(EtudesAbimees, AGarbledSituationDateRefusesEveryStudyOfTheDossier) {
  std::map<std::string, Etude> uneParDossier;
  for (const Etude& e : Etudes())
    if (TrouveBranche(BranchesLot(), e.nature) != nullptr) uneParDossier.emplace(e.dossier, e);
  ASSERT_GE(uneParDossier.size(), 2u);
  for (const auto& [dossier, e] : uneParDossier) {
    SCOPED_TRACE(e.cle);
    const std::string code = CopyFrom(dossier, 1, 8) + "1";
    ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", code));
    const std::string avant = TexteItemHF("CLIPART", items::clipart::DateSituation);
    EcritTexteItemHF("CLIPART", items::clipart::DateSituation, "2O25O1O1");
    HModifie("CLIPART");
    const Resultat r = Collecte(e);
    ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", code));
    EcritTexteItemHF("CLIPART", items::clipart::DateSituation, avant);
    HModifie("CLIPART");
    EXPECT_TRUE(r.refuse);
    ASSERT_FALSE(r.erreurs.empty());
    EXPECT_NE(r.erreurs.front().find("CLIPART " + code), std::string::npos) << r.erreurs.front();
    EXPECT_NE(r.erreurs.front().find("2O25O1O1"), std::string::npos) << r.erreurs.front();
  }
}

}  // namespace
}  // namespace velmora
