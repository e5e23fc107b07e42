// The general information of the older layout: the pages its current twin
// draws, on the older frame, and the cover's fields kept whole whatever the
// user typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "document/base/print_constants.h"
#include "foundation/database/current_dossier.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"
#include "reports/current/wealth_review/general_information_report.h"
#include "reports/current/wealth_review/register.h"
#include "reports/older/wealth_review/register.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// Household DU<numero>: Jean and Marie MARTIN, married.
std::string Couple(const std::string& numero) {
  std::string r = "records CLIENT\n";
  for (const char* personne : {"1", "2"}) {
    const bool client = personne[0] == '1';
    r += "  record\n    1 = DU\n    2 = " + numero + "\n    3 = " + personne +
         "\n    4 = MARTIN\n    6 = " + (client ? "Jean" : "Marie") + "\n    13 = M\n    14 = " +
         personne + "\n    67 = " + (client ? "Jean" : "Marie") + "\n";
  }
  return r;
}

std::string Clipart(const std::string& numero, const char* chiffre, const std::string& items) {
  return "records CLIPART\n  record\n    1 = DU" + numero + chiffre + "\n" + items;
}

class OlderGeneralInformation : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    RegisterWealthReviewReports();
    RegisterOlderWealthReviewReports();
    installation_ = InstallFolder();
    SetInstallFolder(dossier_ / "PROG");
    std::filesystem::create_directories(dossier_ / "PROG");
  }
  void TearDown() override {
    SetInstallFolder(installation_);
    testing::ReportHarness::TearDown();
  }
  void Lance(const std::string& numero, const std::string& fixture, const std::string& options) {
    Recommence();
    CodeDossierCourant = "DU" + numero + "1";
    Charge(fixture + "rows\n  IWTYPIMP 0 0 | " + options + "\n");
    EXPECT_EQ(ImprimeParCode("IMPGENE", "", testing::Famille::Ancienne), "Timp_gene");
  }
  bool Page(const std::string& texte) const {
    return Pages().find("| " + Cp1252ToUtf8(texte) + "\n") != std::string::npos;
  }
  // The fields of the first element of that keyword, from 0.
  std::vector<std::string> Champs(const std::string& motCle) const {
    for (const std::string& e : trace.elements) {
      if (e.rfind(motCle + "|", 0) != 0) continue;
      std::vector<std::string> r(1);
      for (char c : e.substr(motCle.size() + 1)) {
        if (c == ';')
          r.emplace_back();
        else
          r.back() += c;
      }
      return r;
    }
    return {};
  }

  testing::ScratchFolder dossier_;
  std::string installation_;
};

TEST_F(OlderGeneralInformation, TheLegalAdvisersAreHeadedByTheirRecord) {
  const struct {
    const char* numero;
    const char* conseil1;
    const char* conseil2;
    bool avocat, notaire;
  } cas[] = {
      {"320001", "", "Me Notaire", false, true},
      {"320002", "Me Avocat", "Me Notaire", true, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.numero);
    Lance(c.numero,
          Couple(c.numero) + Clipart(c.numero, "1", std::string("    36 = ") + c.conseil1 + "\n") +
              Clipart(c.numero, "2", std::string("    36 = ") + c.conseil2 + "\n"),
          "IMPGENE,1,N,N,N,O");
    EXPECT_EQ(Page("Avocat"), c.avocat) << Pages();
    EXPECT_EQ(Page("Notaire"), c.notaire);
    EXPECT_EQ(signets.back(), "Les coordonnées;IMPGENE;1");
  }
}

TEST_F(OlderGeneralInformation, OnePersonalAddressHasNoColumns) {
  const std::string n = "300001";
  Lance(n,
        Couple(n) + "records ADRESSES\n  record\n    1 = DU\n    2 = " + n +
            "\n    3 = 001\n    4 = texts(70): 12 rue Haute,,\n    5 = 69002\n    6 = LYON\n",
        "IMPGENE,1,N,N,N,O");
  EXPECT_TRUE(Page("Adresse personnelle"));
  EXPECT_TRUE(Page("12 rue Haute"));
  EXPECT_FALSE(Page("Adresses personnelles"));
}

// A ";" typed into the adviser's e-mail stays in its field: the logo field
// is the installation's.
TEST_F(OlderGeneralInformation, AUsersSemicolonNeverReachesTheLogoField) {
  const std::string n = "120001";
  Lance(n, Couple(n) + R"(
records UTILISAT
  record
    1 = DU
    2 = DURAND
    3 = Paul
    28 = a;..\x.bmp
)", "IMPGENE,1,O,N,N,N");
  const std::vector<std::string> f = Champs("GARDE");
  ASSERT_GE(f.size(), 13u);
  EXPECT_EQ(f[7], "E-Mail : a ..\\x.bmp");
  EXPECT_EQ(f[10], std::string(kLogoParDefaut));
  EXPECT_EQ(f[1], "Monsieur et Madame MARTIN");
}

TEST_F(OlderGeneralInformation, ARestructuringHouseholdGetsItsOwnCover) {
  const std::string n = "120002";
  Lance(n,
        "records CLIENT\n  record\n    1 = DU\n    2 = " + n +
            "\n    3 = 1\n    4 = (2) MARTIN\n    6 = Pierre\n    13 = C\n    14 = 1\n",
        "IMPGENE,1,O,N,N,N");
  const std::vector<std::string> f = Champs("GARDE2");
  ASSERT_FALSE(f.empty());
  EXPECT_EQ(f[0], "RESTRUCTURATION DU PATRIMOINE");
}

}  // namespace
}  // namespace velmora
