// GARNIER's change-of-legal-form studies printed by the real program
// (scenarios/legal_form.txt on a fresh copy of the sample), the figures of
// their financing tables, the practice's gain and the dismemberment checked against the studies' inputs and the law.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

class LegalFormFigures : public testing::ScenarioImprime {};

// Isabelle's practice sold to her SELARL on 1 January 2025 for 110 000
// (clientele 90 000 + equipment 20 000), her company with 5 000 of capital
// and a loan of 100 000, 2 000 of set-up and 5 000 of working capital:
//  - registration duties (CGI art. 719 and the local additions) 3 % of
//    110 000 - 23 000 = 2 610, a need of the company's first year;
//  - the company has 105 000 - (2 610 + 2 000 + 5 000) = 95 390 for the
//    price, which Isabelle receives; the 14 610 it lacks she leaves owing as
//    vendor credit, so that every euro of the price is paid or owed: needs
//    110 000 + 9 610 = 119 610 = 5 000 + 100 000 + 14 610 of financing;
//  - her gain on the clientele 90 000: receipts of 120 000 of services, the
//    practice run since September 2000, exempt in the proportion
//    (126 000 - 120 000) / 36 000 = 1/6 (CGI art. 151 septies); tax 31.4 %
//    (12.8 % + 18.6 %, a long-term gain of 2025) of 75 000 = 23 550.
// Michel's shop sold to his SARL for 280 000, the goodwill 250 000 with its
// fittings 30 000 (capital 10 000, loan 200 000, set-up 2 000, working
// capital 15 000): duties on the business with the equipment used in it
// (CGI art. 719) 3 % x 177 000 + 5 % x 80 000 = 9 310 (7 810 on the
// goodwill alone); the SARL has 210 000 - 26 310 = 183 690 for the price,
// and owes Michel the 96 310 left; 306 310 on each side of the summary.
// The SELARL's first year, 120 000 of turnover against 123 297 of charges,
// is a loss of 3 297 carried forward (CGI art. 209 I): 2026's profit of
// 1 678 bears no corporate tax (252 before), 2027's 2 151 less the 1 619
// left is taxed 15 % x 532 = 80 (323 before).
// The lines of the pages laid out as printed, in the program's encoding.
std::vector<std::string> Lignes(const std::string& utf8) {
  const std::string texte = Utf8ToCp1252(utf8);
  std::vector<std::string> r;
  size_t d = 0;
  for (size_t f; (f = texte.find('\n', d)) != std::string::npos; d = f + 1)
    r.push_back(texte.substr(d, f - d));
  return r;
}

// The n-th line (from 0) holding the label, empty when there is none.
std::string LigneDe(const std::vector<std::string>& lignes, const std::string& libelle,
                    int n = 0) {
  for (const std::string& ligne : lignes)
    if (ligne.find(libelle) != std::string::npos && n-- == 0) return ligne;
  return {};
}

// How many times a figure stands on the line.
int Fois(const std::string& ligne, const std::string& montant) {
  int n = 0;
  for (size_t p = ligne.find(montant); p != std::string::npos; p = ligne.find(montant, p + 1)) ++n;
  return n;
}

// The amounts of a printed row, grouped thousands read as one amount
// (cells stand two blanks or more apart).
std::vector<long> Montants(const std::string& ligne) {
  std::vector<long> r;
  std::string courant;
  int blancs = 0;
  auto pousse = [&] {
    // A dash alone is a bullet or a blank amount, no figure.
    if (!courant.empty() && courant != "-") r.push_back(std::stol(courant));
    courant.clear();
  };
  for (char c : ligne) {
    if (c == ' ') {
      if (++blancs == 2) pousse();
    } else {
      blancs = 0;
      if ((c >= '0' && c <= '9') || (c == '-' && courant.empty())) courant += c;
    }
  }
  pousse();
  return r;
}

// Michel, 59, keeps for life the usufruct of 100 000 of the SCI's shares,
// valued over 15 years with a revaluation of 2 % and a yield of 4 %: the
// bare ownership 100 000 x 1.02^15 = 134 587 discounted at 4 % = 74 731,
// the usufruct the rest of today's value, 25 269; 74.73 % and 25.27 %.
TEST_F(LegalFormFigures, GarniersStudiesBalanceTheirFinancingAndValues) {
  ASSERT_EQ(Lance("legal_form.txt"), 0) << Transcript();
  VerifieFinNormale();
  const auto page = [this](const char* pdf) {
    return Lignes(testing::RunCommand("pdftotext -layout '" + std::string(install / pdf) + "' -"));
  };
  // The current layout: the SELARL's sale first, the SARL's last.
  const std::vector<std::string> courant = page("transformation.pdf");
  EXPECT_NE(LigneDe(courant, "Impôt de plus-value").find("23 550 €"), std::string::npos);
  EXPECT_NE(LigneDe(courant, "Les droits d'enregistrement").find("2 610 €"), std::string::npos);
  EXPECT_NE(LigneDe(courant, "dispose de").find("95 390 €"), std::string::npos);
  EXPECT_NE(LigneDe(courant, "Il lui manque").find("14 610 €"), std::string::npos);
  // The summary: the vendor credit among the financing, both totals on one
  // line; nothing left unpaid.
  EXPECT_NE(LigneDe(courant, "Crédit-vendeur    ").find("14 610"), std::string::npos);
  bool totaux = false;
  for (const std::string& l : courant) totaux = totaux || Fois(l, "119 610") == 2;
  EXPECT_TRUE(totaux);
  // The seller receives 95 390 and leaves 14 610 owing: the price 110 000.
  EXPECT_NE(LigneDe(courant, "Il reçoit de la société").find("95 390 €"), std::string::npos);
  EXPECT_NE(LigneDe(courant, "Crédit-vendeur *").find("14 610 €"), std::string::npos);
  EXPECT_NE(LigneDe(courant, "Les droits d'enregistrement", 1).find("9 310 €"),
            std::string::npos);
  EXPECT_NE(LigneDe(courant, "Il lui manque", 1).find("96 310 €"), std::string::npos);
  EXPECT_NE(LigneDe(courant, "Crédit-vendeur    ", 1).find("96 310"), std::string::npos);
  totaux = false;
  for (const std::string& l : courant) totaux = totaux || Fois(l, "306 310") == 2;
  EXPECT_TRUE(totaux);
  EXPECT_NE(LigneDe(courant, "Il reçoit de la SARL").find("183 690 €"), std::string::npos);
  EXPECT_NE(LigneDe(courant, "Crédit-vendeur *", 1).find("96 310 €"), std::string::npos);
  for (const char* rien : {"Reste à financer", "Couvert par le crédit vendeur"})
    EXPECT_EQ(LigneDe(courant, rien), "") << rien;
  // A contributed non-depreciable item's gain waits for the shares' sale
  // (CGI art. 151 octies I a): Isabelle's clientele 90 000, then Michel's
  // goodwill 170 000, each study's assessment in list order.
  EXPECT_NE(LigneDe(courant, "l'apport. *").find("90 000 €"), std::string::npos);
  EXPECT_NE(LigneDe(courant, "l'apport. *", 1).find("170 000 €"), std::string::npos);
  const std::string usufruit = LigneDe(courant, "Usufruit    ");
  EXPECT_NE(usufruit.find("25 269 €"), std::string::npos) << usufruit;
  EXPECT_NE(usufruit.find("25,27 %"), std::string::npos) << usufruit;
  // Fiscally a usufruct of 15 years: 23 % per started period of ten years
  // (CGI art. 669 II), two periods, whatever Michel's age.
  EXPECT_NE(usufruit.find("46 000 €"), std::string::npos) << usufruit;
  EXPECT_NE(usufruit.find("46,00 %"), std::string::npos) << usufruit;
  EXPECT_NE(LigneDe(courant, "Nue-propriété    ").find("54 000 €"), std::string::npos);

  // The older layout prints the same financing.
  const std::vector<std::string> ancien = page("transformation_ancienne.pdf");

  // Every company's charges table, in both layouts, prints the
  // non-deductible CSG among the charges its operating total (2) adds up,
  // as note (2) says: the first year's charges before that total make it,
  // to a euro of rounding. The SELARL sale's 2025: 44 610 of charges
  // (40 000, 2 610 of duties, 2 000 of set-up) + 55 000 of pay + 9 728 of
  // contributions (the 0.30 % for daily allowances, 147.87, and the
  // training's 117.75 among them) + 2 000 of Madelin + 3 352 and 1 429 of
  // CSG (on the contributions' own base, 49 291.61) + 3 295 of interest +
  // 4 000 of depreciation = 123 415 (from the unrounded 9 728.03, 3 351.83,
  // 1 429.46 and 3 295.45); its cash total (3) the same but the
  // depreciation, with 300 of insurance and 12 832 of capital repaid:
  // 132 547.
  for (const auto* pdf : {&courant, &ancien}) {
    int tableaux = 0;
    for (size_t i = 0; i < pdf->size(); ++i) {
      if ((*pdf)[i].find("Charges communes") == std::string::npos) continue;
      size_t j = i + 1;
      while (j < pdf->size() && (*pdf)[j].find("2025") == std::string::npos) ++j;
      ASSERT_LT(j, pdf->size());
      const std::vector<long> m = Montants((*pdf)[j]);
      ASSERT_GE(m.size(), 9u) << (*pdf)[j];
      EXPECT_EQ(m[0], 2025);
      // The total: the first amount that the charges before it make.
      long somme = 0;
      size_t total = 0;
      for (size_t k = 1; k < m.size() && !total; ++k) {
        if (k >= 7 && std::labs(somme - m[k]) <= 1) total = k;
        somme += m[k];
      }
      EXPECT_GE(total, 7u) << (*pdf)[j];
      bool note = false;
      for (size_t k = j; k < pdf->size() && k < j + 40 && !note; ++k)
        note = (*pdf)[k].find("amortissement + CSG déductible + CSG non déductible.") !=
               std::string::npos;
      EXPECT_TRUE(note) << (*pdf)[j];
      ++tableaux;
    }
    EXPECT_EQ(tableaux, 4);  // the four studies
  }
  for (const auto* pdf : {&courant, &ancien}) {
    std::string selarl2025;
    for (const std::string& l : *pdf)
      if (selarl2025.empty() && l.find("44 610") != std::string::npos &&
          l.find("123 415") != std::string::npos)
        selarl2025 = l;
    EXPECT_EQ(Montants(selarl2025),
            (std::vector<long>{2025, 44610, 55000, 9728, 2000, 3352, 1429, 3295, 4000, 123415, 300,
                                 3295, 12832, 132547}))
        << selarl2025;
  }
  // The practice's CSG of 2025 stands on the base of its contributions
  // (the income of 2023, 65 000 + 2 000 of Madelin, with its 10 956.05 of
  // contributions, the 0.30 % for daily allowances and the training's
  // 117.75 among them, less 26 %): 57 600.35, the training contribution,
  // no social-security contribution, left out: 6.8 % deductible 3 917 and
  // 2.9 % not 1 670; charges 45 000 + 10 956 + 2 000 + 3 917 = 61 873, with
  // the CSG not deductible 63 543. Both sale
  // studies' annexes, in both
  // layouts.
  for (const auto* pdf : {&courant, &ancien}) {
    int lignes = 0;
    for (const std::string& l : *pdf) {
      const std::vector<long> m = Montants(l);
      if (m.size() < 3 || m[0] != 2025 || m[1] != 45000 || m[2] != 10956) continue;
      EXPECT_EQ(m, (std::vector<long>{2025, 45000, 10956, 2000, 3917, 61873, 1670, 63543})) << l;
      ++lignes;
    }
    EXPECT_EQ(lignes, 2);
  }
  // Each sale's assessment repeats what its contract's own table holds at
  // the end of the study's last year (Isabelle's 2033, Michel's 2029, both
  // at 63), and its gap is the difference of the two totals it prints.
  for (const auto* pdf : {&courant, &ancien}) {
    std::vector<long> finContrat;
    for (const std::string& l : *pdf) {
      if (l.find("2,8980") == std::string::npos) continue;
      const std::vector<long> m = Montants(l);
      if (m.size() > 2 && m[1] == 63 && (m[0] == 2033 || m[0] == 2029)) finContrat.push_back(m.back());
    }
    ASSERT_EQ(finContrat.size(), 2u);
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(k);
      const std::string libelle = "Epargne en compte sur le contrat d'assurance-vie";
      const std::string ligne = LigneDe(*pdf, libelle, k);
      ASSERT_FALSE(ligne.empty());
      const std::vector<long> epargne = Montants(ligne.substr(ligne.find(libelle) + libelle.size()));
      ASSERT_FALSE(epargne.empty());
      EXPECT_EQ(epargne.back(), finContrat[static_cast<size_t>(k)]);
      std::string total;
      bool apres = false;
      int vus = 0;
      for (const std::string& l : *pdf) {
        if (l.find("Epargne en compte sur le CAV / Capitalisation") != std::string::npos)
          apres = vus++ == k;
        else if (apres && l.find("Total") != std::string::npos) {
          total = l;
          break;
        }
      }
      const std::vector<long> totaux = Montants(total);
      ASSERT_EQ(totaux.size(), 2u) << total;
      const std::vector<long> ecart =
          Montants(LigneDe(*pdf, "Ecart en faveur de l'exploitation en société :", k));
      ASSERT_EQ(ecart.size(), 1u);
      EXPECT_EQ(ecart[0], totaux[1] - totaux[0]);
    }
  }
  EXPECT_NE(LigneDe(ancien, "Il lui manque").find("14 610 €"), std::string::npos);
  EXPECT_NE(LigneDe(ancien, "Il lui manque", 1).find("96 310 €"), std::string::npos);
  EXPECT_EQ(LigneDe(ancien, "Reste à financer"), "");

  for (const auto* pdf : {&courant, &ancien}) {
    // The SELARL's yearly results (its sale study's annex, the first with
    // these figures): the loss printed and carried forward, 2027's profit
    // 2 031 less its tax of 26: 2 005.
    // Its rows: year, turnover, the first year's working capital, charges.
    const long charges[] = {123415, 118442, 117969};
    std::vector<std::vector<long>> ans;
    for (const std::string& l : *pdf) {
      const std::vector<long> m = Montants(l);
      const size_t k = ans.size();
      const size_t c = k == 0 ? 3 : 2;
      if (k < 3 && m.size() >= 6 && m[0] == 2025 + static_cast<long>(k) && m[1] == 120000 &&
          m[c] == charges[k])
        ans.push_back(m);
    }
    ASSERT_EQ(ans.size(), 3u);
    EXPECT_EQ(std::vector<long>(ans[0].begin(), ans[0].begin() + 6),
              (std::vector<long>{2025, 120000, 5000, 123415, -3415, -3415}));
    EXPECT_EQ(std::vector<long>(ans[1].begin(), ans[1].begin() + 5),
              (std::vector<long>{2026, 120000, 118442, 1558, 1558}));
    EXPECT_EQ(std::vector<long>(ans[2].begin(), ans[2].begin() + 6),
              (std::vector<long>{2027, 120000, 117969, 2031, 26, 2005}));
  }
}

}  // namespace
}  // namespace velmora
