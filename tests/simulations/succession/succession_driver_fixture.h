// Households for whole succession computations: the sample's kinship
// rubrics and message texts, the couple of the estate fixture with two
// children, and the results read back.
#pragma once

#include <array>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <string>

#include "calc/record_access.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/records.h"
#include "foundation/text/conversions.h"
#include "simulations/succession/estate_fixture.h"
#include "simulations/succession/succession_driver.h"

namespace velmora::testing {

inline void ChargeFixtureEchantillon(const char* fichier) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures/" + fichier + ".txt");
  std::ostringstream texte;
  texte << in.rdbuf();
  std::string erreur;
  ASSERT_TRUE(ChargeFixture(fichier, texte.str(), &erreur)) << erreur;
}

inline void AjouteClipart(const std::string& code) {
  HRaz("CLIPART");
  EcritTexteItemHF("CLIPART", 1, code);
  HAjoute("CLIPART");
}

inline std::string IndicateurPersonne(const std::string& code, int rang) {
  if (!LitEnregistrementExact("CLIENT", "CODCLI", code)) return "?";
  return ItemSubText("CLIENT", 30, 2 * (rang - 1), 1);
}

inline void FixeIndicateur(const std::string& code, int rang, const std::string& valeur) {
  if (!LitEnregistrementExact("CLIENT", "CODCLI", code)) return;
  SetItemSubText("CLIENT", 30, 2 * (rang - 1), 1, valeur);
  HModifie("CLIENT");
}

// The text of the "DC2" row of a deceased, "?" when there is none.
inline std::string LigneTransmission(const std::string& code) {
  HLitRecherche("INTERFA", "MOTCLEF", "DC2" + code);
  if (HEnDehors() || SupprimeBlancs(RInterfa.CODMOT.Get(), 2) != "DC2" + code) return "?";
  return SupprimeBlancs(RInterfa.TexteComplet.Get(), 2);
}

// A gift whose amounts and values are those given (items 6, 7 and 9).
inline void AjouteDon(const std::string& heritier, const std::string& numero, const std::string& date,
                      const std::string& categorie, std::array<float, 3> montants) {
  HRaz("DONATION");
  EcritTexteItemHF("DONATION", 1, heritier);
  EcritTexteItemHF("DONATION", 2, numero);
  EcritTexteItemHF("DONATION", 3, categorie);
  EcritTexteItemHF("DONATION", 5, date);
  for (int item : {6, 7, 8, 9})
    for (int k = 0; k < 3; ++k) EcritReelItemHF("DONATION", item, montants[k], k);
  HAjoute("DONATION");
}

// A batch computation without window; the error count.
inline int16_t CalculeSansFenetre(const std::string& code) {
  int16_t erreurs = -1;
  LanceCalculSuccession(code, "JBQ", erreurs, true);
  return erreurs;
}

// A couple married under community on 2000-05-01, he born 1975-06-01, she
// 1977-06-01 (47 on the work date), two children, the younger a minor:
// joint residence 400 000, joint savings 200 000, his securities 100 000.
class FoyerTest : public MenageTest {
 protected:
  void SetUp() override {
    MenageTest::SetUp();
    ChargeBaremes();
    ChargeFixtureEchantillon("ANNEXE");
    ChargeFixtureEchantillon("MESSAGES");
    AjouteClipart(kDefunt);
    AjouteClipart(kConjoint);
    for (const auto& [numero, naissance] : {std::pair<const char*, const char*>{"001", "20000301"},
                                            {"002", "20100301"}}) {
      HRaz("ENFANT");
      EcritTexteItemHF("ENFANT", 1, kMenage);
      EcritTexteItemHF("ENFANT", 2, numero);
      EcritTexteItemHF("ENFANT", 8, naissance);
      HAjoute("ENFANT");
    }
    FixeNaissanceDefunt("19750601");
    ModifieClient(kConjoint, 15, "19770601");
    ModifieClient(kDefunt, 22, "1");
    ModifieClient(kConjoint, 22, "1");
    AjouteActif("IMMOBUSA", kMenage + "01001001", 400000);
    AjouteActif("LIQUIDIT", kMenage + "05001001", 200000);
    AjouteActif("VALMOBIL", kDefunt + "04001001", 100000);
    for (const std::string& defunt : {kDefunt, kConjoint}) {
      const std::string naissanceConjoint = defunt == kDefunt ? "19770601" : "19750601";
      AjouteHeritier({.classe = "1", .numero = "001", .lien = "10001", .naissance = "20000301"}, defunt);
      AjouteHeritier({.classe = "1", .numero = "002", .lien = "10001", .naissance = "20100301"}, defunt);
      AjouteHeritier({.classe = "4", .numero = "001", .lien = "13001", .naissance = naissanceConjoint},
                     defunt);
    }
  }
  const std::string aine = kDefunt + "1001";
  const std::string cadet = kDefunt + "1002";
  const std::string epouse = kDefunt + "4001";
};

}  // namespace velmora::testing
