// The 2024 income-tax scale (2023 incomes) written into the open database,
// for the benchmarks that run the tax engine.
#pragma once

#include <stdlib.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"

namespace velmora {

inline void AjouteTranche(const char* numero, float bas, float haut, float taux, float montant) {
  HRaz("BARIMPOT");
  EcritTexteItemHF("BARIMPOT", 1, "2024");
  EcritTexteItemHF("BARIMPOT", 2, numero);
  EcritReelItemHF("BARIMPOT", 3, bas);
  EcritReelItemHF("BARIMPOT", 4, haut);
  EcritReelItemHF("BARIMPOT", 5, taux);
  EcritReelItemHF("BARIMPOT", 6, montant);
  HAjoute("BARIMPOT");
}

inline void AjouteBareme2024() {
  AjouteTranche("01", 0, 11294, 0, 0);
  AjouteTranche("02", 11294, 28797, 0.11f, 1242.34f);
  AjouteTranche("03", 28797, 82341, 0.30f, 6713.77f);
  AjouteTranche("04", 82341, 177106, 0.41f, 15771.28f);
  AjouteTranche("05", 177106, 1e9f, 0.45f, 22855.52f);
}

// The benchmarks' household: client 01000012, person 1, married.
inline void AjouteClientMarie() {
  HRaz("CLIENT");
  EcritTexteItemHF("CLIENT", 1, "01");
  EcritTexteItemHF("CLIENT", 2, "000012");
  EcritTexteItemHF("CLIENT", 3, "1");
  EcritTexteItemHF("CLIENT", 13, "M");
  HAjoute("CLIENT");
}

// A scratch folder of its own for the benchmark's database, named after it.
inline std::string OuvreDossierBench(const std::string& nom) {
  std::string modele = "/tmp/velmora-" + nom + "-XXXXXX";
  std::string d = mkdtemp(modele.data());
  HSubstRep("D:\\KORVAN", d);
  return d;
}

// The 2024 legal parameters the benchmark needs: (amount number, value).
inline void AjouteParametres2024(std::initializer_list<std::pair<int, float>> montants) {
  HRaz("PARAMIR");
  EcritTexteItemHF("PARAMIR", 1, "2024");
  for (const auto& [numero, valeur] : montants) EcritReelItemHF("PARAMIR", 2, valeur, numero);
  HAjoute("PARAMIR");
}

// The 2024 scale, the parameters a company study reads and the social
// security ceiling (46 368).
inline void AjouteTablesEtudeSociete2024() {
  AjouteBareme2024();
  AjouteParametres2024({{1, 14171}, {62, 4149}, {63, 1759}, {64, 2450}, {65, 4050}, {66, 873},
                        {67, 61}, {74, 1050}, {75, 1444}, {76, 0.4525f}});
  HRaz("PLAFSECU");
  EcritTexteItemHF("PLAFSECU", 1, "2024");
  EcritReelItemHF("PLAFSECU", 2, 46368);
  HAjoute("PLAFSECU");
}

}  // namespace velmora
