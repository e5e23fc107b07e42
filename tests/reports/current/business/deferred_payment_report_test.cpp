// The deferred and split payment report: the divider and the schedule chosen
// by the job's own row or by the wizard's flags, the donation's parameters
// from the option row, and the instalments in alternating rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/style/editions.h"
#include "platform/text_encoding.h"
#include "reports/current/business/deferred_payment_report.h"
#include "reports/support/report_harness.h"
#include "reports/current/business/register.h"

namespace velmora {
namespace {

// Fields 2 to 6: duties, date, amount, share of the rights, reduced rate.
std::string Travail(const std::string& options, int echeances) {
  std::string t = std::string(testing::kFoyerDupont) + "\nrows\n  IWTYPIMP 0 0 | " + options + "\n";
  for (int i = 1; i <= echeances; ++i)
    t += "  IWESSAIWIXU " + std::to_string(i) + " 0 | 15/0" + std::to_string(i) +
         "/2025,10000,2000,110,55,2110\n";
  return t;
}

class DeferredPayment : public testing::ReportHarness {
 protected:
  void Lance(const std::string& options, int echeances, const std::string& flags = "") {
    Recommence();
    Charge(Travail(options, echeances));
    Imprime<Timp_PayDiffere_V2>("IMPPDIFF", flags);
  }
  bool Element(const std::string& e) const {
    return std::find(trace.elements.begin(), trace.elements.end(), e) != trace.elements.end();
  }
  bool Signet(const std::string& s) const {
    return std::find(signets.begin(), signets.end(), s) != signets.end();
  }
  std::vector<std::vector<std::string>> Parametres() const {
    std::vector<std::vector<std::string>> r;
    for (const auto& l : trace.RangeesDeStyle("LB")) r.push_back(l.cellules);
    return r;
  }
};

const char kOptions[] = "IMPPDIFF,1,12000,15/03/2024,100000,12.5,1.1";
const char kIntercalaire[] =
    "INTERCALAIRE|DIVUVA; PAIEMENT DIFFERE ET FRACTIONNE ;Jean DUPONT;Echéancier;";

TEST_F(DeferredPayment, TheJobsOwnRowPrintsDividerParametersAndSchedule) {
  Lance(kOptions, 3);
  EXPECT_TRUE(Element(kIntercalaire));
  EXPECT_TRUE(Signet("IMP_Paiement différé et fractionné"));
  EXPECT_TRUE(Signet("Entête de chapitre...;IMPPDIFF;1"));
  EXPECT_TRUE(Signet("Echéancier;IMPPDIFF;2"));
  EXPECT_EQ(Parametres(),
            (std::vector<std::vector<std::string>>{
                {"Montant de la donation", ":", " 100 000 €"},
                {"Droits de donation", ":", " 12 000 €"},
                {"Date de donation", ":", " 15/03/2024"},
                {"Taux d'intérêt légale de l'année réduit des 2/3 ", ":", " 1.1 %"}}));
  // Date, capital due, yearly interest, half-yearly interest, to repay, total.
  const auto l1 = trace.RangeesDeStyle("L1");
  const auto l2 = trace.RangeesDeStyle("L2");
  ASSERT_EQ(l1.size(), 2u);
  ASSERT_EQ(l2.size(), 1u);
  EXPECT_EQ(l1[0].cellules,
            (std::vector<std::string>{"15/01/2025", "10 000", "110", "55", "2 000", "2 110"}));
  EXPECT_EQ(l2[0].cellules[0], "15/02/2025");
  EXPECT_EQ(l1[1].cellules[0], "15/03/2025");
  const auto fmg = trace.RangeesDeStyle("FMG");
  ASSERT_EQ(fmg.size(), 1u);
  EXPECT_EQ(fmg[0].cellules,
            (std::vector<std::string>{"Soit 12.5000 % des droits sociaux transmises."}));
  EXPECT_NE(Pages().find(Cp1252ToUtf8("(Montants exprimés en euros)")), std::string::npos);
}

TEST_F(DeferredPayment, WizardFlagsChooseThePagesNeverTheFigures) {
  struct Cas {
    const char* flags;
    bool intercalaire;
    bool echeancier;
  } cas[] = {{"IMPPDIFF,1,N,O", false, true},
             {"IMPPDIFF,1,O,N", true, false},
             {"IMPPDIFF,1,,", true, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.flags);
    Lance(kOptions, 2, c.flags);
    EXPECT_EQ(Element(kIntercalaire), c.intercalaire);
    EXPECT_EQ(Signet("Echéancier;IMPPDIFF;2"), c.echeancier);
    // The outline names the document whether its divider prints or not.
    EXPECT_TRUE(Signet("IMP_Paiement différé et fractionné"));
    if (c.echeancier) {
      EXPECT_EQ(Parametres().size(), 4u);
    }
  }
}

TEST_F(DeferredPayment, EmptyOrNilParametersLeaveTheirLinesOut) {
  Lance("IMPPDIFF,1,12000,15/03/2024,0,,", 0);
  EXPECT_EQ(Parametres(), (std::vector<std::vector<std::string>>{
                              {"Droits de donation", ":", " 12 000 €"},
                              {"Date de donation", ":", " 15/03/2024"}}));
  EXPECT_TRUE(trace.RangeesDeStyle("L1").empty());
  const auto fmg = trace.RangeesDeStyle("FMG");
  ASSERT_EQ(fmg.size(), 1u);
  EXPECT_EQ(fmg[0].cellules, (std::vector<std::string>{" "}));
}

TEST_F(DeferredPayment, TheWizardFindsTheClassByItsPrintCode) {
  RegisterBusinessReports();
  EXPECT_EQ(ImprimeParCode("IMPPDIFF"), "Timp_PayDiffere_V2");
}

TEST(BusinessFrame, FlagTests) {
  ChampsOptions f{};
  f[3] = "O";
  f[4] = "N";
  f[5] = "o";
  struct Cas {
    int champ;
    TestAffaires test;
    bool attendu;
  } cas[] = {{3, TestAffaires::Oui, true},     {4, TestAffaires::Oui, false},
             {5, TestAffaires::Oui, false},    {6, TestAffaires::Oui, false},
             {3, TestAffaires::SaufNon, true}, {4, TestAffaires::SaufNon, false},
             {6, TestAffaires::SaufNon, true}, {5, TestAffaires::NonVide, true},
             {4, TestAffaires::NonVide, true}, {6, TestAffaires::NonVide, false},
             {-1, TestAffaires::Oui, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.champ);
    EXPECT_EQ(SectionChoisie(f, c.champ, c.test), c.attendu);
  }
}

TEST(BusinessFrame, EveryClassOfTheFamilyIsDescribedOnce) {
  // The two practice-to-company studies are the change-of-legal-form frame's.
  const auto& d = DescriptionsRapportsAffaires();
  EXPECT_EQ(d.size(), 11u);
  EXPECT_EQ(DescriptionRapportAffairesDeClasse("Timp_Sel_V2"), nullptr);
  for (const auto& x : d) EXPECT_EQ(DescriptionRapportAffairesDeClasse(x.classe), &x) << x.classe;
  EXPECT_EQ(DescriptionRapportAffairesDeClasse("Timp_gene_V2"), nullptr);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A class of the family that prints one footer in a given mode.
class PiedSeul : public RapportAffaires {
 public:
  using RapportAffaires::RapportAffaires;
  int mode = 1;
  void ImprimeChapitres(const std::string&) override {
    Tsimpression s(this);
    NouvellePageChapitre(s);
    ImprimePied(mode);
  }
};

class BusinessFooters : public testing::ReportHarness {};

TEST_F(BusinessFooters, EachFormPrintsItsLines) {
  const std::string mention = Cp1252ToUtf8(MentionPiedPage());
  const std::string transformation = Cp1252ToUtf8(kMentionPiedTransformation);
  const std::string pages = "Page 1/";  // the page count is filled in when the document ends
  struct Cas {
    const char* classe;
    int mode;
    std::vector<std::string> montre;
    std::vector<std::string> cache;
  } cas[] = {
      {"Timp_PayDiffere_V2", 1, {mention, "Jean DUPONT"}, {transformation}},
      {"Timp_ReprPP_V2", 1, {"Jean DUPONT"}, {mention}},
      {"Timp_ReprPP_V2", 22, {mention, pages}, {}},
      {"Timp_ReprPP_V2", 11, {mention, pages}, {}},
      {"Timp_SimCess_V2", 22, {}, {mention}},
      {"Timp_SimCess_V2", 21, {mention, pages}, {}},
      {"TImp_Synth_SimCess_V2", 1, {mention, "Jean DUPONT"}, {}},
  };
  verifieMiseEnPage = false;  // pages holding only their footer, on purpose
  Charge(testing::kFoyerDupont);
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe) + " " + std::to_string(c.mode));
    Recommence();
    PiedSeul r(*DescriptionRapportAffairesDeClasse(c.classe), "X", testing::kCleRapport,
               "DU000001", &signets, &riche, &rtf, &canevas);
    r.mode = c.mode;
    r.Imprime("");
    for (const std::string& t : c.montre) EXPECT_NE(Pages().find(t), std::string::npos) << t;
    for (const std::string& t : c.cache) EXPECT_EQ(Pages().find(t), std::string::npos) << t;
  }
}

}  // namespace
}  // namespace velmora
