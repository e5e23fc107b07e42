// Rows of the files the pension-fund routines read, written item by item as
// the entry screens would, over the small dossier of the library's tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "calc/dossier_fixture.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"

namespace velmora::testing {

struct Profession {
  std::string client;
  std::string profession;
  std::string enActivite = "O";
  float points1 = 0;
  float points2 = 0;
  float pointsSupp = 0;
  float pointsBase = 0;
  std::string classe = "";
  std::string societe = "";
};

inline void AjouteProfession(const Profession& p) {
  HRaz("PROFCLI");
  EcritTexteItemHF("PROFCLI", 1, p.client);
  EcritTexteItemHF("PROFCLI", 2, p.profession);
  EcritTexteItemHF("PROFCLI", 3, p.enActivite);
  EcritTexteItemHF("PROFCLI", 20, p.classe);
  EcritReelItemHF("PROFCLI", 21, p.points1, 0);
  EcritReelItemHF("PROFCLI", 21, p.points2, 1);
  EcritReelItemHF("PROFCLI", 26, p.pointsSupp);
  EcritReelItemHF("PROFCLI", 46, p.pointsBase);
  EcritTexteItemHF("PROFCLI", 47, p.societe);
  HAjoute("PROFCLI");
}

// A profession of the suite's table with its basic, complementary and
// supplementary scheme codes ("" for none).
inline void AjouteProfes(const std::string& code, const std::string& base,
                         const std::string& compl_, const std::string& supp) {
  HRaz("PROFES");
  EcritTexteItemHF("PROFES", 1, code.substr(0, 2));
  EcritTexteItemHF("PROFES", 2, code.substr(2, 3));
  EcritTexteItemHF("PROFES", 3, "Profession " + code);
  const FichierHF* f = TrouveFichierHF("PROFES");
  uint8_t* slots = f->tampon + f->items[4].offset;
  const std::string codes[3] = {base, compl_, supp};
  for (int i = 0; i < 3; ++i) {
    slots[6 * i] = static_cast<uint8_t>(codes[i].size());
    std::memcpy(slots + 6 * i + 1, codes[i].data(), codes[i].size());
  }
  HAjoute("PROFES");
}

inline void AjouteDroits(const std::string& client, const std::string& caisse,
                         const std::string& classe, float points, int16_t annees = 0,
                         const std::string& societe = "") {
  HRaz("AUXILMED");
  EcritTexteItemHF("AUXILMED", 1, client);
  EcritTexteItemHF("AUXILMED", 2, caisse);
  EcritTexteItemHF("AUXILMED", 3, classe);
  SetItemInt16("AUXILMED", 4, annees);
  EcritReelItemHF("AUXILMED", 5, points);
  EcritTexteItemHF("AUXILMED", 9, societe);
  HAjoute("AUXILMED");
}

inline void AjoutePeriode(const std::string& client, const std::string& profession,
                          const std::string& debut, const std::string& fin,
                          const std::string& enCours = "N", const std::string& societe = "") {
  HRaz("PERIOCLI");
  EcritTexteItemHF("PERIOCLI", 1, client);
  EcritTexteItemHF("PERIOCLI", 2, profession);
  EcritTexteItemHF("PERIOCLI", 3, debut);
  EcritTexteItemHF("PERIOCLI", 4, fin);
  EcritTexteItemHF("PERIOCLI", 5, enCours);
  EcritTexteItemHF("PERIOCLI", 10, societe);
  HAjoute("PERIOCLI");
}

// codeEnfant: dossier (8) + parent digit ("3" for a child of both).
inline void AjouteEnfantDe(const std::string& codeEnfant, const std::string& numero,
                           const std::string& naissance, int16_t ageLimite = 25) {
  HRaz("ENFANT");
  EcritTexteItemHF("ENFANT", 1, codeEnfant);
  EcritTexteItemHF("ENFANT", 2, numero);
  EcritTexteItemHF("ENFANT", 8, naissance);
  SetItemInt16("ENFANT", 11, ageLimite);
  HAjoute("ENFANT");
}

// coefficient: the salaries' revaluation to the work year.
inline void AjoutePlafond(const std::string& annee, float plafond, float coefficient = 1) {
  HRaz("PLAFSECU");
  EcritTexteItemHF("PLAFSECU", 1, annee);
  EcritReelItemHF("PLAFSECU", 2, plafond);
  EcritReelItemHF("PLAFSECU", 5, coefficient);
  HAjoute("PLAFSECU");
}

// A year's salary of a salaried profession, four quarters.
inline void AjouteSalaire(const std::string& client, const std::string& profession, int annee,
                          float salaire) {
  HRaz("SALCLI");
  EcritTexteItemHF("SALCLI", 1, client);
  EcritTexteItemHF("SALCLI", 2, profession);
  EcritTexteItemHF("SALCLI", 3, std::to_string(annee));
  EcritReelItemHF("SALCLI", 4, salaire);
  EcritTexteItemHF("SALCLI", 5, "N");
  EcritTexteItemHF("SALCLI", 10, std::string(8, ' '));
  SetItemByte("SALCLI", 11, 4);
  HAjoute("SALCLI");
}

// Reads the PROFCLI record of person + own profession into the buffer.
inline bool LitProfession(const std::string& client, const std::string& profession) {
  return LitEnregistrementExact("PROFCLI", "CODCLISOCPROF",
                                client + std::string(8, ' ') + profession);
}

}  // namespace velmora::testing
