#include "shell/archives/transfer_screens.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>

#include "foundation/database/current_dossier.h"
#include "foundation/database/stored_values.h"
#include "foundation/database/work_areas.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/session.h"
#include "platform/files.h"
#include "platform/host/window_catalogue.h"
#include "platform/output_file.h"
#include "platform/settings.h"
#include "platform/zip.h"
#include "shell/archives/archive_fixture.h"
#include "shell/archives/duplicate_checks.h"
#include "shell/archives/export_engine.h"
#include "shell/archives/import_engine.h"
#include "shell/archives/transfer_folder.h"
#include "simulations/products/perp_record.h"
#include "simulations/products/product_stored_values.h"
#include "simulations/realestate/rental_stored_values.h"
#include "simulations/realestate/rental_study_record.h"
#include "simulations/wealth_review/ifi_analysis_stored_values.h"

namespace velmora {
namespace {

using namespace velmora::testing;

// The dossier search window as far as the export's choice uses it.
const std::pair<std::string, std::string> kChercheClient = {
    "CHERCHCL", "title Recherche\nfield NOM text\nanswer TF0 Valider\nanswer ESC Fermer\n"};

class Transferts : public ArchiveTest {
 protected:
  void SetUp() override {
    ArchiveTest::SetUp();
    AlloueZonesGlobales();
    TitreProduit = "VELMORA";
    std::filesystem::create_directories(dossiers / "temp");
    std::filesystem::create_directories(dossiers / "Prog");
    SetInstallFolder(dossiers / "Prog");
    EnvironnementArchives().repertoireTempWindows = dossiers / "temp/";
    RoutinesTransfert& r = RoutinesArchives();
    r.lanceMessagerie = [this](const std::vector<std::string>& a) {
      messagerie = a;
      // What the sender finds while it runs: the program removes it after.
      for (const std::string& m : MatchingEntries(dossiers / "temp", "*.*"))
        fichiersEnvoi.push_back(m);
      corpsEnvoi = ScratchFolder::Read(dossiers / "temp/MessageExport.txt");
      std::ifstream liste(dossiers / "temp/lstFichierJoin.txt");
      for (std::string l; std::getline(liste, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        membresEnvoi.push_back(ZipCountMembers(l, nullptr));
      }
      return true;
    };
    r.lanceConversionMonnaie = [this] {
      ++conversions;
      return true;
    };
  }
  void TearDown() override {
    SetInstallFolder("");
    LibereZonesGlobales();
    CodeDossierCourant.clear();
    ArchiveTest::TearDown();
  }

  // An archive of another installation's client.
  std::string ArchiveAutre(const Client& c, const std::string& nom, float revenu = 1200.f) {
    VersAutre();
    AjouteClient(c);
    AjouteLigne("REVENUS", c.code, "10001", "001", 4, revenu);
    EnvironnementArchives().repertoireDonnees = autre;
    std::string code = c.code;
    const std::string fichier = dossiers / ("sortie/" + nom);
    EXPECT_EQ(ExporteDossier(fichier, code, 1), 0);
    EnvironnementArchives().repertoireDonnees = local;
    VersLocal();
    return fichier;
  }

  // A06 run for the dossier AB0000101, validated in the list, to the folder
  // the chooser answers: what the host was sent.
  std::vector<std::string> ExporteAB0000101Vers(const std::string& dossier,
                                               const std::string& suite = "") {
    RoutinesArchives().choisitDossiersExport = [](const std::string&, const std::string&,
                                                  std::string& reponse) {
      (*ListeTransfert)[1].Set("AB0000101");
      reponse = "TF0";
      return std::string();
    };
    RoutinesArchives().choisitRepertoire = [dossier](const std::string&, const std::string&) {
      return dossier;
    };
    ScriptedHostForTest hote("window CHERCHCL\n  key TF0\n" + suite, {kChercheClient});
    CodeDossierCourant = "AB0000101";
    ForgetFailedOutputs();
    LanceExportation(CodeDossierCourant, 0);
    return hote.Commands();
  }

  std::vector<std::string> messagerie;
  std::vector<std::string> fichiersEnvoi;
  std::string corpsEnvoi;
  std::vector<long> membresEnvoi;
  int conversions = 0;
};

TEST_F(Transferts, MailingThreeDossiersGivesOneArgumentVector) {
  for (const char* c : {"AB0000101", "AB0000201", "AB0000301"})
    AjouteClient({c, std::string("NOM") + c[6], "Jean"});
  RoutinesArchives().choisitDossiersExport = [](const std::string& bas, const std::string& haut,
                                                std::string&) {
    EXPECT_EQ(bas, "MAR");
    EXPECT_EQ(haut, "MARzzzzzzzzzzzzzzzzz");
    (*ListeTransfert)[1].Set("AB0000101");
    (*ListeTransfert)[2].Set("AB0000201");
    (*ListeTransfert)[3].Set("AB0000301");
    return std::string("*.*");
  };
  ScriptedHostForTest hote("window CHERCHCL\n  set NOM = MAR\n  key TF0\n", {kChercheClient});
  std::string code;
  EXPECT_TRUE(ExporteDossiers("", code, 2));
  const std::string temp = dossiers / "temp/";
  EXPECT_EQ(std::count_if(fichiersEnvoi.begin(), fichiersEnvoi.end(),
                          [](const std::string& n) { return n.ends_with(".ZXT"); }),
            3);
  // Once sent, nothing of the clients stays in the shared temporary folder.
  EXPECT_TRUE(MatchingEntries(dossiers / "temp", "*.*").empty());
  ASSERT_EQ(messagerie.size(), 7u);
  EXPECT_EQ(messagerie[0], "-s");
  EXPECT_EQ(messagerie[1], "3 dossiers VELMORA");
  EXPECT_EQ(messagerie[2], "-g");
  EXPECT_EQ(messagerie[3], temp + "lstFichierJoin.txt");
  EXPECT_EQ(messagerie[4], "-T");
  EXPECT_EQ(messagerie[5], temp + "MessageExport.txt");
  EXPECT_EQ(messagerie[6], "-X");
  EXPECT_EQ(corpsEnvoi.rfind("Veuillez trouver ci-joint les 3 dossiers VELMORA.\r\n", 0), 0u)
      << corpsEnvoi;
  ASSERT_EQ(membresEnvoi.size(), 3u);
  for (long membres : membresEnvoi) EXPECT_GT(membres, 0);
}

// The list and message files have fixed names in a shared folder: links
// planted there are replaced, their targets untouched.
TEST_F(Transferts, MailingReplacesLinksPlantedAtItsFixedNames) {
  AjouteClient({"AB0000101", "NOM1", "Jean"});
  const std::string victime = dossiers / "victime.txt";
  std::ofstream(victime) << "keep";
  for (const char* nom : {"temp/lstFichierJoin.txt", "temp/MessageExport.txt"})
    ASSERT_EQ(symlink(victime.c_str(), (dossiers / nom).c_str()), 0);
  ScriptedHostForTest hote("");
  std::string code = "AB0000101";
  EXPECT_TRUE(ExporteDossiers("", code, 2));
  EXPECT_EQ(ScratchFolder::Read(victime), "keep");
  EXPECT_EQ(membresEnvoi.size(), 1u);
}

// A client with an accented name: the list handed to the mail program names
// the archive as it is on disk, so that the program finds it; an archive the
// mail program did not send stays where it is, and the adviser is told.
TEST_F(Transferts, MailingAnAccentedClientHandsTheArchivesRealName) {
  struct Cas {
    const char* nom;
    bool envoye;
  };
  const Cas cas[] = {{"sent", true}, {"the mail program fails", false}};
  AjouteClient({"AB0000101", "DURAND", "H\xE9l\xE8ne"});
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    membresEnvoi.clear();
    const auto enregistre = RoutinesArchives().lanceMessagerie;
    RoutinesArchives().lanceMessagerie = [&](const std::vector<std::string>& a) {
      return enregistre(a) && c.envoye;
    };
    ScriptedHostForTest hote("");
    std::string code = "AB0000101";
    EXPECT_EQ(ExporteDossiers("", code, 2), c.envoye);
    RoutinesArchives().lanceMessagerie = enregistre;
    // The list's line opens as an archive of the dossier.
    ASSERT_EQ(membresEnvoi.size(), 1u);
    EXPECT_GT(membresEnvoi[0], 0);
    const std::vector<std::string> restes = MatchingEntries(dossiers / "temp", "*.ZXT");
    std::vector<std::string> erreurs;
    for (const std::string& l : hote.Commands())
      if (l.rfind("ERREUR,", 0) == 0) erreurs.push_back(l);
    if (c.envoye) {
      EXPECT_TRUE(restes.empty());
      EXPECT_TRUE(erreurs.empty()) << ::testing::PrintToString(erreurs);
    } else {
      ASSERT_EQ(restes.size(), 1u);
      EXPECT_NE(restes[0].find("DURAND H\xC3\xA9l\xC3\xA8ne"), std::string::npos) << restes[0];
      ASSERT_EQ(erreurs.size(), 1u);
      EXPECT_EQ(erreurs[0].rfind("ERREUR,Le message n'a pas pu \xEAtre envoy\xE9 : l'archive reste", 0),
                0u)
          << erreurs[0];
      for (const std::string& r : restes) RemoveFile(dossiers / ("temp/" + r));
    }
  }
}

// The real mail sender's start: the client's name, quotes and all, is one
// argument of the vector, never read by a shell.
TEST_F(Transferts, TheMailSenderGetsTheNameAsOneArgument) {
  const std::string trace = dossiers / "argv.txt";
  const std::string script = dossiers / "courier.sh";
  std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + trace +
                               "'\n";
  chmod(script.c_str(), 0700);
  std::ofstream(dossiers / "Prog/registry.ini") << "[Programs]\r\nCourierDispatch.exe=" + script +
                                                       "\r\n";
  RoutinesArchives() = RoutinesTransfert{};
  ReinitialiseServicesArchives();
  EnvironnementArchives().repertoireDonnees = local;
  EnvironnementArchives().repertoireTempWindows = dossiers / "temp/";
  RoutinesArchives().supprimeSimulationPatrimoine = SupprimeDossierPourTest;
  AjouteClient({"AB0000101", "O\"BRIEN $(touch x);", "J'ai"});
  ScriptedHostForTest hote("");
  std::string code = "AB0000101";
  // The sender is waited for: its files go once it is done.
  EXPECT_TRUE(ExporteDossiers("", code, 2));
  std::ifstream f(trace);
  std::vector<std::string> argv;
  for (std::string l; std::getline(f, l);) argv.push_back(l);
  ASSERT_EQ(argv.size(), 7u);
  EXPECT_EQ(argv[1], "Dossier VELMORA de O\"BRIEN $(touch x); J'ai");
  EXPECT_FALSE(PathExists(dossiers / "x"));
}

TEST_F(Transferts, CommandLineImportOfAClientInFrancsRunsTheConversion) {
  const std::string archive = ArchiveAutre({"CD0000301", "DURAND", "Luc", "19700101", "C", "", "F"},
                                           "durand.ZXT");
  ScriptedHostForTest hote("");
  EXPECT_TRUE(ImporteArchiveLigneCommande(archive));
  EXPECT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "AB0005001"));
  EXPECT_EQ(TexteItemHF("CLIENT", 4), "DURAND");
  EXPECT_EQ(TexteItemHF("CLIENT", 62), "1");
  EXPECT_EQ(conversions, 1);
  EXPECT_TRUE(CodeDossierCourant.empty());
}

// An amount that is not a finite number would print blank and drop out of
// every total: the archive is refused, the record named.
TEST_F(Transferts, AnArchiveHoldingAnAmountThatIsNotANumberIsRefused) {
  for (const float montant : {std::numeric_limits<float>::quiet_NaN(),
                              -std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(montant);
    const std::string archive =
        ArchiveAutre({"CD0000301", "DURAND", "Luc", "19700101", "C"}, "nan.ZXT", montant);
    ScriptedHostForTest hote("window MESSERR\n  key RET\n");
    EXPECT_FALSE(ImporteArchiveLigneCommande(archive));
    EXPECT_FALSE(LitEnregistrementExact("CLIENT", "CODCLI", "AB0005001"));
    const auto commandes = hote.Commands();
    EXPECT_TRUE(std::any_of(commandes.begin(), commandes.end(), [](const std::string& c) {
      return c.rfind("ERREUR,L'enregistrement REVENUS CD0000301", 0) == 0 &&
             c.find("n'est pas un nombre") != std::string::npos;
    })) << ::testing::PrintToString(commandes);
  }
}

// A stored study's own amounts lie inside the PRODUITS record's block, where
// the catalogue sees no item: each kind's table of values finds them, and an
// archive carrying an impossible one is refused with the study and field
// named; a sound study comes in.
TEST_F(Transferts, AnArchiveWhoseStudyHoldsAnImpossibleAmountIsRefused) {
  EnregistreValeursEtudesLocatives();
  struct Cas {
    const char* nom;
    float prix;
    const char* valeur;  // null: imported
  };
  const Cas cas[] = {
      {"NaN price", std::numeric_limits<float>::quiet_NaN(), "n'est pas un nombre"},
      {"infinite price", std::numeric_limits<float>::infinity(), "est infinie"},
      {"price of 1e20", 1e20f, "(1 \xD7 10^20) est hors des limites admises (de 0 \xE0 999 999 936)"},
      {"sound price", 180000.0f, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    VersAutre();
    AjouteClient({"CD0000301", "DURAND", "Luc", "19700101", "C"});
    HRaz("PRODUITS");
    EcritTexteItemHF("PRODUITS", 1, "VELMOR00");
    EcritTexteItemHF("PRODUITS", 3, "CD0000301");
    EcritTexteItemHF("PRODUITS", 4, "001");
    std::memcpy(TamponHF("PRODUITS") + offsetof(RSimAcquisImmoNv, VALACQ), &c.prix, 4);
    const int16_t duree = 10;
    std::memcpy(TamponHF("PRODUITS") + offsetof(RSimAcquisImmoNv, DUREE), &duree, 2);
    HAjoute("PRODUITS");
    EnvironnementArchives().repertoireDonnees = autre;
    std::string code = "CD0000301";
    const std::string archive = dossiers / (std::string("sortie/etude") + c.nom + ".ZXT");
    ASSERT_EQ(ExporteDossier(archive, code, 1), 0);
    SupprimeParPrefixe("PRODUITS", "CLIPROD", "CD0000301");
    SupprimeParPrefixe("CLIENT", "CODCLI", "CD000030");
    EnvironnementArchives().repertoireDonnees = local;
    VersLocal();

    const int64_t clients = NombreEnregistrements("CLIENT");
    ScriptedHostForTest hote("window MESSERR\n  key RET\n");
    const bool importe = ImporteArchiveLigneCommande(archive);
    std::vector<std::string> erreurs;
    for (const std::string& l : hote.Commands())
      if (l.rfind("ERREUR,", 0) == 0) erreurs.push_back(l);
    if (c.valeur == nullptr) {
      EXPECT_TRUE(importe);
      EXPECT_TRUE(erreurs.empty()) << ::testing::PrintToString(erreurs);
      EXPECT_EQ(NombreEnregistrements("CLIENT"), clients + 1);
      EXPECT_TRUE(ExisteEnregistrement("PRODUITS", "CLEFPROD", "VELMOR00"));
    } else {
      EXPECT_FALSE(importe);
      EXPECT_EQ(NombreEnregistrements("CLIENT"), clients);
      EXPECT_FALSE(ExisteEnregistrement("PRODUITS", "CLEFPROD", "VELMOR00"));
      EXPECT_EQ(erreurs, std::vector<std::string>{
                             std::string("ERREUR,Dans l'archive, la valeur enregistr\xE9" "e pour "
                                         "\xAB prix d'acquisition \xBB de l'\xE9tude "
                                         "d'investissement locatif VELMOR00 ") +
                             "CD0000301001 " + c.valeur + ". Le dossier n'est pas import\xE9."});
    }
  }
  ReinitialiseValeursEtudes();
}

// The same for a study kept in a file of its own, one record a person (a
// Madelin contract, whose amounts the catalogue sees: only their range is
// the table's), for a product study and for the household's IFI analysis:
// the archive is refused by study and field.
TEST_F(Transferts, AnArchiveWhoseMadelinPerpOrIfiAnalysisHoldsAnImpossibleValueIsRefused) {
  EnregistreValeursEtudesProduits();
  EnregistreValeursAnalyseIfi();
  struct Cas {
    const char* fichier;
    const char* cle;
    void (*ecrit)();
    const char* erreur;
  };
  const Cas cas[] = {
      {"MADELIN", "CODCLI",
       [] {
         HRaz("MADELIN");
         EcritTexteItemHF("MADELIN", 1, "CD0000301");
         EcritReelItemHF("MADELIN", 8, 3000, 0);
         EcritReelItemHF("MADELIN", 8, 1e20f, 1);
         HAjoute("MADELIN");
       },
       "\xAB cotisation (ann\xE9" "e 2) \xBB de l'\xE9tude Madelin MADELIN CD0000301 (1 \xD7 10^20) est "
       "hors des limites admises (de -1 000 000 000 000 \xE0 1 000 000 000 000)"},
      {"PRODUITS", "CLIPROD",
       [] {
         HRaz("PRODUITS");
         EcritTexteItemHF("PRODUITS", 1, "PERP");
         EcritTexteItemHF("PRODUITS", 3, "CD0000301");
         EcritTexteItemHF("PRODUITS", 4, "001");
         const float versement = -std::numeric_limits<float>::infinity();
         std::memcpy(TamponHF("PRODUITS") + offsetof(RSimPERP, Versement), &versement, 4);
         HAjoute("PRODUITS");
       },
       "\xAB versement \xBB de l'\xE9tude de PERP PERP CD0000301001 est infinie"},
      {"PRODUITS", "CLIPROD",
       [] {
         HRaz("PRODUITS");
         EcritTexteItemHF("PRODUITS", 1, "ANAISFAN");
         EcritTexteItemHF("PRODUITS", 3, "CD0000301");
         EcritTexteItemHF("PRODUITS", 4, "001");
         const float valeur = std::numeric_limits<float>::quiet_NaN();
         std::memcpy(TamponHF("PRODUITS") + analyse_ifi::ValeurBiensProExoneres, &valeur, 4);
         HAjoute("PRODUITS");
       },
       "\xAB valeur des biens professionnels exon\xE9r\xE9s \xBB de l'\xE9tude d'analyse de "
       "l'I.F.I. ANAISFAN CD0000301001 n'est pas un nombre"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    VersAutre();
    AjouteClient({"CD0000301", "DURAND", "Luc", "19700101", "C"});
    HCreationSiInexistant(c.fichier);
    c.ecrit();
    EnvironnementArchives().repertoireDonnees = autre;
    std::string code = "CD0000301";
    const std::string archive = dossiers / (std::string("sortie/etude-") + c.fichier + ".ZXT");
    ASSERT_EQ(ExporteDossier(archive, code, 1), 0);
    SupprimeParPrefixe(c.fichier, c.cle, "CD0000301");
    SupprimeParPrefixe("CLIENT", "CODCLI", "CD000030");
    EnvironnementArchives().repertoireDonnees = local;
    VersLocal();

    const int64_t clients = NombreEnregistrements("CLIENT");
    ScriptedHostForTest hote("window MESSERR\n  key RET\n");
    EXPECT_FALSE(ImporteArchiveLigneCommande(archive));
    EXPECT_EQ(NombreEnregistrements("CLIENT"), clients);
    std::vector<std::string> erreurs;
    for (const std::string& l : hote.Commands())
      if (l.rfind("ERREUR,", 0) == 0) erreurs.push_back(l);
    EXPECT_EQ(erreurs, std::vector<std::string>{std::string("ERREUR,Dans l'archive, la valeur "
                                                            "enregistr\xE9" "e pour ") +
                                                c.erreur + ". Le dossier n'est pas import\xE9."});
  }
  ReinitialiseValeursEtudes();
}

TEST_F(Transferts, AnalyseFindsOnlyTheSameAdvisersSamePerson) {
  const std::string archive = ArchiveAutre({"CD0000301", "Durand ", "Luc", "19700101", "C"},
                                           "durand.ZXT");
  const struct {
    Client local;
    const char* reponse;
    int cas;
    const char* doublon;
  } cas[] = {
      {{"AB0000011", "DURAND", "Luc", "19710101", "C"}, "", kSansDoublon, ""},
      {{"XY0000011", "DURAND", "Luc", "19700101", "C"}, "", kSansDoublon, ""},
      {{"AB0000011", "DURAND", "Luc", "19700101", "C"}, "yes\n", kDoublonLocal, "AB0000011"},
      {{"AB0000011", "DURAND", "Luc", "19700101", "C"}, "no\n", -1, "AB0000011"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.local.code + " " + c.local.naissance + " " + c.reponse);
    SupprimeDossierPourTest("AB0000011", false);
    SupprimeDossierPourTest("XY0000011", false);
    AjouteClient(c.local);
    ScriptedHostForTest hote(c.reponse);
    std::string central, doublon, cible;
    EXPECT_EQ(AnalyseArchive(archive, central, doublon, cible), c.cas);
    EXPECT_EQ(doublon, c.doublon);
    EXPECT_TRUE(central.empty());
    if (c.cas > 0) {
      EXPECT_EQ(cible.size(), 9u);
    }
  }
  ScriptedHostForTest hote("");
  std::string central, doublon, cible;
  const std::string mauvaise = dossiers / "sortie/mauvaise.ZXT";
  std::ofstream(mauvaise) << "pas une archive";
  EXPECT_EQ(AnalyseArchive(mauvaise, central, doublon, cible), -1);
  const auto commandes = hote.Commands();
  EXPECT_TRUE(std::any_of(commandes.begin(), commandes.end(), [](const std::string& c) {
    return c.rfind("ERREUR,Impossible de lire le fichier ", 0) == 0;
  }));
}

// A confirmed replacement: the old dossier goes only after the import
// succeeded, and stays when the archive cannot be read.
TEST_F(Transferts, ALocalDuplicateGoesOnlyAfterASuccessfulImport) {
  const std::string archive = ArchiveAutre({"CD0000301", "DURAND", "Luc", "19700101", "C"},
                                           "durand.ZXT");
  AjouteClient({"AB0000011", "DURAND", "Luc", "19700101", "C"});
  RoutinesArchives().choisitFichiers = [&](const std::string&, const std::string&,
                                           const std::string&, bool plusieurs) {
    EXPECT_TRUE(plusieurs);
    return std::vector<std::string>{archive};
  };
  {
    ScriptedHostForTest hote("yes\n");
    std::string code;
    EXPECT_TRUE(ImporteDossiers("A:\\", code, 1));
  }
  EXPECT_FALSE(LitEnregistrementExact("CLIENT", "CODCLI", "AB0000011"));
  EXPECT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "AB0005001"));

  // The same with an archive cut short: the local dossier stays.
  const std::string coupee = dossiers / "sortie/coupee.ZXT";
  const std::string octets = ScratchFolder::Read(archive);
  std::ofstream(coupee, std::ios::binary) << octets.substr(0, octets.size() - 30);
  RoutinesArchives().choisitFichiers = [&](const std::string&, const std::string&,
                                           const std::string&, bool) {
    return std::vector<std::string>{coupee};
  };
  const auto avant = InstantaneBase();
  ScriptedHostForTest hote("yes\n");
  std::string code;
  ImporteDossiers("A:\\", code, 1);
  EXPECT_EQ(InstantaneBase(), avant);
  const auto commandes = hote.Commands();
  EXPECT_TRUE(std::any_of(commandes.begin(), commandes.end(),
                          [](const std::string& c) { return c.rfind("ERREUR,", 0) == 0; }));
}

// A run killed in the middle of a confirmed replacement, once the old
// dossier is deleted and before the import ends: the old household is whole
// and nothing of the new one is there.
TEST_F(Transferts, AKillDuringAReplacementLeavesTheOldHouseholdAlone) {
  const std::string archive = ArchiveAutre({"CD0000301", "DURAND", "Luc", "19700101", "C"},
                                           "durand.ZXT");
  AjouteClient({"AB0000011", "DURAND", "Luc", "19700101", "C"});
  RoutinesArchives().choisitFichiers = [&](const std::string&, const std::string&,
                                           const std::string&, bool) {
    return std::vector<std::string>{archive};
  };
  const auto avant = InstantaneBase();
  HFerme("");  // the child opens its own connection
  const pid_t pid = fork();
  if (pid == 0) {
    RoutinesArchives().supprimeSimulationPatrimoine = [](const std::string& code, bool f) -> int {
      SupprimeDossierPourTest(code, f);
      _exit(9);
    };
    ScriptedHostForTest hote("yes\n");
    std::string code;
    ImporteDossiers("A:\\", code, 1);
    _exit(0);
  }
  int statut = 0;
  ASSERT_EQ(waitpid(pid, &statut, 0), pid);
  ASSERT_TRUE(WIFEXITED(statut));
  ASSERT_EQ(WEXITSTATUS(statut), 9);
  VersLocal();
  EXPECT_EQ(InstantaneBase(), avant);
  EXPECT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "AB0000011"));
}

// Two sessions importing one archive at once: the one that looked for a
// duplicate before the other's import ended still sees it, and refuses.
TEST_F(Transferts, TwoSessionsImportingOneArchiveGiveOneHousehold) {
  const std::string archive = ArchiveAutre({"CD0000301", "DURAND", "Luc", "19700101", "C"},
                                           "durand.ZXT");
  std::string central, doublon, cible;
  {
    ScriptedHostForTest hote("");
    ASSERT_EQ(AnalyseArchive(archive, central, doublon, cible), kSansDoublon);
  }
  HFerme("");
  const pid_t pid = fork();
  if (pid == 0) {
    ScriptedHostForTest hote("");
    RepertoireTemporaire = dossiers / "autre_travail/";
    std::filesystem::create_directories(RepertoireTemporaire);
    _exit(ImporteDossier(archive, "AB0009001", 2) == 0 ? 0 : 1);
  }
  int statut = 0;
  ASSERT_EQ(waitpid(pid, &statut, 0), pid);
  ASSERT_TRUE(WIFEXITED(statut));
  ASSERT_EQ(WEXITSTATUS(statut), 0);

  VersLocal();
  ScriptedHostForTest hote("");
  std::string code = cible;
  EXPECT_EQ(ReserveEtImporteDossier(archive, code, 2), kImportDejaPresent);
  const auto commandes = hote.Commands();
  EXPECT_TRUE(std::any_of(commandes.begin(), commandes.end(), [](const std::string& c) {
    return c.find("vient d'être importé par une autre session") != std::string::npos;
  }));
  std::vector<std::string> durand;
  HLitRecherche("CLIENT", "NOM", "DURAND");
  while (!HEnDehors() && TexteItemHF("CLIENT", 4) == "DURAND") {
    durand.push_back(TexteItemHF("CLIENT", 1) + TexteItemHF("CLIENT", 2) + TexteItemHF("CLIENT", 3));
    HLitSuivant("CLIENT", "NOM");
  }
  EXPECT_EQ(durand, std::vector<std::string>{"AB0009001"});
}

TEST_F(Transferts, ATransferFolderDossierIsReservedForThisWorkstation) {
  // Another workstation exports into the transfer folder.
  const std::string transfert = dossiers / "transfert/";
  std::filesystem::create_directories(transfert);
  VersAutre();
  AjouteClient({"AB0000101", "MARTIN", "Paul"});
  EnvironnementArchives().repertoireDonnees = autre;
  std::string code = "AB0000101";
  {
    ScriptedHostForTest hote("");
    ASSERT_EQ(ExporteDossier(transfert, code, 0), 0);
  }
  EnvironnementArchives().repertoireDonnees = local;
  VersLocal();

  ScriptedHostForTest hote("");
  code = "AB0000101";
  EXPECT_TRUE(ImporteDossiers(transfert, code, 0));
  EXPECT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "AB0000101"));
  EXPECT_EQ(TexteItemHF("CLIENT", 62), "1");
  {
    ChangementRepertoire dans(transfert);
    ASSERT_TRUE(LitEnregistrementExact("DOSSIER", "CODCLI", "AB0000101"));
    EXPECT_EQ(TexteItemHF("DOSSIER", 8), "POSTE1");
  }
  // A second workstation is refused, with its message, and imports nothing.
  SupprimeDossierPourTest("AB0000101", false);
  EnvironnementArchives().identifiantPoste = "POSTE2";
  hote.ClearTranscript();
  code = "AB0000101";
  EXPECT_EQ(ReserveEtImporteDossier(transfert, code, 0), 0);
  EXPECT_TRUE(code.empty());
  EXPECT_FALSE(LitEnregistrementExact("CLIENT", "CODCLI", "AB0000101"));
  const auto commandes = hote.Commands();
  EXPECT_TRUE(std::any_of(commandes.begin(), commandes.end(), [](const std::string& c) {
    return c.find("a déjà été chargé sur une autre machine") != std::string::npos;
  }));
}

TEST_F(Transferts, NetworkExportRemovesTheLocalDossierOnlyWhenPlaced) {
  EnvironnementArchives().modeReseau = 1;
  const std::string central = dossiers / "central/";
  std::filesystem::create_directories(central);
  EnvironnementArchives().cheminSiteCentral = central;
  RoutinesArchives().siteCentralAccessible = [] { return true; };
  AjouteClient({"AB0000101", "MARTIN", "Paul", "19600412", "M", "1"});
  AjouteClient({"AB0000201", "PETIT", "Marie", "19600412", "M", "1"});
  // The second one's place is taken by an archive the index does not know.
  std::filesystem::create_directories(central + "AB");
  std::ofstream(central + "AB/AB000020.ZXT") << "autre";
  RoutinesArchives().choisitDossiersExport = [](const std::string&, const std::string&,
                                                std::string&) {
    (*ListeTransfert)[1].Set("AB0000101");
    (*ListeTransfert)[2].Set("AB0000201");
    return std::string("*.*");
  };
  ScriptedHostForTest hote("window CHERCHCL\n  key TF0\nwindow MESSERR\n  key RET\n",
                           {kChercheClient});
  CodeDossierCourant = "AB0000101";
  LanceExportation(CodeDossierCourant, 0);
  EXPECT_FALSE(LitEnregistrementExact("CLIENT", "CODCLI", "AB0000101"));
  EXPECT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "AB0000201"));
  EXPECT_EQ(CodeDossierCourant, "AB0000101");  // the operation failed: kept
  const std::string log = ScratchFolder::Read(central + "LOGEXP.ERR");
  EXPECT_NE(log.find("Erreur d'exportation -> NumCli : AB0000201, Ordinateur : POSTE1Erreur N\xB0 : 1999"),
            std::string::npos)
      << log;
}

// Menu A06 outside a network: the archive goes to the folder the adviser
// chose, whichever button ended the list of dossiers, and nowhere when no
// usable folder was chosen (never the default drive, the file-system root).
TEST_F(Transferts, AnExportGoesOnlyToTheFolderChosen) {
  AjouteClient({"AB0000101", "MARTIN", "Paul", "19600412", "M"});
  const std::string choisi = dossiers / "cle_usb";
  std::filesystem::create_directories(choisi);
  struct Cas {
    const char* nom;
    const char* bouton;  // what ended the list
    std::string dossier;  // what the folder choice answers
    bool exporte;
    const char* erreur;  // what the adviser is told; null: nothing
    bool protege = false;  // the folder refuses new files
  };
  // A refusal is said with its real reason and fails the run; a cancel is no failure.
  const Cas cas[] = {
      {"validated, folder chosen", "TF0", choisi, true, nullptr},
      {"chosen, folder chosen", "RET", choisi, true, nullptr},
      {"folder choice cancelled", "RET", "", false, nullptr},
      {"folder gone", "RET", dossiers / "absent", false, "absent n'existe pas"},
      {"read-only folder", "RET", choisi, false, "cle_usb est prot\xE9g\xE9 en \xE9" "criture", true},
  };
  std::set<std::string> racine;
  for (const auto& e : std::filesystem::directory_iterator("/")) racine.insert(e.path());
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::filesystem::remove_all(choisi + "/AB");
    RoutinesArchives().choisitDossiersExport = [&](const std::string&, const std::string&,
                                                   std::string& reponse) {
      (*ListeTransfert)[1].Set("AB0000101");
      reponse = c.bouton;
      return std::string();
    };
    RoutinesArchives().choisitRepertoire = [&](const std::string&, const std::string&) {
      return c.dossier;
    };
    ScriptedHostForTest hote("window CHERCHCL\n  key TF0\n", {kChercheClient});
    CodeDossierCourant = "AB0000101";
    ForgetFailedOutputs();
    SetOutputFault(c.protege ? OutputFault::ReadOnly : OutputFault::None);
    LanceExportation(CodeDossierCourant, 0);
    SetOutputFault(OutputFault::None);
    EXPECT_EQ(FailedOutputs().empty(), c.erreur == nullptr);
    const std::vector<std::string> archives =
        MatchingEntries(choisi + "/AB", "*.ZXT");
    EXPECT_EQ(archives.size(), c.exporte ? 1u : 0u);
    std::string erreurs;
    for (const std::string& m : hote.Commands())
      if (m.rfind("ERREUR,", 0) == 0) erreurs += m + "\n";
    if (c.erreur == nullptr)
      EXPECT_EQ(erreurs, "");
    else
      EXPECT_NE(erreurs.find(c.erreur), std::string::npos) << erreurs;
  }
  std::set<std::string> apres;
  for (const auto& e : std::filesystem::directory_iterator("/")) apres.insert(e.path());
  EXPECT_EQ(apres, racine);
}

// A backup folder named relative to the installation is the same folder as
// named whole: the dossier is exported over its earlier backup either way,
// once the adviser agrees to replace it, whatever folder the program is in
// at the time.
TEST_F(Transferts, ABackupFolderIsOneFolderHoweverItIsNamed) {
  AjouteClient({"AB0000101", "MARTIN", "Paul", "19600412", "M"});
  const std::string choisi = dossiers / "cle_usb";
  std::filesystem::create_directories(choisi);
  ScratchFolder autre;
  testing::CurrentFolderSwitch ailleurs(autre.path());
  bool premier = true;
  for (const std::string& nom : {choisi, std::string("..\\cle_usb"), std::string("../cle_usb/"), choisi}) {
    SCOPED_TRACE(nom);
    const std::vector<std::string> commandes = ExporteAB0000101Vers(nom, premier ? "" : "yes\n");
    premier = false;
    EXPECT_TRUE(FailedOutputs().empty());
    for (const std::string& m : commandes) EXPECT_NE(m.rfind("ERREUR,", 0), 0u) << m;
    EXPECT_EQ(MatchingEntries(choisi + "/AB", "*.ZXT").size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(autre.path()));
  }
}

// The same backup folder named in each of the ways an adviser types it:
// inside the installation, with "." or a trailing separator, through a
// link to it, whole: the second export and every later one ask before
// replacing the earlier backup, which the folder's index lists.
TEST_F(Transferts, EveryNameOfTheBackupFolderFindsItsIndex) {
  AjouteClient({"AB0000101", "MARTIN", "Paul", "19600412", "M"});
  const std::string choisi = dossiers / "Prog/sauvegardes";
  std::filesystem::create_directories(choisi);
  std::filesystem::create_directory_symlink(choisi, dossiers / "lien");
  std::filesystem::create_directory_symlink("sauvegardes", dossiers / "Prog/lien_relatif");
  ScratchFolder autre;
  testing::CurrentFolderSwitch ailleurs(autre.path());
  const std::string archive = choisi + "/AB/AB000010.ZXT";
  bool premier = true;
  for (const std::string& nom :
       {std::string("sauvegardes"), std::string("./sauvegardes"), std::string("sauvegardes/"),
        std::string(".\\sauvegardes\\"), std::string("../lien"), dossiers / "lien",
        std::string("lien_relatif"), std::string("../Prog/sauvegardes"), choisi,
        std::string("sauvegardes")}) {
    SCOPED_TRACE(nom);
    const std::vector<std::string> commandes = ExporteAB0000101Vers(nom, premier ? "" : "yes\n");
    std::string dits;
    for (const std::string& m : commandes) dits += m + "\n";
    EXPECT_TRUE(FailedOutputs().empty()) << dits;
    EXPECT_EQ(dits.find("ne recense pas"), std::string::npos) << dits;
    EXPECT_EQ(dits.find("OUINON,Le r\xE9pertoire de sauvegarde contient d\xE9j\xE0 l'archive") ==
                  std::string::npos,
              premier)
        << dits;
    premier = false;
    EXPECT_TRUE(RegularFileExists(archive));
    EXPECT_EQ(MatchingEntries(choisi + "/AB", "*.ZXT").size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(autre.path()));
  }
}

// A second export to the backup folder: the earlier backup, which the
// folder's index lists, is never replaced without the adviser's word; kept
// when the adviser says no, with the reason said and the run failed,
// whether the folder is named whole or relative to the installation.
TEST_F(Transferts, ASecondExportReplacesTheEarlierBackupOnlyWhenTheAdviserSaysSo) {
  AjouteClient({"AB0000101", "MARTIN", "Paul", "19600412", "M"});
  const std::string choisi = dossiers / "cle_usb";
  std::filesystem::create_directories(choisi);
  const std::string archive = choisi + "/AB/AB000010.ZXT";
  ScratchFolder autre;
  testing::CurrentFolderSwitch ailleurs(autre.path());
  ExporteAB0000101Vers(choisi);
  ASSERT_TRUE(FailedOutputs().empty());
  const std::string avant = ScratchFolder::Read(archive);
  for (const std::string& nom : {choisi, std::string("..\\cle_usb"), std::string("../cle_usb/")}) {
    SCOPED_TRACE(nom);
    const std::vector<std::string> commandes =
        ExporteAB0000101Vers(nom, "no\nwindow MESSERR\n  key RET\n");
    EXPECT_FALSE(FailedOutputs().empty());
    EXPECT_EQ(ScratchFolder::Read(archive), avant);
    std::string dits;
    for (const std::string& m : commandes) dits += m + "\n";
    EXPECT_NE(dits.find("OUINON,Le r\xE9pertoire de sauvegarde contient d\xE9j\xE0 l'archive"),
              std::string::npos)
        << dits;
    EXPECT_NE(dits.find("AB000010.ZXT est conserv\xE9" "e"), std::string::npos) << dits;
    EXPECT_TRUE(std::filesystem::is_empty(autre.path()));
  }
}

// A backup folder holding an archive of the dossier that its index does not
// list (copied there by hand, or its index lost): the archive is kept and
// the export refused, with the reason said and the run failed, whether the
// folder is named whole or relative to the installation.
TEST_F(Transferts, AnArchiveTheBackupFoldersIndexDoesNotListIsKeptHoweverTheFolderIsNamed) {
  AjouteClient({"AB0000101", "MARTIN", "Paul", "19600412", "M"});
  const std::string choisi = dossiers / "cle_usb";
  std::filesystem::create_directories(choisi + "/AB");
  const std::string archive = choisi + "/AB/AB000010.ZXT";
  ScratchFolder autre;
  testing::CurrentFolderSwitch ailleurs(autre.path());
  for (const std::string& nom : {choisi, std::string("..\\cle_usb"), std::string("../cle_usb/")}) {
    SCOPED_TRACE(nom);
    {
      std::ofstream(archive, std::ios::binary) << "the adviser's own backup";
    }
    const std::vector<std::string> commandes =
        ExporteAB0000101Vers(nom, "window MESSERR\n  key RET\n");
    EXPECT_FALSE(FailedOutputs().empty());
    EXPECT_EQ(ScratchFolder::Read(archive), "the adviser's own backup");
    std::string erreurs;
    for (const std::string& m : commandes)
      if (m.rfind("ERREUR,", 0) == 0) erreurs += m + "\n";
    EXPECT_NE(erreurs.find("que son index ne recense pas : elle est conserv\xE9" "e"),
              std::string::npos)
        << erreurs;
    EXPECT_NE(erreurs.find("AB000010.ZXT"), std::string::npos) << erreurs;
    EXPECT_TRUE(std::filesystem::is_empty(autre.path()));
  }
}

// Every window the transfers open, and every field they show in it, is one
// of the window catalogue: what the scripted and the interactive hosts draw.
TEST_F(Transferts, EveryWindowAndFieldTheTransfersShowIsCatalogued) {
  WindowCatalogue catalogue;
  std::string erreur;
  ASSERT_TRUE(catalogue.LoadFolder(std::string(VELMORA_SOURCE_DIR) + "/resources/windows", &erreur))
      << erreur;
  const std::string archive = ArchiveAutre({"CD0000301", "DURAND", "Luc", "19700101", "C"},
                                           "durand.ZXT");
  AjouteClient({"AB0000101", "MARTIN", "Paul"});
  NumeroUtilisateur = "AB";
  // The search, the program's own list of dossiers, the export and its
  // mailing; then the import of another installation's archive.
  ScriptedHostForTest hote(
      "window CHERCHCL\n  set NOM = MAR\n  key TF0\n"
      "window LSTCLI2\n  set CODCLI = AB0000101\n  key TF0\n");
  std::string code;
  EXPECT_TRUE(ExporteDossiers("", code, 2));
  EXPECT_EQ(messagerie.size(), 7u);
  EXPECT_TRUE(ImporteArchiveLigneCommande(archive));
  EXPECT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "AB0005001"));
  NumeroUtilisateur.clear();

  std::vector<std::string> fenetres;
  std::vector<std::string> inconnus;
  std::set<std::string> montres;
  for (const std::string& c : hote.Commands()) {
    if (c.rfind("OUVRE,", 0) == 0) {
      std::string nom = UpperAscii(c.substr(6));
      if (nom.size() > 4 && nom.substr(nom.size() - 4) == ".WDW") nom.resize(nom.size() - 4);
      fenetres.push_back(nom);
      montres.insert(nom);
      if (catalogue.Find(nom) == nullptr) inconnus.push_back(nom);
    } else if (c == "FERME" && !fenetres.empty()) {
      fenetres.pop_back();
    } else if (c.rfind("AFFICHE,", 0) == 0 && !fenetres.empty()) {
      const std::string champ = UpperAscii(c.substr(8, c.find('=') - 8));
      const WindowDescription* d = catalogue.Find(fenetres.back());
      montres.insert(fenetres.back() + "." + champ);
      if (d != nullptr && d->FindField(champ) == nullptr)
        inconnus.push_back(fenetres.back() + "." + champ);
    }
  }
  EXPECT_TRUE(inconnus.empty()) << ::testing::PrintToString(inconnus);
  for (const char* attendu : {"CHERCHCL", "LSTCLI2", "ATTENTE3", "ATTENTE3.MESSAGE1_1",
                              "ATTENTE3.MESSAGE1_3", "ATTENTE3.LIB_FICHIER_EN_COURS1",
                              "ATTENTE3.JAUGE_JAUGE1"})
    EXPECT_EQ(montres.count(attendu), 1u) << attendu;
}

}  // namespace
}  // namespace velmora
