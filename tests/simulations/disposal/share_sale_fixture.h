// A share-sale study of the couple's dossier built in memory: the client
// sells his holding of a company to third parties, with the holdings and the
// household's tax row that the computation reads.
#pragma once

#include <cstring>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/database/catalogue.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "simulations/disposal/holdings_fixture.h"
#include "simulations/disposal/share_sale_record.h"

namespace velmora::testing {

inline std::string JointLignesCession(const std::vector<std::string>& lignes) {
  std::string t;
  for (const std::string& l : lignes) t += l + "\n";
  return t;
}

inline void CompareAuFichier(const std::string& ecrit, const std::string& nom) {
  const std::string chemin =
      std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/disposal/golden/" + nom;
  // Run by hand with VELMORA_CESSION_DUMP=<folder> to see a changed output.
  if (const char* d = std::getenv("VELMORA_CESSION_DUMP"))
    std::ofstream(std::string(d) + "/" + nom, std::ios::binary) << ecrit;
  std::ifstream in(chemin, std::ios::binary);
  const std::string attendu{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(ecrit, attendu) << nom;
}

inline const std::string kCleEtudeCession = "SIMCES00        " + kFoyerParts + "1" + "001";

class ShareSaleTest : public HoldingsTest {
 protected:
  void SetUp() override {
    HoldingsTest::SetUp();
    SituationCouple = 0;
    DateSimulation = "20250601";
  }

  // A person's holding of the company: shares held, shares of the company,
  // and whether the person manages it.
  static void Detient(char p, int32_t titres, int32_t titresSociete, bool dirigeant,
                      const std::string& dateDebut = "20050101") {
    RParticip part = Detention(p, "60002", "001", 400000, 1);
    part.NBTITRE.Set(titres);
    part.NBTITRETOTAL.Set(titresSociete);
    part.DIRIGEANT.Set(dirigeant ? "O" : "N");
    part.DATEDEB.Set(dateDebut);
    AjouteDetention(part);
  }

  // The household's income-tax row: its taxable income.
  static void RevenuImposable(float revenu, const std::string& foyer = kFoyerParts + "1") {
    HRaz("IMPOTS");
    EcritTexteItemHF("IMPOTS", 1, foyer);
    EcritTexteItemHF("IMPOTS", 2, "51001");
    EcritTexteItemHF("IMPOTS", 3, "001");
    for (int k = 0; k < 12; ++k) EcritReelItemHF("IMPOTS", 20, k == 0 ? revenu : 0, k);
    HAjoute("IMPOTS");
  }

  // Person p sells `pct` % of the company directly, out of as much held.
  static void Vend(ShareSaleStudy& e, int p, double pct, int32_t titres, double frais) {
    namespace f = sim_cession;
    e.simulation.FixeNombre<float>(f::PctDroitsDetenus(p), static_cast<float>(pct));
    e.simulation.FixeNombre<double>(f::PctDroitsParticipation(p), pct);
    e.simulation.FixeNombre<double>(f::PctCedeDirect(p), pct);
    e.simulation.FixeNombre<double>(f::FraisCession(p), frais);
    e.simulation.FixeNombre<float>(
        f::ValeurEntreprisePersonne(p),
        static_cast<float>(e.simulation.Nombre<double>(f::ValeurEntreprise)));
    e.detail.FixeNombre<int32_t>(detail_valeurs::NbTitresACeder(p), titres);
  }

  static void Lot(ShareSaleStudy& e, int p, int c, const std::string& annee, int32_t quantite,
                  float prix, const std::string& date, float frais = 0) {
    namespace d = detail_valeurs;
    e.detail.FixeTexte(d::AnneeLot(p, c), 7, annee);
    e.detail.FixeNombre<int32_t>(d::QuantiteLot(p, c), quantite);
    e.detail.FixeNombre<float>(d::PrixUnitaireLot(p, c), prix);
    e.detail.FixeNombre<float>(d::FraisLot(p, c), frais);
    e.detail.FixeTexte(d::DateLot(p, c), 8, date);
  }

  // A company worth `valeur`, to third parties, under the flat tax or the
  // scale.
  static ShareSaleStudy Etude(double valeur, const char* personne, int regime, bool pfu) {
    namespace f = sim_cession;
    ShareSaleStudy e;
    RSimCession& s = e.simulation;
    s.FixeTexte(f::TypeSimulation, 8, "SIMCES00");
    s.FixeTexte(f::SousCode, 8, std::string(8, ' '));
    s.FixeTexte(f::CodeDossier, 9, kFoyerParts + "1");
    s.FixeTexte(f::NumeroSimulation, 3, "001");
    s.FixeTexte(f::Libelle, 50, "Cession SARL Dupuis");
    s.FixeTexte(f::Personne, 20, personne);
    s.FixeTexte(f::CleParticipation, 17, kFoyerParts + "1" + "60002" + "001");
    // Characters 10 to 17: the dossier whose incomes the synthesis reads.
    s.FixeTexte(f::CleRevenus, 18, kFoyerParts + "1" + kFoyerParts + "0");
    s.FixeTexte(f::CleTableReinvestissement, 28, "TABREINV" + kCleEtudeCession.substr(8));
    s.FixeTexte(f::CleDetailValeurs, 28, "DETVALAC" + kCleEtudeCession.substr(8));
    s.FixeNombre<double>(f::ValeurEntreprise, valeur);
    s.octets[f::CasCessionTiers] = 1;
    s.octets[f::RegimeCession] = static_cast<uint8_t>(regime);
    s.FixeTexte(f::OptionPFU, 1, pfu ? "O" : "N");
    e.detail.octets[detail_valeurs::TitresFongibles(1)] = 1;
    e.detail.octets[detail_valeurs::TitresFongibles(2)] = 1;
    return e;
  }

  // The demonstration study: DURAND's sale on her departure into
  // retirement, fixed allowance and flat tax, one lot of 1 000 shares at 10.
  ShareSaleStudy EtudeDurand() {
    ShareSaleStudy e = Etude(400000, "Client", 2, true);
    Vend(e, 1, 100, 1000, 5000);
    Lot(e, 1, 1, "2005", 1000, 10, "20050101");
    e.detail.FixeTexte(detail_valeurs::OptionAbattementFixe(1), 1, "O");
    Detient('1', 1000, 1000, true);
    RevenuImposable(85500);
    return e;
  }

  // The sample dossiers with DURAND's stored study (dossier 010000021),
  // opened.
  static void ChargeEchantillonDurand() {
    for (const char* fichier : {"CLIENT", "CLIPART", "PARTICIP", "PRODUITS", "RUBRIQUE"}) {
      std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures/" + fichier + ".txt");
      std::ostringstream texte;
      texte << in.rdbuf();
      std::string erreur;
      ASSERT_TRUE(ChargeFixture(fichier, texte.str(), &erreur)) << fichier << ": " << erreur;
    }
    CodeDossierCourant = "010000021";
  }

  // The study and its two companions stored under their keys, in place of
  // what they held.
  static void StockeCession(const ShareSaleStudy& e) {
    namespace f = sim_cession;
    const std::string dossier = e.simulation.Texte(f::CodeDossier, 9);
    const std::string numero = e.simulation.Texte(f::NumeroSimulation, 3);
    auto stocke = [&](auto image, const char* type) {
      SupprimeParPrefixe("PRODUITS", "CLEFPROD",
                         (type ? type : image.Texte(0, 8)) + std::string(8, ' ') + dossier + numero);
      if (type) {
        image.FixeTexte(0, 8, type);
        image.FixeTexte(9, 8, std::string(8, ' '));
        image.FixeTexte(18, 9, dossier);
        image.FixeTexte(28, 3, numero);
      }
      HRaz("PRODUITS");
      std::memcpy(&RProduits, image.octets, sizeof image.octets);
      HAjoute("PRODUITS");
    };
    stocke(e.simulation, nullptr);
    stocke(e.detail, "DETVALAC");
    stocke(e.reinvestissement, "TABREINV");
  }

  static float Champ(const ShareSaleStudy& e, size_t o) { return e.simulation.Nombre<float>(o); }
};

}  // namespace velmora::testing
