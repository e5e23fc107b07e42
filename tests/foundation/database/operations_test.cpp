#include "foundation/database/operations.h"

#include <gtest/gtest.h>

#include <functional>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"
#include "platform/clock.h"
#include "platform/hf/store.h"
#include "platform/output_file.h"
#include "platform/user_actions.h"

namespace velmora {
namespace {

void AjouteLigne(const std::string& cle, const std::string& code, const std::string& n1,
                 const std::string& texte) {
  std::memset(&RInterfa, 0, sizeof RInterfa);
  RInterfa.CleImpression.Set(cle);
  RInterfa.CODMOT.Set(code);
  RInterfa.Numero1.Set(n1);
  RInterfa.TexteComplet.Set(texte);
  HAjoute("INTERFA");
}

// Every row text of the rows whose CODINT begins with the value, walked as
// the report readers walk them.
std::vector<std::string> LitLignes(const std::string& valeur) {
  std::vector<std::string> textes;
  HLitRecherche("INTERFA", "CODINT", valeur);
  while (!HEnDehors() && RInterfa.CODINT.Get().compare(0, valeur.size(), valeur) == 0) {
    textes.push_back(RInterfa.TexteComplet.Get());
    HLitSuivant("INTERFA", "CODINT");
  }
  return textes;
}

bool ToutAZeroOperations(std::string_view fichier) {
  const FichierHF* f = TrouveFichierHF(fichier);
  for (int i = 0; i < f->tailleMemoire; ++i)
    if (f->tampon[i] != 0) return false;
  return true;
}

void AjouteClient(const std::string& code, const std::string& nom) {
  HRaz("CLIENT");
  EcritTexteItemHF("CLIENT", 1, code.substr(0, 2));
  EcritTexteItemHF("CLIENT", 2, code.substr(2, 6));
  EcritTexteItemHF("CLIENT", 3, code.substr(8, 1));
  EcritTexteItemHF("CLIENT", 4, nom);
  HAjoute("CLIENT");
}

class OperationsHFTest : public BaseHFTest {};

const std::string kJob = "01202612143000";
const std::string kAutreJob = "02202612143000";

TEST_F(OperationsHFTest, PrintJobIsWalkedInKeyOrderWithDuplicatesInAddOrder) {
  AjouteLigne(kJob, "LIGNE", "00002", "deux");
  AjouteLigne(kJob, "LIGNE", "00001", "un-a");
  AjouteLigne(kAutreJob, "LIGNE", "", "autre job");
  AjouteLigne(kJob, "LIGNE", "", "sans numero");
  AjouteLigne(kJob, "LIGNE", "00001", "un-b");
  AjouteLigne(kJob, "AUTRE", "00001", "autre code");
  AjouteLigne(kJob, "LIGNE2", "00001", "code voisin");
  EXPECT_EQ(LitLignes(kJob + "LIGNE       "),
            (std::vector<std::string>{"sans numero", "un-a", "un-b", "deux"}));
  EXPECT_EQ(LitLignes(kJob + "LIGNE"),
            (std::vector<std::string>{"sans numero", "un-a", "un-b", "deux", "code voisin"}));
  EXPECT_EQ(LitLignes(kJob).size(), 6u);
  EXPECT_EQ(LitLignes(kJob + "LIGNE       00001"), (std::vector<std::string>{"un-a", "un-b"}));
}

TEST_F(OperationsHFTest, FailedSearchClearsTheBufferAndLeavesOutOfFile) {
  AjouteLigne(kJob, "LIGNE", "00001", "texte");
  HLitRecherche("INTERFA", "CODINT", kJob);
  ASSERT_FALSE(HEnDehors());
  HLitRecherche("INTERFA", "CODINT", kAutreJob);
  EXPECT_TRUE(HEnDehors());
  EXPECT_TRUE(ToutAZeroOperations("INTERFA"));
  // Past the last record too.
  HLitRecherche("INTERFA", "CODINT", kJob);
  HLitSuivant("INTERFA", "CODINT");
  EXPECT_TRUE(HEnDehors());
  EXPECT_TRUE(ToutAZeroOperations("INTERFA"));
}

TEST_F(OperationsHFTest, UnknownFilesAreOutOfFileAndHRazChangesNothing) {
  AjouteClient("010000011", "DUPONT");
  HLitRecherche("CLIENT", "CODCLI", "010000011");
  ASSERT_FALSE(HEnDehors());
  HLitRecherche("PERP", "CODCLI", "010000011");
  EXPECT_TRUE(HEnDehors());
  EXPECT_EQ(HErreur(), kErreurFichierInconnu);
  EXPECT_EQ(TexteItemHF("CLIENT", 4), "DUPONT");
  HRaz("ADRESSE");
  EXPECT_EQ(TexteItemHF("CLIENT", 4), "DUPONT");
  HRaz("CLIENT");
  EXPECT_TRUE(ToutAZeroOperations("CLIENT"));
}

TEST_F(OperationsHFTest, UnknownKeyOrMissingTableIsOutOfFileWithAnError) {
  HLitRecherche("CLIENT", "CODCLI", "01");
  EXPECT_TRUE(HEnDehors());
  EXPECT_EQ(HErreur(), kErreurFichierInexistant);
  EXPECT_FALSE(FichierHFExiste("CLIENT"));
  AjouteClient("010000011", "DUPONT");
  EXPECT_TRUE(FichierHFExiste("CLIENT"));
  HLitRecherche("CLIENT", "NOKEY", "01");
  EXPECT_TRUE(HEnDehors());
  EXPECT_EQ(HErreur(), kErreurCleInconnue);
  HLitRecherche("CLIENT", "CODCLI", "01");
  EXPECT_FALSE(HEnDehors());
  EXPECT_EQ(HErreur(), 0);
}

// Rows of every text length, walked both ways: each read's key texts and
// whole text come from that row alone, with zeros after them, whatever the
// row read before held.
TEST_F(OperationsHFTest, EachRowReadRebuildsItsKeysAndWholeTextAlone) {
  struct Ligne {
    const char* code;
    const char* numero;
    size_t longueur;
  };
  const Ligne lignes[] = {
      {"LIGNE", "00001", 255}, {"LIGNE", "00002", 0},  {"L", "00003", 52},
      {"LONGCODE1234", "", 1}, {"LIGNE", "00005", 204}, {"LIGNE", "00006", 51},
  };
  auto texteDe = [](const Ligne& l) {
    std::string t;
    for (size_t i = 0; i < l.longueur; ++i) t += static_cast<char>('a' + (i + l.longueur) % 26);
    return t;
  };
  for (const Ligne& l : lignes) AjouteLigne(kJob, l.code, l.numero, texteDe(l));
  auto pad = [](std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
  };
  auto zerosApres = [](const auto& texte) {
    for (size_t i = texte.longueur; i < sizeof texte.car; ++i)
      if (texte.car[i] != 0) return false;
    return true;
  };
  for (const bool avant : {true, false}) {
    SCOPED_TRACE(avant ? "next" : "previous");
    int lus = 0;
    if (avant)
      HLitRecherche("INTERFA", "CODINT", kJob);
    else
      HLitDernier("INTERFA", "CODINT");
    while (!HEnDehors()) {
      const Ligne* l = nullptr;
      for (const Ligne& x : lignes)
        if (RInterfa.CODMOT.Get() == x.code && RInterfa.Numero1.Get() == x.numero) l = &x;
      ASSERT_NE(l, nullptr);
      ++lus;
      const std::string code = pad(l->code, 12) + pad(l->numero, 5) + pad("", 5);
      EXPECT_EQ(RInterfa.TexteComplet.Get(), texteDe(*l)) << l->code << l->numero;
      EXPECT_EQ(RInterfa.CODINT.Get(), kJob + code);
      EXPECT_EQ(RInterfa.MOTCLEF.Get(), code + kJob);
      EXPECT_TRUE(zerosApres(RInterfa.TexteComplet));
      EXPECT_TRUE(zerosApres(RInterfa.CODINT));
      EXPECT_TRUE(zerosApres(RInterfa.MOTCLEF));
      if (avant)
        HLitSuivant("INTERFA", "CODINT");
      else
        HLitPrecedent("INTERFA", "CODINT");
    }
    EXPECT_EQ(lus, 6);
  }
}

// Names passed from the same memory, rewritten between reads as a caller's
// reused strings are: each read goes by the names it is given, never by those
// the memory held at the read before.
TEST_F(OperationsHFTest, EachReadGoesByTheNamesItIsGivenNow) {
  AjouteLigne(kJob, "LIGNE", "00001", "la ligne");
  AjouteClient("010000011", "DUPONT");
  struct Cas {
    const char* fichier;
    const char* cle;
    std::string valeur;
    int erreur;
    const char* attendu;  // the row text or the client's name; null: none read
  };
  const Cas cas[] = {
      {"INTERFA", "CODINT", kJob, 0, "la ligne"},
      {"CLIENT", "CODCLI", "010000011", 0, "DUPONT"},
      {"INTERFA", "CODINT", kJob, 0, "la ligne"},
      {"INTERFA", "CODMOT", "LIGNE", 0, "la ligne"},
      {"CLIPART", "CODINT", kJob, kErreurCleInconnue, nullptr},
      {"INTERFA", "CODINT", "LIGNE", 0, nullptr},
      {"CLIENT", "CODCLI", "010000011", 0, "DUPONT"},
      {"CLIENT", "NUMCLI", "000001", 0, "DUPONT"},
      {"INTERFA", "MOTCLEF", "LIGNE", 0, "la ligne"},
      {"INTERFA", "CODINT", "LIGNE", 0, nullptr},
      {"interfa", "codint", kJob, 0, "la ligne"},
      {"INTERFA", "CODINT", kJob, 0, "la ligne"},
      {"INTERFA", "NOKEY", kJob, kErreurCleInconnue, nullptr},
      {"CLIENT", "CODINT", "010000011", kErreurCleInconnue, nullptr},
      {"CLIENTS", "CODCLI", "010000011", kErreurFichierInconnu, nullptr},
      {"CLIENT", "CODCLI", "010000011", 0, "DUPONT"},
  };
  std::string fichier, cle;
  fichier.reserve(32);
  cle.reserve(32);
  const char* const memoireFichier = fichier.data();
  const char* const memoireCle = cle.data();
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.fichier) + "/" + c.cle);
    fichier = c.fichier;
    cle = c.cle;
    ASSERT_EQ(fichier.data(), memoireFichier);
    ASSERT_EQ(cle.data(), memoireCle);
    HLitRecherche(fichier, cle, c.valeur);
    EXPECT_EQ(HErreur(), c.erreur);
    EXPECT_EQ(HEnDehors(), c.attendu == nullptr);
    if (c.attendu == nullptr) continue;
    const std::string lu = NomFichierNormalise(c.fichier) == "CLIENT"
                               ? TexteItemHF("CLIENT", 4)
                               : RInterfa.TexteComplet.Get();
    EXPECT_EQ(lu, c.attendu);
    // The walk goes on by the same names: past the only record.
    HLitSuivant(fichier, cle);
    EXPECT_TRUE(HEnDehors());
  }
}

TEST_F(OperationsHFTest, NextAfterDeleteReadsTheRecordThatFollowed) {
  for (const char* n : {"00001", "00002", "00003", "00004"}) AjouteLigne(kJob, "L", n, n);
  std::vector<std::string> vus;
  HLitRecherche("INTERFA", "CODINT", kJob);
  while (!HEnDehors()) {
    vus.push_back(RInterfa.TexteComplet.Get());
    if (vus.back() == "00002" || vus.back() == "00003") {
      HSupprime("INTERFA");
      EXPECT_TRUE(ToutAZeroOperations("INTERFA"));
    }
    HLitSuivant("INTERFA", "CODINT");
  }
  EXPECT_EQ(vus, (std::vector<std::string>{"00001", "00002", "00003", "00004"}));
  EXPECT_EQ(LitLignes(kJob), (std::vector<std::string>{"00001", "00004"}));
}

// The dossier duplication: walk one dossier's records, add a changed copy of
// each under another code, put the cursor back and go on.
TEST_F(OperationsHFTest, AddAndReplaceDuringAWalkNeitherSkipsNorRevisits) {
  for (const char* p : {"1", "2", "3"}) AjouteClient(std::string("01000001") + p, p);
  AjouteClient("020000011", "other adviser");
  std::vector<std::string> vus;
  HLitRecherche("CLIENT", "CODCLI", "01000001");
  while (!HEnDehors() && TexteCleHF("CLIENT", "CODCLI").compare(0, 8, "01000001") == 0) {
    vus.push_back(TexteItemHF("CLIENT", 4));
    const int64_t numero = HNumEnr();
    const std::string cle = TexteCleHF("CLIENT", "CODCLI");
    EcritTexteItemHF("CLIENT", 2, "000002");
    EcritTexteItemHF("CLIENT", 4, "copy " + vus.back());
    HAjoute("CLIENT");
    HReplace("CLIENT", "CODCLI", cle, numero, "");
    HLitSuivant("CLIENT", "CODCLI");
  }
  EXPECT_EQ(vus, (std::vector<std::string>{"1", "2", "3"}));
  std::vector<std::string> tous;
  HLitPremier("CLIENT", "CODCLI");
  while (!HEnDehors()) {
    tous.push_back(TexteItemHF("CLIENT", 4));
    HLitSuivant("CLIENT", "CODCLI");
  }
  EXPECT_EQ(tous, (std::vector<std::string>{"1", "2", "3", "copy 1", "copy 2", "copy 3",
                                            "other adviser"}));
}

TEST_F(OperationsHFTest, WalksBackwardAndFromEitherEnd) {
  for (const char* n : {"00001", "00002", "00003"}) AjouteLigne(kJob, "L", n, n);
  HLitDernier("INTERFA", "CODINT");
  EXPECT_EQ(RInterfa.TexteComplet.Get(), "00003");
  HLitPrecedent("INTERFA", "CODINT");
  EXPECT_EQ(RInterfa.TexteComplet.Get(), "00002");
  HLitPrecedent("INTERFA", "CODINT");
  HLitPrecedent("INTERFA", "CODINT");
  EXPECT_TRUE(HEnDehors());
  HLitPremier("INTERFA", "MOTCLEF");
  EXPECT_EQ(RInterfa.TexteComplet.Get(), "00001");
  // A walk by another key goes on from the current record.
  HLitSuivant("INTERFA", "CODINT");
  EXPECT_EQ(RInterfa.TexteComplet.Get(), "00002");
  HLit("INTERFA", HNumEnr() + 1);
  EXPECT_EQ(RInterfa.TexteComplet.Get(), "00003");
}

// Reads the row after the walk's, changes it, and puts the walk back on its
// record.
void ChangeLaSuivante(const std::function<void()>& change) {
  const int64_t numero = HNumEnr();
  const std::string cle = RInterfa.CODINT.Get();
  HLit("INTERFA", numero + 1);
  change();
  HReplace("INTERFA", "CODINT", cle, numero, "");
}

// What may come between two reads of a walk: the walk goes on from its
// record, neither skipping nor revisiting one, and reads each row as it
// stands then.
TEST_F(OperationsHFTest, AWalkGoesOnFromItsRecordWhateverComesBetweenTwoReads) {
  struct Cas {
    const char* entre;
    std::function<void()> fait;
    std::vector<std::string> vus;
  };
  const std::vector<std::string> tous = {"00001", "00002", "00003", "00004", "00005"};
  const Cas cas[] = {
      {"nothing", [] {}, tous},
      {"an exact read of another file",
       [] { EXPECT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "010000011")); }, tous},
      {"a write to another file", [] { AjouteClient("010000021", "MARTIN"); }, tous},
      {"a value of the program's own",
       [] { EXPECT_TRUE(EcritValeurPrivee("REGLAGES", "CLE", "valeur")); }, tous},
      {"a row added, the walk put back on its record",
       [] {
         const int64_t numero = HNumEnr();
         const std::string cle = RInterfa.CODINT.Get();
         AjouteLigne(kJob, "L", "00004", "ajout");
         HReplace("INTERFA", "CODINT", cle, numero, "");
       },
       {"00001", "00002", "00003", "00004", "ajout", "00005"}},
      {"a step back", [] { HLitPrecedent("INTERFA", "CODINT"); },
       {"00001", "00002", "00002", "00003", "00004", "00005"}},
      {"the next row changed, the walk put back",
       [] { ChangeLaSuivante([] {
              RInterfa.TexteComplet.Set("changed");
              HModifie("INTERFA");
            }); },
       {"00001", "00002", "changed", "00004", "00005"}},
      {"the next row deleted, the walk put back",
       [] { ChangeLaSuivante([] { HSupprime("INTERFA"); }); },
       {"00001", "00002", "00004", "00005"}},
      {"a group deleting the next row, undone, the walk put back",
       [] { ChangeLaSuivante([] {
              TransactionHF t;
              HSupprime("INTERFA");
            }); },
       tous},
      {"a read by another key of the file", [] { HLitPremier("INTERFA", "MOTCLEF"); },
       {"00001", "00002", "00002", "00003", "00004", "00005"}},
      {"the walk put back on its record by another key",
       [] { HReplace("INTERFA", "MOTCLEF", TexteCleHF("INTERFA", "MOTCLEF"), HNumEnr(), ""); },
       tous},
      {"a search on the walk's key that finds nothing",
       [] { HLitRecherche("INTERFA", "CODINT", kAutreJob); }, tous},
      {"a walk of another job on the walk's key, the walk put back",
       [] {
         const int64_t numero = HNumEnr();
         const std::string cle = RInterfa.CODINT.Get();
         AjouteLigne(kAutreJob, "L", "00001", "other 1");
         AjouteLigne(kAutreJob, "L", "00002", "other 2");
         HLitRecherche("INTERFA", "CODINT", kAutreJob);
         HLitSuivant("INTERFA", "CODINT");
         EXPECT_EQ(RInterfa.TexteComplet.Get(), "other 2");
         HReplace("INTERFA", "CODINT", cle, numero, "");
       },
       // The other job's rows come after the walk's.
       {"00001", "00002", "00003", "00004", "00005", "other 1", "other 2"}},
      {"the user's next action", [] { CountUserAction(); }, tous},
  };
  for (const auto& c : cas) {
    DossierTemporaire propre;
    ReinitialiseHF();
    HSubstRep("D:\\KORVAN", propre.chemin());
    AjouteClient("010000011", "DUPONT");
    for (const std::string& n : tous) AjouteLigne(kJob, "L", n, n);
    std::vector<std::string> vus;
    bool fait = false;
    for (HLitRecherche("INTERFA", "CODINT", kJob); !HEnDehors();
         HLitSuivant("INTERFA", "CODINT")) {
      vus.push_back(RInterfa.TexteComplet.Get());
      if (vus.back() == "00002" && !fait) {
        fait = true;
        c.fait();
      }
    }
    EXPECT_EQ(vus, c.vus) << c.entre;
    EXPECT_TRUE(ToutAZeroOperations("INTERFA")) << c.entre;
  }
}

// A file whose records are all gone, and a search past its last key: nothing
// read, the buffer cleared, whichever way the walk goes.
TEST_F(OperationsHFTest, EmptyFileAndPastTheLastKeyReadNothing) {
  AjouteLigne(kJob, "L", "00001", "un");
  HLitRecherche("INTERFA", "CODINT", kJob + "M");
  EXPECT_TRUE(HEnDehors());
  HLitRecherche("INTERFA", "CODINT", kJob);
  ASSERT_FALSE(HEnDehors());
  HSupprime("INTERFA");
  for (auto lit : {+[] { HLitPremier("INTERFA", "CODINT"); },
                   +[] { HLitDernier("INTERFA", "MOTCLEF"); },
                   +[] { HLitSuivant("INTERFA", "CODINT"); },
                   +[] { HLitPrecedent("INTERFA", "CODINT"); },
                   +[] { HLitRecherche("INTERFA", "CODINT", ""); }}) {
    AjouteLigne(kAutreJob, "L", "00001", "ailleurs");
    HSupprime("INTERFA");
    lit();
    EXPECT_TRUE(HEnDehors());
    EXPECT_TRUE(ToutAZeroOperations("INTERFA"));
  }
}

TEST_F(OperationsHFTest, ReadOnlyModeSkipsWritesButNotOnPrintRows) {
  AjouteClient("010000011", "DUPONT");
  RProduits.Type.Set("VELMOR");
  RProduits.Dossier.Set("010000011");
  HAjoute("PRODUITS");
  ModeConsultation = true;

  HLitRecherche("CLIENT", "CODCLI", "010000011");
  EcritTexteItemHF("CLIENT", 4, "MARTIN");
  HModifie("CLIENT");
  EXPECT_EQ(TexteItemHF("CLIENT", 4), "MARTIN");  // the buffer keeps its values
  EXPECT_EQ(TexteCleHF("CLIENT", "CODCLI"), "010000011");
  HLitRecherche("CLIENT", "CODCLI", "010000011");
  EXPECT_EQ(TexteItemHF("CLIENT", 4), "DUPONT");

  AjouteLigne(kJob, "L", "", "row");
  HLitRecherche("Interfa  ", "CODINT", kJob);
  RInterfa.TexteComplet.Set("changed");
  HModifie("Interfa  ");
  EXPECT_EQ(LitLignes(kJob), (std::vector<std::string>{"changed"}));

  HLitRecherche("PRODUITS", "CLIPROD", "010000011");
  ASSERT_FALSE(HEnDehors());
  HSupprime("PRODUITS");
  EXPECT_TRUE(ToutAZeroOperations("PRODUITS"));
  ModeConsultation = false;
  HLitRecherche("PRODUITS", "CLIPROD", "010000011");
  EXPECT_FALSE(HEnDehors());
}

TEST_F(OperationsHFTest, PrefixSearchAndFollowingKeySearchOnTheSameData) {
  for (const char* annee : {"2019", "2021", "2023"}) {
    HRaz("PARAMIR");
    EcritTexteItemHF("PARAMIR", 1, annee);
    HAjoute("PARAMIR");
  }
  struct Cas {
    const char* valeur;
    const char* prefixe;   // "" : out of file
    const char* suivante;
  };
  const Cas cas[] = {
      {"2021", "2021", "2021"}, {"2020", "", "2021"}, {"202", "2021", "2021"},
      {"2024", "", ""},         {"", "2019", "2019"}, {"1990", "", "2019"},
  };
  for (const auto& c : cas) {
    HLitRecherche("PARAMIR", "ANNEE", c.valeur);
    EXPECT_EQ(HEnDehors() ? "" : TexteItemHF("PARAMIR", 1), c.prefixe) << c.valeur;
    HLitRechercheOuSuivant("PARAMIR", "ANNEE", c.valeur);
    EXPECT_EQ(HEnDehors() ? "" : TexteItemHF("PARAMIR", 1), c.suivante) << c.valeur;
  }
  // Both keep the cursor for the walk that follows.
  HLitRechercheOuSuivant("PARAMIR", "ANNEE", "2020");
  HLitSuivant("PARAMIR", "ANNEE");
  EXPECT_EQ(TexteItemHF("PARAMIR", 1), "2023");
}

TEST_F(OperationsHFTest, ExactReadNeverLandsOnANeighbour) {
  AjouteClient("010000011", "DUPONT");
  AjouteClient("010000021", "DURAND");
  struct Cas {
    const char* valeur;
    bool trouve;
  };
  const Cas cas[] = {{"010000021", true}, {"010000021  ", true}, {"", false},
                     {"0100000", false},  {"010000031", false},  {"   ", false}};
  for (const auto& c : cas) {
    EXPECT_EQ(LitEnregistrementExact("CLIENT", "CODCLI", c.valeur), c.trouve) << c.valeur;
    EXPECT_EQ(HEnDehors(), !c.trouve) << c.valeur;
    if (c.trouve)
      EXPECT_EQ(TexteItemHF("CLIENT", 4), "DURAND");
    else
      EXPECT_TRUE(ToutAZeroOperations("CLIENT")) << c.valeur;
  }
  EXPECT_TRUE(LitEnregistrementExact("CLIENT", "NOM", "DUPONT"));
  EXPECT_FALSE(LitEnregistrementExact("CLIENT", "NOM", "DUP"));
}

TEST_F(OperationsHFTest, SearchKeysOfOneItemFindTheirRecords) {
  AjouteClient("010000011", "MARTIN");
  AjouteClient("010000021", "DUPONT");
  HLitRecherche("CLIENT", "NOM", "DUP");
  EXPECT_FALSE(HEnDehors());
  EXPECT_EQ(TexteCleHF("CLIENT", "CODCLI"), "010000021");
  HRaz("MESSAGES");
  EcritTexteItemHF("MESSAGES", 1, "00121");
  EcritTexteItemHF("MESSAGES", 2, "Première ligne");
  HAjoute("MESSAGES");
  HRaz("MESSAGES");
  HLitRecherche("MESSAGES", "CODRUBR", "0012");
  EXPECT_EQ(TexteItemHF("MESSAGES", 2), "Première ligne");
}

TEST_F(OperationsHFTest, SwitchesFoldersAndKeepsEverythingAcrossReopening) {
  DossierTemporaire central;
  AjouteClient("010000011", "LOCAL");
  HSubstRep("D:\\KORVAN", central.chemin());
  HLitRecherche("CLIENT", "CODCLI", "01");
  EXPECT_TRUE(HEnDehors());
  HCreationSiInexistant("DOSSIER");
  EXPECT_TRUE(FichierHFExiste("DOSSIER"));
  EcritTexteItemHF("CLIENT", 1, "01");
  EcritTexteItemHF("CLIENT", 4, "CENTRAL");  // buffers stay across the switch
  HSubstRep("D:\\KORVAN", central.chemin());
  EXPECT_EQ(TexteItemHF("CLIENT", 4), "CENTRAL");
  HAjoute("CLIENT");
  HFerme("");
  HSubstRep("D:\\KORVAN", dossier.chemin());
  EXPECT_FALSE(FichierHFExiste("DOSSIER"));
  HLitRecherche("CLIENT", "CODCLI", "01");
  EXPECT_EQ(TexteItemHF("CLIENT", 4), "LOCAL");
  HLitSuivant("CLIENT", "CODCLI");
  EXPECT_TRUE(HEnDehors());
  HSubstRep("D:\\KORVAN", central.chemin());
  HLitRecherche("CLIENT", "CODCLI", "01");
  EXPECT_EQ(TexteItemHF("CLIENT", 4), "CENTRAL");
  HInfoGene("CLIENT");
  EXPECT_EQ(HNbEnr(), 1);
}

TEST_F(OperationsHFTest, StoredRecordIsTheExportedBytes) {
  AjouteClient("010000011", "DUPONT");
  AjouteClient("010000021", "DURAND");
  HFerme("");
  const std::string commande =
      "sqlite3 " + dossier.chemin() + "/velmora.db \"select length(rec) from CLIENT\" 2>&1";
  FILE* p = popen(commande.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string sortie;
  char tampon[256];
  while (fgets(tampon, sizeof tampon, p)) sortie += tampon;
  const int rc = pclose(p);
  if (rc != 0 && sortie.find("not found") != std::string::npos)
    GTEST_SKIP() << "no sqlite3 tool";
  EXPECT_EQ(sortie, "886\n886\n");
}

TEST_F(OperationsHFTest, ItemsAfterTheKeyAreKept) {
  HRaz("VALMOBIL");
  EcritTexteItemHF("VALMOBIL", 1, "010000011");
  EcritReelItemHF("VALMOBIL", 56, 12.5f);
  EcritTexteItemHF("VALMOBIL", 63, "after the key");
  HAjoute("VALMOBIL");
  HRaz("VALMOBIL");
  HLitRecherche("VALMOBIL", "CODCLEF", "010000011");
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(ReelItemHF("VALMOBIL", 56), 12.5f);
  EXPECT_EQ(TexteItemHF("VALMOBIL", 63), "after the key");
}

// Records of the dossier holding an amount that is not a number, or none a
// dossier can hold, are named,
// with the item; finite amounts and other dossiers' records are not, and
// the buffers keep what they held.
TEST_F(OperationsHFTest, AmountsThatAreNotNumbersAreNamedByRecord) {
  struct Cas {
    const char* code;
    float montant;
    bool nomme;
  };
  const Cas cas[] = {
      {"010000011", std::numeric_limits<float>::quiet_NaN(), true},
      {"010000012", std::numeric_limits<float>::infinity(), true},
      {"010000013", -std::numeric_limits<float>::infinity(), true},
      // A garbled single is a number, but no dossier's.
      {"010000014", -3.4e38f, true},
      {"010000016", 1.5e12f, true},
      {"010000017", -1e12f, false},
      {"010000015", 0.f, false},
      {"010000021", std::numeric_limits<float>::quiet_NaN(), false},  // another dossier
  };
  for (const Cas& c : cas) {
    HRaz("VALMOBIL");
    EcritTexteItemHF("VALMOBIL", 1, c.code);
    EcritReelItemHF("VALMOBIL", 56, c.montant);
    HAjoute("VALMOBIL");
  }
  HRaz("VALMOBIL");
  EcritTexteItemHF("VALMOBIL", 1, "099999999");
  const std::vector<std::string> lignes = MontantsNonFinisDuDossier("01000001");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    int trouvees = 0;
    for (const std::string& l : lignes)
      if (l.find(std::string("VALMOBIL ") + c.code) != std::string::npos) {
        ++trouvees;
        EXPECT_NE(l.find("n'est pas un nombre valable (rubrique 56)"), std::string::npos) << l;
      }
    EXPECT_EQ(trouvees, c.nomme ? 1 : 0);
  }
  EXPECT_EQ(lignes.size(), 5u);
  EXPECT_EQ(TexteItemHF("VALMOBIL", 1), "099999999");
}

// A database made when the catalogue knew fewer keys of CLIENT.
TEST_F(OperationsHFTest, KeysNewToTheCatalogueAreFilledInOldTables) {
  HFerme("");
  {
    std::string erreur;
    auto db = hf::OpenDatabase(dossier.chemin(), &erreur);
    ASSERT_TRUE(db) << erreur;
    const hf::TableSpec ancienne{"CLIENT", {"CODCLI"}};
    ASSERT_EQ(db->CreateTable(ancienne), hf::Status::Ok);
    ReinitialiseTamponsHF();
    EcritTexteItemHF("CLIENT", 1, "01");
    EcritTexteItemHF("CLIENT", 2, "000001");
    EcritTexteItemHF("CLIENT", 3, "1");
    EcritTexteItemHF("CLIENT", 4, "DUPONT");
    const std::string rec(reinterpret_cast<const char*>(TamponHF("CLIENT")), 886);
    ASSERT_EQ(db->Insert(ancienne, rec, "", {"010000011"}, nullptr), hf::Status::Ok);
  }
  EcritTexteItemHF("CLIENT", 4, "IN THE BUFFER");
  HInfoGene("CLIENT");  // the first use of the table fills the new keys
  EXPECT_EQ(TexteItemHF("CLIENT", 4), "IN THE BUFFER");
  HLitRecherche("CLIENT", "NOM", "DUP");
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(TexteCleHF("CLIENT", "CODCLI"), "010000011");
}

TEST_F(OperationsHFTest, TransactionSavesAllOrNothing) {
  {
    TransactionHF t;
    AjouteClient("010000011", "A");
    AjouteClient("010000021", "B");
    HFerme("CLIENT");
    HModifie("CLIENT");  // no current record: this write fails
    EXPECT_NE(HErreur(), 0);
    EXPECT_FALSE(t.Valide());
  }
  HLitPremier("CLIENT", "CODCLI");
  EXPECT_TRUE(HEnDehors());
  {
    TransactionHF t;
    AjouteClient("010000011", "A");
    {
      TransactionHF interne;
      AjouteClient("010000021", "B");
      EXPECT_TRUE(interne.Valide());
    }
    EXPECT_TRUE(t.Valide());
  }
  HInfoGene("CLIENT");
  EXPECT_EQ(HNbEnr(), 2);
  {
    TransactionHF t;
    AjouteClient("010000031", "C");
  }  // left without Valide
  HInfoGene("CLIENT");
  EXPECT_EQ(HNbEnr(), 2);
  {
    // Reading a file that was never written fails no write of the group.
    TransactionHF t;
    AjouteClient("010000041", "D");
    HLitRecherche("DONATEUR", "CODDONAT", "01");
    EXPECT_TRUE(HEnDehors());
    EXPECT_EQ(HErreur(), kErreurFichierInexistant);
    EXPECT_TRUE(t.Valide());
  }
  HInfoGene("CLIENT");
  EXPECT_EQ(HNbEnr(), 3);
}

// A detachable scope abandoned, or whose write failed, undoes its own
// writes, those of the scopes left inside it and a table it made, and the
// group around it goes on to save its own; kept, it joins that group;
// outermost, it undoes the whole.
TEST_F(OperationsHFTest, AnAbandonedDetachableScopeUndoesItsOwnWritesOnly) {
  enum class Fin { Gardee, Abandonnee, EcritureRatee };
  struct Cas {
    const char* nom;
    bool externe;        // inside another group
    Fin fin;
    bool interneLaisse;  // a scope inside it left without Valide
    int clients;         // saved in the end
    bool donateurs;      // the table it made is there
  };
  const Cas cas[] = {
      {"abandoned inside a group", true, Fin::Abandonnee, true, 1, false},
      {"abandoned, its inner scope kept", true, Fin::Abandonnee, false, 1, false},
      {"a write of it failed", true, Fin::EcritureRatee, false, 1, false},
      {"kept inside a group", true, Fin::Gardee, false, 3, true},
      {"abandoned outermost", false, Fin::Abandonnee, false, 0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    SupprimeParPrefixe("CLIENT", "CODCLI", "0100000");
    {
      std::optional<TransactionHF> groupe;
      if (c.externe) groupe.emplace();
      if (c.externe) AjouteClient("010000011", "A");
      {
        TransactionHF passe{TransactionHF::Detachable{}};
        AjouteClient("010000021", "B");
        HRaz("DONATEUR");
        EcritTexteItemHF("DONATEUR", 1, "010000021");
        HAjoute("DONATEUR");
        {
          TransactionHF interne;
          AjouteClient("010000031", "C");
          if (!c.interneLaisse) {
            EXPECT_TRUE(interne.Valide());
          }
        }
        switch (c.fin) {
          case Fin::Gardee:
            EXPECT_TRUE(passe.Valide());
            break;
          case Fin::Abandonnee:
            passe.Abandonne();
            break;
          case Fin::EcritureRatee:
            HFerme("CLIENT");
            HModifie("CLIENT");  // no current record: this write fails
            EXPECT_FALSE(passe.Valide());
            break;
        }
      }
      if (groupe) {
        EXPECT_TRUE(groupe->Valide());
      }
    }
    EXPECT_FALSE(TransactionHFOuverte());
    HInfoGene("CLIENT");
    EXPECT_EQ(HNbEnr(), c.clients);
    HLitRecherche("DONATEUR", "CODDONAT", "010000021");
    EXPECT_EQ(!HEnDehors(), c.donateurs);
    // What is written next is saved as ever.
    AjouteClient("010000041", "D");
    EXPECT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "010000041"));
    SupprimeParPrefixe("DONATEUR", "CODDONAT", "0100000");
  }
}

// A second process locks the parameter record; our locking read is refused
// until that process ends.
TEST_F(OperationsHFTest, LockingReadIsRefusedWhileAnotherProcessHoldsTheRecord) {
  HRaz("PARAMDTA");
  EcritTexteItemHF("PARAMDTA", 1, "DPIOK");
  HAjoute("PARAMDTA");
  HFerme("");  // no connection crosses the fork
  SetTestClock({2026, 1, 1, 12, 0, 0, 0});
  int pret[2], fin[2];
  ASSERT_EQ(pipe(pret), 0);
  ASSERT_EQ(pipe(fin), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    HLitRechercheBloque("PARAMDTA", "CLEPARAM", "DPIOK");
    const char ok = !HEnDehors() && !HDejaBloque() ? 'y' : 'n';
    (void)!write(pret[1], &ok, 1);
    char c;
    (void)!read(fin[0], &c, 1);
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(pret[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  HRaz("PARAMDTA");
  EcritTexteItemHF("PARAMDTA", 1, "BEFORE");
  HLitRechercheBloque("PARAMDTA", "CLEPARAM", "DPIOK");
  EXPECT_TRUE(HDejaBloque());
  EXPECT_TRUE(HEnDehors());
  EXPECT_EQ(TexteItemHF("PARAMDTA", 1), "BEFORE");  // the locked record never reached it
  HLitRecherche("PARAMDTA", "CLEPARAM", "DPIOK");  // a plain read still reads
  EXPECT_FALSE(HEnDehors());
  EXPECT_FALSE(HDejaBloque());
  (void)!write(fin[1], "x", 1);
  int status = 0;
  waitpid(pid, &status, 0);
  HLitRechercheBloque("PARAMDTA", "CLEPARAM", "DPIOK");
  EXPECT_FALSE(HDejaBloque());
  EXPECT_FALSE(HEnDehors());
  EXPECT_EQ(TexteItemHF("PARAMDTA", 1), "DPIOK");
  for (int fd : {pret[0], pret[1], fin[0], fin[1]}) close(fd);
  UseRealClock();
}

// Another program keeps the write lock: the first write of the user's action
// waits it out and fails, the other writes of that action fail without
// waiting again, and a write is made as soon as the lock is free.
TEST_F(OperationsHFTest, ABusyDatabaseIsWaitedForOncePerUserAction) {
  using Horloge = std::chrono::steady_clock;
  AjouteClient("010000011", "A");
  std::string erreur;
  const auto autre = hf::OpenDatabase(dossier.chemin(), &erreur);
  ASSERT_TRUE(autre) << erreur;
  ASSERT_EQ(autre->Begin(), hf::Status::Ok);

  const auto debut = Horloge::now();
  AjouteClient("010000021", "B");
  EXPECT_EQ(HErreur(), kErreurStockage);
  EXPECT_EQ(CauseErreurBase(), "est utilis\xE9" "e par un autre programme");
  const auto apresAttente = Horloge::now();
  for (const char* code : {"010000031", "010000041", "010000051"}) {
    AjouteClient(code, "C");
    EXPECT_EQ(HErreur(), kErreurStockage) << code;
  }
  {
    TransactionHF groupe;
    AjouteClient("010000061", "D");
    EXPECT_TRUE(BaseOccupee());
    EXPECT_FALSE(groupe.Valide());
  }
  const auto fin = Horloge::now();
  EXPECT_GE(apresAttente - debut, std::chrono::seconds(5));
  EXPECT_LT(fin - apresAttente, std::chrono::seconds(5));

  // The other program is done: written at once, in this action and the next.
  autre->Rollback();
  AjouteClient("010000071", "E");
  EXPECT_EQ(HErreur(), 0);
  CountUserAction();
  AjouteClient("010000081", "F");
  EXPECT_EQ(HErreur(), 0);
  HInfoGene("CLIENT");
  EXPECT_EQ(HNbEnr(), 3);
}

// Reads of one user action share a snapshot; the next action reads what
// another program wrote meanwhile, a walk included, and a lookup in another
// file between two steps of a walk does not move it.
TEST_F(OperationsHFTest, TheNextUserActionSeesAnotherProgramsWrites) {
  for (int n = 1; n <= 3; ++n) EcritLigneInterfa(kJob, "ROW", n, 0, "t" + std::to_string(n));
  AjouteClient("010000011", "A");
  HLitRecherche("INTERFA", "CODINT", kJob);
  ASSERT_FALSE(HEnDehors());
  std::string erreur;
  const auto autre = hf::OpenDatabase(dossier.chemin(), &erreur);
  ASSERT_TRUE(autre) << erreur;
  hf::TableSpec client{"CLIENT", {}};
  for (const auto& c : TrouveFichierHF("CLIENT")->cles)
    if (c.colonne == c.nom) client.keys.push_back(c.colonne);
  std::vector<std::string> cles(client.keys.size(), "010000021");
  ASSERT_EQ(autre->Insert(client, std::string(886, '\0'), "", cles, nullptr), hf::Status::Ok);

  CountUserAction();
  EXPECT_FALSE(ExisteEnregistrement("CLIENT", "CODCLI", "010000031"));
  HLitSuivant("INTERFA", "CODINT");
  EXPECT_EQ(RInterfa.TexteComplet.Get(), "t2");
  EXPECT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "010000021"));
  HLitSuivant("INTERFA", "CODINT");
  EXPECT_EQ(RInterfa.TexteComplet.Get(), "t3");
}

TEST_F(OperationsHFTest, LongArgumentsAreCutAsTheHostCutThem) {
  std::string nom = "CLIENT";
  nom.resize(255, ' ');
  AjouteClient("010000011", "DUPONT");
  HLitRecherche(nom, "CODCLI", "01");
  EXPECT_FALSE(HEnDehors());
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The data version moves with what a computation reads, and not with print
// rows nor a computation's own work rows.
TEST_F(OperationsHFTest, DataVersionMovesWithTheWritesAComputationReads) {
  AjouteClient("AB0000011", "MARTIN");
  struct Cas {
    const char* ecriture;
    std::function<void()> ecrit;
    bool bouge;
  };
  const Cas cas[] = {
      {"a record added", [] { AjouteClient("AB0000021", "DURAND"); }, true},
      {"a record changed",
       [] {
         ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "AB0000011"));
         EcritTexteItemHF("CLIENT", 4, "MARTINEZ");
         HModifie("CLIENT");
       },
       true},
      {"a record deleted",
       [] {
         ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "AB0000021"));
         HSupprime("CLIENT");
       },
       true},
      {"print rows", [] { AjouteLigne(kJob, "IWTEST", "00001", "x"); }, false},
      {"print rows deleted by key range", [] { SupprimeParPrefixe("INTERFA", "CODINT", kJob); }, false},
      {"a computation's work rows",
       [] {
         const EcrituresDeCalcul travail;
         AjouteClient("AB0000031", "PETIT");
       },
       false},
      {"the folder opened again",
       [] {
         HFerme("");
         LitEnregistrementExact("CLIENT", "CODCLI", "AB0000011");
       },
       true},
  };
  for (const Cas& c : cas) {
    const uint64_t avant = VersionDonnees();
    c.ecrit();
    EXPECT_EQ(VersionDonnees() != avant, c.bouge) << c.ecriture;
    // Read twice with nothing written between, it stays.
    EXPECT_EQ(VersionDonnees(), VersionDonnees()) << c.ecriture;
  }
}

// A file's version moves with every write to that file, a computation's own
// included, and with an opening of the folder; not with reads nor with
// writes to other files.
TEST_F(OperationsHFTest, FileVersionMovesWithTheFilesOwnWritesOnly) {
  AjouteClient("AB0000011", "MARTIN");
  struct Cas {
    const char* ecriture;
    std::function<void()> ecrit;
    bool bouge;
  };
  const Cas cas[] = {
      {"a record read", [] { LitEnregistrementExact("CLIENT", "CODCLI", "AB0000011"); }, false},
      {"a record added", [] { AjouteClient("AB0000021", "DURAND"); }, true},
      {"a computation's work row",
       [] {
         const EcrituresDeCalcul travail;
         AjouteClient("AB0000031", "PETIT");
       },
       true},
      {"a record deleted",
       [] {
         ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "AB0000021"));
         HSupprime("CLIENT");
       },
       true},
      {"print rows", [] { AjouteLigne(kJob, "IWTEST", "00001", "x"); }, false},
      {"the folder opened again",
       [] {
         HFerme("");
         LitEnregistrementExact("CLIENT", "CODCLI", "AB0000011");
       },
       true},
  };
  for (const Cas& c : cas) {
    const uint64_t avant = VersionFichier("CLIENT");
    c.ecrit();
    EXPECT_EQ(VersionFichier("CLIENT") != avant, c.bouge) << c.ecriture;
    EXPECT_EQ(VersionFichier("CLIENT"), VersionFichier("CLIENT")) << c.ecriture;
  }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The store's disk fills in the middle of a group of writes: whatever was
// being written, the adviser is told that the disk is full, once in the run
// however many operations fail on it after, with the database's folder; the
// run's status says an output failed, and nothing of the group is kept.
TEST_F(OperationsHFTest, AFullDiskIsSaidOnceARunWithItsCause) {
  AjouteClient("010000011", "A");
  ASSERT_EQ(HErreur(), 0);
  HFerme("");
  ASSERT_EQ(setenv("VELMORA_STORE_FAULT", "full", 1), 0);
  ForgetFailedOutputs();
  testing::ScriptedHostForTest hote("");
  for (int operation = 0; operation < 3; ++operation) {
    CountUserAction();
    TransactionHF groupe;
    for (int i = 2; i < 400; ++i)
      AjouteClient("01" + std::to_string(100000 + i).substr(0, 6) + "1", std::string(30, 'N'));
    EXPECT_FALSE(groupe.Valide());
  }
  EXPECT_EQ(CauseErreurBase(), "ne peut plus \xEAtre \xE9" "crite : le disque est plein");
  int dits = 0;
  for (const std::string& c : hote.Commands())
    if (c.rfind("ERREUR,La base de donn\xE9" "es du r\xE9pertoire", 0) == 0) {
      ++dits;
      EXPECT_NE(c.find("le disque est plein"), std::string::npos) << c;
      EXPECT_NE(c.find(dossier.chemin()), std::string::npos) << c;
    }
  EXPECT_EQ(dits, 1);
  EXPECT_FALSE(FailedOutputs().empty());
  HFerme("");
  unsetenv("VELMORA_STORE_FAULT");
  ForgetFailedOutputs();
  HInfoGene("CLIENT");
  EXPECT_EQ(HNbEnr(), 1);
}

}  // namespace
}  // namespace velmora
