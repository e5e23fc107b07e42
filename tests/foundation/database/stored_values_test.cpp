#include "foundation/database/stored_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "platform/output_file.h"

namespace velmora {
namespace {

// A made-up kind of study: an amount (single) at 40, a rate (single) at 44,
// a yearly column of three doubles at 48 and a count at 72.
constexpr size_t kMontant = 40, kTaux = 44, kAnnees = 48, kNombre = 72, kTaille = 76;

void ValeursEssai(ReleveValeurs& r) {
  r.Simple("montant", kMontant);
  r.Simple("taux", kTaux, 1, kLimiteTaux);
  r.Double("versements", kAnnees, 3);
  r.Entier("nombre de parts", kNombre, 999);
}

std::vector<uint8_t> Etude(const char* type = "ESSAI000") {
  std::vector<uint8_t> r(kTaille, 0);
  const auto texte = [&](size_t o, size_t largeur, const std::string& s) {
    r[o] = static_cast<uint8_t>(s.size());
    std::memcpy(&r[o + 1], s.data(), std::min(s.size(), largeur));
  };
  texte(0, 8, type);
  texte(18, 9, "AB1234561");
  texte(28, 3, "002");
  const float montant = 250000, taux = 3.5f;
  std::memcpy(&r[kMontant], &montant, 4);
  std::memcpy(&r[kTaux], &taux, 4);
  return r;
}

template <class T>
void Fixe(std::vector<uint8_t>& r, size_t offset, T v) {
  std::memcpy(&r[offset], &v, sizeof v);
}

class ValeursStockeesTest : public ::testing::Test {
 protected:
  void SetUp() override { EnregistreValeursEtude("ESSAI000", "d'essai", ValeursEssai); }
  void TearDown() override { ReinitialiseValeursEtudes(); }
};

// Every hostile value of each kind of item is found and named by its field;
// a value at the field's limit is still one an entry could make.
TEST_F(ValeursStockeesTest, TheFirstImpossibleValueIsNamedWithItsStudy) {
  struct Cas {
    const char* nom;
    void (*abime)(std::vector<uint8_t>&);
    const char* champ;  // null: sound
    const char* valeur;
  };
  const Cas cas[] = {
      {"sound", [](std::vector<uint8_t>&) {}, nullptr, nullptr},
      {"NaN amount", [](std::vector<uint8_t>& r) { Fixe(r, kMontant, std::nanf("")); }, "montant",
       "n'est pas un nombre"},
      {"infinite amount", [](std::vector<uint8_t>& r) { Fixe(r, kMontant, INFINITY); }, "montant",
       "est infinie"},
      {"-infinite amount", [](std::vector<uint8_t>& r) { Fixe(r, kMontant, -INFINITY); },
       "montant", "est infinie"},
      {"1e20 amount", [](std::vector<uint8_t>& r) { Fixe(r, kMontant, 1e20f); }, "montant",
       "(1 \xD7 10^20) est hors des limites admises"" (de -1 000 000 000 000 \xE0 1 000 000 000 000)"},
      {"amount at its limit", [](std::vector<uint8_t>& r) { Fixe(r, kMontant, -1e12f); }, nullptr,
       nullptr},
      {"rate of 20 000 %", [](std::vector<uint8_t>& r) { Fixe(r, kTaux, 20000.0f); }, "taux",
       "(20 000) est hors des limites admises"" (de -10 000 \xE0 10 000)"},
      {"rate with decimals", [](std::vector<uint8_t>& r) { Fixe(r, kTaux, -10000.25f); }, "taux",
       "(-10 000,25) est hors des limites admises (de -10 000 \xE0 10 000)"},
      {"1e300 in year 3", [](std::vector<uint8_t>& r) { Fixe(r, kAnnees + 16, 1e300); },
       "versements (ann\xE9" "e 3)", "(1 \xD7 10^300) est hors des limites admises"" (de -1 000 000 000 000 \xE0 1 000 000 000 000)"},
      {"-1e300 in year 1", [](std::vector<uint8_t>& r) { Fixe(r, kAnnees, -1e300); },
       "versements (ann\xE9" "e 1)", "(-1 \xD7 10^300) est hors des limites admises"" (de -1 000 000 000 000 \xE0 1 000 000 000 000)"},
      {"NaN in year 2",
       [](std::vector<uint8_t>& r) { Fixe(r, kAnnees + 8, std::numeric_limits<double>::quiet_NaN()); },
       "versements (ann\xE9" "e 2)", "n'est pas un nombre"},
      {"infinity in year 2",
       [](std::vector<uint8_t>& r) { Fixe(r, kAnnees + 8, -std::numeric_limits<double>::infinity()); },
       "versements (ann\xE9" "e 2)", "est infinie"},
      {"lowest count", [](std::vector<uint8_t>& r) { Fixe(r, kNombre, INT32_MIN); },
       "nombre de parts", "(-2 147 483 648) est hors des limites admises (de -999 \xE0 999)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::vector<uint8_t> r = Etude();
    c.abime(r);
    const std::optional<EtudeImpossible> refus = ValeurEtudeImpossible(r.data(), r.size());
    if (c.champ == nullptr) {
      EXPECT_FALSE(refus.has_value());
      continue;
    }
    ASSERT_TRUE(refus.has_value());
    EXPECT_EQ(refus->etude, "d'essai ESSAI000 AB1234561002");
    EXPECT_EQ(refus->valeur.champ, c.champ);
    EXPECT_EQ(refus->valeur.CeQuElleVaut(), c.valeur);
  }
}

// A kind nobody registered, or a record too short for an item, is not judged
// on bytes that are not the item.
TEST_F(ValeursStockeesTest, UnknownKindsAndItemsPastAShortRecordPass) {
  std::vector<uint8_t> autre = Etude("AUTRE000");
  Fixe(autre, kMontant, std::nanf(""));
  EXPECT_FALSE(ValeurEtudeImpossible(autre.data(), autre.size()).has_value());

  std::vector<uint8_t> courte = Etude();
  Fixe(courte, kAnnees + 16, 1e300);  // year 3, beyond the record's 64 bytes kept
  courte.resize(kAnnees + 16);
  EXPECT_FALSE(ValeurEtudeImpossible(courte.data(), courte.size()).has_value());
}

class EtudeImprimableTest : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    EnregistreValeursEtude("ESSAI000", "d'essai", ValeursEssai);
    HCreationSiInexistant("PRODUITS");
  }
  void TearDown() override {
    ReinitialiseValeursEtudes();
    ForgetFailedOutputs();
    BaseHFTest::TearDown();
  }

  static void Stocke(const std::vector<uint8_t>& r) {
    HRaz("PRODUITS");
    std::memcpy(TamponHF("PRODUITS"), r.data(), r.size());
    HAjoute("PRODUITS");
  }
};

// The print's check reads the study aside: refused by name with the run's
// status marked, the file's buffer left on the record the caller had read.
TEST_F(EtudeImprimableTest, AStudyWithAnImpossibleValueIsRefusedAndTheBufferKept) {
  std::vector<uint8_t> saine = Etude();
  Fixe(saine, 28, static_cast<uint8_t>(3));
  std::memcpy(&saine[29], "001", 3);
  Stocke(saine);
  std::vector<uint8_t> abimee = Etude();
  Fixe(abimee, kMontant, INFINITY);
  Stocke(abimee);

  const std::string cleSaine = "ESSAI000        AB1234561001";
  const std::string cleAbimee = "ESSAI000        AB1234561002";
  ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD", cleSaine));
  const std::vector<uint8_t> avant(TamponHF("PRODUITS"), TamponHF("PRODUITS") + kTaille);

  testing::ScriptedHostForTest hote("");
  EXPECT_TRUE(EtudeStockeeImprimable(cleSaine));
  EXPECT_TRUE(EtudeStockeeImprimable("ESSAI000        AB1234561009"));  // no such study
  EXPECT_TRUE(FailedOutputs().empty());
  EXPECT_FALSE(EtudeStockeeImprimable(cleAbimee));
  EXPECT_EQ(hote.Commands(),
            std::vector<std::string>{"ERREUR,L'\xE9tude d'essai ESSAI000 AB1234561002 n'est pas "
                                     "imprim\xE9" "e : la valeur enregistr\xE9" "e pour \xAB montant "
                                     "\xBB est infinie."});
  EXPECT_FALSE(FailedOutputs().empty());
  EXPECT_EQ(std::vector<uint8_t>(TamponHF("PRODUITS"), TamponHF("PRODUITS") + kTaille), avant);
}

// A study's loan, stored beside it under the same dossier and sequence, is
// read by the study's print: an impossible amount there refuses the study;
// another study's loan does not.
TEST_F(EtudeImprimableTest, AnImpossibleAmountInTheStudysLoanRefusesIt) {
  EnregistreValeursEtude("ESSAI001", "d'emprunt d'essai", ValeursEssai);
  Stocke(Etude());
  std::vector<uint8_t> pret = Etude("ESSAI001");
  Fixe(pret, kMontant, -INFINITY);
  Stocke(pret);
  std::vector<uint8_t> autre = Etude();
  std::memcpy(&autre[29], "003", 3);
  Stocke(autre);

  testing::ScriptedHostForTest hote("");
  EXPECT_TRUE(EtudeStockeeImprimable("ESSAI000        AB1234561003"));
  EXPECT_FALSE(EtudeStockeeImprimable("ESSAI000        AB1234561002"));
  EXPECT_EQ(hote.Commands(),
            std::vector<std::string>{"ERREUR,L'\xE9tude d'emprunt d'essai ESSAI001 AB1234561002 "
                                     "n'est pas imprim\xE9" "e : la valeur enregistr\xE9" "e pour "
                                     "\xAB montant \xBB est infinie."});
}

// What a print reads besides the study it names: the record a study names
// by its key, the companion a kind declares, and every study of a list of
// keys. A kind of six characters and one of seven that begins with it
// ("ESSAIC", "ESSAIC2") are two studies.
void ValeursAvecContrat(ReleveValeurs& r) {
  r.Simple("montant", kMontant);
  r.Reference(kTaux, 28);  // a key text where the rate lies in the others
}

TEST_F(EtudeImprimableTest, WhatThePrintReadsWithTheStudyIsCheckedWithIt) {
  EnregistreValeursEtude("ESSAIC", "avec contrat", ValeursAvecContrat);
  EnregistreValeursEtude("ESSAIC2", "d'autre essai", ValeursEssai);
  EnregistreValeursEtude("DETESSAI", "de d\xE9tail", ValeursEssai);
  EnregistreCompagnonEtude("ESSAI000", "DETESSAI");
  const auto avecContrat = [](const char* sequence, const std::string& contrat) {
    std::vector<uint8_t> r = Etude("ESSAIC");
    std::memcpy(&r[29], sequence, 3);
    Fixe(r, kMontant, 0.0f);
    std::memset(&r[kTaux], 0, 29);
    r[kTaux] = static_cast<uint8_t>(contrat.size());
    std::memcpy(&r[kTaux + 1], contrat.data(), contrat.size());
    return r;
  };
  Stocke(avecContrat("001", "ESSAI000        AB1234561005"));  // names a hostile study
  Stocke(avecContrat("002", ""));
  std::vector<uint8_t> autre = Etude("ESSAIC2");  // another study, same sequence
  Fixe(autre, kMontant, NAN);
  Stocke(autre);
  std::vector<uint8_t> contrat = Etude();
  std::memcpy(&contrat[29], "005", 3);
  Fixe(contrat, kTaux, -INFINITY);
  Stocke(contrat);
  Stocke(Etude());  // ESSAI000 002, sound, with a hostile detail
  std::vector<uint8_t> detail = Etude("DETESSAI");
  Fixe(detail, kMontant, 1e30f);
  Stocke(detail);
  std::vector<uint8_t> saine = Etude();
  std::memcpy(&saine[29], "003", 3);
  Stocke(saine);

  const struct {
    const char* cles;
    const char* refus;  // null: printed
  } cas[] = {
      {"ESSAIC          AB1234561002", nullptr},
      {"ESSAIC          AB1234561001", "d'essai ESSAI000 AB1234561005 n'est pas imprim\xE9" "e : la valeur "
                                       "enregistr\xE9" "e pour \xAB taux \xBB est infinie."},
      {"ESSAI000        AB1234561003", nullptr},
      {"ESSAI000        AB1234561002", "de d\xE9tail DETESSAI AB1234561002 n'est pas imprim\xE9" "e : la "
                                       "valeur enregistr\xE9" "e pour \xAB montant \xBB (1 \xD7 10^30) est hors "
                                       "des limites admises (de -1 000 000 000 000 \xE0 1 000 000 000 000)."},
      {"ESSAI000        AB1234561003, ESSAI000        AB1234561002,", "de d\xE9tail DETESSAI "
       "AB1234561002 n'est pas imprim\xE9" "e : la valeur enregistr\xE9" "e pour \xAB montant \xBB "
       "(1 \xD7 10^30) est hors des limites admises (de -1 000 000 000 000 \xE0 1 000 000 000 000)."},
      {"ESSAIC          AB1234561002,ESSAI000        AB1234561003", nullptr},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cles);
    testing::ScriptedHostForTest hote("");
    ForgetFailedOutputs();
    EXPECT_EQ(EtudeStockeeImprimable(c.cles), c.refus == nullptr);
    if (c.refus == nullptr) {
      EXPECT_TRUE(hote.Commands().empty());
      EXPECT_TRUE(FailedOutputs().empty());
    } else {
      EXPECT_EQ(hote.Commands(), std::vector<std::string>{std::string("ERREUR,L'\xE9tude ") + c.refus});
      EXPECT_FALSE(FailedOutputs().empty());
    }
  }
}

// A print code reads its study with its own producers' layout: a record
// stored under a type no table knows is judged by the code's kind.
TEST_F(EtudeImprimableTest, APrintCodeJudgesItsStudyWhateverTypeItBears) {
  EnregistreValeursImpression("IMPESSAI", "ESSAI000");
  std::vector<uint8_t> r = Etude("INCONNU");
  Fixe(r, kMontant, NAN);
  Stocke(r);
  testing::ScriptedHostForTest hote("");
  EXPECT_TRUE(EtudeStockeeImprimable("INCONNU         AB1234561002"));
  EXPECT_TRUE(EtudeStockeeImprimable("INCONNU         AB1234561002", "IMPAUTRE"));
  EXPECT_FALSE(EtudeStockeeImprimable("INCONNU         AB1234561002", "IMPESSAI"));
  EXPECT_EQ(hote.Commands(),
            std::vector<std::string>{"ERREUR,L'\xE9tude d'essai INCONNU AB1234561002 n'est pas "
                                     "imprim\xE9" "e : la valeur enregistr\xE9" "e pour \xAB montant "
                                     "\xBB n'est pas un nombre."});
}

// A study kept in a file of one record per person: its print reads the
// person's record and the other person's of the household, and the import
// judges each record it brings.
void ValeursParPersonne(ReleveValeurs& r) {
  const FichierHF* f = TrouveFichierHF("MADELIN");
  r.Simple("cotisation", static_cast<size_t>(f->items[7].offset), 2);
  r.Simple("frais", static_cast<size_t>(f->items[8].offset), 1, kLimiteTaux);
}

TEST_F(EtudeImprimableTest, AStudyInAFileOfItsOwnIsJudgedForEachPersonOfTheHousehold) {
  EnregistreValeursFichier("MADELIN", "CODCLI", "Madelin", ValeursParPersonne);
  EnregistreValeursImpression("IMPMAD", "MADELIN");
  HCreationSiInexistant("MADELIN");
  const auto stocke = [](const char* code, float cotisation2, float frais) {
    HRaz("MADELIN");
    EcritTexteItemHF("MADELIN", 1, code);
    EcritReelItemHF("MADELIN", 8, 3000, 0);
    EcritReelItemHF("MADELIN", 8, cotisation2, 1);
    EcritReelItemHF("MADELIN", 9, frais, 0);
    HAjoute("MADELIN");
    const FichierHF* f = TrouveFichierHF("MADELIN");
    return std::vector<uint8_t>(TamponHF("MADELIN"), TamponHF("MADELIN") + f->tailleMemoire);
  };
  stocke("AB1234561", 3000, 0.03f);
  const std::vector<uint8_t> conjoint = stocke("AB1234562", INFINITY, 0.03f);
  const std::vector<uint8_t> autre = stocke("CD1234561", 3000, 2e4f);
  stocke("EF1234561", 3000, 0.03f);

  const std::optional<EtudeImpossible> importe =
      ValeurEnregistrementImpossible("MADELIN", conjoint.data(), conjoint.size());
  ASSERT_TRUE(importe.has_value());
  EXPECT_EQ(importe->etude, "Madelin MADELIN AB1234562");
  EXPECT_EQ(importe->valeur.champ, "cotisation (ann\xE9" "e 2)");
  EXPECT_FALSE(ValeurEnregistrementImpossible("CLIENT", autre.data(), autre.size()).has_value());

  const struct {
    const char* personne;
    const char* refus;
  } cas[] = {
      {"EF1234561", nullptr},
      {"AB1234561", "Madelin MADELIN AB1234562 n'est pas imprim\xE9" "e : la valeur enregistr\xE9" "e "
                    "pour \xAB cotisation (ann\xE9" "e 2) \xBB est infinie."},
      {"CD1234561", "Madelin MADELIN CD1234561 n'est pas imprim\xE9" "e : la valeur enregistr\xE9" "e "
                    "pour \xAB frais \xBB (20 000) est hors des limites admises (de -10 000 \xE0 10 000)."},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.personne);
    testing::ScriptedHostForTest hote("");
    EXPECT_EQ(EtudeStockeeImprimable(c.personne, "IMPMAD"), c.refus == nullptr);
    if (c.refus != nullptr) {
      EXPECT_EQ(hote.Commands(), std::vector<std::string>{std::string("ERREUR,L'\xE9tude ") + c.refus});
    }
  }
}

// The dossier's own values held to the rules its windows apply: a situation
// date that is no day, or from before 1980, refuses every study of the open
// dossier; levies below 0 in the stored income-tax return refuse a study of
// the dossier as a whole, levies that are no amount do not. The record and the field
// are named, the run's status marked.
TEST_F(EtudeImprimableTest, TheDossiersOwnValuesFollowItsWindowsRules) {
  struct Cas {
    const char* date;
    float prelevements;
    bool dossierEntier;
    const char* refus;  // a part of the message, null: printed
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Cas cas[] = {
      {"20250101", 2147, true, nullptr},
      {"", 0, true, nullptr},  // no date: the work date
      {"2O25O1O1", 2147, false, "CLIPART AB1234561 porte la date de situation \xAB 2O25O1O1 \xBB"},
      {"20250230", 2147, true, "n'est pas une date valable"},
      {"19791231", 2147, true, "n'est pas une date valable"},
      {"20250101", -1000000, true,
       "IMPOTS AB123456351001001 porte des pr\xE9l\xE8vements sociaux qui sont n\xE9gatifs (-1000000)"},
      // No amount at all counts for 0 in every study, as the adviser is warned.
      {"20250101", nan, true, nullptr},
      {"20250101", std::numeric_limits<float>::infinity(), true, nullptr},
      {"20250101", -3.4e38f, true, nullptr},
      {"20250101", -1, true, "sont n\xE9gatifs (-1)"},
      // A product's study reads no return.
      {"20250101", -1000000, false, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.date) + " " + std::to_string(c.prelevements));
    StockeSituationEtPrelevements("AB123456", c.date, c.prelevements);
    ForgetFailedOutputs();
    testing::ScriptedHostForTest hote("");
    EXPECT_EQ(DossierImprimable("AB1234561", c.dossierEntier), c.refus == nullptr);
    EXPECT_EQ(FailedOutputs().empty(), c.refus == nullptr);
    if (c.refus) {
      ASSERT_EQ(hote.Commands().size(), 1u);
      EXPECT_EQ(hote.Commands()[0].rfind("ERREUR,L'\xE9tude n'est pas imprim\xE9" "e : l'enregistrement ", 0), 0u)
          << hote.Commands()[0];
      EXPECT_NE(hote.Commands()[0].find(c.refus), std::string::npos) << hote.Commands()[0];
    } else {
      EXPECT_TRUE(hote.Commands().empty());
    }
  }
}

// Each record of the dossier a study reads, holding one value its window
// refuses: the loan at 150 %, or of 0 or -7 years, a person born on no day,
// parts, cash, a gift, a pension and the return's amounts below 0. Each is
// refused naming its record and field, for a study of the dossier as a
// whole and, but for the return, for any study of it; an amount that is no
// figure (left out of every page, the adviser warned) and a typed loan
// without terms are no refusal.
TEST_F(EtudeImprimableTest, EachRecordOfTheDossierIsHeldToItsWindowsBounds) {
  struct Cas {
    const char* fichier;
    const char* cle;      // items 1, 2, 3 side by side, as the rule names the record
    const char* rubrique;
    int item, indice;
    float valeur;
    const char* texte;    // a date's text instead of a number
    bool dossierSeul;     // refused only for a study of the whole dossier
    const char* refus;    // null: printed
  };
  const Cas cas[] = {
      {"EMPRUNTS", "AB1234563", "54001", 15, 0, 150, nullptr, false,
       "EMPRUNTS AB123456354001001 porte pour le taux annuel la valeur 150, qui doit \xEAtre "
       "comprise entre 0 et 100."},
      {"EMPRUNTS", "AB1234563", "54001", 16, 0, 0, nullptr, false, "porte pour la dur\xE9" "e la valeur 0,"},
      {"EMPRUNTS", "AB1234563", "54002", 16, 0, -7, nullptr, false, "porte pour la dur\xE9" "e la valeur -7,"},
      {"EMPRUNTS", "AB1234563", "54999", 16, 0, 0, nullptr, false, nullptr},
      {"CLIENT", "AB", "123456", 15, 0, 0, "99999999", false,
       "CLIENT AB1234561 porte la date de naissance \xAB 99999999 \xBB, qui n'est pas une date valable."},
      {"CLIENT", "AB", "123456", 15, 0, 0, "1975O312", false, "\xAB 1975O312 \xBB"},
      {"CLIENT", "AB", "123456", 15, 0, 0, "18991231", false, "\xAB 18991231 \xBB"},
      {"CLIENT", "AB", "123456", 15, 0, 0, "19750312", false, nullptr},
      {"CLIPART", "AB1234561", nullptr, 9, 0, -3, nullptr, false,
       "CLIPART AB1234561 porte pour le nombre de parts la valeur -3, qui ne peut \xEAtre n\xE9gative."},
      {"LIQUIDIT", "AB1234563", "05001", 4, 0, -12000, nullptr, false,
       "LIQUIDIT AB123456305001001 porte pour le montant la valeur -12000,"},
      {"DONATION", "AB12345611001", "001", 6, 2, -60000, nullptr, false,
       "porte pour les montants donn\xE9s la valeur -60000,"},
      {"RETRAITE", "AB1234561", "20001", 4, 0, -20000, nullptr, false,
       "porte pour la pension annuelle la valeur -20000,"},
      {"PREVPERS", "AB1234561", "32001", 8, 3, -1, nullptr, false, "porte pour les garanties la valeur -1,"},
      {"IMPOTS", "AB1234563", "51001", 4, 0, -15005, nullptr, true, "porte le montant qui est n\xE9gatif (-15005)"},
      {"IMPOTS", "AB1234563", "51001", 20, 0, -105480, nullptr, true,
       "porte le revenu imposable qui est n\xE9gatif (-105480)"},
      {"IMPOTS", "AB1234563", "51001", 20, 9, -15005, nullptr, true, "porte l'imp\xF4t net"},
      // No figure at all: left out of every page, as the adviser is warned.
      {"IMMOBUSA", "AB1234563", "01001", 4, 0, 3e38f, nullptr, false, nullptr},
      {"IMMOBUSA", "AB1234563", "01001", 4, 0, 1e13f, nullptr, false, nullptr},
      {"IMMOBUSA", "AB1234563", "01001", 4, 0, -1, nullptr, false, "porte pour la valeur actuelle la valeur -1,"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.fichier) + " " + std::to_string(c.item) + " " + std::to_string(c.valeur));
    const std::string fichier = c.fichier;
    const char* cle = fichier == "CLIENT" || fichier == "CLIPART" ? "CODCLI"
                      : fichier == "DONATION"                     ? "CODDON"
                                                                  : "CODCLEF";
    HCreationSiInexistant(c.fichier);
    SupprimeParPrefixe(c.fichier, cle, "AB123456");
    HRaz(c.fichier);
    EcritTexteItemHF(c.fichier, 1, c.cle);
    if (c.rubrique) EcritTexteItemHF(c.fichier, 2, c.rubrique);
    if (fichier == "CLIENT") EcritTexteItemHF(c.fichier, 3, "1");
    else if (c.rubrique && fichier != "DONATION") EcritTexteItemHF(c.fichier, 3, "001");
    // Loans of the window's making: a duration the window admits.
    if (fichier == "EMPRUNTS" && c.item != 16) {
      const int16_t duree = 20;
      std::memcpy(TamponHF("EMPRUNTS") + TrouveFichierHF("EMPRUNTS")->items[15].offset, &duree, 2);
    }
    if (c.texte) {
      EcritTexteItemHF(c.fichier, c.item, c.texte);
    } else if (TrouveFichierHF(c.fichier)->items[static_cast<size_t>(c.item - 1)].symbole == 'B') {
      const int16_t n = static_cast<int16_t>(c.valeur);
      std::memcpy(TamponHF(c.fichier) + TrouveFichierHF(c.fichier)->items[static_cast<size_t>(c.item - 1)].offset,
                  &n, 2);
    } else {
      EcritReelItemHF(c.fichier, c.item, c.valeur, c.indice);
    }
    HAjoute(c.fichier);
    ASSERT_EQ(HErreur(), 0);
    for (const bool dossierEntier : {true, false}) {
      SCOPED_TRACE(dossierEntier ? "the whole dossier" : "a product's study");
      const bool refuse = c.refus != nullptr && (dossierEntier || !c.dossierSeul);
      ForgetFailedOutputs();
      testing::ScriptedHostForTest hote("");
      EXPECT_EQ(DossierImprimable("AB1234561", dossierEntier), !refuse);
      EXPECT_EQ(FailedOutputs().empty(), !refuse);
      if (refuse) {
        ASSERT_EQ(hote.Commands().size(), 1u);
        EXPECT_NE(hote.Commands()[0].find(c.refus), std::string::npos) << hote.Commands()[0];
      } else {
        EXPECT_TRUE(hote.Commands().empty()) << hote.Commands()[0];
      }
    }
    SupprimeParPrefixe(c.fichier, cle, "AB123456");
  }
}

// The loan window holds what is typed to the same bounds: a rate of 150 %
// or a negative capital is refused quoting what was typed and the bounds.
TEST(RefusZoneDossier, TheLoanWindowHoldsATypedValueToTheStoredRecordsRule) {
  struct Cas {
    const char* rubrique;
    const char* zone;
    const char* saisie;
    double x;
    const char* refus;
  };
  const Cas cas[] = {
      {"54001", "COEFF", "150", 150,
       "ERREUR,La valeur \xAB 150 \xBB saisie pour \xAB Taux \xBB doit \xEAtre comprise entre 0 et 100."},
      {"54001", "COEFF", "3.5", 3.5, ""},
      {"54999", "COEFF_AS", "150", 150,
       "ERREUR,La valeur \xAB 150 \xBB saisie pour \xAB Taux \xBB doit \xEAtre comprise entre 0 et 100."},
      {"54001", "MONTANT4", "-1", -1,
       "ERREUR,La valeur \xAB -1 \xBB saisie pour \xAB Taux \xBB doit \xEAtre comprise entre 0 et 1000000000000."},
      {"54001", "LIBELLE", "abc", 0, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.saisie);
    EXPECT_EQ(RefusZoneDossier("EMPRUNTS", c.rubrique, c.zone, c.saisie, "Taux", c.x), c.refus);
  }
}

}  // namespace
}  // namespace velmora
