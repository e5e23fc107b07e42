// A projection over a fresh database: work date 15 June 2025, so that year 1
// is 2025 valued at 31 December, 20 projected years; elements built as the
// builder would, and the loan row the loan tests share.
#pragma once

#include <cstring>
#include <memory>
#include <string>

#include "calc/dossier_fixture.h"
#include "calc/finance/loan_schedule.h"
#include "foundation/database/current_dossier.h"
#include "foundation/host/host_bridge.h"
#include "simulations/projection/projection_engine.h"

namespace velmora::testing {

class ProjectionTest : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    DateSimulation = "20250615";
    InitialiseProjection(projection);
    projection.Stockee.Duree.Set(20);
    projection.Stockee.CodeClient.Set("AB0000011");
    projection.CodeCopie = "AB0000091";
  }
  void TearDown() override {
    LibereTableauAmortissement();
    ReinitialiseCodeDossierCourant();
    ReinitialiseHoteWD();
    DossierTest::TearDown();
  }

  XProjection projection;
};

// An asset of the given kind and class; its key is the client's, rubric and number given.
inline std::unique_ptr<RDataProjection> Actif(uint8_t type, uint8_t classe,
                                              const std::string& rubrique, float valeur) {
  auto e = std::make_unique<RDataProjection>();
  e->Bien.Cle = "AB0000011" + rubrique + "001";
  e->Bien.TypeActif = type;
  e->Bien.Classe = classe;
  e->Bien.Actif = 1;
  e->Bien.Valeur = valeur;
  e->Bien.Libelle = "Bien " + rubrique;
  return e;
}

// A flow of an element, in slot f (1-4) or, for f 5 and 6, a movement.
inline ElementFlux& Flux(RDataProjection& e, int f, uint8_t nature, uint8_t categorie,
                         const std::string& rubrique, float montant) {
  ElementFlux& x = e.Partie(f);
  x.Cle = "AB0000011" + rubrique + "00" + std::to_string(f);
  x.Nature = nature;
  x.Categorie = categorie;
  x.Influence = 1;
  x.Montant = montant;
  x.Libelle = "Flux " + rubrique;
  return x;
}

// A loan of 120 000 at 3 % over 240 monthly instalments from 15 January 2025
// or the start date given (instalment 665.52), linked to the asset key given.
inline void AjouteEmprunt(const std::string& cle, const std::string& bienLie = "",
                          const std::string& debut = "20250115") {
  HRaz("EMPRUNTS");
  EcritTexteItemHF("EMPRUNTS", 1, cle.substr(0, 9));
  EcritTexteItemHF("EMPRUNTS", 2, cle.substr(9, 5));
  EcritTexteItemHF("EMPRUNTS", 3, cle.substr(14, 3));
  EcritTexteItemHF("EMPRUNTS", 5, "Prêt");
  EcritTexteItemHF("EMPRUNTS", 9, debut);
  EcritReelItemHF("EMPRUNTS", 13, 120000);
  EcritReelItemHF("EMPRUNTS", 15, 3);
  SetItemInt16("EMPRUNTS", 16, 240);
  SetItemInt16("EMPRUNTS", 26, 1);
  EcritTexteItemHF("EMPRUNTS", 17, "32001");
  EcritTexteItemHF("EMPRUNTS", 19, bienLie);
  HAjoute("EMPRUNTS");
}

}  // namespace velmora::testing
