/*
 * Checks how the household part of the 2042 is worked out from the dossier: the situation letter,
 * identities and address, dependants, and the columns and flags of the two persons. The tests
 * write records through the fixture, run a fill function for income year 2023, then read the
 * boxes, globals such as NbEnfantsF, or the Ovd2042 object. Mode 0 with nullptr exercises the
 * boxes and globals alone; mode 2 with an object also shows what the object receives. Cases in a
 * loop share one database, so each pass first deletes the record or records of the pass before.
 */
#include "exchange/form2042/household_section.h"

#include <gtest/gtest.h>

#include <string>

#include "exchange/form2042/declaration_filling.h"
#include "exchange/tax/income_tax_engine.h"
#include "exchange/form2042/form2042_fixture.h"
#include "foundation/database/operations.h"

namespace velmora {
namespace {

using testing::kClientOvd;
using testing::kCommun;
using testing::kPersonne1;
using testing::kPersonne2;

class HouseholdSection : public testing::Form2042Test {
 protected:
  // Expected names are written with '_' where the declaration stores '$', so DECL_Nom_v is looked
  // up as DECL$Nom$v. An unknown name fails the test, even where the expected value is empty.
  std::string ChampDeclaration(const std::string& nom) const {
    std::string n = nom;
    for (char& c : n)
      if (c == '_') c = '$';
    for (const auto& c : objet_.Declaration.Champs)
      if (c.Nom == n) return c.Valeur;
    ADD_FAILURE() << "no field " << nom;
    return "";
  }
  // Same '_' to '$' change for a dependant's record. A missing field gives "?", so that an
  // expectation of "" proves the field exists and is empty.
  static std::string Champ(const TEnregistrementOvd& r, std::string nom) {
    for (char& c : nom)
      if (c == '_') c = '$';
    for (const auto& c : r.Champs)
      if (c.Nom == nom) return c.Valeur;
    return "?";
  }
  Ovd2042 objet_{"D_01000012_2042_SIM", "2024"};
};

TEST_F(HouseholdSection, TheSituationLetterSetsOneBox) {
  struct Cas {
    const char* statut;
    int16_t box;  // -1: none
  };
  // U shares the box of C, and S that of D; N sets none of the boxes checked below.
  const Cas cas[] = {{"M", DR_M}, {"C", DR_C}, {"U", DR_C}, {"D", DR_D}, {"S", DR_D},
                     {"V", DR_V}, {"P", DR_O}, {"N", -1}};
  for (const auto& c : cas) {
    etat_->entrees.clear();
    HLitPremier("CLIENT", "CODCLI");
    // Deleting and then rereading the first record empties the file whatever the number of records
    // left by the fixture.
    while (!HEnDehors()) {
      HSupprime("CLIENT");
      HLitPremier("CLIENT", "CODCLI");
    }
    Personne(kPersonne1, c.statut, "1", "19700101");
    RemplitSituationFoyer2042(kClientOvd, "2023", 0, nullptr);
    // Case gives -1 for a box without an entry, so the other boxes must be unset, not merely zero.
    // This is why the entries are cleared at the start of each pass.
    for (int16_t b : {DR_M, DR_C, DR_D, DR_V, DR_O, DR_S})
      EXPECT_EQ(Case(b), b == c.box ? 1 : -1) << c.statut << " box " << NomCaseDR(b);
    EXPECT_EQ(CaseT, "N");
  }
}

TEST_F(HouseholdSection, TheClientBufferIsGivenBack) {
  Couple();
  Personne("020000011", "C", "1", "19800101");
  // Another dossier's client is current when the fill starts; the fill reads kClientOvd's persons
  // and must then put this one back.
  LitEnregistrementExact("CLIENT", "CODCLI", "020000011");
  RemplitSituationFoyer2042(kClientOvd, "2023", 2, &objet_);
  EXPECT_EQ(TexteCleHF("CLIENT", "CODCLI"), "020000011");
  // 020000011 is the last key of the file, so the next read falls outside only if the position is
  // still on that record.
  HLitSuivant("CLIENT", "CODCLI");
  EXPECT_TRUE(HEnDehors());  // the position too
}

TEST_F(HouseholdSection, TheObjectTakesIdentitiesDatesAndAddress) {
  // Items 4, 5 and 6 are name, birth name and first name. They come out trimmed, in capitals and
  // without accents; a blank birth name takes the name (DUPONT) and a blank first name becomes
  // "-".
  Personne(kPersonne1, "M", "1", "19700315",
           {{4, "  dupont "}, {5, "   "}, {6, "andré"}, {16, "20230102"}});
  Personne(kPersonne2, "M", "2", "19720101", {{4, "Martin"}, {5, "Léger"}, {6, "   "}});
  // Set by hand because the persons are added one by one: 1 goes with a married couple, 2 with
  // partners.
  SituationCouple = 1;
  // The department of birth comes from item 55, its inner space removed ("4 2" gives 42), and not
  // from the 37001 of item 31.
  Ajoute("CLIPART", {{1, kPersonne1}, {31, "37001"}, {54, " saint-étienne "}, {55, "4 2"}});
  // Unlike the names, the address keeps its case and accents. Its two parts are joined by " - ".
  Ajoute("ADRESSES", {{1, "01"}, {2, "000012"}, {3, "001"},
                      {4, "texts(70):  12 rue Haute ,, Bât. B"}, {5, "42000"}, {6, " Lyon "}});
  RemplitSituationFoyer2042(kClientOvd, "2023", 2, &objet_);

  EXPECT_EQ(objet_.LitValeurCase(DR_M), "O");
  EXPECT_EQ(objet_.LitValeurCase(DR_MEvt), "O");
  EXPECT_EQ(objet_.LitValeurCase(DR_Xm), "02/01/2023");
  EXPECT_EQ(objet_.LitValeurCase(DR_MTP), "O");
  EXPECT_EQ(objet_.LitValeurCase(DR_AAF1), "15/03/1970");
  EXPECT_EQ(objet_.LitValeurCase(DR_AAF2P), "01/01/1972");
  // Dates of PACS, separation and death come from nowhere in the dossier.
  for (int16_t b : {DR_Xo, DR_Y, DR_Z1}) EXPECT_EQ(objet_.LitValeurCase(b), "");
  const std::pair<const char*, const char*> attendus[] = {
      {"DECL_Nom_v", "DUPONT"},          {"DECL_Nom_Naissance_v", "DUPONT"},
      {"DECL_Prenom_v", "ANDRE"},        {"DECL_Sexe", "0"},
      {"DECL_Dept_Naissance_v", "42"},   {"DECL_Commune_Naissance_v", "SAINT-ETIENNE"},
      {"DECL_Nom_c", "MARTIN"},          {"DECL_Nom_Naissance_c", "LEGER"},
      {"DECL_Prenom_c", "-"},            {"DECL_SexeConjoint", "1"},
      {"DECL_AdrNm1Rue", "12 rue Haute - Bât. B"},
      {"DECL_AdrNm1CP", "42000"},        {"DECL_AdrNm1Ville", "Lyon"},
      {"DECL_Adr1HabFr", "1"},           {"DECL_Adr2HabFr", "1"}};
  for (const auto& [champ, valeur] : attendus) EXPECT_EQ(ChampDeclaration(champ), valeur) << champ;
}

TEST_F(HouseholdSection, OnlyEventsFromTheSecondOfJanuaryOfTheYearBeforeAreDated) {
  // For income year 2023 the first day is excluded: a marriage on 1 January leaves the date empty,
  // one on 2 January is written.
  const std::pair<const char*, const char*> cas[] = {{"20230101", ""}, {"20230102", "02/01/2023"}};
  for (const auto& [mariage, attendu] : cas) {
    HLitPremier("CLIENT", "CODCLI");
    if (!HEnDehors()) HSupprime("CLIENT");
    Personne(kPersonne1, "M", "1", "19700101", {{16, mariage}});
    // A new object for each case, so that a date written in one pass cannot be read in another.
    Ovd2042 objet("D_01000012_2042_SIM", "2024");
    RemplitSituationFoyer2042(kClientOvd, "2023", 2, &objet);
    EXPECT_EQ(objet.LitValeurCase(DR_Xm), attendu) << mariage;
  }
}

TEST_F(HouseholdSection, ChildrenCountByAgeDisabilityStatusAndCustody) {
  struct Cas {
    const char* quoi;
    const char* naissance;
    int limite;
    const char* handicape;
    const char* garde;
    const char* statut;
    int F, G, H, I, J, N;
  };
  const Cas cas[] = {
      {"18 on 31 December", "20051231", 25, "", "", "", 1, 0, 0, 0, 0, 0},
      {"19, single", "20040101", 25, "", "", "C", 0, 0, 0, 0, 1, 0},
      {"19, divorced", "20040101", 25, "", "", "D", 0, 0, 0, 0, 1, 0},
      {"19, married", "20040101", 25, "", "", "M", 0, 0, 0, 0, 0, 2},
      {"19, partnered", "20040101", 25, "", "", "P", 0, 0, 0, 0, 0, 2},
      // No status entered: single, half a part like any single child.
      {"19, no status", "20040101", 25, "", "", "", 0, 0, 0, 0, 1, 0},
      {"19 at its limit", "20040101", 19, "", "", "C", 0, 0, 0, 0, 0, 0},
      {"disabled, 30", "19930101", 99, "O", "", "", 1, 1, 0, 0, 0, 0},
      {"alternating, 10", "20130101", 25, "", "O", "", 0, 0, 1, 0, 0, 0},
      {"alternating, disabled 25", "19980101", 99, "O", "O", "", 0, 0, 1, 1, 0, 0},
      {"alternating, 20", "20030101", 25, "", "O", "", 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cas) {
    HLitPremier("ENFANT", "CODENF");
    if (!HEnDehors()) HSupprime("ENFANT");
    Enfant("001", c.naissance, c.limite, {{6, c.statut}, {12, c.handicape}, {19, c.garde}});
    RemplitPersonnesACharge2042(kClientOvd, "2023", 0, nullptr);
    EXPECT_EQ(NbEnfantsF, c.F) << c.quoi;
    EXPECT_EQ(NbEnfantsG, c.G) << c.quoi;
    EXPECT_EQ(NbEnfantsH, c.H) << c.quoi;
    EXPECT_EQ(NbEnfantsI, c.I) << c.quoi;
    EXPECT_EQ(NbEnfantsJ, c.J) << c.quoi;
    EXPECT_EQ(NbEnfantsN, c.N) << c.quoi;
    // The entries are not cleared between passes, so the fill has to write a zero count as 0;
    // otherwise the box would keep the previous case's number.
    EXPECT_EQ(Case(DR_Fm), c.F) << c.quoi;
    EXPECT_EQ(Case(DR_Nm), c.N) << c.quoi;
  }
}

TEST_F(HouseholdSection, SevenDependantsAllGetARecordAndSixBirthYears) {
  // Born from 2010 to 2016, so all seven are minors in 2023.
  for (int k = 1; k <= 7; ++k)
    Enfant("00" + std::to_string(k), std::to_string(2009 + k) + "0601", 25);
  Enfant("008", "19900101", 99, {{12, "O"}, {19, "O"}});  // alternating: no record
  RemplitPersonnesACharge2042(kClientOvd, "2023", 2, &objet_);
  EXPECT_EQ(Case(DR_Fm), 7);
  // F1 to F6 take 2010 to 2015; the seventh child, born in 2016, is in the count but has no box
  // for its year.
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(Case(IndiceCaseDR("F" + std::to_string(k))), 2009 + k);
  EXPECT_EQ(objet_.NombrePersACharge(), 7);
  EXPECT_EQ(Case(DR_Im), 1);
  EXPECT_EQ(Case(DR_I1), 1990);
  EXPECT_EQ(objet_.LitValeurCase(DR_Fm), "7");
  EXPECT_EQ(objet_.LitValeurCase(DR_F6), "2015");
  EXPECT_EQ(objet_.LitValeurCase(DR_G1), "");  // empty entries are not written
  EXPECT_EQ(objet_.LitValeurCase(DR_Rm), "0");
  const auto& p = *objet_.PersonnesACharge[0];
  EXPECT_EQ(Champ(p, "PAC_Prenom"), "Enfant001");
  EXPECT_EQ(Champ(p, "PAC_DATENaissance"), "01/06/2010");
  EXPECT_EQ(Champ(p, "PAC_TypePers"), "0");
  // This child has no births record in PRODUITS, so its country stays empty.
  EXPECT_EQ(Champ(p, "PAC_PaysNaissance"), "");

  // An eighth counts but gets no record; a second fill rebuilds the list.
  Enfant("009", "20200101", 25);
  RemplitPersonnesACharge2042(kClientOvd, "2023", 2, &objet_);
  EXPECT_EQ(Case(DR_Fm), 8);
  EXPECT_EQ(objet_.NombrePersACharge(), 7);
}

TEST_F(HouseholdSection, FourDisabledDependantsKeepThreeBirthYears) {
  // Born from 1991 to 1994: the count reaches 4, while the third and last year box holds 1993.
  for (int k = 1; k <= 4; ++k) Enfant("00" + std::to_string(k), std::to_string(1990 + k) + "0101", 99, {{12, "O"}});
  RemplitPersonnesACharge2042(kClientOvd, "2023", 0, nullptr);
  EXPECT_EQ(Case(DR_Gm), 4);
  EXPECT_EQ(Case(DR_G3), 1993);
}

TEST_F(HouseholdSection, AnAttachedAdultTakesItsCivilityAndPlaceOfBirth) {
  // Aged 23 in 2023 and under the limit of 25, hence an attached adult, whose type is "3" where a
  // minor has "0".
  Enfant("002", "20000101", 25, {{6, "D"}, {7, "2"}});
  // The births record: France, commune and department of rank 2.
  HRaz("PRODUITS");
  RProduits.Type.Set("NAISSENF");
  RProduits.SousCode.Set("        ");
  RProduits.Dossier.Set(std::string(kClientOvd) + "1");
  RProduits.Sequence.Set("001");
  auto texte = [](int offset, const std::string& t, int n) {
    WriteRecordText(reinterpret_cast<uint8_t*>(&RProduits) + offset, n, t);
  };
  // Countries start at byte 36 and communes at 856, both in steps of 41 bytes; departments start
  // at 1676 in steps of 4. One step past each start is rank 2, which matches child number 002.
  texte(36 + 41, "FRANCE", 40);
  texte(856 + 41, "Annecy", 40);
  texte(1676 + 4, "74", 3);
  HAjoute("PRODUITS");
  // Clears the work record, so the fill has to read the births back from the file.
  HRaz("PRODUITS");

  RemplitPersonnesACharge2042(kClientOvd, "2023", 2, &objet_);
  // Stops the test here if the list is empty, since the next line takes its first element.
  ASSERT_EQ(objet_.NombrePersACharge(), 1);
  const auto& p = *objet_.PersonnesACharge[0];
  EXPECT_EQ(Champ(p, "PAC_TypePers"), "3");
  EXPECT_EQ(Champ(p, "PAC_Civilite"), "1");
  EXPECT_EQ(Champ(p, "PAC_FoyerDe"), "0");
  EXPECT_EQ(Champ(p, "PAC_PaysNaissance"), "76");
  EXPECT_EQ(Champ(p, "PAC_DeptNaissance"), "74");
  EXPECT_EQ(Champ(p, "PAC_LieuNaissance"), "Annecy");
}

TEST_F(HouseholdSection, PreparingTheHouseholdSetsColumnsAndFlags) {
  struct Cas {
    const char* statut;
    const char* civilite;
    int colonne1;
  };
  // A married person 1 of civility 2 moves to column 2 and person 2 to column 1; partners keep
  // their order whatever the civility.
  for (const Cas& c : {Cas{"M", "2", 2}, Cas{"M", "1", 1}, Cas{"P", "2", 1}}) {
    HLitPremier("CLIENT", "CODCLI");
    while (!HEnDehors()) {
      HSupprime("CLIENT");
      HLitPremier("CLIENT", "CODCLI");
    }
    Personne(kPersonne1, c.statut, c.civilite, "19700101", {{44, "O"}});
    Personne(kPersonne2, c.statut, "1", "19700101", {{44, "O"}});
    SituationCouple = c.statut[0] == 'M' ? 1 : 2;
    PrepareFoyerFiscal(kClientOvd, "2023", 0, nullptr);
    EXPECT_EQ(ColonnePersonne1, c.colonne1) << c.statut << c.civilite;
    EXPECT_EQ(ColonnePersonne2, 3 - c.colonne1);
    EXPECT_EQ(CaseP, "O");
    EXPECT_EQ(CaseF, "O");
  }
}

TEST_F(HouseholdSection, AParentAloneWithAChildAboveItsLimitHasAnAdultChild) {
  Personne(kPersonne1, "C", "2", "19700101");
  const std::string parent = kPersonne1;
  struct Cas {
    const char* naissance;
    const char* majeur;
  };
  // 21 in the year with a limit of 21 is not above it; 22 is.
  for (const Cas& c : {Cas{"20020601", ""}, Cas{"20010601", "O"}}) {
    HLitPremier("ENFANT", "CODENF");
    if (!HEnDehors()) HSupprime("ENFANT");
    // The child is filed under person 1's own code, with its age limit in item 11.
    Ajoute("ENFANT", {{1, parent}, {2, "001"}, {8, c.naissance}, {11, "21"}});
    PrepareFoyerFiscal(kClientOvd, "2023", 0, nullptr);
    EXPECT_EQ(EnfantMajeurEleve, c.majeur) << c.naissance;
    // The birth date is kept only for the child above its limit; for the other it must be empty.
    EXPECT_EQ(DateNaissanceCadet, *c.majeur ? c.naissance : "");
  }
}

}  // namespace
}  // namespace velmora
