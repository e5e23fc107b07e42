/*
 * Checks that rental studies survive the trip between their stored records and the globals
 * SimAcquisImmoNv and EmpruntsEtude. The tests put records described as text into the store, load
 * them by key, change the globals, save with EnregistreSaisieSimAcquisImmoRF and look at the
 * reloaded memory or the raw stored bytes. A study is one VELMOR00 record plus one numbered record
 * per loan in use, under the same dossier and sequence. A repeated load of the same key keeps what
 * is in memory, so a test that wants the stored state back goes through Recharge.
 */
#include "simulations/realestate/rental_study_store.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "simulations/realestate/rental_fixture.h"
#include "simulations/realestate/rental_module.h"

namespace velmora {
namespace {

using testing::CleEtude;
using testing::kCleMartin;

class EtudeStockeeTest : public testing::EtudesLocativesTest {
 protected:
  // A study of dossier 020000011 with three loans and every reserved area
  // and the option byte filled with bytes no module writes.
  void ChargeTroisEmprunts() {
    // The numbers after @ are byte offsets in the record and match the field names: Reserve875
    // starts at 875. Each area starts its pattern at a different value, so a shifted or swapped
    // area shows as a wrong byte.
    std::string lignes =
        "  @32 = text(60): Trois emprunts\n  @95 = text(1): A\n  @97 = int16: 15\n"
        "  @741 = text(1): 7\n"
        "  @875 = hex: " + Motif(116, 0x11) + "\n  @3013 = hex: " + Motif(120, 0x33) +
        "\n  @3137 = hex: " + Motif(120, 0x55) + "\n";
    Charge(Fiche("VELMOR00", "020000011", "001", lignes));
    // Loans 1 and 3 are of type 2 and loan 2 is of type 3, for 10000, 20000 and 30000, so after a
    // renumbering the amount tells which slot a loan came from.
    for (int k = 1; k <= 3; ++k)
      Charge(Fiche("VELMOR0" + std::to_string(k), "020000011", "001",
                   "  @32 = text(1): " + std::string(k == 2 ? "3" : "2") +
                       "\n  @34 = single: " + std::to_string(10000 * k) + "\n"));
  }
  // Gives n bytes as 2n hexadecimal digits, each byte one more than the last and wrapping after
  // 0xFF: Motif(3, 0x11) is "111213".
  static std::string Motif(int n, int depart) {
    static const char* kHexa = "0123456789ABCDEF";
    std::string s;
    for (int i = 0; i < n; ++i) {
      const int o = (depart + i) & 0xFF;
      s += kHexa[o >> 4];
      s += kHexa[o & 15];
    }
    return s;
  }
  // Holds both globals by value, so an image taken before a reload does not change when they are
  // filled again.
  struct Image {
    RSimAcquisImmoNv etude;
    std::array<REmpruntEtude, 3> emprunts;
  };
  static Image Memoire() { return {SimAcquisImmoNv, EmpruntsEtude}; }
  // A raw comparison covers the reserved bytes too, which a check of the named study values would
  // pass over.
  static bool Egales(const Image& a, const Image& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  }
};

TEST_F(EtudeStockeeTest, TheDemoStudyLoadsWithItsLoan) {
  ChargeEchantillon();
  ChargeSimAcquisImmoRF(kCleMartin);
  EXPECT_EQ(SimAcquisImmoNv.LIBELLE.Get(), "Pinel Villeurbanne 2024");
  EXPECT_EQ(SimAcquisImmoNv.TYPETUDE.Get(), "U");
  EXPECT_EQ(SimAcquisImmoNv.DUREE.Get(), 12);
  EXPECT_EQ(SimAcquisImmoNv.DUREELOCATION.Get(), "2");
  EXPECT_EQ(SimAcquisImmoNv.DATEACQ.Get(), "20240401");
  EXPECT_FLOAT_EQ(SimAcquisImmoNv.VALACQ.Get(), 200000);
  // Twelve years from April 2024 reach into a thirteenth calendar year, 2036, so income is
  // expected there and none in year 14.
  EXPECT_FLOAT_EQ(ValeurAnnee(SimAcquisImmoNv.REVENUS, 13), 9000);
  EXPECT_FLOAT_EQ(ValeurAnnee(SimAcquisImmoNv.REVENUS, 14), 0);
  EXPECT_EQ(EmpruntsEtude[0].TYPEEMP.Get(), "2");
  EXPECT_FLOAT_EQ(EmpruntsEtude[0].MTTEMP.Get(), 180000);
  EXPECT_EQ(EmpruntsEtude[0].NBECHEMP.Get(), 240);
  EXPECT_FLOAT_EQ(EmpruntsEtude[0].TAUXEMP.Get(), 3.25f);
  EXPECT_EQ(EmpruntsEtude[1].TYPEEMP.Get(), "");
}

TEST_F(EtudeStockeeTest, LoadSaveLoadKeepsEveryByte) {
  struct Cas {
    const char* nom;
    std::string cle;
  };
  ChargeEchantillon();
  ChargeTroisEmprunts();
  for (const Cas& c : {Cas{"demo", kCleMartin}, Cas{"three loans", CleEtude("020000011", "001")}}) {
    // This must read the store again. A plain second load of the same key would keep memory as it
    // is, and the comparison below would pass without testing the save.
    Recharge(c.cle);
    const Image avant = Memoire();
    // The stored bytes are compared as well as memory, because a save could write different bytes
    // that still load back to the same values.
    const std::vector<uint8_t> stockee = Octets(c.cle, sizeof(RSimAcquisImmoNv));
    ASSERT_TRUE(EnregistreSaisieSimAcquisImmoRF(c.cle, "UPD")) << c.nom;
    Recharge(c.cle);
    EXPECT_TRUE(Egales(avant, Memoire())) << c.nom;
    EXPECT_EQ(Octets(c.cle, sizeof(RSimAcquisImmoNv)), stockee) << c.nom;
  }
  // The areas no module uses travel unchanged.
  EXPECT_EQ(SimAcquisImmoNv.Option741.Get(), "7");
  // The three-loan study was the last case of the loop, so memory still holds it. The pattern
  // grows by one per byte, hence 0x11 + 115 = 0x84 at the end of this area.
  EXPECT_EQ(SimAcquisImmoNv.Reserve875[0], 0x11);
  EXPECT_EQ(SimAcquisImmoNv.Reserve875[115], 0x11 + 115);
  EXPECT_EQ(SimAcquisImmoNv.Reserve3013[119], 0x33 + 119);
  EXPECT_EQ(SimAcquisImmoNv.Reserve3137[0], 0x55);
  EXPECT_FLOAT_EQ(EmpruntsEtude[2].MTTEMP.Get(), 30000);
}

TEST_F(EtudeStockeeTest, LoansInUseAreStoredRenumberedFromOne) {
  ChargeTroisEmprunts();
  const std::string cle = CleEtude("020000011", "001");
  ChargeSimAcquisImmoRF(cle);
  EmpruntsEtude[1].TYPEEMP.Set("1");  // slot 2 no longer used
  ASSERT_TRUE(EnregistreSaisieSimAcquisImmoRF(cle, "UPD"));
  // Slots 1 and 3 are still in use and take records 1 and 2. The old record 3 has to go too, or a
  // reload would show the loan of 30000 twice.
  EXPECT_TRUE(Stockee(CleEmpruntEtude(cle, 1)));
  EXPECT_TRUE(Stockee(CleEmpruntEtude(cle, 2)));
  EXPECT_FALSE(Stockee(CleEmpruntEtude(cle, 3)));
  Recharge(cle);
  EXPECT_FLOAT_EQ(EmpruntsEtude[0].MTTEMP.Get(), 10000);
  EXPECT_FLOAT_EQ(EmpruntsEtude[1].MTTEMP.Get(), 30000);  // from slot 3
  EXPECT_EQ(EmpruntsEtude[1].Type.Get(), "VELMOR02");
  EXPECT_EQ(EmpruntsEtude[2].TYPEEMP.Get(), "");
  // No loan in use: the study alone is stored.
  for (auto& e : EmpruntsEtude) e.TYPEEMP.Set("1");
  ASSERT_TRUE(EnregistreSaisieSimAcquisImmoRF(cle, "UPD"));
  EXPECT_TRUE(Stockee(cle));
  EXPECT_FALSE(Stockee(CleEmpruntEtude(cle, 1)));
}

TEST_F(EtudeStockeeTest, ANewKeyGivesAZeroStudyAndASaveFillsItsKeyFields) {
  const std::string cle = CleEtude("010000013", "004");
  ChargeSimAcquisImmoRF(cle);
  EXPECT_EQ(SimAcquisImmoNv.DUREE.Get(), 0);
  EXPECT_EQ(SimAcquisImmoNv.LIBELLE.Get(), "");
  // A second load keeps what is in memory.
  SimAcquisImmoNv.LIBELLE.Set("En cours");
  ChargeSimAcquisImmoRF(cle);
  EXPECT_EQ(SimAcquisImmoNv.LIBELLE.Get(), "En cours");
  // Without a mode only memory changes.
  ASSERT_TRUE(EnregistreSaisieSimAcquisImmoRF(cle, ""));
  EXPECT_EQ(SimAcquisImmoNv.Type.Get(), "VELMOR00");
  EXPECT_EQ(SimAcquisImmoNv.Dossier.Get(), "010000013");
  EXPECT_EQ(SimAcquisImmoNv.Sequence.Get(), "004");
  // The key fields are filled in unused loan slots as well, here the third.
  EXPECT_EQ(EmpruntsEtude[2].Type.Get(), "VELMOR03");
  EXPECT_FALSE(Stockee(cle));
  ASSERT_TRUE(EnregistreSaisieSimAcquisImmoRF(cle, "UPD"));
  EXPECT_TRUE(Stockee(cle));
  EXPECT_EQ(RProduits.Indicateur.Get(), "E");
}

TEST_F(EtudeStockeeTest, AFailedAddLeavesTheStoredStudyAsItWasAndSaysSo) {
  ChargeEchantillon();
  ChargeSimAcquisImmoRF(kCleMartin);
  const std::vector<uint8_t> etude = Octets(kCleMartin, sizeof(RSimAcquisImmoNv));
  const std::vector<uint8_t> emprunt = Octets(CleEmpruntEtude(kCleMartin, 1), sizeof(REmpruntEtude));
  SimAcquisImmoNv.LIBELLE.Set("Modifiée");
  // Static so that the lambda can count without a capture. It is reset because a static keeps its
  // value when the test runs again in the same process.
  static int ecritures;
  ecritures = 0;
  // The first add succeeds and the second is sent to a file name that does not exist, so the save
  // fails halfway, with one record already written that must be undone.
  AjouteEnregistrementEtude = [](std::string_view fichier) {
    HAjoute(++ecritures == 2 ? "PASUNFICHIER" : fichier);
  };
  testing::ScriptedHostForTest hote("");
  EXPECT_FALSE(EnregistreSaisieSimAcquisImmoRF(kCleMartin, "UPD"));
  // The literal is split after \xE9 because the following "e" is itself a hexadecimal digit and
  // would be read as part of the escape.
  EXPECT_EQ(hote.Commands(),
            std::vector<std::string>{"ERREUR,La simulation n'a pas pu \xEAtre enregistr\xE9" "e."});
  EXPECT_EQ(Octets(kCleMartin, sizeof(RSimAcquisImmoNv)), etude);
  EXPECT_EQ(Octets(CleEmpruntEtude(kCleMartin, 1), sizeof(REmpruntEtude)), emprunt);
}

TEST_F(EtudeStockeeTest, AConsultedDossierKeepsItsStudyAndSaysSo) {
  ChargeEchantillon();
  ChargeSimAcquisImmoRF(kCleMartin);
  const std::vector<uint8_t> etude = Octets(kCleMartin, sizeof(RSimAcquisImmoNv));
  SimAcquisImmoNv.LIBELLE.Set("Modifiée");
  // Set after the load and the change, so that the save is what meets it. The refusal is announced
  // as INFO, whereas a failed write gives ERREUR.
  ModeConsultation = true;
  testing::ScriptedHostForTest hote("");
  EXPECT_FALSE(EnregistreSaisieSimAcquisImmoRF(kCleMartin, "UPD"));
  EXPECT_EQ(hote.Commands(),
            std::vector<std::string>{
                "INFO,Dossier en consultation : la simulation n'est pas enregistr\xE9" "e."});
  EXPECT_EQ(Octets(kCleMartin, sizeof(RSimAcquisImmoNv)), etude);
}

TEST_F(EtudeStockeeTest, AStoredDurationOutsideOneToThirtyIsBroughtBackOnLoad) {
  struct Cas {
    int stockee;
    int retenue;
    bool signalee;
  };
  // Zero becomes 10, while other values outside 1 to 30 become 30, negative ones included: -4
  // gives 30, not 1.
  const Cas cas[] = {{12, 12, false}, {1, 1, false}, {30, 30, false},
                     {0, 10, true},   {31, 30, true}, {-4, 30, true}, {400, 30, true}};
  int sequence = 0;
  for (const Cas& c : cas) {
    const std::string seq = "00" + std::to_string(++sequence);
    Charge(Fiche("VELMOR00", "030000011", seq,
                 "  @95 = text(1): A\n  @97 = int16: " + std::to_string(c.stockee) +
                     "\n  @99 = text(8): 20240101\n"));
    // A new host for each case keeps the count of commands below to that case's own load.
    testing::ScriptedHostForTest hote("");
    Recharge(CleEtude("030000011", seq));
    EXPECT_EQ(SimAcquisImmoNv.DUREE.Get(), c.retenue) << c.stockee;
    // The neighbouring fields keep their bytes.
    EXPECT_EQ(SimAcquisImmoNv.TYPETUDE.Get(), "A") << c.stockee;
    // The duration is two bytes at 97 and the date starts at 99, so a correction written any wider
    // would damage the date.
    EXPECT_EQ(SimAcquisImmoNv.DATEACQ.Get(), "20240101") << c.stockee;
    EXPECT_EQ(hote.Commands().size(), c.signalee ? 1u : 0u) << c.stockee;
    if (c.signalee) {
      EXPECT_EQ(hote.Commands()[0].rfind("INFO,", 0), 0u);
    }
  }
}

TEST_F(EtudeStockeeTest, ResultsStoredByTheEarlierModuleKeepTheRestOfTheStudy) {
  // A Malraux 2017 study saved by the current module, its results then
  // stored by the earlier one: the byte the two regimes share survives.
  const std::string cle = CleEtude("040000011", "001");
  ChargeSimAcquisImmoRF(cle);
  SimAcquisImmoNv.TYPETUDE.Set("Y");
  // This accessor and SITUATION share one byte, which is why the value is checked through
  // SITUATION after the reload.
  SimAcquisImmoNv.SITUATIONMALRAUX2017().Set("2");
  SimAcquisImmoNv.DUREE.Set(9);
  ASSERT_TRUE(EnregistreSaisieSimAcquisImmoRF(cle, "UPD"));
  const std::vector<uint8_t> avant = Octets(cle, sizeof(RSimAcquisImmoNv));
  SimAcquisImmoNv.TauxRendementInterne.Set(0.031f);
  SimAcquisImmoNv.CRDEMPRUNTS.Set(12345);
  SimAcquisImmoNv.LIBELLE.Set("jamais stocké");
  EnregistreResultatsImmoNv(cle);
  Recharge(cle);
  EXPECT_EQ(SimAcquisImmoNv.SITUATION.Get(), "2");
  EXPECT_EQ(SimAcquisImmoNv.TYPETUDE.Get(), "Y");
  EXPECT_EQ(SimAcquisImmoNv.LIBELLE.Get(), "");
  EXPECT_FLOAT_EQ(SimAcquisImmoNv.TauxRendementInterne.Get(), 0.031f);
  EXPECT_FLOAT_EQ(SimAcquisImmoNv.CRDEMPRUNTS.Get(), 12345);
  // Only the result fields changed.
  std::vector<uint8_t> apres = Octets(cle, sizeof(RSimAcquisImmoNv));
  // Blanks the result fields in both images before they are compared, so that a change to any
  // other byte makes the test fail.
  const auto efface = [](std::vector<uint8_t>& o, size_t debut, size_t n) {
    std::memset(o.data() + debut, 0, n);
  };
  for (auto* o : {&apres, const_cast<std::vector<uint8_t>*>(&avant)}) {
    efface(*o, offsetof(RSimAcquisImmoNv, TauxRendementInterne), 4);
    efface(*o, offsetof(RSimAcquisImmoNv, CRDEMPRUNTS), 4);
  }
  EXPECT_EQ(apres, avant);
}

TEST_F(EtudeStockeeTest, TheOldestStudyIsReadWithItsLoans) {
  // This layout differs from the current one: the type is at 93 and the duration at 95, against 95
  // and 97 in VELMOR00.
  Charge(Fiche("VELMIR00", "050000011", "001",
               "  @32 = text(60): Ancienne\n  @93 = text(1): G\n  @95 = int16: 20\n"
               "  @115 = single: 150000\n  @2445 = text(1): O\n") +
         Fiche("VELMIR04", "050000011", "001", "  @32 = text(1): 2\n  @34 = single: 90000\n"));
  RSimAcquisImmo etude;
  std::array<REmpruntEtudeAncien, kEmpruntsEtudeAncienne> emprunts;
  ASSERT_TRUE(ChargeSimAcquisImmo("VELMIR00        050000011001", etude, emprunts));
  EXPECT_EQ(etude.LIBELLE.Get(), "Ancienne");
  EXPECT_EQ(etude.TYPETUDE.Get(), "G");
  EXPECT_EQ(etude.DUREE.Get(), 20);
  EXPECT_FLOAT_EQ(etude.VALACQ.Get(), 150000);
  EXPECT_EQ(etude.INTERM.Get(), "O");
  EXPECT_FLOAT_EQ(emprunts[3].MTTEMP.Get(), 90000);
  EXPECT_EQ(emprunts[0].TYPEEMP.Get(), "");
  // No study has sequence 002. The failed load also empties the caller's study, which still held
  // "Ancienne" from the load before.
  EXPECT_FALSE(ChargeSimAcquisImmo("VELMIR00        050000011002", etude, emprunts));
  EXPECT_EQ(etude.LIBELLE.Get(), "");
}

}  // namespace
}  // namespace velmora
