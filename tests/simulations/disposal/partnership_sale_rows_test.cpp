#include "simulations/disposal/partnership_sale_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/print_rows.h"
#include "foundation/text/wording.h"
#include "simulations/disposal/share_sale_fixture.h"
#include "simulations/disposal/share_sale_loader.h"
#include "simulations/print_rows_support.h"

namespace velmora::testing {
namespace {

namespace f = sim_cession;

constexpr const char* kCleJobAssocie = "20250601120000";

class PartnershipSaleRows : public ShareSaleTest {
 protected:
  void SetUp() override {
    ShareSaleTest::SetUp();
    FixeDevise("Euros");
    TitresCedes = RTitresCedes{};
  }

  static std::string Cle(const char* type) { return std::string(type) + "        " + kFoyerParts + "1001"; }

  // An associate's study of a company worth 800 000 whose 2 000 shares are
  // shared out evenly; the client sells to third parties.
  static RSimCessionAssocie Etude(const DispositionCessionAssocie& d, const char* type,
                                  const char* personne) {
    RSimCessionAssocie s;
    s.FixeTexte(f::TypeSimulation, 8, type);
    s.FixeTexte(f::SousCode, 8, std::string(8, ' '));
    s.FixeTexte(f::CodeDossier, 9, kFoyerParts + "1");
    s.FixeTexte(f::NumeroSimulation, 3, "001");
    s.FixeTexte(f::Libelle, 50, "Cession cabinet Dupuis");
    s.FixeTexte(f::DenominationSociale, 30, "SCP Dupuis & Roux");
    s.FixeTexte(f::CleParticipation, 17, kFoyerParts + "1" + "60002" + "001");
    s.FixeTexte(f::Personne, 20, personne);
    s.FixeNombre<double>(f::ValeurEntreprise, 800000);
    s.octets[f::CasCessionTiers] = 1;
    for (int p = 1; p <= 2; ++p) {
      s.FixeTexte(f::DateAcquisition(p), 8, "01/03/10");
      s.FixeNombre<double>(f::ValeurAcquisition(p), 10000);
      s.FixeNombre<double>(f::FraisCession(p), 2000);
      s.FixeNombre<double>(f::PctCedeDirect(p), 50);
      s.FixeNombre<float>(d.PctDroitsDetenus(p), 50);
      s.FixeNombre<float>(d.ValeurEntreprisePersonne(p), 800000);
      // In euros once the lots are computed, never a count of shares.
      s.FixeNombre<float>(d.ValeurAcquisitionCedee(p), 10000);
    }
    s.FixeTexte(f::NomCedant(1), 20, "DUPUIS Marc");
    s.FixeTexte(f::NomCedant(2), 20, "ROUX Anne");
    if (d.valeurEntrepriseTitres) s.FixeNombre<float>(d.valeurEntrepriseTitres, 800000);
    return s;
  }

  static void Stocke(const RSimCessionAssocie& s, const DispositionCessionAssocie& d) {
    SupprimeParPrefixe("PRODUITS", "CLEFPROD", s.Texte(0, 8));
    HRaz("PRODUITS");
    std::memcpy(&RProduits, s.octets, d.taille);
    HAjoute("PRODUITS");
  }

  static void Associes() {
    Detient('1', 1000, 2000, true);
    Detient('2', 1000, 2000, false);
  }

  static std::string Texte(const std::string& code, int n1, int n2 = 0) {
    const std::string debut = code + "|" + (n1 ? FormateEntier(n1, 5) : "") + "|" +
                              (n2 ? FormateEntier(n2, 5) : "") + "|";
    for (const std::string& l : LignesInterfa(kCleJobAssocie))
      if (l.rfind(debut, 0) == 0) return l.substr(debut.size());
    return "<absent>";
  }
  static bool Presente(const std::string& code) {
    for (const std::string& l : LignesInterfa(kCleJobAssocie))
      if (l.substr(0, l.find('|')) == code) return true;
    return false;
  }
};

static_assert(sizeof(EnregProduits) >= kTailleSimCessionFonds);

TEST_F(PartnershipSaleRows, ABusinessAndASharesStudyMatchTheirGoldenDumps) {
  const struct {
    const DispositionCessionAssocie& d;
    const char* type;
    const char* personne;
    void (*prepare)(const std::string&, const std::string&, SaisieParticipationCession);
    const char* fichier;
  } cas[] = {{kCessionFonds, "SIMCFD00", "Couple", PrepareImpSimCFD, "partnership_business_sale.txt"},
             {kCessionParts, "SIMCIR00", "Client", PrepareImpSimCIR, "partnership_shares_sale.txt"}};
  Associes();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.type);
    RSimCessionAssocie s = Etude(c.d, c.type, c.personne);
    // The client also gives the bare ownership of 10 % to the first donee
    // and 5 % in full to the second, who counts; a third does not count.
    s.octets[f::CasDonationUsufruit] = 1;
    s.FixeNombre<double>(f::PctDonne(1), 15);
    s.FixeNombre<double>(f::PctDonneNP(1, 1), 10);
    s.FixeNombre<double>(f::PctDonnePP(1, 2), 5);
    s.FixeNombre<double>(f::PctDonnePP(1, 3), 40);
    for (int k : {1, 2}) s.FixeTexte(f::DonataireRetenu(1, k), 4, "O");
    s.FixeTexte(f::ExoConditionnelle(1), 1, "O");
    s.FixeNombre<double>(f::PctCedeOnereux(1), 35);
    if (c.d.typeCessionAssocie) s.octets[c.d.typeCessionAssocie] = 1;
    Stocke(s, c.d);
    c.prepare(Cle(c.type), kCleJobAssocie, SaisieParticipationCession::Lot);
    CompareAuFichier(JointLignesCession(LignesInterfa(kCleJobAssocie)), c.fichier);
  }
}

TEST_F(PartnershipSaleRows, TheAssociatesActivityNamesTheSale) {
  const struct {
    uint8_t type;
    const char* ligne;
  } cas[] = {{0, ",Type de cession,L'associé cédant exerce son activité professionnelle,001"},
             {1, ",Type de cession,L'associé cédant n'exerce pas son activité profesionelle,001"},
             {2, "<absent>"}};
  Associes();
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.type));
    RSimCessionAssocie s = Etude(kCessionParts, "SIMCIR00", "Client");
    s.octets[kCessionParts.typeCessionAssocie] = c.type;
    Stocke(s, kCessionParts);
    PrepareImpSimCIR(Cle("SIMCIR00"), kCleJobAssocie);
    const std::string ligne = Texte("IWPARTINFOG1", 2);
    EXPECT_EQ(ligne, c.type == 2 ? std::string(c.ligne) : CodeDossierCourant + c.ligne);
    EXPECT_EQ(Texte("IWPARTTYPE", 2), CodeDossierCourant + "," + std::to_string(c.type));
  }
  // The business study has no such field: its associate works in the company.
  RSimCessionAssocie s = Etude(kCessionFonds, "SIMCFD00", "Client");
  s.octets[kCessionParts.typeCessionAssocie] = 1;
  EXPECT_EQ(TypeCessionAssocie(s, kCessionFonds), 0);
}

TEST_F(PartnershipSaleRows, TheWholeHoldingIsSoldWhateverTheStoredAcquisitionValue) {
  Associes();
  Stocke(Etude(kCessionFonds, "SIMCFD00", "Client"), kCessionFonds);
  PrepareImpSimCFD(Cle("SIMCFD00"), kCleJobAssocie);
  EXPECT_EQ(Texte("IWSCPD10001", 4), "Nombre de parts à céder,: 1 000");
  EXPECT_EQ(Texte("IWSCPD10001", 5), "Pourcentage de parts à céder,: 50.00 %");
  // 800 000 over 2 000 shares; 2 000 of fees over 1 000 shares sold.
  EXPECT_EQ(Texte("IWSCPD10001", 6), "Prix de cession d'un titre,: 400 .00 €");
  EXPECT_EQ(Texte("IWSCPD10001", 7), "Frais de cession par titre cédé,: 2 .00 €");
  EXPECT_EQ(TitresCedes[1].aCeder, 1000);
}

TEST_F(PartnershipSaleRows, AHoldingWithoutItsCompanysSharesInABatchPrint) {
  Detient('1', 1000, 0, true);
  Stocke(Etude(kCessionFonds, "SIMCFD00", "Client"), kCessionFonds);
  ScriptedHostForTest hote("");
  PrepareImpSimCFD(Cle("SIMCFD00"), kCleJobAssocie);
  EXPECT_EQ(Texte("IWSCPD00001", 1), "1,Cession relative au client");
  EXPECT_FALSE(Presente("IWSCPD10001"));
  EXPECT_TRUE(Presente("IWPARTINFOG2"));
  const std::vector<std::string> c = hote.Commands();
  EXPECT_NE(std::find(c.begin(), c.end(), std::string("INFO,") + kNoteParticipationIncomplete),
            c.end());
}

TEST_F(PartnershipSaleRows, AKeyOfNoStudyWritesAndDeletesNothing) {
  EcritLigneInterfa(kCleJobAssocie, "IWOLD", 1, 0, "reste");
  ScriptedHostForTest hote("");
  PrepareImpSimCIR(Cle("SIMCIR00"), kCleJobAssocie);
  EXPECT_EQ(LignesInterfa(kCleJobAssocie), std::vector<std::string>{"IWOLD|00001||reste"});
  ASSERT_FALSE(hote.Commands().empty());
  EXPECT_EQ(hote.Commands().back(), MessageSimulationCessionIntrouvable(Cle("SIMCIR00")));
}

}  // namespace
}  // namespace velmora::testing
