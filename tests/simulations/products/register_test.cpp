/*
 * Checks that RegisterProductProducers fills the producer table the wizard and batch branches draw
 * on. One test walks the branches of both tables and looks up the producers they call; the other
 * runs a real branch from a stored study to its printed rows. The producer table is global, so the
 * fixture empties it before registering and again afterwards.
 */
#include "simulations/products/register.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "simulations/collection_support.h"
#include "simulations/products/product_fixture.h"
#include "wizard/collect/data_collection.h"
#include "wizard/collect/producer_table.h"

namespace velmora {
namespace {

using testing::SilentCollectionView;

// Registers the product producers into an emptied table, so a producer registered elsewhere can't
// make a test pass.
class ProductProducersRegistration : public testing::ProduitsTest {
 protected:
  void SetUp() override {
    testing::ProduitsTest::SetUp();
    ReinitialiseProducteurs();
    RegisterProductProducers();
  }
  void TearDown() override {
    ReinitialiseProducteurs();
    testing::ProduitsTest::TearDown();
  }
};

// Every producer the wizard's and the batch's branches of these studies call
// is registered.
TEST_F(ProductProducersRegistration, EveryNameTheBranchesCallIsRegistered) {
  struct Cas {
    const std::vector<BrancheCollecte>* branches;
    const char* code;
  };
  // IMPREVTMP and IMPREVIAG stand in both branch tables, so each is checked once for the wizard
  // and once for the batch.
  const Cas cas[] = {{&BranchesCollecte(), "IMPVLIB"},   {&BranchesCollecte(), "IMPVLIBRV"},
                     {&BranchesCollecte(), "IMPRACH"},   {&BranchesCollecte(), "IMPREVTMP"},
                     {&BranchesCollecte(), "IMPREVIAG"}, {&BranchesCollecte(), "IMPPDIFF"},
                     {&BranchesLot(), "VERSLIBR"},       {&BranchesLot(), "VLIBVIAG"},
                     {&BranchesLot(), "RACHPART"},       {&BranchesLot(), "IMPREVTMP"},
                     {&BranchesLot(), "IMPREVIAG"},
                     {&BranchesCollecte(), "IMPPURV"},   {&BranchesCollecte(), "IMPPPRV"},
                     {&BranchesCollecte(), "IMPPURP"},   {&BranchesCollecte(), "IMPPPRP"},
                     {&BranchesLot(), "PURENTVI"},       {&BranchesLot(), "PPRENTVI"},
                     {&BranchesLot(), "PURACPAR"},       {&BranchesLot(), "PPRACPAR"}};
  for (const Cas& c : cas) testing::ExpectBranchProducersRegistered(*c.branches, c.code);
}

TEST_F(ProductProducersRegistration, TheWizardsFreePaymentsBranchWritesTheStudy) {
  // Two years, with 1 000 paid in the first, which the two yearly rows checked below reflect.
  ChargeSimulation("VERSLIBR", "001", "  @63 = int16: 2\n  @87 = text(8): 20250101\n"
                                      "  @115 = single: 1000\n");
  testing::ScriptedHostForTest hote("");
  std::string cle = "20250101100000";
  std::vector<std::string> cles;
  SilentCollectionView vue;
  // The branch is looked up by its print name and runs without a real window, the silent view
  // taking the progress calls. The rows are then read back under the job key in cle.
  EXPECT_TRUE(ExecuteBranche(*TrouveBranche(BranchesCollecte(), "IMPVLIB"),
                             CleSimulation("VERSLIBR", "001"), "", cle, nullptr, cles, vue));
  EXPECT_EQ(Lignes(cle, "IWTYPIMP"),
            std::vector<std::string>{"IWTYPIMP|||IMPVLIB,1,O,O,O,O,O,O,O"});
  EXPECT_EQ(Lignes(cle, "IWEVOL2VLIB").size(), 2u);
  EXPECT_EQ(Lignes(cle, "IWPARAMVLIB").size(), 4u);
}

}  // namespace
}  // namespace velmora
