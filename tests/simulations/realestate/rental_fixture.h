// A database for the rental studies: the sample installation's PRODUITS
// (MARTIN's Pinel study 001 under the household code 010000013 and its
// loan), or small studies written by offset; the study in memory, the
// module's services and the household facts reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "simulations/realestate/rental_module.h"
#include "simulations/realestate/rental_study_store.h"

namespace velmora::testing {

inline const std::string kCleMartin = "VELMOR00        010000013001";

inline std::string CleEtude(const std::string& dossier, const std::string& sequence) {
  return "VELMOR00        " + dossier + sequence;
}

class EtudesLocativesTest : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    ReinitialiseEtudeImmo();
    ReinitialiseServicesEtudesLocatives();
    ReinitialiseEtatMenage();
    ModeConsultation = false;
  }
  void TearDown() override {
    ModeConsultation = false;
    ReinitialiseEtudeImmo();
    ReinitialiseServicesEtudesLocatives();
    ReinitialiseEtatMenage();
    BaseHFTest::TearDown();
  }
  void Charge(const std::string& texte, const char* fichier = "PRODUITS") {
    std::string erreur;
    ASSERT_TRUE(ChargeFixture(fichier, texte, &erreur)) << erreur;
  }
  void ChargeEchantillon(const char* fichier = "PRODUITS") {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures/" + fichier + ".txt");
    std::ostringstream texte;
    texte << in.rdbuf();
    Charge(texte.str(), fichier);
  }
  // The sample's studies with what their taxation reads: the households,
  // their persons and children, the scale and parameters, the taxes.
  void ChargeEchantillonImpot() {
    for (const char* f : {"PRODUITS", "CLIENT", "CLIPART", "BARIMPOT", "PARAMIR", "IMPOTS", "ENFANT"})
      ChargeEchantillon(f);
  }
  // A stored study record: type, dossier, sequence and extra lines.
  static std::string Fiche(const std::string& type, const std::string& dossier,
                           const std::string& sequence, const std::string& lignes = "") {
    return "record\n  1 = " + type + "\n  3 = " + dossier + "\n  4 = " + sequence +
           "\n  13 = E\n  @9 = text(8): \"        \"\n" + lignes;
  }
  // Loads the study afresh from the store.
  static void Recharge(const std::string& cle) {
    EtudeImmoChargee = false;
    ChargeSimAcquisImmoRF(cle);
  }
  static bool Stockee(const std::string& cle) {
    return LitEnregistrementExact("PRODUITS", "CLEFPROD", cle);
  }
  // The stored study's bytes; empty when it is not stored.
  static std::vector<uint8_t> Octets(const std::string& cle, size_t taille) {
    if (!Stockee(cle)) return {};
    const auto* p = reinterpret_cast<const uint8_t*>(&RProduits);
    return std::vector<uint8_t>(p, p + taille);
  }
};

// The row of the studies list's last filling (TABLE1) that the program
// highlights: the first unless it selects another; "" with no row.
inline std::string LigneSurlignee(const std::vector<std::string>& commandes) {
  std::vector<std::string> lignes;
  int choisie = 1;
  for (const std::string& l : commandes) {
    if (l == "TABLE,SUPPRIME,TABLE1,*") {
      lignes.clear();
      choisie = 1;
    } else if (l.rfind("TABLE,AJOUTE,TABLE1=", 0) == 0) {
      lignes.push_back(l.substr(20));
    } else if (l.rfind("TABLE,SELECT,+,TABLE1,", 0) == 0) {
      choisie = std::stoi(l.substr(22));
    }
  }
  return choisie >= 1 && choisie <= static_cast<int>(lignes.size()) ? lignes[choisie - 1] : "";
}

}  // namespace velmora::testing
