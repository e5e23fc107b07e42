// A recording stand-in for the form-2042 computation library, and a dossier
// fixture with the 2024 campaign's scale and parameters, an exchange folder
// and no tax-data year set.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calc/dossier_fixture.h"
#include "common/scratch_folder.h"
#include "exchange/outside/call_layer.h"
#include "exchange/outside/outside_tax.h"
#include "exchange/outside/tax_library.h"
#include "exchange/tax/income_tax_engine.h"
#include "exchange/tax/tax_year_fixture.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/settings/session.h"
#include "foundation/settings/startup_defaults.h"
#include "platform/settings.h"

namespace velmora::testing {

// Keeps what is written (a box may be set to keep another value), answers
// the output boxes it is given, and records the launches' flags.
class BibliothequeEnregistreuse : public BibliothequeCalculOvd {
 public:
  struct Etat {
    std::map<int32_t, int32_t> entrees;
    std::map<int32_t, int32_t> sorties;
    std::map<int32_t, int32_t> forcees;  // box -> the value it keeps instead
    std::vector<int32_t> drapeaux;
    int debuts = 0;
    bool reussit = true;
  };
  explicit BibliothequeEnregistreuse(std::shared_ptr<Etat> etat) : etat_(std::move(etat)) {}
  void Debut() override {
    ++etat_->debuts;
    etat_->entrees.clear();
  }
  void AffecteCaseEntree(int32_t box, int32_t value) override {
    const auto f = etat_->forcees.find(box);
    etat_->entrees[box] = f == etat_->forcees.end() ? value : f->second;
  }
  int32_t LitCaseEntree(int32_t box) override {
    const auto it = etat_->entrees.find(box);
    return it == etat_->entrees.end() ? 0 : it->second;
  }
  bool Lancement(int32_t flag) override {
    etat_->drapeaux.push_back(flag);
    return etat_->reussit;
  }
  int32_t LitCaseSortie(int32_t box) override {
    const auto it = etat_->sorties.find(box);
    return it == etat_->sorties.end() ? 0 : it->second;
  }

 private:
  std::shared_ptr<Etat> etat_;
};

inline constexpr const char* kClientOvd = "01000012";

// PARAMIR of the 2024 campaign with the salary and pension deduction
// amounts: cap 14 171 and floor 495 for salaries, floor 442 per person and
// cap 4 321 per household for pensions.
inline std::string Paramir2024Deductions() {
  return ParamirFixture("2024", {{1, 14171}, {62, 4149}, {63, 1759}, {64, 2450}, {65, 4050},
                                 {66, 873}, {67, 61}, {74, 1050}, {75, 1444}, {76, 0.4525},
                                 {77, 495}, {78, 442}, {79, 4321}});
}

class OvdTest : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    SetInstallFolder(installation_.path());
    RepertoireDonnees = donnees_.path() + "/";
    AlloueZonesGlobales();
    ReinitialiseCalculImpot();
    ReinitialiseSituationFoyer();
    ReinitialiseAlertesBareme();
    ReinitialiseAlerteCalculOvd();
    LibereBibliothequeCalcul();
    // Other programs' tests share these: each is given back as it was.
    remplitAvant_ = RemplitDeclaration2042Installe;
    optionAvant_ = OptionFiscaleDossier;
    residenceAvant_ = CodeResidence;
    RemplitDeclaration2042Installe = nullptr;
    OptionFiscaleDossier = 1;
    CodeResidence = "37001";
    CommandeWD.clear();
  }
  void TearDown() override {
    LibereBibliothequeCalcul();
    RemplitDeclaration2042Installe = remplitAvant_;
    OptionFiscaleDossier = optionAvant_;
    LibereZonesGlobales();
    RazZoneCalcul();
    ReinitialiseSituationFoyer();
    ReinitialiseCalculImpot();
    CodeResidence = residenceAvant_;
    SetInstallFolder("");
    // A later test of the same program would point its database there.
    RepertoireDonnees.clear();
    DossierTest::TearDown();
  }

  decltype(RemplitDeclaration2042Installe) remplitAvant_ = nullptr;
  decltype(OptionFiscaleDossier) optionAvant_{};
  std::string residenceAvant_;

  static void Charge2024() {
    ChargeFixtureOuEchoue("BARIMPOT", kBarimpot2024);
    ChargeFixtureOuEchoue("PARAMIR", Paramir2024Deductions());
  }

  // Person 1 of the household with that family status letter.
  static void Foyer(const std::string& situation) {
    HLitPremier("CLIENT", "CODCLI");
    if (!HEnDehors()) HSupprime("CLIENT");
    AjouteClient(PersonneDe(std::string(kClientOvd) + "1", situation));
    SituationCouple = situation == "M" ? 1 : situation == "P" ? 2 : 0;
  }

  std::shared_ptr<BibliothequeEnregistreuse::Etat> InstalleFaux() {
    auto etat = std::make_shared<BibliothequeEnregistreuse::Etat>();
    InstalleBibliothequeCalcul(std::make_unique<BibliothequeEnregistreuse>(etat));
    return etat;
  }

  ScratchFolder installation_;
  ScratchFolder donnees_;
};

}  // namespace velmora::testing
