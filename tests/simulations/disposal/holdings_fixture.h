// A couple's dossier with holdings in companies and land: the records the
// shareholdings and land-holdings entries read, written item by item, and the
// rows they keep in step counted back.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "calc/dossier_fixture.h"
#include "foundation/database/current_dossier.h"
#include "foundation/text/conversions.h"
#include "simulations/disposal/holding_links.h"
#include "simulations/disposal/shareholding_record.h"

namespace velmora::testing {

inline const std::string kFoyerParts = "01000077";

class HoldingsTest : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    DateSimulation = "20250101";
    CodeDossierCourant = kFoyerParts + "1";
    SituationCouple = 1;
    for (char p : {'1', '2'}) {
      Personne pers = PersonneDe(kFoyerParts + p, "M");
      AjouteClient(pers);
      LitEnregistrementExact("CLIENT", "CODCLI", kFoyerParts + p);
      EcritTexteItemHF("CLIENT", 67, p == '1' ? "DUPUIS" : "DUPUIS née ROUX");
      EcritTexteItemHF("CLIENT", 14, std::string(1, p));
      EcritReelItemHF("CLIENT", 47, 0.3f);
      HModifie("CLIENT");
    }
  }
  void TearDown() override {
    RefuseEcrituresApres(-1);
    ReinitialiseEtatMenage();
    ReinitialiseCodeDossierCourant();
    DossierTest::TearDown();
  }

  // A holding record of one person (digit "1", "2" or "3").
  static RParticip Detention(char personne, const std::string& rubrique, const std::string& numero,
                             float valeurSociete, float part) {
    RParticip p{};
    p.CODEPERS.Set(kFoyerParts + personne);
    p.CODERUB.Set(rubrique);
    p.NUMORDRE.Set(numero);
    p.LIBELLE.Set("SARL Dupuis, Fils = Cie");
    p.MONTANT3.Set(valeurSociete);
    p.COEFF.Set(part);
    p.MONTANT.Set(valeurSociete * part);
    p.NUMFAM.Set(std::string(1, personne));
    p.CODSOC.Set("01000042");
    p.FRMJUR.Set("01002");
    p.MARQUE.Set("E");
    return p;
  }
  static void AjouteDetention(const RParticip& p) {
    HRaz("PARTICIP");
    std::memcpy(TamponHF("PARTICIP"), &p, sizeof p);
    HAjoute("PARTICIP");
  }
  static bool LitDetention(const std::string& cle, RParticip& p) {
    if (!LitEnregistrementExact("PARTICIP", "CODCLEF", cle)) return false;
    std::memcpy(&p, TamponHF("PARTICIP"), sizeof p);
    return true;
  }

  // The rows of a file linked to the holding (rubric and number), whatever
  // the person digit.
  static std::vector<std::string> Liees(const std::string& fichier, const std::string& cleBien,
                                        const std::string& rubrique = "") {
    return ClesLignesDossier(fichier, kFoyerParts, [&] {
      return CleLieeAuBien(AjusteLongueur(CleLienLigne(fichier), 17), cleBien) &&
             (rubrique.empty() || TexteItemHF(fichier, 2) == rubrique);
    });
  }
  static int Nombre(const char* fichier) {
    const char* cle = std::string(fichier) == "PRODUITS" ? "CLEFPROD" : "CODCLEF";
    return static_cast<int>(LignesStockees(fichier, cle).size());
  }
  static float Montant(const std::string& fichier, const std::string& cle) {
    return LitEnregistrementExact(fichier, "CODCLEF", cle) ? ReelItemHF(fichier, 4) : -1;
  }
};

}  // namespace velmora::testing
