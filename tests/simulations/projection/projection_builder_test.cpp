/*
 * Stores a small copy dossier, runs ConstruitElementsProjection on it and checks the elements and
 * rows that come out. A test writes the people and their flow, asset or tax records, sets the
 * study's fields, opens a scripted host for possible questions and only then builds, since the
 * builder works from what is stored by that time. Elements are looked up by 17-character keys made
 * of a person's code, a heading and a number; where the builder picks the number, the tests match
 * on the parts before it. Tests that build several times delete the dossier's rows and start a new
 * XProjection for each pass.
 */
#include "simulations/projection/projection_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/print_rows.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "projection_fixture.h"

namespace velmora {
namespace {

using testing::AjouteClient;
using testing::Personne;
using testing::ScriptedHostForTest;

// The copy dossier the builder reads: AB000009, client "1", partner "2".
constexpr const char* kCopieBuilder = "AB000009";

Personne PersonneCopieBuilder(char chiffre, const std::string& situation, const std::string& naissance,
                       int16_t ageRetraite) {
  Personne p;
  p.code = std::string(kCopieBuilder) + chiffre;
  p.situation = situation;
  p.naissance = naissance;
  p.ageRetraite = ageRetraite;
  return p;
}

// A flow row of the copy; the influence byte as the entry screens leave it.
void AjouteFluxCopieBuilder(const char* fichier, const std::string& code, const std::string& rubrique,
                     const std::string& numero, float montant, int influence = 0) {
  HRaz(fichier);
  EcritTexteItemHF(fichier, 1, code);
  EcritTexteItemHF(fichier, 2, rubrique);
  EcritTexteItemHF(fichier, 3, numero);
  EcritReelItemHF(fichier, 4, montant);
  EcritTexteItemHF(fichier, 5, std::string("Ligne ") + rubrique);
  // The influence byte is a different item in each file. A name other than REVENUS or DEPENSES is
  // taken to be IMPOTS, so a fourth file would need its own item number here.
  const int item = std::string(fichier) == "REVENUS" ? 32 : std::string(fichier) == "DEPENSES" ? 27 : 36;
  // The value is a character code: '2' writes byte 50 and ' ' writes byte 32. The default 0 writes
  // nothing and leaves the byte as HRaz set it.
  if (influence) SetItemByte(fichier, item, static_cast<uint8_t>(influence));
  HAjoute(fichier);
}

// Counts the rows of one heading by walking on in key order from where the search lands, until the
// file ends or item 1 no longer begins with the prefix. An eight-character prefix covers all the
// people of a dossier, a nine-character one a single person. The walk moves the file's current
// record and overwrites its buffer.
int CompteLignesBuilder(const char* fichier, const std::string& prefixe, const std::string& rubrique) {
  int n = 0;
  HLitRecherche(fichier, "CODCLEF", prefixe);
  while (!HEnDehors() && TexteItemHF(fichier, 1).substr(0, prefixe.size()) == prefixe) {
    if (TexteItemHF(fichier, 2) == rubrique) ++n;
    HLitSuivant(fichier, "CODCLEF");
  }
  return n;
}

// The registered element holding that flow key, or null.
const RDataProjection* ElementDuFluxBuilder(const XProjection& p, const std::string& cle) {
  const auto paire = TrouveElementProjection(p, cle);
  return paire ? paire->Element : nullptr;
}

class ProjectionBuilder : public testing::ProjectionTest {};

TEST_F(ProjectionBuilder, InfluenceCodes) {
  struct Cas {
    int octet;
    uint8_t code;
  };
  // A blank or a "6" has no retirement effect; the codes the projection
  // writes back itself stay what they were.
  for (const Cas& c : {Cas{'1', 1}, Cas{'2', 2}, Cas{'5', 5}, Cas{' ', 0}, Cas{'6', 0}, Cas{'0', 0},
                       Cas{0, 0}, Cas{3, 3}, Cas{'A', 0}, Cas{255, 0}})
    EXPECT_EQ(CodeInfluence(c.octet), c.code) << c.octet;
}

// The situation alone makes a couple, whether or not a partner record exists: "M" without one
// still gives the word, the 50/50 shares and rows under digit "3". The partner's retirement date
// and pension element need the record itself.
TEST_F(ProjectionBuilder, HouseholdsAndTheirCatchAllRows) {
  struct Cas {
    const char* nom;
    const char* situation;
    bool partenaire;
    // mot is the word for the other member of the couple, empty for a single person; chiffre is
    // the last digit of the code under which the catch-all rows are stored.
    std::string mot, chiffre;
    float partClient, partConjoint;
  };
  const Cas cas[] = {
      {"single", "C", false, "", "1", 100, 0},
      {"married without partner record", "M", false, "conjoint", "3", 50, 50},
      {"civil partnership", "P", true, "partenaire", "3", 50, 50},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The passes share one database, so rows left by the household before would be added to the
    // counts below.
    for (const char* f : {"CLIENT"}) SupprimeParPrefixe(f, "CODCLI", kCopieBuilder);
    for (const char* f : {"REVENUS", "DEPENSES", "IMPOTS"}) SupprimeParPrefixe(f, "CODCLEF", kCopieBuilder);
    XProjection p;
    InitialiseProjection(p);
    p.Stockee.Duree.Set(20);
    p.Stockee.CodeClient.Set("AB0000011");
    p.CodeCopie = "AB0000091";
    AjouteClient(PersonneCopieBuilder('1', c.situation, "19700101", 64));
    if (c.partenaire) AjouteClient(PersonneCopieBuilder('2', "P", "19720301", 62));
    // An earlier catch-all row does not stop a new one.
    AjouteFluxCopieBuilder("REVENUS", std::string(kCopieBuilder) + c.chiffre, "40999", "501", 0);
    ScriptedHostForTest hote("");
    ConstruitElementsProjection(p);
    EXPECT_EQ(p.MotConjoint, c.mot);
    EXPECT_EQ(p.AvecConjoint, c.mot.empty() ? 0 : 1);
    EXPECT_EQ(p.LibellesInfluence[4].empty(), c.mot.empty());
    EXPECT_EQ(p.LibellesInfluence[5].empty(), c.mot.empty());
    EXPECT_EQ(p.DateRetraiteEffClient, "20340101");
    // 1 March 1972 plus 62 years gives 1 March 2034; with no partner record there is no birth date
    // to count from and the date stays empty.
    EXPECT_EQ(p.DateRetraiteEffConjoint, c.partenaire ? "20340301" : "");
    EXPECT_EQ(p.ElementRetraiteConjoint != nullptr, c.partenaire);
    ASSERT_NE(p.ElementRetraits, nullptr);
    ASSERT_NE(p.ElementApports, nullptr);
    EXPECT_EQ(p.ElementRetraits->Flux[1].Libelle, "Retraits divers");
    EXPECT_EQ(p.ElementRetraits->Flux[1].Categorie, kCategorieRetraits);
    EXPECT_EQ(p.ElementApports->Flux[1].Categorie, kCategorieApports);
    EXPECT_EQ(p.ElementApports->Bien.PartClient, c.partClient);
    EXPECT_EQ(p.ElementApports->Bien.PartConjoint, c.partConjoint);
    EXPECT_EQ(p.ElementRetraits->Flux[1].Cle.substr(0, 9), kCopieBuilder + c.chiffre);
    // One row is number 501 stored above, the other is the builder's own; a count of 1 would mean
    // that it had reused the old row.
    EXPECT_EQ(CompteLignesBuilder("REVENUS", kCopieBuilder + c.chiffre, "40999"), 2);
    EXPECT_EQ(CompteLignesBuilder("DEPENSES", kCopieBuilder + c.chiffre, "52001"), 1);
    // The two tax rows, made of amount 0, are the two tax elements.
    EXPECT_EQ(CompteLignesBuilder("IMPOTS", kCopieBuilder + c.chiffre, "51001"), 1);
    EXPECT_EQ(CompteLignesBuilder("IMPOTS", kCopieBuilder + c.chiffre, "51005"), 1);
    ASSERT_NE(p.ElementImpotRevenu, nullptr);
    ASSERT_NE(p.ElementIFI, nullptr);
    EXPECT_EQ(p.ElementImpotRevenu->Flux[1].Categorie, kCategorieImpot);
    // Nothing is written into the client's own dossier.
    EXPECT_EQ(CompteLignesBuilder("REVENUS", "AB000001", "40999"), 0);
  }
}

// The computed date is 1 January 1970 plus the age: 64 gives 2034 and 45 gives 2015, while 30 is
// not accepted and 65 is used in its place, giving 2035. The stored 2011 date is dropped without a
// question, and one equal to the computed date raises none either. The later 2036 date does: "yes"
// keeps it, "no" returns to the computed date.
TEST_F(ProjectionBuilder, RetirementDates) {
  struct Cas {
    const char* nom;
    int16_t age;
    std::string stockee;
    const char* reponses;  // the host's answers, "" when no question may come
    std::string attendue;
  };
  const Cas cas[] = {
      {"age below 45", 30, "", "", "20350101"},
      {"age 45", 45, "", "", "20150101"},
      {"age 64", 64, "", "", "20340101"},
      {"stored date too old", 64, "20111001", "", "20340101"},
      {"stored date equal", 64, "20340101", "", "20340101"},
      {"stored date kept", 64, "20360615", "yes\n", "20360615"},
      {"stored date refused", 64, "20360615", "no\n", "20340101"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    SupprimeParPrefixe("CLIENT", "CODCLI", kCopieBuilder);
    SupprimeParPrefixe("REVENUS", "CODCLEF", kCopieBuilder);
    XProjection p;
    InitialiseProjection(p);
    p.Stockee.Duree.Set(20);
    p.Stockee.CodeClient.Set("AB0000011");
    p.Stockee.DateRetraiteClient.Set(c.stockee);
    p.CodeCopie = "AB0000091";
    AjouteClient(PersonneCopieBuilder('1', "C", "19700101", c.age));
    ScriptedHostForTest hote(c.reponses);
    ConstruitElementsProjection(p);
    EXPECT_EQ(p.DateRetraiteEffClient, c.attendue);
    // An answer left over would mean that the expected question never came.
    EXPECT_TRUE(hote.scenario().AtEnd());
    const bool question = std::string(c.reponses) != "";
    int questions = 0;
    for (const std::string& commande : hote.Commands())
      if (commande.rfind("OUINON,La date de retraite", 0) == 0) ++questions;
    EXPECT_EQ(questions, question ? 1 : 0);
    // Retired already or retiring within the 20 years: the pension is paid.
    ASSERT_NE(p.ElementRetraiteClient, nullptr);
    EXPECT_EQ(p.ElementRetraiteClient->DateDebut, c.attendue);
  }
}

// The estimated pension is today's money revalued on prices: it grows as
// the projection's inflation, unless the study stores a rate of its own.
TEST_F(ProjectionBuilder, APensionGrowsAsTheInflationUnlessTheStudyStoresItsOwnRate) {
  // Inflation is stored as a fraction and the flow rates are percentages, so 0.03 must come out as
  // 3. The study's own rate is already a percentage and passes unchanged; zero there stands for no
  // stored rate.
  const struct {
    const char* nom;
    float inflation, propre, attendu;
  } cas[] = {
      {"no rate stored: the inflation", 0.03f, 0, 3},
      {"a rate of the study's own", 0.03f, 1.5f, 1.5f},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    SupprimeParPrefixe("CLIENT", "CODCLI", kCopieBuilder);
    SupprimeParPrefixe("REVENUS", "CODCLEF", kCopieBuilder);
    XProjection p;
    InitialiseProjection(p);
    p.Stockee.Duree.Set(20);
    p.Stockee.CodeClient.Set("AB0000011");
    p.Stockee.TauxInflation.Set(c.inflation);
    // The same rate goes into each stored year, so years 1 and 20, the two ends of the projection,
    // must agree below.
    for (auto& t : p.Stockee.TauxRetraiteClient) t.Set(c.propre);
    p.CodeCopie = "AB0000091";
    AjouteClient(PersonneCopieBuilder('1', "C", "19700101", 64));
    ScriptedHostForTest hote("");
    ConstruitElementsProjection(p);
    ASSERT_NE(p.ElementRetraiteClient, nullptr);
    EXPECT_FLOAT_EQ(p.ElementRetraiteClient->Flux[1].Taux[1], c.attendu);
    EXPECT_FLOAT_EQ(p.ElementRetraiteClient->Flux[1].Taux[20], c.attendu);
  }
}

TEST_F(ProjectionBuilder, AMissingClientRecordCountsAsRetiredWithoutPension) {
  // No person is stored, so there is no birth date from which to count a retirement. Code that
  // uses ElementRetraiteClient has to expect null in this case.
  ScriptedHostForTest hote("");
  ConstruitElementsProjection(projection);
  EXPECT_EQ(projection.DateRetraiteEffClient, "");
  EXPECT_EQ(projection.ElementRetraiteClient, nullptr);
  EXPECT_EQ(CompteLignesBuilder("REVENUS", kCopieBuilder, "40002"), 0);
}

TEST_F(ProjectionBuilder, ResidualFlows) {
  AjouteClient(PersonneCopieBuilder('1', "C", "19700101", 64));
  const std::string client = std::string(kCopieBuilder) + "1", conjoint = std::string(kCopieBuilder) + "2";
  AjouteFluxCopieBuilder("REVENUS", client, "40001", "001", 40001, '2');
  AjouteFluxCopieBuilder("REVENUS", conjoint, "40001", "002", 30000);        // blank: owner's default
  AjouteFluxCopieBuilder("REVENUS", client, "40003", "001", 1200, ' ');      // blank: no effect
  AjouteFluxCopieBuilder("REVENUS", client, "40004", "001", 0);              // amount 0: left out
  AjouteFluxCopieBuilder("DEPENSES", client, "52010", "001", 3000, '5');
  AjouteFluxCopieBuilder("DEPENSES", client, "52011", "001", 0);
  ScriptedHostForTest hote("");
  ConstruitElementsProjection(projection);
  struct Cas {
    std::string cle;
    uint8_t categorie, influence;
    float montant;
  };
  // The characters '2' and '5' come back as codes 2 and 5 and the ' ' as 0, while the partner's
  // salary, stored without an influence, gets 4. The two rows of amount 0 are missing from this
  // list and are checked after the loop.
  const Cas cas[] = {
      {client + "40001001", kCategorieRevenuProfessionnel, 2, 40001},
      {conjoint + "40001002", kCategorieRevenuProfessionnel, 4, 30000},
      {client + "40003001", kCategorieAutreRevenu, 0, 1200},
      {client + "52010001", kCategorieDepense, 5, 3000},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cle);
    const RDataProjection* e = ElementDuFluxBuilder(projection, c.cle);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Flux[1].Categorie, c.categorie);
    EXPECT_EQ(e->Flux[1].Influence, c.influence);
    EXPECT_EQ(e->Flux[1].Montant, c.montant);
  }
  EXPECT_EQ(ElementDuFluxBuilder(projection, client + "40004001"), nullptr);
  EXPECT_EQ(ElementDuFluxBuilder(projection, client + "52011001"), nullptr);
  // The salary stops at the client's retirement, 1 January 2034: year 10
  // keeps one month of it, year 11 none.
  const RDataProjection* salaire = ElementDuFluxBuilder(projection, client + "40001001");
  EXPECT_FLOAT_EQ(salaire->Flux[1].Resultats[9].Valeur1, 40001);
  EXPECT_NEAR(salaire->Flux[1].Resultats[10].Valeur1, 40001.0 / 12, 0.01);
  EXPECT_EQ(salaire->Flux[1].Resultats[11].Valeur1, 0);
}

TEST_F(ProjectionBuilder, TheIncomeTaxElementIsSeededFromTheStoredReturn) {
  AjouteClient(PersonneCopieBuilder('1', "C", "19700101", 64));
  HRaz("IMPOTS");
  EcritTexteItemHF("IMPOTS", 1, std::string(kCopieBuilder) + "1");
  EcritTexteItemHF("IMPOTS", 2, "51001");
  EcritTexteItemHF("IMPOTS", 3, "001");
  EcritReelItemHF("IMPOTS", 4, 2500);
  for (int k = 0; k < 12; ++k) EcritReelItemHF("IMPOTS", 20, 100.0f * (k + 1), k);
  HAjoute("IMPOTS");
  HRaz("CLIPART");
  EcritTexteItemHF("CLIPART", 1, std::string(kCopieBuilder) + "1");
  EcritReelItemHF("CLIPART", 9, 1.5f);
  HAjoute("CLIPART");
  ScriptedHostForTest hote("");
  ConstruitElementsProjection(projection);
  ASSERT_NE(projection.ElementImpotRevenu, nullptr);
  const ElementFlux& F = projection.ElementImpotRevenu->Flux[1];
  EXPECT_EQ(F.Montant, 2500);
  EXPECT_FLOAT_EQ(F.Tables[1][1], 1.5f);
  // Table k takes the stored value at place k - 2, counted from 0: table 2 gets 100 and table 12
  // gets 1100. The twelfth stored value, 1200, is not carried over, which is why table 13 is
  // expected to be 0. Table 1 comes from the CLIPART record instead.
  for (int k = 2; k <= 12; ++k) EXPECT_EQ(F.Tables[k][1], 100.0f * (k - 1)) << k;
  EXPECT_EQ(F.Tables[13][1], 0);
  // The existing row serves: no second one.
  EXPECT_EQ(CompteLignesBuilder("IMPOTS", kCopieBuilder, "51001"), 1);
}

// A personal retirement contract with a surrender value and an annuity: the
// annuity is an element of its own, from the retirement on.
TEST_F(ProjectionBuilder, RetirementContractWithSurrenderValueAndAnnuity) {
  AjouteClient(PersonneCopieBuilder('1', "C", "19700101", 64));
  HRaz("RETRPERS");
  EcritTexteItemHF("RETRPERS", 1, std::string(kCopieBuilder) + "1");
  EcritTexteItemHF("RETRPERS", 2, "22001");
  EcritTexteItemHF("RETRPERS", 3, "001");
  EcritTexteItemHF("RETRPERS", 5, "PER");
  EcritTexteItemHF("RETRPERS", 6, "20200101");
  // Item 10 is the surrender value, found again in Bien.Valeur, and item 11 the annuity for a full
  // year.
  EcritReelItemHF("RETRPERS", 10, 50000);
  EcritReelItemHF("RETRPERS", 11, 2400);
  HAjoute("RETRPERS");
  ScriptedHostForTest hote("");
  ConstruitElementsProjection(projection);
  const RDataProjection* epargne = ElementDuFluxBuilder(projection, std::string(kCopieBuilder) + "122001001");
  ASSERT_NE(epargne, nullptr);
  EXPECT_EQ(epargne->Bien.Valeur, 50000);
  EXPECT_EQ(epargne->Bien.TypeActif, kActifRetrPers);
  int rentes = 0;
  const RDataProjection* rente = nullptr;
  // The builder chooses the number of the annuity row, so the search goes by heading, the five
  // characters from position 9 of the key. The length is tested first because substr throws when
  // the key is shorter than its start position. Only the last match is kept, hence the check that
  // there is exactly one.
  for (const auto& e : projection.Elements)
    if (e->Flux[1].Cle.size() == 17 && e->Flux[1].Cle.substr(9, 5) == "40007") {
      ++rentes;
      rente = e.get();
    }
  ASSERT_EQ(rentes, 1);
  EXPECT_EQ(rente->DateDebut, "20340101");
  EXPECT_EQ(rente->Flux[1].Influence, 3);
  EXPECT_EQ(rente->Flux[1].SousType, 3);
  EXPECT_EQ(rente->Flux[1].Resultats[9].Valeur1, 0);
  // Retirement on 1 January 2034 leaves eleven months of year 10: 2400 * 11 / 12 = 2200. The
  // missing month is the one that the salary still fills in ResidualFlows.
  EXPECT_NEAR(rente->Flux[1].Resultats[10].Valeur1, 2400.0 * 11 / 12, 0.01);
  EXPECT_FLOAT_EQ(rente->Flux[1].Resultats[11].Valeur1, 2400);
}

TEST_F(ProjectionBuilder, SavingsMovementRows) {
  AjouteClient(PersonneCopieBuilder('1', "C", "19700101", 64));
  const std::string client = std::string(kCopieBuilder) + "1";
  HRaz("LIQUIDIT");
  EcritTexteItemHF("LIQUIDIT", 1, client);
  EcritTexteItemHF("LIQUIDIT", 2, "05002");
  EcritTexteItemHF("LIQUIDIT", 3, "001");
  EcritTexteItemHF("LIQUIDIT", 5, "Livret");
  EcritReelItemHF("LIQUIDIT", 4, 10000);
  // Items 51 and 52 are the payment in and the withdrawal. The record names no flow row for them,
  // and the builder writes one for each: an income row for the first, an expense row for the
  // second.
  EcritReelItemHF("LIQUIDIT", 51, 1200);
  EcritReelItemHF("LIQUIDIT", 52, 600);
  HAjoute("LIQUIDIT");
  ScriptedHostForTest hote("");
  ConstruitElementsProjection(projection);
  const RDataProjection* e = ElementDuFluxBuilder(projection, client + "05002001");
  ASSERT_NE(e, nullptr);
  struct Cas {
    const ElementFlux& m;
    const char* fichier;
    const char* rubrique;
    std::string libelle;
    float montant;
    uint8_t categorie, categorieMouvement;
  };
  const Cas cas[] = {
      {e->Mouvements[1], "REVENUS", "40999", "Apport - Livret", 1200, kCategorieAutreRevenu, 2},
      {e->Mouvements[2], "DEPENSES", "52001", "Retait - Livret", 600, kCategorieDepense, 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    // Only code and heading are compared, since the last three characters are a number that the
    // builder assigns.
    EXPECT_EQ(c.m.Cle.substr(0, 14), client + c.rubrique);
    // Present is 0 for a movement whose row the builder made, and 1 in
    // LifeInsuranceWithdrawalRates, where the row already existed.
    EXPECT_EQ(c.m.Present, 0);
    EXPECT_EQ(c.m.Montant, c.montant);
    EXPECT_EQ(c.m.Categorie, c.categorie);
    EXPECT_EQ(c.m.CategorieMouvement, c.categorieMouvement);
    // Loads the row into the file's buffer, which the next two checks read; going on after a
    // failed read would compare unrelated content.
    ASSERT_TRUE(LitEnregistrementExact(c.fichier, "CODCLEF", c.m.Cle));
    EXPECT_EQ(TexteItemHF(c.fichier, 5), c.libelle);
    EXPECT_EQ(ReelItemHF(c.fichier, 4), c.montant);
  }
}

// Assets whose records hold no rates or categories of their own take the
// projection's growth rate of their class ("CYCLEBIEN" rows under the
// projected dossier's key) and the asset projection's classification.
TEST_F(ProjectionBuilder, AssetsWithoutRatesTakeTheirClasssRateAndCategories) {
  AjouteClient(PersonneCopieBuilder('1', "C", "19700101", 64));
  // The class rates below are stored under this dossier's key, padded to 14 characters, and not
  // under the copy's.
  projection.Stockee.CodeOrigine.Set("AB0000011");
  const std::string client = std::string(kCopieBuilder) + "1";
  for (const auto& [classe, taux] : {std::pair{1, "2.5"}, std::pair{2, "3"}, std::pair{5, "1.5"}})
    EcritLigneInterfa("AB0000011     ", kLigneProjectionTauxBiens, classe, 0, taux);
  // itemTaux is the item that holds the yearly rates, a different one in each of the three files.
  // An own rate goes to place 0, which is year 1; with 0 nothing is written and the record counts
  // as having no rates.
  const auto bien = [&](const char* fichier, const char* rubrique, int itemTaux, float tauxPropre) {
    HRaz(fichier);
    EcritTexteItemHF(fichier, 1, client);
    EcritTexteItemHF(fichier, 2, rubrique);
    EcritTexteItemHF(fichier, 3, "001");
    EcritTexteItemHF(fichier, 5, "Bien");
    EcritReelItemHF(fichier, 4, 100000);
    if (tauxPropre != 0) EcritReelItemHF(fichier, itemTaux, tauxPropre, 0);
    HAjoute(fichier);
  };
  bien("IMMOBUSA", "01001", 47, 0);
  bien("IMMORAPP", "02001", 53, 6);  // its own 6 % in year 1 stands
  bien("LIQUIDIT", "05001", 22, 0);
  ScriptedHostForTest hote("");
  ConstruitElementsProjection(projection);
  struct Cas {
    const char* rubrique;
    float taux1, taux20;
    int risque, liquidite, classe, terme;
  };
  // The second property has a rate for year 1 only. That one rate is enough to keep the class rate
  // out, so year 20 is 0 and is not filled up from the class.
  const Cas cas[] = {
      {"01001", 2.5f, 2.5f, 2, 1, 2, 3},  // balanced, not liquid, real estate, long
      {"02001", 6, 0, 2, 1, 2, 3},
      {"05001", 1.5f, 1.5f, 1, 4, 1, 1},  // safe, very liquid, money, short
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.rubrique);
    const RDataProjection* e = ElementDuFluxBuilder(projection, client + c.rubrique + "001");
    ASSERT_NE(e, nullptr);
    const ElementPatrimoine& b = e->Bien;
    EXPECT_FLOAT_EQ(b.Taux[1], c.taux1);
    EXPECT_FLOAT_EQ(b.Taux[20], c.taux20);
    // The four breakdowns are percentages with the whole 100 on one category. Checking the other
    // places for 0 catches a share left in a second category.
    for (int j = 1; j <= kCategoriesProjection; ++j) {
      EXPECT_FLOAT_EQ(b.Risque[j], j == c.risque ? 100 : 0) << j;
      EXPECT_FLOAT_EQ(b.Liquidite[j], j == c.liquidite ? 100 : 0) << j;
      EXPECT_FLOAT_EQ(b.ClasseActif[j], j == c.classe ? 100 : 0) << j;
      EXPECT_FLOAT_EQ(b.Placement[j], j == c.terme ? 100 : 0) << j;
    }
  }
}

// Flow rows without rates of their own grow by their flow class's rate
// ("CYCLEFLUX"): a salary by the professions' class 1, a rent by the let
// properties' class 2, an expense by class 6; a tax by none.
TEST_F(ProjectionBuilder, FlowsWithoutRatesTakeTheirClasssRateAndUse) {
  AjouteClient(PersonneCopieBuilder('1', "C", "19700101", 64));
  projection.Stockee.CodeOrigine.Set("AB0000011");
  const std::string client = std::string(kCopieBuilder) + "1";
  for (const auto& [classe, taux] : {std::pair{1, "2"}, std::pair{2, "2.5"}, std::pair{6, "1.75"}})
    EcritLigneInterfa("AB0000011     ", kLigneProjectionTauxFlux, classe, 0, taux);
  // The helper writes no rates, which leaves these four rows dependent on their class: 2 for class
  // 1, 2.5 for class 2 and 1.75 for class 6.
  AjouteFluxCopieBuilder("REVENUS", client, "40001", "001", 30000);
  AjouteFluxCopieBuilder("REVENUS", client, "40003", "001", 6000);
  AjouteFluxCopieBuilder("DEPENSES", client, "50001", "001", 12000);
  AjouteFluxCopieBuilder("IMPOTS", client, "51003", "001", 500);
  ScriptedHostForTest hote("");
  ConstruitElementsProjection(projection);
  struct Cas {
    const char* rubrique;
    float taux;
  };
  for (const Cas& c : {Cas{"40001", 2}, Cas{"40003", 2.5f}, Cas{"50001", 1.75f}, Cas{"51003", 0}}) {
    const RDataProjection* e = ElementDuFluxBuilder(projection, client + c.rubrique + "001");
    ASSERT_NE(e, nullptr) << c.rubrique;
    EXPECT_FLOAT_EQ(e->Flux[1].Taux[1], c.taux) << c.rubrique;
    EXPECT_FLOAT_EQ(e->Flux[1].Taux[20], c.taux) << c.rubrique;
  }
  // The expense, whose row says no use, is an indispensable one (use 2),
  // as the budget projection classes it; an income has no use.
  const RDataProjection* depense = ElementDuFluxBuilder(projection, client + "50001001");
  const RDataProjection* salaire = ElementDuFluxBuilder(projection, client + "40001001");
  ASSERT_NE(depense, nullptr);
  ASSERT_NE(salaire, nullptr);
  for (int j = 1; j <= kCategoriesProjection; ++j) {
    EXPECT_FLOAT_EQ(depense->Flux[1].Repartition[j], j == 2 ? 100 : 0) << j;
    EXPECT_FLOAT_EQ(salaire->Flux[1].Repartition[j], 0) << j;
  }
}

// The withdrawals of a life-insurance contract linked to an income row: when
// the row gives no rate after the first year, the contract's first rate
// holds every year.
TEST_F(ProjectionBuilder, LifeInsuranceWithdrawalRates) {
  AjouteClient(PersonneCopieBuilder('1', "C", "19700101", 64));
  const std::string client = std::string(kCopieBuilder) + "1";
  struct Cas {
    const char* nom;
    int anneeTaux;  // a year (2 to 50) whose rate the income row gives, 0 none
    float attendu30;
  };
  // One rate in a later year is enough to switch off the contract's rate, even in year 50, well
  // past the 20-year length: year 30 is then 0 because the row gives nothing for it. With no later
  // rate, the contract's 3 % is found in years 1 and 30 alike.
  for (const Cas& c : {Cas{"no later rate", 0, 3}, Cas{"a rate in year 30", 30, 7},
                       Cas{"a rate in year 50", 50, 0}}) {
    SCOPED_TRACE(c.nom);
    SupprimeParPrefixe("PRIMEUNI", "CODCLEF", kCopieBuilder);
    SupprimeParPrefixe("REVENUS", "CODCLEF", kCopieBuilder);
    XProjection p;
    InitialiseProjection(p);
    p.Stockee.Duree.Set(20);
    p.Stockee.CodeClient.Set("AB0000011");
    p.CodeCopie = "AB0000091";
    HRaz("REVENUS");
    EcritTexteItemHF("REVENUS", 1, client);
    EcritTexteItemHF("REVENUS", 2, "40006");
    EcritTexteItemHF("REVENUS", 3, "001");
    EcritReelItemHF("REVENUS", 4, 2000);
    // The places count from 0, so the rate of year 30 goes to place 29. Year 1 stays empty in all
    // three cases.
    if (c.anneeTaux) EcritReelItemHF("REVENUS", 26, 7, c.anneeTaux - 1);
    HAjoute("REVENUS");
    HRaz("PRIMEUNI");
    EcritTexteItemHF("PRIMEUNI", 1, client);
    EcritTexteItemHF("PRIMEUNI", 2, "07001");
    EcritTexteItemHF("PRIMEUNI", 3, "001");
    EcritReelItemHF("PRIMEUNI", 4, 100000);
    // Stored as a fraction, and expected below as the percentage 3.
    EcritReelItemHF("PRIMEUNI", 30, 0.03f, 0);
    // Items 23 and 24 link the contract to its income row by file name and full 17-character key.
    // The key has to equal the one stored in REVENUS above for the movement to take over that row.
    SetItemSubText("PRIMEUNI", 23, 0, 8, "REVENUS");
    SetItemSubText("PRIMEUNI", 24, 0, 17, client + "40006001");
    HAjoute("PRIMEUNI");
    ScriptedHostForTest hote("");
    ConstruitElementsProjection(p);
    const RDataProjection* e = ElementDuFluxBuilder(p, client + "07001001");
    ASSERT_NE(e, nullptr);
    const ElementFlux& M = e->Mouvements[1];
    EXPECT_EQ(M.Cle, client + "40006001");
    EXPECT_EQ(M.Present, 1);
    // The withdrawals are counted into the contract's value.
    EXPECT_EQ(e->Bien.Valeur, 102000);
    EXPECT_FLOAT_EQ(M.Taux[30], c.attendu30);
    EXPECT_FLOAT_EQ(M.Taux[1], c.anneeTaux ? 0 : 3);
  }
}

}  // namespace
}  // namespace velmora
