// The older dismemberment study: the divider and the chapter by the option
// fields, the terms by the kind of usufruct and the role (blanks and
// hyphens alike), the rates left without their number, the older rows'
// grey bands and bullet headings outside the Talmo edition, the formulas
// written out when their pictures are missing, the wizard's choice, and the
// whole study against a golden page dump.
//
// The golden was read against kDemAncNuPropriete before it was accepted:
// the divider naming Jean DUPONT with "Démembrement de propriété"; the
// terms with the persons line "Commun ( nu-propriétaire )" and the age line
// "70 ans"; the parameters without the two rates the row leaves empty; the
// values 100 000 € in full ownership, 60 000 € (60.00 %) and 40 000 €
// (40.00 %) fiscal; the nine rows of the scale by age from "9/10"; the two
// formula pictures.
#include "reports/older/cover_savings/dismemberment_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/installation_pictures.h"
#include "common/test_files.h"
#include "document/base/print_constants.h"
#include "foundation/settings/edition.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"
#include "reports/current/legal_form/dismemberment_chapter.h"
#include "reports/current/legal_form/dismemberment_trace.h"
#include "reports/older/cover_savings/older_harness.h"
#include "reports/support/report_harness.h"
#include "wizard/report_classes.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Luc, usufructuary for life at 56 of a flat of 300 000.
constexpr const char* kDemAncViager =
    "Appartement rue des Lilas,Luc GARNIER,usufruitier,30,56,300000, 3.00 %,9 000 €, 1.50 %, "
    "2.00 %,142 310 €,157 690 €,150 000 €,150 000 €,50.00,50.00,47.44,52.56,";
// The household bare owner, the usufructuary 70: the two rates left empty.
constexpr const char* kDemAncNuPropriete =
    "Parts SCI,Commun,nu-propriétaire,25,70,100000, 4.00 %,4 000 €, %, %,0,0,60 000 €,40 000 €,"
    "60.00,40.00,0,0,";
// A temporary usufruct of 15 years.
constexpr const char* kDemAncTemporaire =
    "Immeuble de rapport,T,,15,,200000, 5.00 %,10 000 €, 1.00 %, 1.00 %,90 000 €,110 000 €,"
    "154 000 €,46 000 €,77.00,23.00,45.00,55.00,";

const char kDemAncScale[] = "/40,40,40/c,c,c";

class OlderDismemberment
    : public testing::OlderCoverSavingsHarness<testing::ReportHarness> {
 protected:
  void SetUp() override {
    testing::OlderCoverSavingsHarness<testing::ReportHarness>::SetUp();
    ImpressionsActuelles = false;
    racine_ = testing::InstallationAvecImages("older_dismemberment", {"formule_usufruit.png", "Nue_propriete.png"});
  }
  void TearDown() override {
    SetInstallFolder("");
    ReinitialiseClassesImpression();
    testing::OlderCoverSavingsHarness<testing::ReportHarness>::TearDown();
  }

  // The study on a job holding the row (none when empty).
  void Lance(const std::string& ligne, const std::string& flags = "IMPSELDEMBR,1,O") {
    Recommence();
    std::string fixture = std::string(testing::kFoyerDupont) + "rows\n";
    if (!ligne.empty()) fixture += "  IW_SIMDEM 0 0 | " + ligne + "\n";
    Charge(fixture);
    Imprime<Timp_SelDemembr>("IMPSELDEMBR", flags);
  }

  std::vector<std::string> Termes() const { return testing::TermesDemembrement(trace); }
  // The scale's rows: their cell group, then their cells.
  std::vector<std::string> Bareme() const {
    std::vector<std::string> r;
    for (const auto& l : trace.rangees) {
      const size_t p = l.descripteur.find(kDemAncScale);
      if (p == std::string::npos || l.descripteur[0] != '(' || l.cellules.size() != 3) continue;
      r.push_back(l.descripteur.substr(0, p) + " " + l.cellules[0] + "|" + l.cellules[1] + "|" +
                  l.cellules[2]);
    }
    return r;
  }
  std::string Element(const std::string& motCle) const {
    for (const std::string& e : trace.elements)
      if (e.rfind(motCle + "|", 0) == 0) return e.substr(motCle.size() + 1);
    return "";
  }
  size_t Elements(const std::string& motCle) const {
    size_t n = 0;
    for (const std::string& e : trace.elements) n += e.rfind(motCle + "|", 0) == 0;
    return n;
  }
  bool Contient(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }

  fs::path racine_;
};

TEST_F(OlderDismemberment, OptionFieldsChooseTheDividerItsSectionAndTheChapter) {
  struct Cas {
    const char* flags;
    const char* intercalaire;  // empty: no divider page
    bool chapitre;
  } cas[] = {
      // No fourth field: the section is listed.
      {"IMPSELDEMBR,1,O", "DIVUVA;Démembrement;Jean DUPONT;Démembrement de propriété;", true},
      {"IMPSELDEMBR,1,O,N", "DIVUVA;Démembrement;Jean DUPONT;", true},
      // Only "N" keeps them away: an empty third field asks for both.
      {"IMPSELDEMBR,1,,O", "DIVUVA;Démembrement;Jean DUPONT;Démembrement de propriété;", true},
      {"IMPSELDEMBR,1,N,O", "", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.flags);
    Lance(kDemAncViager, c.flags);
    EXPECT_EQ(Element("INTERCALAIRE"), c.intercalaire);
    ASSERT_FALSE(signets.empty());
    // The outline's title comes first, divider or not.
    EXPECT_EQ(signets.front(), "IMP_Simulation : Démembrement");
    EXPECT_EQ(Element("Titre") == "Démembrement de propriété; ", c.chapitre);
    EXPECT_EQ(Contient("Barème de démembrement fiscal tel qu'il est défini"), c.chapitre);
  }
}

TEST_F(OlderDismemberment, TermsFollowTheKindOfUsufructAndTheRole) {
  struct Cas {
    const char* quoi;
    std::string ligne;
    std::vector<std::string> termes;
    size_t lignesBareme;
    const char* fonction;
  } cas[] = {
      {"temporary: no persons or age line, the scale by duration", kDemAncTemporaire,
       {"Désignation|Immeuble de rapport", "Durée de l'usufruit|15 ans",
        "Valeur actuelle du bien|200 000 €", "Espérance de rendement annuel moyen| 5,00 %",
        "Loyer|10 000 €", "Revalorisation| 1,00 %", "Inflation| 1,00 %"},
       5, "Ce barème est fonction de la durée de l'usufruit :"},
      // The producer's hyphen: the age line shows all the same. The rates
      // reduced to "%" drop their lines.
      {"bare owner as the producer writes it", kDemAncNuPropriete,
       {"Désignation|Parts SCI", "Personne(s) concernée(s)|Commun ( nu-propriétaire )",
        "Durée de l'usufruit|25 ans", "Age de l'usufruitier|70 ans",
        "Valeur actuelle du bien|100 000 €", "Espérance de rendement annuel moyen| 4,00 %",
        "Loyer|4 000 €"},
       9, "Ce barème est fonction de l'âge de l'usufruitier :"},
      {"bare owner with a blank",
       "Parts SCI,Jean DUPONT,nu propriétaire,25,70,100000, 4.00 %,4 000 €,  % , 2.00 %,0,0,"
       "60 000 €,40 000 €,60.00,40.00,0,0,",
       {"Désignation|Parts SCI", "Personne(s) concernée(s)|Jean DUPONT ( nu propriétaire )",
        "Durée de l'usufruit|25 ans", "Age de l'usufruitier|70 ans",
        "Valeur actuelle du bien|100 000 €", "Espérance de rendement annuel moyen| 4,00 %",
        "Loyer|4 000 €", "Inflation| 2,00 %"},
       9, "Ce barème est fonction de l'âge de l'usufruitier :"},
      {"usufructuary: no age line", kDemAncViager,
       {"Désignation|Appartement rue des Lilas",
        "Personne(s) concernée(s)|Luc GARNIER ( usufruitier )", "Durée de l'usufruit|30 ans",
        "Valeur actuelle du bien|300 000 €", "Espérance de rendement annuel moyen| 3,00 %",
        "Loyer|9 000 €", "Revalorisation| 1,50 %", "Inflation| 2,00 %"},
       9, "Ce barème est fonction de l'âge de l'usufruitier :"},
      {"no row: the scale by age alone", "", {}, 9,
       "Ce barème est fonction de l'âge de l'usufruitier :"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Lance(c.ligne);
    EXPECT_EQ(Termes(), c.termes);
    EXPECT_EQ(Bareme().size(), c.lignesBareme);
    EXPECT_TRUE(Contient(c.fonction));
  }
}

TEST(OlderDismembermentRole, BlanksAndHyphensCompareEqual) {
  struct Cas {
    const char* cellule;
    bool meme;
  } cas[] = {
      {"nu-propriétaire", true}, {"nu propriétaire", true}, {" nu  -  propriétaire ", true},
      {"usufruitier", false},    {"nu-propriétaires", false}, {"", false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(MemeRoleDemembrement(c.cellule, "nu propriétaire"), c.meme) << c.cellule;
}

// The legal scale (CGI art. 669): by tenths from 9/10 under 21 years to
// 1/10 from 91, and 23 % a started period of ten years; rows banded grey
// from the first, light and dark in turn.
TEST_F(OlderDismemberment, ScaleRowsAreTheLegalScaleInGreyBands) {
  Lance(kDemAncNuPropriete);
  EXPECT_EQ(Bareme(), (std::vector<std::string>{
                          "(L)(G90)(T8) < 21 ans révolus|9/10|1/10",
                          "(L)(G94)(T8) < 31 ans révolus|8/10|2/10",
                          "(L)(G90)(T8) < 41 ans révolus|7/10|3/10",
                          "(L)(G94)(T8) < 51 ans révolus|6/10|4/10",
                          "(L)(G90)(T8) < 61 ans révolus|5/10|5/10",
                          "(L)(G94)(T8) < 71 ans révolus|4/10|6/10",
                          "(L)(G90)(T8) < 81 ans révolus|3/10|7/10",
                          "(L)(G94)(T8) < 91 ans révolus|2/10|8/10",
                          "(L)(G90)(T8) > 91 ans révolus|1/10|9/10",
                      }));
  Lance(kDemAncTemporaire);
  // No stop at three periods: 92 % for a fourth, then the full ownership.
  EXPECT_EQ(Bareme(), (std::vector<std::string>{"(L)(G90)(T8) 0 à 10 ans|23 %|77 %",
                                                "(L)(G94)(T8) 10 à 20 ans|46 %|54 %",
                                                "(L)(G90)(T8) 20 à 30 ans|69 %|31 %",
                                                "(L)(G94)(T8) 30 à 40 ans|92 %|8 %",
                                                "(L)(G90)(T8) plus de 40 ans|100 %|0 %"}));
}

// Outside the Talmo edition: bullet headings, the values' rows in grey
// bands with white spacers, no edition band rows; in it, the plain
// headings, black rows and the "TBGC"/"EFHC" rows.
TEST_F(OlderDismemberment, EditionChoosesHeadingsBandsAndRows) {
  struct Cas {
    const char* edition;
    size_t puces;
    size_t bandesTalmo;
    const char* pleinePropriete;  // the values' first row's descriptor
    const char* premiereBareme;
  } cas[] = {
      {"", 3, 0,
       "(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8),(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8),"
       "(L)(G90)(T8)/30,1,20,20,1,20,20/g,c,d,c,c,d,c",
       "(L)(G90)(T8) < 21 ans révolus|9/10|1/10"},
      {"TALMO", 0, 4,
       "(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),(L)(B0)(R9),"
       "(L)(B0)(R9)/30,1,20,20,1,20,20/g,c,d,c,c,d,c",
       "(L)(B0)(R9) < 21 ans révolus|9/10|1/10"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.edition);
    CodeEdition = c.edition;
    Lance(kDemAncNuPropriete);
    EXPECT_EQ(Elements("PASKOT"), c.puces);
    EXPECT_EQ(trace.RangeesDeStyle("TBGC").size() + trace.RangeesDeStyle("EFHC").size(),
              c.bandesTalmo);
    std::string pleine;
    for (const auto& l : trace.rangees)
      if (!l.cellules.empty() && l.cellules[0] == "Pleine propriété") pleine = l.descripteur;
    EXPECT_EQ(pleine, c.pleinePropriete);
    ASSERT_FALSE(Bareme().empty());
    EXPECT_EQ(Bareme().front(), c.premiereBareme);
    // The plain headings are the Talmo edition's only.
    EXPECT_EQ(Contient("Barème du démembrement fiscal :"), c.puces == 0);
  }
  CodeEdition = "";
  Lance(kDemAncNuPropriete);
  EXPECT_EQ(Element("PASKOT"), "Paramètres de l'étude;; ");
}

// A picture gone from the installation: its formula as a line of text in
// its place, the fault traced, the chapter going on.
TEST_F(OlderDismemberment, MissingFormulaPictureIsWrittenOut) {
  fs::remove(racine_ / "Images" / "Nue_propriete.png");
  Lance(kDemAncViager);
  ASSERT_EQ(trace.anomalies.size(), 1u);
  EXPECT_NE(trace.anomalies[0].find("Nue_propriete"), std::string::npos);
  EXPECT_TRUE(Contient(kTexteFormuleNuePropriete));
  EXPECT_FALSE(Contient("US = somme"));
}

TEST_F(OlderDismemberment, WizardPicksTheOlderClassPrintedWhole) {
  Recommence();
  Charge(std::string(testing::kFoyerDupont) + "rows\n  IWTYPIMP 0 0 | IMPSELDEMBR,1,O\n" +
         "  IW_SIMDEM 0 0 | " + kDemAncNuPropriete + "\n");
  EXPECT_EQ(ImprimeParCode("IMPSELDEMBR", "", testing::Famille::Ancienne), "Timp_SelDemembr");
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Simulation : Démembrement",
                                               "Entête de chapitre;IMPSELDEMBR;1",
                                               "Démembrement de propriété;IMPSELDEMBR;2"}));
  EXPECT_TRUE(trace.anomalies.empty());
  testing::CompareAvecGolden("tests/reports/older/cover_savings/golden/dismemberment.pages.txt",
                             Pages());
  EcritPdf("older_cover_savings_dismemberment");
}

}  // namespace
}  // namespace velmora
