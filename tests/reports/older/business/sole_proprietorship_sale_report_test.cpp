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
#include <tuple>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/settings/edition.h"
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
                    const std::string& retire = "", const std::vector<std::string>& ajout = {}) {
    Recommence();
    Charge(testing::kFoyerGarnierCessionEI);
    CodeDossierCourant = "010000011";
    std::vector<std::string> lignes = testing::LignesDemoCession(dump, ajout);
    EXPECT_FALSE(lignes.empty());
    if (!retire.empty())
      std::erase_if(lignes, [&](const std::string& l) { return l.rfind(retire + "|", 0) == 0; });
    lignes.push_back("IWTYPIMP|||" + options);
    std::string erreur;
    EXPECT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
    return ImprimeParCode(code, "", testing::Famille::Ancienne);
  }
  std::string Vente(const std::string& retire = "", const std::vector<std::string>& ajout = {}) {
    return Lance("IMPCESSEI", "IMPCESSEI,1,O,O,O,O,O,O,O", "garnier_sale.txt", retire, ajout);
  }
  std::string Donation(const std::vector<std::string>& ajout = {}) {
    return Lance("IMPCESSEIG", "IMPCESSEIG,1,O,O,O,O,O,O,O,O", "garnier_donation.txt", "", ajout);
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

// One element of each family with a short-term gain of 1 000; the
// short-term element carries figures past its last column and another one
// a sale price of 0.
const std::vector<std::string> kElementsEIAncien = {
    "IWSIMCEEID1|00001||010000011,Stock,5000,0,5000,6000,1000,0,9,9",
    "IWSIMCEEID1|00002||010000011,Marchandises,100,0,100,0,0,100",
    "IWSIMCEEID2|00003||010000011,Clientèle,80000,0,80000,300000,1000,0,220000,0",
    "IWSIMCEEID3|00005||010000011,Agencement,100,0,100,1100,1000,0,0,0"};

using RangeesEI = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The rows of a chapter, descriptor and cells.
RangeesEI RangeesChapitreEI(const testing::TraceEnregistree& trace, const std::string& chapitre) {
  RangeesEI r;
  for (const auto& x : trace.rangees)
    if (x.chapitre.find(chapitre) != std::string::npos) r.emplace_back(x.descripteur, x.cellules);
  return r;
}
RangeesEI RangeesPlusValuesEI(const testing::TraceEnregistree& trace) {
  return RangeesChapitreEI(trace, "Plus-values professionnelles");
}
// The descriptor of the first row of `rangees` whose first cell is `texte`.
std::string DescripteurEI(const RangeesEI& rangees, const std::string& texte) {
  for (const auto& [d, c] : rangees)
    if (!c.empty() && c[0] == texte) return d;
  return "";
}
// How many rows' descriptors begin with `debut`.
size_t CompteEI(const RangeesEI& rangees, const std::string& debut) {
  size_t n = 0;
  for (const auto& x : rangees) n += x.first.rfind(debut, 0) == 0;
  return n;
}

TEST_F(OlderSoleProprietorshipSale, TheProfessionalGainsTotalAddsTheThreeFamilies) {
  Vente("", kElementsEIAncien);
  const auto rangees = RangeesPlusValuesEI(trace);
  std::vector<std::string> total, stock, marchandises;
  for (const auto& [d, c] : rangees) {
    if (c.empty()) continue;
    if (c[0] == "Total") total = c;
    if (c[0] == "Stock") stock = c;
    if (c[0] == "Marchandises") marchandises = c;
  }
  ASSERT_EQ(total.size(), 9u);
  EXPECT_EQ(total[5], "3 000 €");
  // The short-term element's figures past its last column count nowhere.
  EXPECT_EQ(total[7], "220 000 €");
  ASSERT_EQ(stock.size(), 9u);
  EXPECT_EQ((std::vector<std::string>{stock[5], stock[7], stock[8]}),
            (std::vector<std::string>{"1 000 €", "", ""}));
  ASSERT_EQ(marchandises.size(), 9u);
  EXPECT_EQ(marchandises[4], "");
}

TEST_F(OlderSoleProprietorshipSale, TheProfessionalGainsRowsByEdition) {
  const struct {
    const char* edition;
    const char* premier;   // the first element row's descriptor, its start
    const char* deuxieme;  // the second's
    const char* largeurs;  // the element rows' widths
    const char* entete;    // the first heading row under the titles, its start
  } cas[] = {
      {"", "(L)(G94)(T8)()(RTF_COULEUR),", "(L)(G90)(T8)()(RTF_COULEUR),",
       "/35,23,25,33,23,18,18,18,18/g,d,d,d,d,d,d,d,d", "(T)(G90)(AG7)()(RTF_COULEUR),"},
      {"TALMO", "L1/", "L1/", "/41,23,25,33,23,18,18,18,18/g,d,d,d,d,d,d,d,d", "TMG/41,23,81"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.edition);
    CodeEdition = c.edition;
    Vente("", kElementsEIAncien);
    std::vector<std::string> elements, entetes;
    for (const auto& [d, cellules] : RangeesPlusValuesEI(trace)) {
      if (!cellules.empty() && (cellules[0] == "Stock" || cellules[0] == "Marchandises"))
        elements.push_back(d);
      if (!cellules.empty() && cellules.size() > 1 && cellules[1] == "Prix de revient")
        entetes.push_back(d);
    }
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].rfind(c.premier, 0), 0u) << elements[0];
    EXPECT_EQ(elements[1].rfind(c.deuxieme, 0), 0u) << elements[1];
    EXPECT_TRUE(elements[0].ends_with(c.largeurs)) << elements[0];
    ASSERT_EQ(entetes.size(), 2u);
    EXPECT_EQ(entetes[0].rfind(c.entete, 0), 0u) << entetes[0];
  }
  CodeEdition = "";
}

TEST_F(OlderSoleProprietorshipSale, TheDonationsTextAndFontsAreTheOlderLayoutsOwn) {
  Donation();
  EXPECT_TRUE(ContientTexteJoint("Toutefois, il existe des régimes de faveur spécifiques"));
  EXPECT_TRUE(ContientTexteJoint("cette solution à l'avantage, grâce à la donation-partage"));
  EXPECT_FALSE(ContientTexteJoint("Deux dispositions en réduisent le coût"));
  // The chapters' text in the older font outside the Talmo edition.
  EXPECT_NE(Pages().find("Times New Roman 10 | Il s'agit de l'ensemble des revenus"), std::string::npos);
}

TEST_F(OlderSoleProprietorshipSale, TheDetailsTablesAreBandedOutsideTalmo) {
  // A sub-heading between the real estate's two rows: it takes the band of
  // the row after it, which keeps the band it would have had without it.
  const std::vector<std::string> ajout = {
      "IWSIMCEEIV2|00002||010000011,#Immeuble cédé",
      "IWSIMCEEIV2|00003||010000011,Parking,1000"};
  const char kBande94[] = "(L)(G94)(T10)()(RTF_NOIR)/";
  const char kBande90[] = "(L)(G90)(T10)()(RTF_NOIR)/";
  const char kFine[] = "(L)(G100)(T6)()(RTF_NOIR)/140/c";
  const std::string kLigneEI = "(L)(B0)(R9)()(RTF_NOIR)/";
  const struct {
    const char* edition;
    std::string titre, designation, premier, sousTitre, apres, fine;
    size_t bandesTalmo;  // the edition's TBGC and EFHC rows
  } cas[] = {
      {"", "(T)(G90)(AG9)/140/c", kBande94 + std::string("80,60/g,c"),
       kBande90 + std::string("80,20,20,20/g,d,d,d"), kBande94 + std::string("140/c"),
       kBande94 + std::string("80,20,20,20/g,d,d,d"), kFine, 0},
      {"TALMO", "(T)(K)(RG9C#BLANC#)/140/c", kLigneEI + "80,60/g,c",
       kLigneEI + std::string("80,20,20,20/g,d,d,d"), kLigneEI + std::string("140/c"),
       kLigneEI + std::string("80,20,20,20/g,d,d,d"), kLigneEI + std::string("140/c"), 6},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.edition);
    CodeEdition = c.edition;
    Vente("", ajout);
    const RangeesEI r = RangeesChapitreEI(trace, "Détail de la vente");
    EXPECT_EQ(DescripteurEI(r, "Cession du fonds"), c.titre);
    EXPECT_EQ(DescripteurEI(r, "Désignation"), c.designation);
    EXPECT_EQ(DescripteurEI(r, "Montant global"), c.premier);
    EXPECT_EQ(DescripteurEI(r, "Parking"), c.apres);
    size_t i = 0;
    while (i < r.size() && (r[i].second.empty() || r[i].second[0] != "Immeuble cédé")) ++i;
    ASSERT_TRUE(i > 0 && i + 1 < r.size());
    EXPECT_EQ((std::vector<std::string>{r[i - 1].first, r[i].first, r[i + 1].first}),
              (std::vector<std::string>{c.fine, c.sousTitre, c.fine}));
    EXPECT_EQ(CompteEI(r, "TBGC") + CompteEI(r, "EFHC"), c.bandesTalmo);
  }
  CodeEdition = "";
}

TEST_F(OlderSoleProprietorshipSale, TheDonationsCostRowsAreBandedByTheirPlace) {
  const char kG90[] = "(L)(G90)(T10)()(RTF_NOIR)/100,30,30/g,d,d";
  const char kG94[] = "(L)(G94)(T10)()(RTF_NOIR)/100,30,30/g,d,d";
  const struct {
    const char* article41;
    // label, band, middle and right cells
    std::vector<std::tuple<std::string, std::string, std::string, std::string>> lignes;
    bool paragraphes;
  } cas[] = {
      {"N",
       {{"Droits de donation", kG94, "", "12 000 €"},
        {"Impôt de plus-value", kG94, "", "35 730 €"}},
       false},
      {"O",
       {{"Droits de donation", kG94, "", "12 000 €"},
        {"Plus-value à court terme", kG94, "35 730 €", ""},
        {"Plus-value à long terme", kG90, "10 000 €", ""}},
       true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.article41);
    Donation({std::string("CEEIART41|||") + c.article41, "IMPPVLT|||10 000"});
    const RangeesEI r = RangeesChapitreEI(trace, "Coût global de la donation");
    EXPECT_EQ(DescripteurEI(r, "Impôt sur les revenus d'exploitation, provisions et stock"), kG90);
    for (const auto& [libelle, bande, milieu, droite] : c.lignes) {
      SCOPED_TRACE(libelle);
      EXPECT_EQ(DescripteurEI(r, libelle), bande);
      for (const auto& [d, cellules] : r)
        if (!cellules.empty() && cellules[0] == libelle) {
          ASSERT_EQ(cellules.size(), 3u);
          EXPECT_EQ(cellules[1], milieu);
          EXPECT_EQ(cellules[2], droite);
        }
    }
    EXPECT_EQ(CompteEI(r, "(T)(G90)(AG9)/5,150,5/g,c,g"), 1u);
    EXPECT_EQ(CompteEI(r, "TBGC") + CompteEI(r, "EFHC"), 0u);
    EXPECT_EQ(ContientTexteJoint("les plus-values ne sont pas taxables entre les mains du donateur"),
              c.paragraphes);
  }
}

TEST_F(OlderSoleProprietorshipSale, TheBalanceAndAllocationRowsAreBandedOutsideTalmo) {
  const struct {
    const char* edition;
    std::string montantGlobal, impots, solde, entete, premiere, deuxieme;
  } cas[] = {
      // Spacers count in the balance's bands: the taxes, third, take G94.
      {"", "(L)(G94)(T10)()(RTF_NOIR),", "(L)(G94)(T10)()(RTF_NOIR),",
       "(L)(G90)(T10)()(RTF_NOIR),", "(T)(G90)(AG7),(T)(G100)(AG7),(T)(G90)(AG7),",
       "(L)(G94)(T8),(L)(G100)(T8),(L)(G94)(T8),", "(L)(G90)(T8),(L)(G100)(T8),(L)(G90)(T8),"},
      {"TALMO", "(L)(B0)(R9)()(RTF_NOIR),", "(L)(B0)(R9)()(RTF_NOIR),", "(L)(B0)(R9)()(RTF_NOIR),",
       "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),", "(L)(B0)(R9),(L)(B0)(R9),",
       "(L)(B0)(R9),(L)(B0)(R9),"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.edition);
    CodeEdition = c.edition;
    Vente();
    const RangeesEI r = RangeesChapitreEI(trace, "Solde de cession et réinvestissement");
    EXPECT_EQ(DescripteurEI(r, "Montant global de la transmission").rfind(c.montantGlobal, 0), 0u);
    EXPECT_EQ(DescripteurEI(r, "Total des impôts").rfind(c.impots, 0), 0u);
    EXPECT_EQ(DescripteurEI(r, "Solde net de cession").rfind(c.solde, 0), 0u);
    std::vector<std::string> entetes, allocations;
    for (const auto& [d, cellules] : r) {
      if (cellules.size() > 2 && cellules[2] == "Pourcent.") entetes.push_back(d);
      if (d.ends_with("/39,1,15,15,15,15/g,c,c,c,c,c") && d.rfind("(L)", 0) == 0)
        allocations.push_back(d);
    }
    ASSERT_EQ(entetes.size(), 1u);
    EXPECT_EQ(entetes[0].rfind(c.entete, 0), 0u) << entetes[0];
    ASSERT_GE(allocations.size(), 2u);
    EXPECT_EQ(allocations[0].rfind(c.premiere, 0), 0u) << allocations[0];
    EXPECT_EQ(allocations[1].rfind(c.deuxieme, 0), 0u) << allocations[1];
  }
  CodeEdition = "";
}

TEST_F(OlderSoleProprietorshipSale, TheBuildingsTablesAreBandedOutsideTalmo) {
  // A second building, entered on 1 March 2015.
  const std::vector<std::string> ajout = {"IWSIMCEEIO1|00002||Atelier,20150301,1000,10,0,1000,1000"};
  const std::string w2 = "30,24,24,24,24,24,24/c,d,d,d,d,d,d";
  const std::string w4 = "30,20,20,20,20,20,20,20/c,d,d,d,d,d,d,d";
  const std::string ligne = "(L)(B0)(R9)()(RTF_NOIR)/";
  const struct {
    const char* edition;
    std::string local, atelier, sousTitre, gain;
    size_t entetesOmbrees, bandesTalmo;
  } cas[] = {
      // The sub-heading takes the gains table's first band.
      {"", "(L)(G90)(T10)()(RTF_NOIR)/" + w2, "(L)(G94)(T10)()(RTF_NOIR)/" + w2,
       "(L)(G90)(TG10)()(RTF_NOIR)/170,c", "(L)(G94)(T10)()(RTF_NOIR)/" + w4, 11, 0},
      {"TALMO", ligne + w2, ligne + w2, ligne + w4, ligne + w4, 0, 4},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.edition);
    CodeEdition = c.edition;
    Vente("", ajout);
    const RangeesEI r = RangeesChapitreEI(trace, "Plus-values sur immobilier d'exploitation");
    std::vector<std::string> locaux;
    for (const auto& [d, cellules] : r)
      if (!cellules.empty() && cellules[0].rfind("Local commercial", 0) == 0) locaux.push_back(d);
    ASSERT_EQ(locaux.size(), 2u);
    EXPECT_EQ(locaux[0], c.local);
    EXPECT_EQ(locaux[1], c.gain);
    EXPECT_EQ(DescripteurEI(r, "Atelier"), c.atelier);
    EXPECT_EQ(DescripteurEI(r, "NON CEDES"), c.sousTitre);
    EXPECT_EQ(CompteEI(r, "(T)(G90)(AG8)/"), c.entetesOmbrees);
    EXPECT_EQ(CompteEI(r, "TBGC") + CompteEI(r, "EFHC"), c.bandesTalmo);
    for (const auto& [d, cellules] : r)
      if (!cellules.empty() && cellules[0] == "Atelier") {
        ASSERT_GE(cellules.size(), 2u);
        EXPECT_EQ(cellules[1], " 1-03-2015");
      }
  }
  CodeEdition = "";
}

}  // namespace
}  // namespace velmora
