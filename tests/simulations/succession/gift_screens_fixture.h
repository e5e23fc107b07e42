// A couple's household for the gift screens: both partners, their
// successibles (a common child, a child of the client only), a donor, a few
// relationship labels, and one asset of each holder kept in its own buffer.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "calc/dossier_fixture.h"
#include "calc/record_access.h"
#include "foundation/database/current_dossier.h"
#include "foundation/host/host_bridge.h"
#include "foundation/screens/message_lists.h"

namespace velmora::testing {

inline const std::string kDossier = "AB000001";
inline const std::string kClient = kDossier + "1";
inline const std::string kConjointDuCouple = kDossier + "2";
inline const std::string kBienCommun = kDossier + "3" + "60001" + "001";
inline const std::string kBienClient = kDossier + "1" + "60001" + "002";
inline const std::string kEnfantCommun = kDossier + "1" + "1" + "001";
inline const std::string kEnfantClient = kDossier + "1" + "1" + "002";

inline void AjouteSuccessible(const std::string& cle, const std::string& prenom,
                              const std::string& nom, const std::string& lien,
                              const std::string& naissance = "20000101") {
  HRaz("SUCCRESE");
  EcritTexteItemHF("SUCCRESE", 1, cle.substr(0, 9));
  EcritTexteItemHF("SUCCRESE", 2, cle.substr(9, 1));
  EcritTexteItemHF("SUCCRESE", 3, cle.substr(10, 3));
  EcritTexteItemHF("SUCCRESE", 4, nom);
  EcritTexteItemHF("SUCCRESE", 5, prenom);
  EcritTexteItemHF("SUCCRESE", 6, naissance);
  EcritTexteItemHF("SUCCRESE", 8, lien);
  HAjoute("SUCCRESE");
}

inline void AjouteAnnexe(const std::string& code, const std::string& libelle) {
  HRaz("ANNEXE");
  EcritTexteItemHF("ANNEXE", 1, code.substr(0, 2));
  EcritTexteItemHF("ANNEXE", 2, code.substr(2, 3));
  EcritTexteItemHF("ANNEXE", 3, libelle);
  HAjoute("ANNEXE");
}

inline void AjouteDonateurFiche(const std::string& cle, const std::string& prenom,
                                const std::string& nom, const std::string& decede = "N",
                                const std::string& deces = "") {
  HRaz("DONATEUR");
  EcritTexteItemHF("DONATEUR", 1, cle.substr(0, 9));
  EcritTexteItemHF("DONATEUR", 2, cle.substr(9, 3));
  EcritTexteItemHF("DONATEUR", 3, nom);
  EcritTexteItemHF("DONATEUR", 4, prenom);
  EcritTexteItemHF("DONATEUR", 5, "19400101");
  EcritTexteItemHF("DONATEUR", 6, decede);
  EcritTexteItemHF("DONATEUR", 7, deces);
  EcritTexteItemHF("DONATEUR", 11, "E");
  HAjoute("DONATEUR");
}

inline std::string Indicateur(const std::string& personne, int rang) {
  if (!LitEnregistrementExact("CLIENT", "CODCLI", personne)) return "?";
  return ItemSubText("CLIENT", 30, 2 * (rang - 1), 1);
}

inline void FixeIndicateurs(const std::string& personne, const std::string& valeur) {
  LitEnregistrementExact("CLIENT", "CODCLI", personne);
  for (int rang = 1; rang <= 8; ++rang) SetItemSubText("CLIENT", 30, 2 * (rang - 1), 1, valeur);
  HModifie("CLIENT");
}

// Keys of the rows of a file whose key begins with the prefix.
inline std::vector<std::string> Cles(const char* fichier, const char* cle,
                                     const std::string& prefixe) {
  std::vector<std::string> cles;
  HLitRecherche(fichier, cle, prefixe);
  while (!HEnDehors()) {
    const std::string k = TexteCleHF(fichier, cle);
    if (k.compare(0, prefixe.size(), prefixe) != 0) break;
    cles.push_back(k);
    HLitSuivant(fichier, cle);
  }
  return cles;
}

inline int CompteCommandes(const std::vector<std::string>& commandes, const std::string& debut) {
  return static_cast<int>(std::count_if(commandes.begin(), commandes.end(), [&](const std::string& c) {
    return c.rfind(debut, 0) == 0;
  }));
}

class GiftScreensTest : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    DateSimulation = "20250101";
    ReinitialiseHoteWD();
    AjouteClient(PersonneDe(kClient));
    AjouteClient(PersonneDe(kConjointDuCouple));
    FixeIndicateurs(kClient, "O");
    FixeIndicateurs(kConjointDuCouple, "O");
    SituationCouple = 1;
    AttributionSurvivant = false;
    AjouteAnnexe("10000", "Descendants");
    AjouteAnnexe("10001", "Enfant");
    AjouteSuccessible(kEnfantCommun, "Paul", "MARTIN", "10001");
    AjouteSuccessible(kEnfantClient, "Lucie", "MARTIN", "10001");
    // The common child is the household's child "3"/001.
    HRaz("ENFANT");
    EcritTexteItemHF("ENFANT", 1, kDossier + "3");
    EcritTexteItemHF("ENFANT", 2, "001");
    HAjoute("ENFANT");
    HRaz("FONCIER");
    EcritReelItemHF("FONCIER", 4, 200000);
    const uint8_t* t = TamponHF("FONCIER");
    bien_.assign(t, t + BufferSize("FONCIER"));
    HRaz("MESSAGES");
    EcritTexteItemHF("MESSAGES", 1, "00701");
    EcritTexteItemHF("MESSAGES", 2, "Aucun successible n'est saisi pour cette personne.");
    HAjoute("MESSAGES");
  }
  void TearDown() override {
    RazMessagesErreur();
    SituationCouple = 0;
    AttributionSurvivant = false;
    DossierTest::TearDown();
  }
  const uint8_t* Bien() const { return bien_.data(); }

  std::vector<uint8_t> bien_;
};

}  // namespace velmora::testing
