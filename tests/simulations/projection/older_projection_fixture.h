// The projection work area over a fresh database: a single client
// 010000121 valued on 15 June 2024, the area made cleared, and fakes for the
// dossier copy and deletion of the shell and for the succession engine.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "calc/dossier_fixture.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/succrese.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/settings/session.h"
#include "foundation/text/positions.h"
#include "simulations/projection/projection_work_area.h"
#include "simulations/projection/yearly_succession_ifi.h"

namespace velmora::testing {

inline constexpr const char* kFoyerProjection = "01000012";
inline const std::string kClientProjection = std::string(kFoyerProjection) + "1";

// Every record of the file whose key begins with the 8-character dossier
// code, as bytes.
inline std::vector<std::vector<uint8_t>> LignesDossier(const char* fichier, const char* cle,
                                                       const std::string& dossier) {
  std::vector<std::vector<uint8_t>> lignes;
  const FichierHF* f = TrouveFichierHF(fichier);
  HLitRecherche(fichier, cle, dossier);
  while (!HEnDehors() && CopyFrom(TexteCleHF(fichier, cle), 1, 8) == dossier) {
    lignes.emplace_back(f->tampon, f->tampon + f->tailleMemoire);
    HLitSuivant(fichier, cle);
  }
  return lignes;
}

// The files the fake copy carries: those with the 9-character head.
inline constexpr const char* kFichiersCopieProjection[] = {"IMMOBUSA", "IMMORAPP", "IMPOTS",
                                                           "EMPRUNTS", "DETTES"};

class OlderProjectionTest : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    NumeroUtilisateur = "01";
    AlloueZoneProjection();
    ParametresProjection->CodeClient = kClientProjection;
    ReinitialiseServicesProjection();
    auto& s = ServicesProjectionCourants();
    s.DupliquePatrimoine = [this](std::string_view cle, std::string_view, bool, std::string_view) {
      return CopieFactice(std::string(cle));
    };
    s.SupprimeSimulationPatrimoine = [this](std::string_view code, bool) {
      suppressions.emplace_back(code);
      const std::string d = CopyFrom(code, 1, 8);
      SupprimeParPrefixe("CLIENT", "CODCLI", d);
      for (const char* f : kFichiersCopieProjection) SupprimeParPrefixe(f, "CODCLEF", d);
      SupprimeParPrefixe("SUCCRESE", "CODSUCC", d);
      return 0;
    };
    s.CalculeSuccession = [this](const std::string& code, const std::string& mode, int16_t& e,
                                 bool) { SuccessionFactice(code, mode, e); };
  }
  void TearDown() override {
    ReinitialiseServicesProjection();
    OptionDroitsSuccession = OptionRegimeSuccession = false;
    LibereZoneProjection();
    ReinitialiseCodeDossierCourant();
    NumeroUtilisateur.clear();
    DossierTest::TearDown();
  }

  // Copies the dossier's persons and asset, tax and debt rows under the copy
  // code (characters 10 to 17 of the key).
  bool CopieFactice(const std::string& cle) {
    copies.push_back(cle);
    if (refuseCopie) {
      // As the shell does when it refuses: its SIMULPAT row goes again.
      if (LitEnregistrementExact("SIMULPAT", "CODSIM", ParametresProjection->CleSimulationTemporaire))
        HSupprime("SIMULPAT");
      return false;
    }
    const std::string source = CopyFrom(cle, 1, 8);
    const std::string copie = CopyFrom(cle, 10, 8);
    for (const auto& l : LignesDossier("CLIENT", "CODCLI", source)) {
      std::memcpy(TamponHF("CLIENT"), l.data(), l.size());
      EcritTexteItemHF("CLIENT", 1, copie.substr(0, 2));
      EcritTexteItemHF("CLIENT", 2, copie.substr(2, 6));
      HAjoute("CLIENT");
    }
    for (const char* f : kFichiersCopieProjection)
      for (const auto& l : LignesDossier(f, "CODCLEF", source)) {
        std::memcpy(TamponHF(f), l.data(), l.size());
        EcritTexteItemHF(f, 1, copie + CopyFrom(TexteItemHF(f, 1), 9, 1));
        HAjoute(f);
      }
    return true;
  }

  // Three heirs: one taxed 5 % (1 % under the alternative setting) of the
  // household's IMMORAPP values, one predeceased, one of class 4 taxed 1 000.
  void SuccessionFactice(const std::string& code, const std::string& mode, int16_t& erreurs) {
    successions.push_back(code + (ImpressionEnCours && AssistantImpressionOuvert ? "+" : "-"));
    EXPECT_EQ(mode, "JBQ");
    erreurs = 0;
    double valeur = 0;
    for (const auto& l : LignesDossier("IMMORAPP", "CODCLEF", CopyFrom(code, 1, 8))) {
      float v;
      std::memcpy(&v, l.data() + 20, 4);
      valeur += v;
    }
    SupprimeParPrefixe("SUCCRESE", "CODSUCC", code);
    const auto heritier = [&](const char* classe, const char* numero, const char* nom,
                              const char* prenom, const char* exclu, float droits, float option) {
      HRaz("SUCCRESE");
      EcritTexteItemHF("SUCCRESE", items::succrese::Defunt, code);
      EcritTexteItemHF("SUCCRESE", items::succrese::Classe, classe);
      EcritTexteItemHF("SUCCRESE", items::succrese::Numero, numero);
      EcritTexteItemHF("SUCCRESE", 4, nom);
      EcritTexteItemHF("SUCCRESE", 5, prenom);
      EcritTexteItemHF("SUCCRESE", items::succrese::Exclu, exclu);
      EcritReelItemHF("SUCCRESE", items::succrese::Droits, droits, 0);
      EcritReelItemHF("SUCCRESE", items::succrese::Droits, option, 3);
      HAjoute("SUCCRESE");
    };
    heritier("1", "001", "DUPONT", "Paul", "N", static_cast<float>(valeur * 0.05),
             static_cast<float>(valeur * 0.01));
    heritier("1", "002", "DUPONT", "Marie", "o", 0, 0);
    heritier("4", "003", "ASSOCIATION", "Les amis", "N", 1000, 1000);
  }

  // A heading then an asset of the client, in entries e and e + 1.
  static EntreeActifProjection& ActifZone(int e, const std::string& rubrique, float valeur,
                                          std::vector<double> taux, const char* libelle = "Bien") {
    EntreeActifProjection& a = ActifsProjection->Entrees[e];
    a.CleBien = kClientProjection + rubrique + "001";
    a.Libelle = libelle;
    a.ValeurActuelle = valeur;
    a.TauxAnnuels = std::move(taux);
    a.DateDebut = "20200101";
    return a;
  }

  std::vector<std::string> copies;
  std::vector<std::string> suppressions;
  std::vector<std::string> successions;
  bool refuseCopie = false;
};

}  // namespace velmora::testing
