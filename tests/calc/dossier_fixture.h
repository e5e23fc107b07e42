// A small dossier in a fresh database: the records the calculation library
// reads, written item by item as the entry screens would.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/record_access.h"
#include "foundation/database/database_fixture.h"
#include "foundation/text/dates.h"

namespace velmora::testing {

class DossierTest : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    DateSimulation = "20240615";
  }
  void TearDown() override {
    ReinitialiseDateSimulation();
    ModeConsultation = false;
    BaseHFTest::TearDown();
  }
};

// A person of the dossier; the other items stay empty.
struct Personne {
  std::string code;  // 9
  std::string naissance;
  std::string situation = "C";
  std::string civilite = "1";
  int16_t ageRetraite = 0;
  std::string mariage = "";
  int16_t nbEnfants = 0;
  int16_t nbEnfantsACharge = 0;
  std::string statut = "";
};

// A person with only a code, a family status, a civility and a marriage date.
inline Personne PersonneDe(const std::string& code, const std::string& situation = "C",
                           const std::string& civilite = "1", const std::string& mariage = "") {
  Personne p;
  p.code = code;
  p.situation = situation;
  p.civilite = civilite;
  p.mariage = mariage;
  return p;
}

inline void AjouteClient(const Personne& p) {
  HRaz("CLIENT");
  EcritTexteItemHF("CLIENT", 1, p.code.substr(0, 2));
  EcritTexteItemHF("CLIENT", 2, p.code.substr(2, 6));
  EcritTexteItemHF("CLIENT", 3, p.code.substr(8, 1));
  EcritTexteItemHF("CLIENT", 13, p.situation);
  EcritTexteItemHF("CLIENT", 14, p.civilite);
  EcritTexteItemHF("CLIENT", 15, p.naissance);
  EcritTexteItemHF("CLIENT", 16, p.mariage);
  EcritTexteItemHF("CLIENT", 18, p.statut);
  SetItemInt16("CLIENT", 20, p.ageRetraite);
  SetItemInt16("CLIENT", 28, p.nbEnfants);
  SetItemInt16("CLIENT", 29, p.nbEnfantsACharge);
  HAjoute("CLIENT");
}

// A row of one of the files with the common head (code 9, rubric 5, number 3).
inline void AjouteLigneCommune(const char* fichier, const std::string& code,
                               const std::string& rubrique, const std::string& numero,
                               int itemMontant, float montant) {
  HRaz(fichier);
  EcritTexteItemHF(fichier, 1, code);
  EcritTexteItemHF(fichier, 2, rubrique);
  EcritTexteItemHF(fichier, 3, numero);
  EcritReelItemHF(fichier, itemMontant, montant);
  HAjoute(fichier);
}

inline void AjouteRevenu(const std::string& code, const std::string& rubrique,
                         const std::string& numero, float montant, const std::string& etat = "",
                         float annexe = 0) {
  HRaz("REVENUS");
  EcritTexteItemHF("REVENUS", 1, code);
  EcritTexteItemHF("REVENUS", 2, rubrique);
  EcritTexteItemHF("REVENUS", 3, numero);
  EcritReelItemHF("REVENUS", 4, montant);
  EcritReelItemHF("REVENUS", 6, annexe);
  EcritTexteItemHF("REVENUS", 5, "Libellé " + rubrique);
  EcritTexteItemHF("REVENUS", 7, etat);
  HAjoute("REVENUS");
}

// Every stored row of a file in the order of a key, as bytes.
inline std::vector<std::vector<uint8_t>> LignesStockees(const char* fichier, const char* cle) {
  std::vector<std::vector<uint8_t>> lignes;
  HLitPremier(fichier, cle);
  while (!HEnDehors()) {
    const uint8_t* b = TamponHF(fichier);
    lignes.emplace_back(b, b + BufferSize(fichier));
    HLitSuivant(fichier, cle);
  }
  return lignes;
}

}  // namespace velmora::testing
