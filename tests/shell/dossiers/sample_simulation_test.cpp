// The sample's restructuring simulation of the MARTIN household is what the
// asset duplication makes of the real dossier, plus the restructuring itself:
// a duplication run now on the sample gives the same records, byte for byte,
// but for the securities account turned into a life-insurance contract.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/operations.h"
#include "foundation/settings/session.h"
#include "shell/dossiers/asset_duplication.h"
#include "shell/dossiers/dossier_fixture.h"

namespace velmora {
namespace {

const std::string kSampleFixtures = std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures";
// The real dossier, the sample's simulation, and a fresh copy made here.
constexpr const char* kSampleReel = "01000001";
constexpr const char* kSampleSimulation = "01100005";
constexpr const char* kSampleCopie = "01100009";

void RemplaceTout(std::string& s, const std::string& de, const std::string& par) {
  for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + par.size()))
    s.replace(p, de.size(), par);
}

// The data part of every record of every copied file that names a dossier (its
// eight characters, or the client number alone as CLIENT keeps it), the
// fresh copy's code and rank written as the sample simulation's.
std::map<std::string, std::multiset<std::string>> FichesDuDossier(const std::string& code) {
  const std::string numero = code.substr(2);
  std::map<std::string, std::multiset<std::string>> r;
  for (const FichierHF& f : CatalogueHF()) {
    // The links themselves are not copied.
    if (f.cles.empty() || f.nom == "SIMULPAT" || !FichierHFExiste(f.nom)) continue;
    HLitPremier(f.nom, f.cles.front().nom);
    while (!HEnDehors()) {
      std::string octets(reinterpret_cast<const char*>(f.tampon),
                         static_cast<size_t>(f.partieDonnees));
      if (octets.find(code) != std::string::npos ||
          (f.nom == "CLIENT" && TexteItemHF("CLIENT", 2) == numero)) {
        RemplaceTout(octets, kSampleCopie, kSampleSimulation);
        RemplaceTout(octets, std::string(kSampleCopie).substr(2),
                     std::string(kSampleSimulation).substr(2));
        RemplaceTout(octets, "(3) MARTIN", "(2) MARTIN");
        r[f.nom].insert(octets);
      }
      HLitSuivant(f.nom, f.cles.front().nom);
    }
  }
  return r;
}

// The file and leading text items (the key's parts) of the records found on
// one side only.
std::set<std::string> SeulementDans(const std::map<std::string, std::multiset<std::string>>& a,
                                    const std::map<std::string, std::multiset<std::string>>& b) {
  std::set<std::string> r;
  for (const auto& [fichier, fiches] : a)
    for (const std::string& octets : fiches) {
      const auto it = b.find(fichier);
      if (it != b.end() && it->second.count(octets) >= fiches.count(octets)) continue;
      std::string description = fichier;
      for (const ItemHF& item : TrouveFichierHF(fichier)->items) {
        if (item.symbole != 'T') break;
        description +=
            " " + ReadRecordText(reinterpret_cast<const uint8_t*>(octets.data()) + item.offset,
                                 item.taille);
      }
      r.insert(description);
    }
  return r;
}

class SampleSimulation : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    RepertoireDonnees = dossier.chemin() + "/";
    std::string erreur;
    ASSERT_TRUE(ChargeFixturesDossier(kSampleFixtures, dossier.chemin(), &erreur)) << erreur;
  }
  void TearDown() override {
    RepertoireDonnees.clear();
    BaseHFTest::TearDown();
  }
};

TEST_F(SampleSimulation, IsTheDuplicationOfTheRealDossierWithTheSecuritiesReinvested) {
  // The sample's link: the real dossier's first person, the simulation's.
  ASSERT_TRUE(LitEnregistrementExact("SIMULPAT", "SIMULE", std::string(kSampleSimulation) + "1"));
  EXPECT_EQ(TexteItemHF("SIMULPAT", 1), std::string(kSampleReel) + "1");

  const std::string cle = std::string(kSampleReel) + "1" + kSampleCopie + "1";
  testing::AjouteFiche("SIMULPAT", "CODSIM", cle);
  ASSERT_TRUE(DupliquePatrimoine(cle, "", false, ""));

  const auto echantillon = FichesDuDossier(kSampleSimulation);
  const auto copie = FichesDuDossier(kSampleCopie);
  // Both persons, the assets, flows, heirs, gift (a sum of money: no donated
  // asset), pensions, provident covers and analysis records are there at all.
  for (const char* f : {"CLIENT",   "CLIPART",  "ENFANT",   "IMMOBUSA", "IMMORAPP", "FONCIER",
                        "LIQUIDIT", "PRIMEUNI", "BENEFIPU", "EMPRUNTS", "DETTES",   "REVENUS",
                        "DEPENSES", "IMPOTS",   "SUCCRESE", "DONATION", "PROFCLI",
                        "RETRAITE", "RETRSOUH", "PREVPERS", "PRODUITS", "RFONCIER"})
    EXPECT_EQ(echantillon.count(f), 1u) << f;

  // Sold in the simulation: the securities account and its dividends, and
  // with them the taxes the sample's simulation holds of its own (no flat
  // tax on dividends). The sample's simulation also carries its own work
  // date for the studies (the CLIPART flag a duplication leaves empty).
  EXPECT_EQ(SeulementDans(copie, echantillon),
            (std::set<std::string>{"CLIPART 011000051", "IMPOTS 011000053 51001 001",
                                   "IMPOTS 011000053 51005 001", "REVENUS 011000053 40005 001",
                                   "VALMOBIL 011000053 04001 001"}));
  // Bought: the second contract, for the two children.
  EXPECT_EQ(SeulementDans(echantillon, copie),
            (std::set<std::string>{"BENEFIPU 01100005107001002 0110000511001",
                                   "BENEFIPU 01100005107001002 0110000511002", "CLIPART 011000051",
                                   "IMPOTS 011000053 51001 001", "IMPOTS 011000053 51005 001",
                                   "PRIMEUNI 011000051 07001 002"}));
  // Like the first one, the new contract names its beneficiaries and is paid
  // outside the estate.
  for (const char* contrat : {"01100005107001001", "01100005107001002"}) {
    ASSERT_TRUE(LitEnregistrementExact("PRIMEUNI", "CODCLEF", contrat)) << contrat;
    EXPECT_EQ(TexteItemHF("PRIMEUNI", 22).substr(0, 1), "O") << contrat;
  }
  ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", std::string(kSampleSimulation) + "1"));
  EXPECT_EQ(TexteItemHF("CLIPART", items::clipart::IndicateurSimulation), "O");
}

}  // namespace
}  // namespace velmora
