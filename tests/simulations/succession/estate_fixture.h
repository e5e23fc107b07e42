// Assets, contracts and designations of the deceased's household, written
// item by item; the spouse is person 2 of the same household.
#pragma once

#include <functional>
#include <string>

#include "simulations/succession/succession_fixture.h"

namespace velmora::testing {

inline const std::string kConjoint = "AB0000012";
inline const std::string kMenage = "AB0000013";  // joint assets

using Complement = std::function<void(const char* fichier)>;

// A row of an asset file: key of 17 (code 9, rubric 5, number 3).
inline void AjouteActif(const char* fichier, const std::string& cle, float valeur,
                        const std::string& acquisition = "", const Complement& complement = {}) {
  HRaz(fichier);
  EcritTexteItemHF(fichier, 1, cle.substr(0, 9));
  EcritTexteItemHF(fichier, 2, cle.substr(9, 5));
  EcritTexteItemHF(fichier, 3, cle.substr(14, 3));
  EcritReelItemHF(fichier, 4, valeur);
  EcritTexteItemHF(fichier, 9, acquisition);
  if (complement) complement(fichier);
  HAjoute(fichier);
}

inline Complement Texte(int item, const std::string& texte) {
  return [=](const char* f) { EcritTexteItemHF(f, item, texte); };
}

inline void AjouteDesignation(const std::string& contrat, const std::string& heritier, float part) {
  HRaz("BENEFIPU");
  EcritTexteItemHF("BENEFIPU", 1, contrat);
  EcritTexteItemHF("BENEFIPU", 2, heritier);
  EcritReelItemHF("BENEFIPU", 3, part);
  HAjoute("BENEFIPU");
}

inline void ModifieClient(const std::string& code, int item, const std::string& texte) {
  if (!LitEnregistrementExact("CLIENT", "CODCLI", code)) return;
  EcritTexteItemHF("CLIENT", item, texte);
  HModifie("CLIENT");
}

inline void ModifieClientReel(const std::string& code, int item, float valeur, int k = 0) {
  if (!LitEnregistrementExact("CLIENT", "CODCLI", code)) return;
  EcritReelItemHF("CLIENT", item, valeur, k);
  HModifie("CLIENT");
}

// A married couple (community regime 30001 unless told) and its work date.
class MenageTest : public SuccessionTest {
 protected:
  void SetUp() override {
    SuccessionTest::SetUp();
    AjouteClient(PersonneDe(kConjoint, "M", "2", "20000501"));
    ModifieClient(kDefunt, 13, "M");
    ModifieClient(kDefunt, 16, "20000501");
    ModifieClient(kDefunt, 23, "30001");
    ModifieClient(kConjoint, 23, "30001");
    SituationCouple = 1;
    DateMariageCourante = "20000501";
  }
};

}  // namespace velmora::testing
