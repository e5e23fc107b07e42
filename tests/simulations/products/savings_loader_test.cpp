#include "simulations/products/savings_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/database/catalogue.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"

namespace velmora {
namespace {

class ChargementAssuranceVie : public BaseHFTest {
 protected:
  void Charge(const char* fichier, const std::string& texte) {
    std::string erreur;
    ASSERT_TRUE(ChargeFixture(fichier, texte, &erreur)) << erreur;
  }
  // One "ASSUVIEN" record per sequence of the dossier.
  void Simulations(const char* dossier, std::initializer_list<const char*> sequences) {
    std::string texte;
    for (const char* s : sequences)
      texte += std::string("record\n  1 = ASSUVIEN\n  3 = ") + dossier + "\n  4 = " + s + "\n";
    Charge("PRODUITS", texte);
  }
};

TEST_F(ChargementAssuranceVie, TheNextSequenceIsTheFirstNumberTheRunDoesNotHold) {
  struct Cas { std::initializer_list<const char*> sequences; const char* attendu; };
  const Cas cas[] = {
      {{}, "000"},
      {{"000"}, "001"},
      {{"001"}, "000"},
      {{"000", "001", "003"}, "002"},
  };
  // One dossier per case, side by side in the file.
  int numero = 0;
  for (const auto& k : cas) {
    const std::string code = "0100001" + std::to_string(++numero) + "1";
    if (k.sequences.size() > 0) Simulations(code.c_str(), k.sequences);
    EXPECT_EQ(ProchaineSequenceAssuranceVie(code), k.attendu) << code;
  }
}

TEST_F(ChargementAssuranceVie, AnotherDossiersSequencesNeverCount) {
  Simulations("010000011", {"000"});
  Simulations("010000021", {"001", "002"});
  EXPECT_EQ(ProchaineSequenceAssuranceVie("010000011"), "001");
  EXPECT_EQ(ProchaineSequenceAssuranceVie("010000021"), "000");
}

TEST_F(ChargementAssuranceVie, TheCallersProduitsRecordStaysPut) {
  Simulations("010000011", {"000", "001"});
  Charge("PRODUITS", "record\n  1 = PERP\n  3 = 010000011\n  4 = 000\n");
  HLitRecherche("PRODUITS", "CLEFPROD", "PERP");
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(ProchaineSequenceAssuranceVie("010000011"), "002");
  EXPECT_EQ(RProduits.Type.Get(), "PERP");
  HLitSuivant("PRODUITS", "CLEFPROD");
  EXPECT_TRUE(HEnDehors());  // the walk goes on from the caller's record
}

TEST_F(ChargementAssuranceVie, TheRatesListTheRubricInKeyOrderWithoutItsHeading) {
  Charge("ANNEXE",
         "record\n  1 = 09\n  2 = 000\n  3 = Taux marginaux\n"
         "record\n  1 = 09\n  2 = 002\n  3 = \" 11 \"\n"
         "record\n  1 = 09\n  2 = 001\n  3 = 0\n"
         "record\n  1 = 10\n  2 = 001\n  3 = Enfant\n"
         "record\n  1 = 08\n  2 = 001\n  3 = 99\n");
  const std::vector<std::string> attendu = {"0", "11"};
  EXPECT_EQ(LitListeTMI(), attendu);
}

TEST_F(ChargementAssuranceVie, TheInsuredAndThePartnerComeFromTheirRecords) {
  Charge("CLIENT",
         "record\n  1 = 01\n  2 = 000001\n  3 = 1\n  13 = M\n  15 = 19800101\n  20 = 64\n"
         "  67 = \"  MARTIN Jean \"\n"
         "record\n  1 = 01\n  2 = 000001\n  3 = 2\n  15 = 19820202\n  67 = MARTIN Anne\n"
         "record\n  1 = 01\n  2 = 000003\n  3 = 1\n  13 = C\n  15 = 19900303\n");
  const AssuresAssuranceVie a = LitAssuresAssuranceVie("010000011");
  EXPECT_TRUE(a.ClientTrouve);
  EXPECT_EQ(a.Nom, "MARTIN Jean");
  EXPECT_EQ(a.DateNaissance, "19800101");
  EXPECT_EQ(a.AgeRetraite, 64);
  EXPECT_EQ(a.SituationFamille, "M");
  EXPECT_TRUE(a.ConjointTrouve);
  EXPECT_EQ(a.DateNaissanceConjoint, "19820202");
  EXPECT_EQ(a.NomConjoint, "MARTIN Anne");

  const AssuresAssuranceVie seul = LitAssuresAssuranceVie("010000031");
  EXPECT_TRUE(seul.ClientTrouve);
  EXPECT_FALSE(seul.ConjointTrouve);
  // A code that is no client's is not answered by a neighbour.
  EXPECT_FALSE(LitAssuresAssuranceVie("010000021").ClientTrouve);
}

}  // namespace
}  // namespace velmora
