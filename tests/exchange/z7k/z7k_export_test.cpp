#include "exchange/z7k/z7k_export.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "calc/dossier_fixture.h"
#include "calc/record_access.h"
#include "common/scratch_folder.h"
#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_choosers.h"
#include "foundation/settings/param_files.h"
#include "platform/settings.h"

namespace velmora {
namespace {

const std::string kDossierZ7K = "01000012";

std::string LitFichierZ7K(const std::string& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void LigneDossierZ7K(const char* fichier, const std::string& code, const std::string& rubrique,
                     const std::string& numero, float valeur, const std::string& designation,
                     const std::string& etat = "") {
  HRaz(fichier);
  EcritTexteItemHF(fichier, 1, code);
  EcritTexteItemHF(fichier, 2, rubrique);
  EcritTexteItemHF(fichier, 3, numero);
  EcritReelItemHF(fichier, 4, valeur);
  EcritTexteItemHF(fichier, 5, designation);
  EcritTexteItemHF(fichier, 7, etat);
  EcritTexteItemHF(fichier, 9, "20100101");
}

class Z7KExport : public testing::DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    for (char p : {'1', '2', '3'}) {
      HRaz("CLIENT");
      EcritTexteItemHF("CLIENT", 1, "01");
      EcritTexteItemHF("CLIENT", 2, "000012");
      EcritTexteItemHF("CLIENT", 3, std::string(1, p));
      EcritTexteItemHF("CLIENT", 4, p == '1' ? "DUPONT;DURAND" : "DUPONT");
      EcritTexteItemHF("CLIENT", 6, p == '1' ? "Jean" : "Marie");
      EcritTexteItemHF("CLIENT", 13, "M");
      EcritTexteItemHF("CLIENT", 14, p == '1' ? "1" : "2");
      EcritTexteItemHF("CLIENT", 15, p == '1' ? "19650412" : "19680101");
      EcritTexteItemHF("CLIENT", 16, "19900630");
      EcritTexteItemHF("CLIENT", 23, "10001");
      EcritReelItemHF("CLIENT", 47, 0.3f);
      EcritTexteItemHF("CLIENT", 60, p == '1' ? "Ingénieur\r\nconseil" : "Médecin");
      EcritTexteItemHF("CLIENT", 63, "20200102");
      EcritTexteItemHF("CLIENT", 64, "20240301");
      HAjoute("CLIENT");
      HRaz("CLIPART");
      EcritTexteItemHF("CLIPART", 1, kDossierZ7K + p);
      EcritReelItemHF("CLIPART", 9, 2.5f);
      EcritReelItemHF("CLIPART", 12, 10388.7f, 0);
      EcritTexteItemHF("CLIPART", 27, p == '1' ? "Z00000001" : "Z00000002");
      EcritTexteItemHF("CLIPART", 32, "  Cabinet   Martin  ");
      EcritTexteItemHF("CLIPART", 44, p == '1' ? "HN 4711" : "HN 9999");
      EcritTexteItemHF("CLIPART", 53, "20240101");
      EcritTexteItemHF("CLIPART", 54, "SAINT ETIENNE");
      EcritTexteItemHF("CLIPART", 55, "42");
      HAjoute("CLIPART");
    }
    HRaz("ADRESSES");
    EcritTexteItemHF("ADRESSES", 1, "01");
    EcritTexteItemHF("ADRESSES", 2, "000012");
    EcritTexteItemHF("ADRESSES", 3, "001");
    EcritTexteItemHF("ADRESSES", 4, std::string("12 rue des Lilas") + std::string(54, ' ') + "Bât. B");
    EcritTexteItemHF("ADRESSES", 5, "42000");
    EcritTexteItemHF("ADRESSES", 6, "Saint-Étienne");
    EcritTexteItemHF("ADRESSES", 12, "jean@exemple.fr;x");
    HAjoute("ADRESSES");
    // A child of 10 with a note of three lines.
    HRaz("ENFANT");
    EcritTexteItemHF("ENFANT", 1, kDossierZ7K + "3");
    EcritTexteItemHF("ENFANT", 2, "001");
    EcritTexteItemHF("ENFANT", 3, "Paul");
    EcritTexteItemHF("ENFANT", 4, "DUPONT");
    EcritTexteItemHF("ENFANT", 7, "1");
    EcritTexteItemHF("ENFANT", 8, "20140301");
    SetItemInt16("ENFANT", 11, 25);
    EcritTexteItemHF("ENFANT", 18, "ENFANT  000000011000010001");
    HAjoute("ENFANT");
    for (int l = 1; l <= 3; ++l) {
      HRaz("COMMENTE");
      EcritTexteItemHF("COMMENTE", 1, "ENFANT  ");
      EcritTexteItemHF("COMMENTE", 2, kDossierZ7K + "1");
      EcritTexteItemHF("COMMENTE", 3, "00001");
      EcritTexteItemHF("COMMENTE", 4, "00" + std::to_string(l));
      EcritTexteItemHF("COMMENTE", 5, l == 1 ? "Etudes à Lyon;" : l == 2 ? " puis Paris" : ", stage.");
      HAjoute("COMMENTE");
    }
    // A home, a sold flat, two property companies (01007): the one taxed as
    // its partners are goes with the rental properties.
    LigneDossierZ7K("IMMOBUSA", kDossierZ7K + "3", "01001", "001", 300000, "Maison, Lyon");
    EcritReelItemHF("IMMOBUSA", 6, 250000);
    EcritTexteItemHF("IMMOBUSA", 8, "30001");
    EcritTexteItemHF("IMMOBUSA", 10, "O");  // given: not the IFI exemption
    EcritTexteItemHF("IMMOBUSA", 12, "N");
    EcritTexteItemHF("IMMOBUSA", 15, "12 rue des Lilas");
    EcritTexteItemHF("IMMOBUSA", 16, "69002");
    EcritTexteItemHF("IMMOBUSA", 17, "LYON");
    HAjoute("IMMOBUSA");
    // A let studio with its 2044 record.
    LigneDossierZ7K("IMMORAPP", kDossierZ7K + "1", "02001", "001", 200000, "Studio");
    EcritReelItemHF("IMMORAPP", 6, 7200);  // the rent, not its price
    EcritTexteItemHF("IMMORAPP", 12, "O");
    EcritReelItemHF("IMMORAPP", 13, 150000);
    EcritTexteItemHF("IMMORAPP", 35, "20050601");
    HAjoute("IMMORAPP");
    HRaz("RFONCIER");
    EcritTexteItemHF("RFONCIER", 1, kDossierZ7K + "1" + "02001" + "001");
    EcritTexteItemHF("RFONCIER", 2, "001");
    EcritTexteItemHF("RFONCIER", 4, "35201");
    EcritReelItemHF("RFONCIER", 6, 9600, 0);
    EcritReelItemHF("RFONCIER", 6, 500, 8);
    EcritReelItemHF("RFONCIER", 6, 1200.4f, 19);
    EcritReelItemHF("RFONCIER", 16, 100);
    HAjoute("RFONCIER");
    // The house's bare ownership given to the child, and a gift to a donee
    // no longer in the dossier.
    HRaz("SUCCRESE");
    EcritTexteItemHF("SUCCRESE", 1, kDossierZ7K + "1");
    EcritTexteItemHF("SUCCRESE", 2, "1");
    EcritTexteItemHF("SUCCRESE", 3, "001");
    EcritTexteItemHF("SUCCRESE", 4, "DUPONT");
    EcritTexteItemHF("SUCCRESE", 5, "Paul");
    HAjoute("SUCCRESE");
    for (const char* donataire : {"0100001211001", "0100001211009"}) {
      HRaz("BIENSDON");
      EcritTexteItemHF("BIENSDON", 1, donataire);
      EcritTexteItemHF("BIENSDON", 2, "001");
      EcritTexteItemHF("BIENSDON", 3, kDossierZ7K + "3" + "01001" + "001");
      EcritTexteItemHF("BIENSDON", 6, "20200101");
      EcritReelItemHF("BIENSDON", 9, 60000, 1);
      EcritReelItemHF("BIENSDON", 13, 300000);
      HAjoute("BIENSDON");
    }
    HRaz("RETRPERS");
    EcritTexteItemHF("RETRPERS", 1, kDossierZ7K + "1");
    EcritTexteItemHF("RETRPERS", 2, "70001");
    EcritTexteItemHF("RETRPERS", 3, "001");
    EcritReelItemHF("RETRPERS", 4, 12000);
    EcritTexteItemHF("RETRPERS", 5, "Retraite; AGIRC");
    EcritTexteItemHF("RETRPERS", 6, "20300101");
    HAjoute("RETRPERS");
    LigneDossierZ7K("IMMOBUSA", kDossierZ7K + "1", "01002", "001", 90000, "Appartement vendu", "V");
    HAjoute("IMMOBUSA");
    LigneDossierZ7K("PARTICIP", kDossierZ7K + "1", "60001", "001", 50000, "SCI Les Pins");
    EcritTexteItemHF("PARTICIP", 74, "01007");
    EcritTexteItemHF("PARTICIP", 20, "N");
    EcritTexteItemHF("PARTICIP", 22, "01007");  // an income type, not the form
    EcritReelItemHF("PARTICIP", 15, 400000);
    SetItemInt32("PARTICIP", 81, 1000);
    SetItemInt32("PARTICIP", 69, 125);
    EcritTexteItemHF("PARTICIP", 39, "O");
    HAjoute("PARTICIP");
    LigneDossierZ7K("PARTICIP", kDossierZ7K + "1", "60001", "002", 80000, "SCI des Quais");
    EcritTexteItemHF("PARTICIP", 74, "01007");
    EcritTexteItemHF("PARTICIP", 20, "O");
    HAjoute("PARTICIP");
    // An excluded loan and an entered one.
    LigneDossierZ7K("EMPRUNTS", kDossierZ7K + "3", "54001", "001", 1000, "Prêt exclu");
    EcritTexteItemHF("EMPRUNTS", 10, "O");
    HAjoute("EMPRUNTS");
    LigneDossierZ7K("EMPRUNTS", kDossierZ7K + "3", "54999", "002", 6000, "Prêt saisi");
    EcritReelItemHF("EMPRUNTS", 13, 80000);
    SetItemInt16("EMPRUNTS", 16, 15);
    EcritTexteItemHF("EMPRUNTS", 17, "32003");
    EcritTexteItemHF("EMPRUNTS", 19, kDossierZ7K + "3" + "01001" + "001");
    HAjoute("EMPRUNTS");
    LigneDossierZ7K("REVENUS", kDossierZ7K + "1", "40001", "001", 50000, "Salaire");
    HAjoute("REVENUS");
    LigneDossierZ7K("REVENUS", kDossierZ7K + "2", "40001", "001", 0.4f, "Rien");
    HAjoute("REVENUS");
    LigneDossierZ7K("DEPENSES", kDossierZ7K + "3", "52001", "001", 1200, "Vie courante");
    HAjoute("DEPENSES");
    CodeDossierCourant = kDossierZ7K + "1";
  }
  void TearDown() override {
    CodeDossierCourant.clear();
    SetInstallFolder("");
    DossierTest::TearDown();
  }
  // The chosen folder, kept where the export reads it.
  void DossierExport(const std::string& valeur) {
    std::filesystem::create_directories(base_.path() + "/Prog");
    std::filesystem::create_directories(base_.path() + "/FIC01");
    SetInstallFolder(base_.path() + "/Prog");
    TParamDTA().EcritParametre("INTERFACEZ7K", valeur);
  }
  testing::ScratchFolder base_;
  testing::ScratchFolder sortie_;
};

TEST_F(Z7KExport, TheDossierFileLineByLine) {
  ASSERT_TRUE(EcritFichierZ7K(sortie_.path(), "QORZ7K_01000012.TXT", kDossierZ7K + "1"));
  std::string stamp;
  for (char p : {'1', '2', '3'}) {
    ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", kDossierZ7K + p));
    const std::string s = TexteItemHF("CLIENT", 84);
    ASSERT_EQ(s.size(), 17u) << p;
    if (p == '1') stamp = s;
    EXPECT_EQ(s, stamp) << p;
  }
  std::string attendu = LitFichierZ7K(std::string(VELMORA_SOURCE_DIR) + "/tests/exchange/z7k/golden/dossier.txt");
  for (size_t at; (at = attendu.find("{HORODATAGE}")) != std::string::npos;) attendu.replace(at, 12, stamp);
  const std::string ecrit = LitFichierZ7K(sortie_.path() + "/QORZ7K_01000012.TXT");
  // Run by hand with VELMORA_Z7K_DUMP=<file> to see a changed output.
  if (const char* d = std::getenv("VELMORA_Z7K_DUMP")) std::ofstream(d, std::ios::binary) << ecrit;
  EXPECT_EQ(ecrit, attendu);
}

TEST_F(Z7KExport, ValuesNeverBreakTheirLine) {
  EXPECT_EQ(TexteValeurZ7K("a;b\r\nc,d"), "a bc,d");
  EXPECT_EQ(DesignationZ7K("a;b\r\nc,d"), "a bc d");
}

TEST_F(Z7KExport, AnUnsetFolderIsAskedForAndAMissingOneClearsTheSetting) {
  DossierExport("");
  // The adviser leaves the folder chooser without choosing.
  testing::ScriptedHostForTest hote("folder\n");
  EXPECT_FALSE(ExporteDossierZ7K(kDossierZ7K + "1"));
  const auto commandes = hote.Commands();
  int info = 0, choix = 0;
  for (const auto& c : commandes) {
    info += c.rfind("INFO,Le répertoire qui recevra les dossiers à interfacer", 0) == 0;
    choix += c == "Exécute(\"OuvrirSelecteurRepert\",\"\",\"Choisir un répertoire d'exportation vers Z7K\")";
  }
  EXPECT_EQ(info, 1);
  EXPECT_EQ(choix, 1);
  std::string valeur = "?";
  TParamDTA().LitParametre("INTERFACEZ7K", valeur);
  EXPECT_EQ(valeur, "");
}

TEST_F(Z7KExport, AKeptFolderReceivesTheFileAndABadOneIsRefused) {
  DossierExport(sortie_.path());
  EXPECT_TRUE(ExporteDossierZ7K(kDossierZ7K + "1"));
  EXPECT_TRUE(std::filesystem::exists(sortie_.path() + "/QORZ7K_01000012.TXT"));
  // A folder with a control character, or a code unfit for a file name,
  // writes nothing.
  DossierExport(sortie_.path() + "\t");
  EXPECT_FALSE(ExporteDossierZ7K(kDossierZ7K + "1"));
  DossierExport(sortie_.path());
  EXPECT_FALSE(ExporteDossierZ7K("../x0001"));
  std::string valeur;
  TParamDTA().LitParametre("INTERFACEZ7K", valeur);
  EXPECT_EQ(valeur, sortie_.path());
  // A folder's quote cannot end the chooser's argument.
  EXPECT_EQ(CommandeChoixRepertoireHote("C:\\a\" ,\"b", "t"),
            "Exécute(\"OuvrirSelecteurRepert\",\"C:\\a' ,'b\",\"t\")");
}

}  // namespace
}  // namespace velmora
