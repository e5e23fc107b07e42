/*
 * Loads property company studies and their companion records from scripted PRODUITS entries and
 * checks what ends up in memory and what is written back. Charge puts the records in place,
 * LitSimSCI fills the global SimSCI and SimSCIComplement, and Stockee reads the stored record
 * again so that both sides can be compared. An older study is upgraded on its first load, while a
 * companion key chosen during a load stays in memory. EcritLignesEnteteSimSCI reads the study by
 * the same upgrade before it writes its work rows. Database and globals outlive a loop turn, so
 * the table-driven tests remove the records or rows of the previous case first.
 */
#include "simulations/furnished/property_company_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"
#include "simulations/furnished/property_company_fixture.h"

namespace velmora {
namespace {

using testing::CleSCI;
using testing::kCleTravailSCI;
using testing::kDossierSCI;

const std::string kCleEtudeSCI = CleSCI("SIMSCI00", kDossierSCI, "001");

// A kind-4 study of the older layout: yearly arrays of 30 values (array 1
// from 177, array 16 from 1977), the household tax method at 2097, the
// shares-without-tax flag at 2346 and the first component at 2244; the
// bytes beyond its 2 347 hold what an older entry left there.
constexpr const char* kEtudeAncienne = R"(  @32 = text(60): Immeuble Villeurbanne
  @93 = text(1): 1
  @95 = text(1): 4
  @97 = int16: 12
  @101 = text(8): 20240401
  @177 = single: 111
  @293 = single: 130
  @1977 = single: 1601
  @2093 = single: 1630
  @2097 = text(1): 2
  @2244 = single: 0.4
  @2248 = int32: 50
  @2346 = byte: 1
  @2700 = byte: 7
  @3404 = text(28): "SIMSCI01        020000011007"
)";

class EtudeSCIStockeeTest : public testing::EtudeSCITest {
 protected:
  // Reads through the shared RProduits buffer and returns a copy, so later reads cannot change it.
  // A key that is not found gives an all-zero record rather than whatever the buffer held before.
  static RSimSCI Stockee(const std::string& cle) {
    RSimSCI r{};
    if (LitEnregistrementExact("PRODUITS", "CLEFPROD", cle)) std::memcpy(&r, &RProduits, sizeof r);
    return r;
  }
  static std::string Complement(const std::string& dossier, const std::string& sequence,
                                const std::string& lignes = "") {
    return Fiche("SIMSCI01", dossier, sequence, lignes);
  }
};

TEST_F(EtudeSCIStockeeTest, AnOlderLayoutStudyIsUpgradedAndStoredBackOnce) {
  Charge(Fiche("SIMSCI00", kDossierSCI, "001", kEtudeAncienne));
  LitSimSCI(kCleEtudeSCI, "");
  // The same checks run on the study in memory and on its stored copy, since the upgrade must
  // reach both. The companion key is the one field that differs, so it is checked after the loop.
  for (const RSimSCI& r : {SimSCI, Stockee(kCleEtudeSCI)}) {
    EXPECT_EQ(r.Version.Get(), "2");
    EXPECT_EQ(r.Libelle.Get(), "Immeuble Villeurbanne");
    EXPECT_EQ(r.TypeAcquisition.Get(), "4");
    EXPECT_EQ(r.DureeEtude.Get(), 12);
    EXPECT_FLOAT_EQ(r.RevenusBrutsOrdinaires[0].Get(), 111);
    EXPECT_FLOAT_EQ(r.RevenusBrutsOrdinaires[29].Get(), 130);
    EXPECT_FLOAT_EQ(r.TotalImpots[0].Get(), 1601);
    EXPECT_FLOAT_EQ(r.TotalImpots[29].Get(), 1630);
    // The arrays grew from 30 to 35 values. In the older layout the bytes after the thirtieth
    // value belong to the next field, such as the tax method at 2097 after 2093, so a plain copy
    // would show up here as a false year 31.
    for (int y = 30; y < 35; ++y) {
      EXPECT_EQ(r.RevenusBrutsOrdinaires[y].Get(), 0) << y;
      EXPECT_EQ(r.TotalImpots[y].Get(), 0) << y;
    }
    EXPECT_EQ(r.ModeFiscalite.Get(), "2");
    EXPECT_FLOAT_EQ(r.Composants[0].Part.Get(), 0.4f);
    EXPECT_EQ(r.Composants[0].Duree.Get(), 50);
    EXPECT_EQ(r.SansIS, 1);
    // Nothing the older layout had survives from 2 667 on.
    const auto* octets = reinterpret_cast<const uint8_t*>(&r);
    // The range takes in the 7 planted at 2700. ASSERT stops at the first byte left over instead
    // of reporting hundreds.
    for (size_t i = offsetof(RSimSCI, IndexationUsufruit); i < offsetof(RSimSCI, CleComplement);
         ++i)
      ASSERT_EQ(octets[i], 0) << i;
  }
  // Loading assigns the companion key after dropping the old one, which ended in 007, but does not
  // store it: the record on file keeps an empty key.
  EXPECT_EQ(Stockee(kCleEtudeSCI).CleComplement.Get(), "");
  // The key read from the older bytes was dropped: the study gets a new
  // companion in memory.
  EXPECT_EQ(SimSCI.CleComplement.Get(), CleSCI("SIMSCI01", kDossierSCI, "001"));
}

TEST_F(EtudeSCIStockeeTest, TheUpgradeIsWrittenOnceAndAFailedWriteIsTold) {
  Charge(Fiche("SIMSCI00", kDossierSCI, "001", kEtudeAncienne));
  // Static so that the lambda can count without a capture; it is set to zero separately because a
  // static keeps its value if the test is repeated in one process.
  static int ecritures;
  ecritures = 0;
  ModifieEtudeSCI = [](std::string_view fichier) {
    ++ecritures;
    HModifie(fichier);
  };
  // Only the first load finds version 1. The second load and the header rows find the stored
  // version 2 and must not write again.
  LitSimSCI(kCleEtudeSCI, "");
  LitSimSCI(kCleEtudeSCI, "");
  EcritLignesEnteteSimSCI(kCleEtudeSCI, 1, kCleTravailSCI, "O");
  EXPECT_EQ(ecritures, 1);

  SupprimeParPrefixe("PRODUITS", "CLEFPROD", kCleEtudeSCI);
  Charge(Fiche("SIMSCI00", kDossierSCI, "001", kEtudeAncienne));
  // Modifying a file that does not exist makes the write fail. The user is told once, the upgraded
  // study remains usable in memory, and the record on file keeps version 1.
  ModifieEtudeSCI = [](std::string_view) { HModifie("PASUNFICHIER"); };
  testing::ScriptedHostForTest hote("");
  LitSimSCI(kCleEtudeSCI, "");
  EXPECT_EQ(Erreurs(hote).size(), 1u);
  EXPECT_EQ(SimSCI.Version.Get(), "2");
  EXPECT_FLOAT_EQ(SimSCI.TotalImpots[29].Get(), 1630);
  EXPECT_EQ(Stockee(kCleEtudeSCI).Version.Get(), "1");
}

TEST_F(EtudeSCIStockeeTest, InConsultationTheUpgradeStaysInMemory) {
  Charge(Fiche("SIMSCI00", kDossierSCI, "001", kEtudeAncienne));
  // The flag is put back before the stored record is read. The checks in between are EXPECTs, so a
  // failed one does not skip the reset.
  ModeConsultation = true;
  LitSimSCI(kCleEtudeSCI, "");
  EXPECT_EQ(SimSCI.Version.Get(), "2");
  EXPECT_FLOAT_EQ(SimSCI.TotalImpots[29].Get(), 1630);
  ModeConsultation = false;
  const RSimSCI stockee = Stockee(kCleEtudeSCI);
  EXPECT_EQ(stockee.Version.Get(), "1");
  EXPECT_EQ(stockee.ModeFiscalite.Get(), "");  // the older layout's bytes are still there
}

TEST_F(EtudeSCIStockeeTest, AStudyWithoutCompanionGetsTheNextFreeKeyInMemory) {
  struct Cas {
    const char* nom;
    std::vector<std::string> compagnons;  // dossier, sequence
    const char* attendue;
  };
  // The companions are a flat list of dossier and sequence pairs, hence the step of 2 below. The
  // next key is one above the highest sequence of the study's own dossier: 002 gives 003, the gap
  // at 001 is not filled and the other dossier's 005 does not count.
  const Cas cas[] = {
      {"first of the dossier", {}, "001"},
      {"after 002, another dossier's 005 aside", {kDossierSCI, "002", "020000021", "005"}, "003"},
  };
  for (const Cas& c : cas) {
    SupprimeParPrefixe("PRODUITS", "CLEFPROD", "SIMSCI");
    Charge(Fiche("SIMSCI00", kDossierSCI, "001", "  @93 = text(1): 2\n"));
    for (size_t i = 0; i < c.compagnons.size(); i += 2)
      Charge(Complement(c.compagnons[i], c.compagnons[i + 1]));
    // A second load must find the same key, as the first one reserved nothing in the database.
    for (int fois = 0; fois < 2; ++fois) {
      LitSimSCI(kCleEtudeSCI, "");
      EXPECT_EQ(SimSCI.CleComplement.Get(), CleSCI("SIMSCI01", kDossierSCI, c.attendue))
          << c.nom;
      EXPECT_EQ(SimSCIComplement.Sequence.Get(), c.attendue) << c.nom;
    }
    EXPECT_FALSE(LitEnregistrementExact("PRODUITS", "CLEFPROD",
                                        CleSCI("SIMSCI01", kDossierSCI, c.attendue)))
        << c.nom;
  }
}

TEST_F(EtudeSCIStockeeTest, OnlyACompanionOfTheStudysOwnDossierIsRead) {
  struct Cas {
    const char* nom;
    std::string nommee;
    bool lue;
  };
  const Cas cas[] = {
      {"its own", CleSCI("SIMSCI01", kDossierSCI, "004"), true},
      {"another dossier's", CleSCI("SIMSCI01", "020000021", "004"), false},
      {"another kind of record", CleSCI("SIMSCI00", kDossierSCI, "004"), false},
  };
  // All three candidates exist, so a refusal comes from the key's kind or dossier and not from a
  // missing record. The 9999 would reveal that the wrong companion had been read.
  Charge(Complement(kDossierSCI, "004", "  @34 = byte: 2\n  @35 = single: 1234\n"));
  Charge(Complement("020000021", "004", "  @34 = byte: 2\n  @35 = single: 9999\n"));
  Charge(Fiche("SIMSCI00", kDossierSCI, "004", "  @93 = text(1): 2\n"));
  for (const Cas& c : cas) {
    SupprimeParPrefixe("PRODUITS", "CLEFPROD", kCleEtudeSCI);
    Charge(Fiche("SIMSCI00", kDossierSCI, "001",
                 "  @93 = text(1): 2\n  @3404 = text(28): \"" + c.nommee + "\"\n"));
    testing::ScriptedHostForTest hote("");
    LitSimSCI(kCleEtudeSCI, "");
    // A refused companion leaves zeros and one error. The study then gets 005, since 004 is
    // already taken in its own dossier.
    EXPECT_EQ(SimSCIComplement.ModeAmortissement, c.lue ? 2 : 0) << c.nom;
    EXPECT_FLOAT_EQ(SimSCIComplement.AmortissementsSaisis[0].Get(), c.lue ? 1234 : 0) << c.nom;
    EXPECT_EQ(Erreurs(hote).size(), c.lue ? 0u : 1u) << c.nom;
    if (!c.lue) {
      EXPECT_EQ(SimSCI.CleComplement.Get(), CleSCI("SIMSCI01", kDossierSCI, "005")) << c.nom;
    }
  }
}

TEST_F(EtudeSCIStockeeTest, TheMinimumRateIsSetOnlyWhenLandIncomeBearsLevies) {
  Charge(Fiche("SIMSCI00", kDossierSCI, "001",
               "  @93 = text(1): 2\n  @3404 = text(28): \"SIMSCI01        020000011001\"\n"));
  // With the flag at 0 the entered 0.5 is replaced by 0.2; with the flag at 1 it is kept. Only the
  // companion is replaced between turns, the study naming it stays.
  for (int sansPrelevements : {0, 1}) {
    SupprimeParPrefixe("PRODUITS", "CLEFPROD", "SIMSCI01");
    Charge(Complement(kDossierSCI, "001",
                      "  @506 = byte: " + std::to_string(sansPrelevements) +
                          "\n  @507 = single: 0.5\n"));
    LitSimSCI(kCleEtudeSCI, "");
    EXPECT_FLOAT_EQ(SimSCIComplement.TauxMinimum.Get(), sansPrelevements ? 0.5f : 0.2f);
  }
}

TEST_F(EtudeSCIStockeeTest, AMissingStudyLoadsAsZerosAndNewMarksTheLayout) {
  LitSimSCI(kCleEtudeSCI, "NEW");
  EXPECT_EQ(SimSCI.Version.Get(), "2");
  EXPECT_EQ(SimSCI.TypeAcquisition.Get(), "");
  EXPECT_EQ(SimSCI.CleComplement.Get(), CleSCI("SIMSCI01", kDossierSCI, "001"));
}

TEST_F(EtudeSCIStockeeTest, HeaderRows) {
  struct Cas {
    const char* nom;
    int exemplaires;
    const char* choix;
    std::vector<std::string> options;  // the "IWTYPIMP" rows written
  };
  // The fifteen flags come back as ten: that row stops at 32 characters, 12 for the start and two
  // for each flag, which is why it ends in a comma. Zero copies write no rows at all, not even the
  // study's type.
  const Cas cas[] = {
      {"the wizard's fifteen flags", 1, "OOOOOOOOOOOOOOO", {"IMPSIMSCI,1,O,O,O,O,O,O,O,O,O,O,"}},
      {"one flag", 2, "O", {"IMPSIMSCI,2,O"}},
      {"no flag", 1, "", {"IMPSIMSCI,1,"}},
      {"no copy", 0, "OOO", {}},
  };
  Charge(Fiche("SIMSCI00", kDossierSCI, "001", kEtudeAncienne));
  for (const Cas& c : cas) {
    SupprimeLignesInterfa(kCleTravailSCI);
    EcritLignesEnteteSimSCI(kCleEtudeSCI, c.exemplaires, kCleTravailSCI, c.choix);
    EXPECT_EQ(Textes("IWTYPIMP"), c.options) << c.nom;
    const std::vector<std::string> type = Textes("IWTYPESCI");
    // The older study is read through its upgrade: kind 4, tax method 2.
    EXPECT_EQ(type, c.options.empty() ? std::vector<std::string>{}
                                      : std::vector<std::string>{"4,2,"})
        << c.nom;
    EXPECT_EQ(Textes("IWNUMCLI").size(), c.options.size()) << c.nom;
  }
  // Writing header rows alone is enough to store the upgrade. A study that does not exist, such as
  // 002 below, gives no rows even when a copy is asked for.
  EXPECT_EQ(Stockee(kCleEtudeSCI).Version.Get(), "2");
  SupprimeLignesInterfa(kCleTravailSCI);
  EcritLignesEnteteSimSCI(CleSCI("SIMSCI00", kDossierSCI, "002"), 1, kCleTravailSCI, "O");
  EXPECT_TRUE(Textes("IWTYPIMP").empty());
}

}  // namespace
}  // namespace velmora
