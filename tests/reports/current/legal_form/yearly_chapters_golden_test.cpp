// The treasuries and budgets chapters' pages of one sale and one
// contribution study in each layout, printed from a three-year job and
// compared with their golden dumps (reviewed against the job's rows).
#include <gtest/gtest.h>

#include <string>

#include "reports/current/legal_form/yearly_chapters_fixture.h"

namespace velmora {
namespace test_yearly_goldens {

std::string Ligne(const char* code, int numero, const std::string& texte) {
  return testing::LigneJob(numero, texte, code);
}

// Moved in 2020: N = 3 for Jean DUPONT; years 2021 to 2023. The sale
// company's rows start at line 5, the BIC contribution's at line 4.
std::string JobAnnuel(bool vente, int premiereSociete) {
  std::string j = std::string("  IW_SIMSELEXC 1 0 | ") + (vente ? "False,1," : "1,") + "\n" +
                  Ligne("IW_SIMSEL1", 1, "01/07/2020,");
  const char* practice[] = {"2021,100 000,60 000,40 000,", "2022,110 000,64 000,46 000,",
                            "2023,120 000,68 000,52 000,"};
  const char* societe[] = {"2021,100 000,70 000,1 000,5 000,10 000,20 000,,1 500,",
                           "2022,110 000,72 000,1 200,5 000,5 000,24 000,3 000,2 500,",
                           "2023,120 000,74 000,1 400,5 000,,28 000,6 000,3 500,"};
  const char* apport[] = {"2021,100 000,70 000,1 000,20 000,,1 500,",
                          "2022,110 000,72 000,1 200,24 000,3 000,2 500,",
                          "2023,120 000,74 000,1 400,28 000,6 000,3 500,"};
  const char* comparaison[] = {"2021,40000,20000,-20000,", "2022,46000,24000,-22000,",
                               "2023,52000,28000,-24000,"};
  for (int i = 0; i < 3; ++i) {
    j += Ligne("IW_SIMSEL6A", i + 1, practice[i]);
    j += Ligne("IW_SIMSEL6A", premiereSociete + i, vente ? societe[i] : apport[i]);
    j += Ligne("IW_SIMSEL6D", 5 + i, vente ? societe[i] : apport[i]);
    j += Ligne("IW_SIMSEL6B", i, comparaison[i]);
  }
  j += Ligne("IW_SIMSEL6C", 3, "138 000,72 000,- 66 000,");
  j += Ligne("IW_SIMSEL6E", 1, vente ? "15 000,9 000," : "9 000,");
  const char* individuel[] = {"2021,40 000,5 000,35 000,", "2022,46 000,6 000,40 000,",
                              "2023,52 000,7 000,45 000,"};
  const char* budgetVente[] = {"2021,30 000,,5 000,1 200,33 800,",
                               "2022,30 000,3 000,5 000,1 350,36 650,",
                               "2023,30 000,6 000,,1 500,34 500,"};
  const char* budgetApport[] = {"2021,30 000,,1 200,28 800,", "2022,30 000,3 000,1 350,31 650,",
                                "2023,30 000,6 000,1 500,34 500,"};
  const char* ecartVente[] = {"2021,35000,33800,-1200,-1 200,36000,",
                              "2022,40000,36650,-3350,-4 550,40500,",
                              "2023,45000,34500,-10500,-15 050,44000,"};
  const char* ecartApport[] = {"2021,35000,28800,-6 200,-6 200 €,",
                               "2022,40000,31650,-8 350,-14 550 €,",
                               "2023,45000,34500,-10 500,-25 050 €,"};
  for (int i = 0; i < 3; ++i) {
    j += Ligne("IW_SIMSEL7A", vente ? i : i + 1, individuel[i]);
    j += Ligne("IW_SIMSEL7B", i, vente ? budgetVente[i] : budgetApport[i]);
    j += Ligne("IW_SIMSEL7C", i, vente ? ecartVente[i] : ecartApport[i]);
  }
  j += Ligne("IW_SIMSEL7D", 1,
             vente ? "120000, 90 000, 9 000, 10 000, 104 950," : "120000, 90 000, 9 000, 94 950,");
  if (vente)
    j += Ligne("IW_SIMSEL7F", 1, "100 000,1 000,2 000,120 000,104 950,");
  else
    j += Ligne("IW_SIMSEL7E", 3, "120 000,94 950,");
  return j;
}

class YearlyChaptersGoldens : public testing::YearlyChapterHarness {};

TEST_F(YearlyChaptersGoldens, PagesOfEachKindOfStudyInBothLayouts) {
  struct Cas {
    const char* classe;
    const char* code;
    bool vente;
    int premiereSociete;
    int champ;  // the treasuries' field; the budgets' follows
    const char* golden;
  } cas[] = {
      {"Timp_Sel_V2", "IMPSELARL", true, 5, 11, "sel_v2"},
      {"Timp_Bic_V2", "IMPBIC", false, 4, 9, "bic_v2"},
      {"Timp_BicV", "IMPBICV", true, 5, 11, "bicv_older"},
      {"Timp_Sel2", "IMPSELARL2", false, 5, 9, "sel2_older"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe);
    Job(JobAnnuel(c.vente, c.premiereSociete));
    auto r = Cree(c.classe, c.code);
    ASSERT_NE(r, nullptr);
    std::string flags = std::string(c.code) + ",1";
    for (int i = 2; i <= 24; ++i) flags += i == c.champ || i == c.champ + 1 ? ",O" : ",N";
    r->Imprime(flags);
    testing::CompareAvecGolden(std::string("tests/reports/current/legal_form/golden/yearly_chapters/") +
                          c.golden + ".pages.txt",
                      Pages());
  }
}

}  // namespace test_yearly_goldens
}  // namespace velmora
