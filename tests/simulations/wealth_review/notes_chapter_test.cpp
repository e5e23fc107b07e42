#include "simulations/wealth_review/notes_chapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/print_keys.h"
#include "platform/clock.h"
#include "simulations/print_rows_support.h"

namespace velmora {
namespace {

using testing::LignesInterfa;
using testing::ScriptedHostForTest;

const std::string kCle = "20240307140509";

// A note key as the entry screens make it: kind, dossier, "1", number, "000".
std::string CleNote(const std::string& genre, const std::string& dossier, const std::string& numero) {
  return AjusteLongueur(genre, 8) + dossier + "1" + numero + "000";
}

void AjouteLignesNote(const std::string& genre, const std::string& dossier,
                      const std::string& numero, const std::vector<std::string>& lignes) {
  for (size_t i = 0; i < lignes.size(); ++i) {
    HRaz("COMMENTE");
    EcritTexteItemHF("COMMENTE", 1, AjusteLongueur(genre, 8));
    EcritTexteItemHF("COMMENTE", 2, dossier + "1");
    EcritTexteItemHF("COMMENTE", 3, numero);
    EcritTexteItemHF("COMMENTE", 4, FormateEntier(static_cast<int>(i), 3));
    EcritTexteItemHF("COMMENTE", 5, lignes[i]);
    EcritTexteItemHF("COMMENTE", 6, "E");
    HAjoute("COMMENTE");
  }
}

void AjouteBien(const char* fichier, const std::string& code, const std::string& rubrique,
                const std::string& numero, const std::string& libelle, const std::string& cleNote) {
  HRaz(fichier);
  EcritTexteItemHF(fichier, 1, code);
  EcritTexteItemHF(fichier, 2, rubrique);
  EcritTexteItemHF(fichier, 3, numero);
  EcritTexteItemHF(fichier, 5, libelle);
  EcritTexteItemHF(fichier, ItemCleNote(fichier), cleNote);
  HAjoute(fichier);
}

class NotesChapter : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    SetTestClock({2024, 3, 7, 14, 5, 9, 0});
    CodeDossierCourant = "DU0000011";
    SetPrintKeyInUseTest(&CleImpressionUtilisee);
  }
  void TearDown() override {
    SetPrintKeyInUseTest(nullptr);
    ReinitialiseCodeDossierCourant();
    UseRealClock();
    BaseHFTest::TearDown();
  }

  static void AjouteClipart(const std::string& cleNote) {
    HRaz("CLIPART");
    EcritTexteItemHF("CLIPART", 1, "DU0000011");
    WriteRecordText(TamponHF("CLIPART") + 890, 8, "20240615");
    EcritTexteItemHF("CLIPART", ItemCleNote("CLIPART"), cleNote);
    HAjoute("CLIPART");
  }

  std::vector<std::string> Prepare(const std::string& cle) {
    ScriptedHostForTest hote("");
    PrepareImpNotes("DU0000011", cle);
    commandes_ = hote.Commands();
    return LignesInterfa(cle.empty() ? kCle : cle);
  }

  std::vector<std::string> commandes_;
};

TEST_F(NotesChapter, HouseholdNotesInGroupOrder) {
  AjouteClipart(CleNote("CLIPART", "DU000001", "00001"));
  AjouteLignesNote("CLIPART", "DU000001", "00001", {"Communauté, réduite aux acquêts"});
  // The child's note was made in another dossier: it is filed under the open one.
  HRaz("ENFANT");
  EcritTexteItemHF("ENFANT", 1, "DU0000011");
  EcritTexteItemHF("ENFANT", 2, "001");
  EcritTexteItemHF("ENFANT", 3, "  Léa ");
  EcritTexteItemHF("ENFANT", 4, "DUPONT");
  EcritTexteItemHF("ENFANT", 18, CleNote("ENFANT", "ZZ999999", "00002"));
  HAjoute("ENFANT");
  AjouteLignesNote("ENFANT", "DU000001", "00002", {"Etudiante", "", "Autonome en 2026"});
  // A first asset whose note has no line still takes number 2.
  AjouteBien("IMMOBUSA", "DU0000011", "01001", "001", "Résidence principale",
             CleNote("IMMOBUSA", "DU000001", "00003"));
  AjouteBien("VALMOBIL", "DU0000013", "05001", "001", "", CleNote("VALMOBIL", "DU000001", "00004"));
  AjouteLignesNote("VALMOBIL", "DU000001", "00004", {"PEA, ouvert en 2010"});
  HRaz("RUBRIQUE");
  EcritTexteItemHF("RUBRIQUE", 1, "05");
  EcritTexteItemHF("RUBRIQUE", 2, "001");
  EcritTexteItemHF("RUBRIQUE", 3, "Actions, obligations");
  HAjoute("RUBRIQUE");
  // Another dossier's asset stays out.
  AjouteBien("IMMOBUSA", "DU0000021", "01001", "001", "Autre", CleNote("IMMOBUSA", "DU000002", "00001"));

  // In key order: the row code comes before the numbers.
  const std::vector<std::string> attendu = {
      "IWNOTES|||Régime matrimonial",
      "IWNOTES||00001|Communauté# réduite aux acquêts",
      "IWNOTES|00001||Léa DUPONT",
      "IWNOTES|00001|00001|Etudiante",
      "IWNOTES|00001|00002|",
      "IWNOTES|00001|00003|Autonome en 2026",
      "IWNOTES|00003||Actions# obligations",
      "IWNOTES|00003|00001|PEA# ouvert en 2010",
      "IWNOTES|32767||",
      "IWNUMCLI|||DU0000011,20240615",
      "IWTYPIMP|||IMPNOTES,1,O",
  };
  EXPECT_EQ(Prepare(""), attendu);
  EXPECT_NE(commandes_.front().find("ATTENTE3"), std::string::npos);
  EXPECT_EQ(commandes_.back(), "FERME");
  // The wait window names each group in turn, after an empty first text, on
  // the line its window declares.
  std::vector<std::string> etapes;
  for (const std::string& c : commandes_) {
    EXPECT_EQ(c.rfind("AFFICHE,MESSAGE1,", 0), std::string::npos) << c;
    if (c.rfind("AFFICHE,MESSAGE1_3=", 0) == 0) etapes.push_back(c.substr(19));
  }
  EXPECT_EQ(etapes, (std::vector<std::string>{
                        "", "REGIME MATRIMONIAL", "ENFANTS", "SUCCESSIBLES", "DONATEURS",
                        "IMMOBILIER D'USAGE", "IMMOBILIER DE RAPPORT", "PATRIMOINE FONCIER",
                        "VALEURS MOBILIERES", "LIQUIDITES", "ASSURANCE-VIE", "VALEURS DIVERSES",
                        "PATRIMOINE PROFESSIONNEL ET DROITS SOCIAUX", "ACTIF PREVISIBLE",
                        "REVENUS", "DETTES ET ENGAGEMENTS", "DEPENSES D'USAGE", "EMPRUNTS",
                        "IMPÔTS ET TAXES", "PASSIF EVENTUEL", "RETRAITE PERSONNELLE"}));

  // A second run under the same key replaces the first.
  EXPECT_EQ(Prepare(kCle), attendu);
}

TEST_F(NotesChapter, EmptyDossierAndPartnerBusiness) {
  // A business held by the partner takes a number but prints nothing; the
  // client's next note shows the skipped number.
  AjouteBien("PARTICIP", "DU0000012", "60002", "001", "SARL Dupont", CleNote("PARTICIP", "DU000001", "00001"));
  AjouteLignesNote("PARTICIP", "DU000001", "00001", {"Parts de la gérante"});
  AjouteBien("REVENUS", "DU0000011", "10001", "001", "Salaire", CleNote("REVENUS", "DU000001", "00002"));
  AjouteLignesNote("REVENUS", "DU000001", "00002", {"Brut annuel"});
  EXPECT_EQ(Prepare(kCle), (std::vector<std::string>{
                               "IWNOTES|00002||Salaire",
                               "IWNOTES|00002|00001|Brut annuel",
                               "IWNOTES|32767||",
                               "IWNUMCLI|||DU0000011,",
                               "IWTYPIMP|||IMPNOTES,1,O",
                           }));
}

TEST_F(NotesChapter, OtherJobsOfTheDossierStay) {
  EcritLigneInterfa("20240101000000", "IWTYPIMP", 0, 0, "IMPDOCU,1,O");
  Prepare(kCle);
  EXPECT_EQ(LignesInterfa("20240101000000"), (std::vector<std::string>{"IWTYPIMP|||IMPDOCU,1,O"}));
}

}  // namespace
}  // namespace velmora
