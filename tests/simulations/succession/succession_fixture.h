// A deceased's household in a fresh database: the dated allowances and
// scales, heir rows and gifts written item by item, work date 2025-01-01.
#pragma once

#include <array>
#include <string>

#include "calc/dossier_fixture.h"
#include "foundation/database/current_dossier.h"
#include "foundation/host/host_bridge.h"
#include "simulations/succession/work_areas.h"

namespace velmora::testing {

inline const std::string kDefunt = "AB0000011";

inline void AjouteAbattement(const std::string& code, const std::string& variante,
                             const std::string& jusquAu, float montant) {
  HRaz("ABATTEME");
  EcritTexteItemHF("ABATTEME", 1, jusquAu);
  EcritTexteItemHF("ABATTEME", 2, code);
  EcritTexteItemHF("ABATTEME", 3, variante);
  EcritReelItemHF("ABATTEME", 7, montant);
  HAjoute("ABATTEME");
}

inline void AjouteTranche(const std::string& bareme, int rang, float bas, float haut, float taux,
                          const std::string& du, const std::string& au) {
  HRaz("DROITSUC");
  EcritTexteItemHF("DROITSUC", 1, bareme);
  EcritTexteItemHF("DROITSUC", 2, std::to_string(rang));
  EcritReelItemHF("DROITSUC", 3, bas);
  EcritReelItemHF("DROITSUC", 4, haut);
  EcritReelItemHF("DROITSUC", 5, taux);
  EcritTexteItemHF("DROITSUC", 8, du);
  EcritTexteItemHF("DROITSUC", 9, au);
  HAjoute("DROITSUC");
}

inline void AjouteBareme(const std::string& bareme, const std::string& du, const std::string& au,
                         std::initializer_list<std::pair<float, float>> tranches) {
  float bas = 0;
  int rang = 0;
  for (const auto& [haut, taux] : tranches) {
    AjouteTranche(bareme, ++rang, bas, haut, taux, du, au);
    bas = haut;
  }
}

// CGI art. 777, 779, 788, 790 B/E/F: today's figures, and the older rows
// the tests date (2002 to 2007 for the direct line; the indexed figures of
// 2008 to 2011 are left out).
inline void ChargeBaremes() {
  AjouteAbattement("1", "0", "20011231", 45734.71f);  // 300 000 F
  AjouteAbattement("1", "0", "20061231", 46000);
  AjouteAbattement("1", "0", "20070821", 50000);
  AjouteAbattement("1", "0", "20120816", 159325);
  AjouteAbattement("1", "0", "99991231", 100000);
  AjouteAbattement("1", "1", "99991231", 159325);  // disabled heir
  AjouteAbattement("2", "0", "99991231", 80724);
  AjouteAbattement("A", "0", "99991231", 31865);
  AjouteAbattement("B", "0", "99991231", 80724);
  AjouteAbattement("C", "0", "99991231", 1000000000);
  AjouteAbattement("3", "0", "20061231", 1500);
  AjouteAbattement("3", "0", "20070821", 5000);
  AjouteAbattement("3", "0", "99991231", 15932);
  AjouteAbattement("3", "1", "99991231", 159325);
  AjouteAbattement("D", "0", "99991231", 7967);
  AjouteAbattement("D", "1", "99991231", 159325);
  AjouteAbattement("4", "0", "20070821", 1500);
  AjouteAbattement("4", "0", "99991231", 1594);
  AjouteAbattement("5", "0", "20070821", 1500);
  AjouteAbattement("5", "0", "99991231", 1594);

  const float haut = 1000000000;
  AjouteBareme("1", "20020101", "20110729",
               {{7600, 5}, {11400, 10}, {15000, 15}, {520000, 20}, {850000, 30}, {1700000, 35},
                {haut, 40}});
  AjouteBareme("1", "20110730", "99991231",
               {{8072, 5}, {12109, 10}, {15932, 15}, {552324, 20}, {902838, 30}, {1805677, 40},
                {haut, 45}});
  AjouteBareme("2", "20110730", "99991231",
               {{8072, 5}, {15932, 10}, {31865, 15}, {552324, 20}, {902838, 30}, {1805677, 40},
                {haut, 45}});
  AjouteBareme("3", "20110730", "99991231", {{24430, 35}, {haut, 45}});
  AjouteBareme("4", "19000101", "99991231", {{haut, 55}});
  AjouteBareme("5", "19000101", "99991231", {{haut, 60}});
  AjouteBareme("B", "19000101", "20070821", {{15000, 40}, {haut, 50}});
}

// One heir of the deceased; amounts are the first element of each item.
struct Heritier {
  std::string classe = "1";
  std::string numero = "001";
  std::string lien = "10001";
  float part = 0;  // item 15
  int16_t enfants = 0;
  std::string exclu = "";
  std::string predecede = "";  // PREDCD
  int16_t representants = 0;
  std::string manuel = "";
  std::string handicape = "";
  std::string naissance = "19800101";
  float abattementRestant = 0;  // item 30
};

inline std::string AjouteHeritier(const Heritier& h, const std::string& defunt = kDefunt) {
  HRaz("SUCCRESE");
  EcritTexteItemHF("SUCCRESE", 1, defunt);
  EcritTexteItemHF("SUCCRESE", 2, h.classe);
  EcritTexteItemHF("SUCCRESE", 3, h.numero);
  EcritTexteItemHF("SUCCRESE", 6, h.naissance);
  EcritTexteItemHF("SUCCRESE", 7, h.exclu);
  EcritTexteItemHF("SUCCRESE", 8, h.lien);
  SetItemInt16("SUCCRESE", 13, h.enfants);
  SetItemInt16("SUCCRESE", 14, h.representants);
  EcritReelItemHF("SUCCRESE", 15, h.part);
  EcritTexteItemHF("SUCCRESE", 26, h.handicape);
  EcritTexteItemHF("SUCCRESE", 28, h.predecede);
  EcritReelItemHF("SUCCRESE", 30, h.abattementRestant);
  EcritTexteItemHF("SUCCRESE", 41, h.manuel);
  HAjoute("SUCCRESE");
  return defunt + h.classe + h.numero;
}

// A gift in full ownership (or the triple given) to the heir.
inline void AjouteDonation(const std::string& heritier, const std::string& numero,
                           const std::string& date, std::array<float, 3> valeurs,
                           const std::string& categorie = "", const std::string& entreprise = "") {
  HRaz("DONATION");
  EcritTexteItemHF("DONATION", 1, heritier);
  EcritTexteItemHF("DONATION", 2, numero);
  EcritTexteItemHF("DONATION", 3, categorie);
  EcritTexteItemHF("DONATION", 5, date);
  for (int k = 0; k < 3; ++k) EcritReelItemHF("DONATION", 9, valeurs[k], k);
  EcritTexteItemHF("DONATION", 20, entreprise);
  HAjoute("DONATION");
}

inline void FixeNaissanceDefunt(const std::string& date) {
  if (!LitEnregistrementExact("CLIENT", "CODCLI", kDefunt)) return;
  EcritTexteItemHF("CLIENT", 15, date);
  HModifie("CLIENT");
}

inline float Reel(const char* fichier, const std::string& cle, const std::string& valeur, int item,
                  int k = 0) {
  if (!LitEnregistrementExact(fichier, cle, valeur)) return -1;
  return ReelItemHF(fichier, item, k);
}

inline float ItemHeritier(const std::string& cle, int item, int k = 0) {
  return Reel("SUCCRESE", "CODSUCC", cle, item, k);
}

inline float DroitsDonation(const std::string& coddon) {
  return Reel("DONATION", "CODDON", coddon, 11);
}

class SuccessionTest : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    DateSimulation = "20250101";
    ReinitialiseHoteWD();
    ReinitialiseEtatMenage();
    ReinitialiseZonesSuccession();
    AjouteClient(PersonneDe(kDefunt));
  }
  void TearDown() override {
    ReinitialiseZonesSuccession();
    ReinitialiseEtatMenage();
    DossierTest::TearDown();
  }
};

}  // namespace velmora::testing
