// The older study of the sale or donation of a sole proprietorship, printed
// through the wizard's older choice from its producer's demo rows (GARNIER's
// hardware shop): the class the wizard picks for either print code, the
// chapters a sale and a donation print in their order, the total rows read
// by their exact code, and both runs against their goldens. The goldens were
// read against the rows before they were accepted: the business's economic
// value 300 000 and its long-term gain 220 000, the shop building sold
// 240 000, the sale's net balance 259 270, the donation's cost chapter
// naming Julie GARNIER.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "platform/text_encoding.h"
#include "reports/current/business/sale_dump_fixture.h"
#include "reports/older/business/register.h"
#include "reports/older/business/sole_proprietorship_sale_report.h"
#include "reports/support/report_harness.h"
#include "wizard/report_classes.h"

namespace velmora {
namespace {

const char kGoldenEIAncien[] = "tests/reports/older/business/golden/";

class OlderSoleProprietorshipSale : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    ReinitialiseClassesImpression();
    RegisterOlderBusinessReports();
  }
  void TearDown() override {
    ReinitialiseClassesImpression();
    testing::ReportHarness::TearDown();
  }
  // The demo rows of `dump` less those of the code `retire`, printed in the
  // older layout; answers the class the wizard chose.
  std::string Lance(const std::string& code, const std::string& options, const std::string& dump,
                    const std::string& retire = "") {
    Recommence();
    Charge(testing::kFoyerGarnierCessionEI);
    CodeDossierCourant = "010000011";
    std::vector<std::string> lignes = testing::LignesDemoCession(dump);
    EXPECT_FALSE(lignes.empty());
    if (!retire.empty())
      std::erase_if(lignes, [&](const std::string& l) { return l.rfind(retire + "|", 0) == 0; });
    lignes.push_back("IWTYPIMP|||" + options);
    std::string erreur;
    EXPECT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
    return ImprimeParCode(code, "", testing::Famille::Ancienne);
  }
  std::string Vente(const std::string& retire = "") {
    return Lance("IMPCESSEI", "IMPCESSEI,1,O,O,O,O,O,O,O", "garnier_sale.txt", retire);
  }
  std::string Donation() {
    return Lance("IMPCESSEIG", "IMPCESSEIG,1,O,O,O,O,O,O,O,O", "garnier_donation.txt");
  }
  bool Ecrit(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
  // The outline's chapter labels; a chapter that breaks repeats its entry.
  std::vector<std::string> Chapitres() const {
    std::vector<std::string> r;
    for (const std::string& e : signets) {
      const std::string libelle = e.substr(0, e.find(';'));
      if (r.empty() || r.back() != libelle) r.push_back(libelle);
    }
    return r;
  }
};

TEST_F(OlderSoleProprietorshipSale, SaleAndDonationAgainstTheirGoldens) {
  const struct {
    bool donation;
    const char* golden;
    std::vector<const char*> chiffres;
  } cas[] = {
      {false, "older_garnier_sole_proprietorship_sale", {"300 000", "220 000", "259 270"}},
      {true, "older_garnier_sole_proprietorship_donation", {"300 000", "220 000", "Julie GARNIER"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.golden);
    EXPECT_EQ(c.donation ? Donation() : Vente(), "Timp_SimCessEI");
    testing::CompareAvecGolden(std::string(kGoldenEIAncien) + c.golden + ".pages.txt", Pages());
    EcritPdf(std::string("business_") + c.golden);
    for (const char* chiffre : c.chiffres) EXPECT_TRUE(Ecrit(chiffre)) << chiffre;
  }
}

TEST_F(OlderSoleProprietorshipSale, EachKindPrintsItsOwnChaptersInOrder) {
  const struct {
    bool donation;
    std::vector<std::string> chapitres;  // after the divider
    const char* fonds;
    const char* absent;
  } cas[] = {
      {false,
       {"Plus-values professionnelles", "Plus-values sur immobilier d'exploitation",
        "Détail du calcul des plus-values", "Détail de la vente", "Réinvestissement"},
       "Cession du fonds",
       "Généralités"},
      {true,
       {"Généralités", "Plus-values professionnelles", "Plus-values sur immobilier d'exploitation",
        "Détail du calcul des plus-values", "Détail de la donation", "Coût global de la donation"},
       "Donation du fonds",
       "Affectation du produit de cession"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.donation ? "donation" : "sale");
    c.donation ? Donation() : Vente();
    const std::vector<std::string> tous = Chapitres();
    ASSERT_GE(tous.size(), c.chapitres.size());
    EXPECT_EQ(std::vector<std::string>(tous.end() - static_cast<long>(c.chapitres.size()),
                                       tous.end()),
              c.chapitres);
    EXPECT_TRUE(Ecrit(c.fonds));
    EXPECT_FALSE(Ecrit(c.absent));
  }
}

TEST_F(OlderSoleProprietorshipSale, AMissingTotalRowPrintsEmptyNeverTheNextFamilysTotal) {
  // The business's total row is gone: the real-estate total stored after
  // it (240 000) must not take its place.
  Vente("IWSIMCEEIV4");
  const auto totaux = trace.CellulesDuChapitre("FMG/80,20,20,20", "Détail de la vente");
  ASSERT_GE(totaux.size(), 2u);
  EXPECT_EQ(totaux[0], (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(totaux[1][1], "240 000");
}

}  // namespace
}  // namespace velmora
