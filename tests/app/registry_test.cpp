// What the program registers must be reachable: a report class the wizard
// never chooses, or a producer no collection branch calls, is dead code and
// usually a misspelt name.
#include "app/registry.h"

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>

#include "foundation/system/menu_code_resets.h"
#include "shell/menu/menu_codes.h"
#include "simulations/succession/work_areas.h"
#include "wizard/collect/data_collection.h"
#include "wizard/collect/producer_list.h"
#include "wizard/collect/producer_table.h"
#include "wizard/dispatch_table.h"
#include "wizard/report_class_list.h"
#include "wizard/report_classes.h"

namespace velmora {
namespace {

std::set<std::string> CodesImpression() {
  std::set<std::string> codes;
  for (const EntreeDispatch& e : TableDispatch()) codes.insert(e.code);
  return codes;
}

// Every class the wizard may create, whatever the layout, edition and option
// row.
std::set<std::string> ClassesDeLAssistant() {
  std::set<std::string> classes;
  for (const std::string& code : CodesImpression())
    for (const char* champ2 : {"", "000000001"})
      for (bool nouvelles : {true, false})
        for (bool okapi : {true, false}) {
          const ChoixClasse c = ChoisitClasseImpression(code, champ2, nouvelles, okapi);
          if (c.trouve) classes.insert(c.classe);
        }
  return classes;
}

std::set<std::string> ProducteursDesBranches() {
  std::set<std::string> noms;
  for (const auto* branches : {&BranchesCollecte(), &BranchesLot()})
    for (const BrancheCollecte& b : *branches)
      for (const EtapeCollecte& e : b.etapes)
        if (!e.producteur.empty()) noms.insert(e.producteur);
  return noms;
}

class Registry : public ::testing::Test {
 protected:
  void SetUp() override {
    ReinitialiseCodesMenu();
    ReinitialiseClassesImpression();
    ReinitialiseProducteurs();
    RegisterAll();
  }
  void TearDown() override {
    ReinitialiseClassesImpression();
    ReinitialiseProducteurs();
    ReinitialiseCodesMenu();
  }
};

TEST_F(Registry, EveryReportClassIsOneTheWizardChooses) {
  const std::set<std::string> connues = ClassesDeLAssistant();
  const std::vector<std::string> enregistrees = ClassesImpressionEnregistrees();
  EXPECT_FALSE(enregistrees.empty());
  for (const std::string& nom : enregistrees) EXPECT_TRUE(connues.count(nom)) << nom;
}

// A family that forgets to register its list, or a change-of-legal-form
// class without its description, would only be told to the user at print
// time; a class marked not drawn that gets drawn must leave that mark.
TEST_F(Registry, EveryListedClassIsRegisteredUnlessMarkedNotDrawn) {
  for (const ClasseListee& c : kClassesListees)
    EXPECT_EQ(ClasseImpressionDisponible(c.nom), c.dessinee) << c.nom;
}

TEST_F(Registry, EveryProducerIsCalledByACollectionBranch) {
  std::set<std::string> appeles = ProducteursDesBranches();
  // Called by the dossier print driver, once per person, not by a branch.
  appeles.insert("ImprimeComplementRevenu");
  // Called by the wizard's chapter choice on each preview.
  appeles.insert("PrepareImpDossier");
  // Called by the menu's entry by print code before it opens the wizard,
  // as the suite's SCI comparison screen wrote its rows.
  appeles.insert("EcritSyntheseSimSCI");
  appeles.insert("EcritComparaisonSimSCI");
  const std::vector<std::string> enregistres = ProducteursEnregistres();
  EXPECT_GT(enregistres.size(), 2u);  // more than the two row routines
  for (const std::string& nom : enregistres) EXPECT_TRUE(appeles.count(nom)) << nom;
}

// A list the program forgets to register, or a branch step named outside
// the lists, would only be told to the user at print time.
TEST_F(Registry, EveryListedProducerAndEveryBranchCallIsRegistered) {
  for (const NomProducteur nom : kTousProducteurs)
    EXPECT_NE(TrouveProducteur(nom), nullptr) << nom.texte();
  for (const std::string& nom : ProducteursDesBranches())
    EXPECT_NE(TrouveProducteur(nom), nullptr) << nom;
}

TEST_F(Registry, MenuModulesAreRegistered) {
  for (const char* code : {"A01", "I23", "I25", "E01", "G52", "G53"})
    EXPECT_NE(OperationCodeMenu(code), nullptr) << code;
}

TEST_F(Registry, EveryMenuCodeStartsOutsideASecondDeath) {
  CalculSecondDeces = true;
  RemetAZeroAvantCodeMenu();
  EXPECT_FALSE(CalculSecondDeces);
}

// Every print code the wizard offers has a class that draws it, in both
// layouts and both editions: a code without one would fail only at print time.
TEST_F(Registry, EveryPrintCodeHasAClassInEachLayout) {
  for (const bool nouvelles : {true, false}) {
    for (const bool okapi : {false, true}) {
      std::string manquants;
      for (const std::string& code : CodesImpression()) {
        const ChoixClasse c = ChoisitClasseImpression(code, "000000001", nouvelles, okapi);
        if (!c.trouve || !ClasseImpressionDisponible(c.classe)) manquants += " " + code;
      }
      EXPECT_EQ(manquants, "") << (nouvelles ? "current" : "older") << " layout"
                               << (okapi ? ", OkapiWealthCo edition" : "");
    }
  }
}

}  // namespace
}  // namespace velmora
