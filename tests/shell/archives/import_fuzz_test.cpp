// Archives cut short, mangled or built to harm: the import never crashes,
// never leaves part of a dossier behind, and says why it refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <random>

#include "platform/files.h"
#include "platform/output_file.h"
#include "platform/zip.h"
#include "shell/archives/archive_fixture.h"
#include "shell/archives/export_engine.h"
#include "shell/archives/import_engine.h"

namespace velmora {
namespace {

using namespace velmora::testing;

class ImportFuzz : public ArchiveTest {
 protected:
  void SetUp() override {
    ArchiveTest::SetUp();
    // A sound archive from another installation.
    VersAutre();
    AjouteClient({"AB0000101", "MARTIN", "Paul", "19600412", "M"});
    AjouteClient({"AB0000102", "MARTIN", "Anne", "19620930", "M"});
    AjouteClient({"AB1000011", "(MARTIN", "Paul", "19600412", "M"});
    AjouteSimulation("AB0000101", "AB1000011");
    AjouteLigne("REVENUS", "AB0000101", "10001", "001", 4, 52000.f);
    AjouteLigne("ENFANT", "AB0000101", "001", "", 0);
    EnvironnementArchives().repertoireDonnees = autre;
    std::string code = "AB0000101";
    saine = dossiers / "sortie/saine.ZXT";
    ScriptedHostForTest hote("");
    ASSERT_EQ(ExporteDossier(saine, code, 1), 0);
    EnvironnementArchives().repertoireDonnees = local;
    VersLocal();
    // This installation already has a dossier of its own.
    AjouteClient({"AB0000051", "BERNARD", "Marc", "19550101", "C"});
    AjouteLigne("REVENUS", "AB0000051", "10001", "001", 4, 1000.f);
    for (const TableArchive& t : TablesArchive()) HCreationSiInexistant(t.nom);
    avant = InstantaneBase();
    octets = ScratchFolder::Read(saine);
    ASSERT_GT(octets.size(), 200u);
    ScratchFolder::Read(saine);
    ExtraitMembres();
  }

  void ExtraitMembres() {
    std::vector<std::string> noms;
    ASSERT_EQ(ZipExtract(saine, membres.path(), [](const std::string&) { return true; }, {}, {},
                         &noms, nullptr),
              ZipExtractStatus::Ok);
    for (const std::string& n : noms) contenus[n] = ScratchFolder::Read(membres / n);
  }

  // An archive made of these members.
  std::string Archive(const std::map<std::string, std::string>& m) {
    ScratchFolder& dir = *new ScratchFolder;  // lives until the test ends
    dossiersCas.emplace_back(&dir);
    std::vector<ZipMember> liste;
    for (const auto& [nom, contenu] : m) liste.push_back({dir.Write(nom, contenu), nom});
    const std::string a = dir / "cas.ZXT";
    EXPECT_EQ(ZipCreate(a, liste, {}, nullptr), 0);
    return a;
  }

  // Imports the file: either the whole dossier arrives, or nothing changed
  // and the user was told why.
  void Verifie(const std::string& archive, const std::string& cas) {
    SCOPED_TRACE(cas);
    ScriptedHostForTest hote("");
    const int r = ImporteDossier(archive, "AB0000401", 1);
    if (r == 0) {
      ++reussis;
      EXPECT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "AB0000401"));
      EXPECT_EQ(NombreEnregistrements("CLIENT"), 4);
      // Back to the store as it was, for the next case.
      HLitPremier("CLIENT", "CODCLI");
      std::vector<std::string> nouveaux;
      while (!HEnDehors()) {
        const std::string c = TexteCleHF("CLIENT", "CODCLI");
        if (c.substr(0, 8) != "AB000005") nouveaux.push_back(c);
        HLitSuivant("CLIENT", "CODCLI");
      }
      for (const std::string& c : nouveaux) SupprimeDossierPourTest(c, false);
    } else {
      ++refuses;
      bool message = false;
      for (const std::string& c : hote.Commands()) message |= c.rfind("ERREUR,", 0) == 0;
      EXPECT_TRUE(message) << "result " << r;
    }
    EXPECT_EQ(InstantaneBase(), avant);
    EXPECT_TRUE(MatchingEntries(dossiers / "travail", "*").empty());
  }

  std::string saine;
  std::string octets;
  std::map<std::string, std::vector<std::string>> avant;
  ScratchFolder membres;
  std::map<std::string, std::string> contenus;
  std::vector<std::unique_ptr<ScratchFolder>> dossiersCas;
  int reussis = 0;
  int refuses = 0;
};

TEST_F(ImportFuzz, TruncatedArchives) {
  std::mt19937 hasard(11);
  for (int i = 0; i < 60; ++i) {
    const size_t n = i < 10 ? static_cast<size_t>(i) : hasard() % octets.size();
    const std::string f = dossiers / "sortie/cas.ZXT";
    std::ofstream(f, std::ios::binary | std::ios::trunc) << octets.substr(0, n);
    Verifie(f, "cut at " + std::to_string(n));
  }
  EXPECT_EQ(reussis, 0);
}

TEST_F(ImportFuzz, MangledBytes) {
  std::mt19937 hasard(7);
  for (int i = 0; i < 150; ++i) {
    std::string s = octets;
    const int fautes = 1 + static_cast<int>(hasard() % 4);
    for (int k = 0; k < fautes; ++k) s[hasard() % s.size()] ^= static_cast<char>(1 + hasard() % 255);
    const std::string f = dossiers / "sortie/cas.ZXT";
    std::ofstream(f, std::ios::binary | std::ios::trunc) << s;
    Verifie(f, "mangled " + std::to_string(i));
  }
  EXPECT_GT(refuses, 100);
}

TEST_F(ImportFuzz, MangledTableFiles) {
  std::mt19937 hasard(5);
  const std::string client = contenus["CLIENT.PXT"];
  const size_t l = 887;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> cas;
  auto avec = [&](const std::string& nom, const std::string& contenu) {
    auto m = contenus;
    m[nom] = contenu;
    return m;
  };
  // Lengths the reader does not know, or beyond its buffer.
  for (const int longueur : {0, 1, 2, 886, 888, 8193, 8194, 40000, 65535}) {
    std::string s = client;
    s[0] = static_cast<char>(longueur & 0xFF);
    s[1] = static_cast<char>(longueur >> 8);
    cas.push_back({"CLIENT length " + std::to_string(longueur), avec("CLIENT.PXT", s)});
  }
  for (const char* table : {"REVENUS.PXT", "ENFANT.PXT", "SIMULPAT.PXT"}) {
    std::string s = contenus[table];
    s[0] = static_cast<char>(0xFF);
    s[1] = static_cast<char>(0x1F);
    cas.push_back({std::string(table) + " length", avec(table, s)});
    cas.push_back({std::string(table) + " cut", avec(table, s.substr(0, s.size() - 5))});
  }
  // Cut inside a record.
  for (int i = 0; i < 20; ++i) {
    const size_t n = 3 + hasard() % (client.size() - 3);
    if ((n - 2) % l == 0) continue;
    cas.push_back({"CLIENT cut at " + std::to_string(n), avec("CLIENT.PXT", client.substr(0, n))});
  }
  // More persons than the code table holds, more companies than the list.
  std::string beaucoup = client.substr(0, 2);
  for (int i = 0; i < 2561; ++i) beaucoup += client.substr(2, l);
  cas.push_back({"2561 persons", avec("CLIENT.PXT", beaucoup)});
  // The client and 99 more dossiers: one beyond what an archive carries.
  std::string cent = client.substr(0, 2 + l);
  for (int i = 0; i < 99; ++i) {
    std::string r = client.substr(2, l);
    const FichierHF* f = TrouveFichierHF("CLIENT");
    WriteRecordText(reinterpret_cast<uint8_t*>(r.data()) + 1 + f->items[1].offset, 6,
               "1" + FormateEntier(i + 1, 4) + "0");
    cent += r;
  }
  cas.push_back({"100 dossiers", avec("CLIENT.PXT", cent)});
  std::string societe = "  ";
  const int ls = TailleEnregistrement("SOCIETE") + 1;
  societe[0] = static_cast<char>(ls & 0xFF);
  societe[1] = static_cast<char>(ls >> 8);
  std::string rec(static_cast<size_t>(ls), '\0');
  rec[0] = ' ';
  rec[1] = 2, rec[2] = 'A', rec[3] = 'B';
  rec[4] = 6;
  std::memcpy(&rec[5], "000900", 6);
  for (int i = 0; i < 100; ++i) societe += rec;
  cas.push_back({"100 companies", avec("SOCIETE.PXT", societe)});
  // Codes that would name files or keys outside the dossier.
  for (const char* mauvais : {"../", "AB\\", "A/", "\x01\x02"}) {
    std::string s = client;
    const FichierHF* f = TrouveFichierHF("CLIENT");
    WriteRecordText(reinterpret_cast<uint8_t*>(s.data()) + 3 + f->items[0].offset, 2, mauvais);
    cas.push_back({std::string("code ") + mauvais, avec("CLIENT.PXT", s)});
  }
  // Random bytes in the table files, headers kept.
  for (int i = 0; i < 40; ++i) {
    std::string s = client;
    for (int k = 0; k < 30; ++k) s[2 + hasard() % (s.size() - 2)] = static_cast<char>(hasard());
    cas.push_back({"CLIENT noise " + std::to_string(i), avec("CLIENT.PXT", s)});
  }
  for (const auto& [nom, m] : cas) Verifie(Archive(m), nom);
  EXPECT_GT(refuses, 30);
}

TEST_F(ImportFuzz, MembersThatWouldLeaveTheWorkFolder) {
  for (const char* nom : {"../CLIENT.PXT", "/tmp/CLIENT.PXT", "sub/CLIENT.PXT", "..", "C:CLIENT.PXT",
                          "a\\..\\CLIENT.PXT"}) {
    ScratchFolder dir;
    const std::string source = dir.Write("x", contenus["CLIENT.PXT"]);
    std::vector<ZipMember> liste{{source, nom}, {dir.Write("y", contenus["REVENUS.PXT"]), "REVENUS.PXT"}};
    const std::string a = dir / "cas.ZXT";
    ASSERT_EQ(ZipCreate(a, liste, {}, nullptr), 0);
    Verifie(a, nom);
  }
  // A link named like a table file.
  {
    ScratchFolder dir;
    const std::string cible = dossiers / "cible.PXT";
    ASSERT_EQ(symlink(cible.c_str(), (dir / "CLIENT.PXT").c_str()), 0);
    ASSERT_EQ(std::system(("cd '" + dir.path() + "' && zip -qy cas.ZXT CLIENT.PXT").c_str()), 0);
    Verifie(dir / "cas.ZXT", "link");
    EXPECT_FALSE(PathExists(cible));
  }
  EXPECT_EQ(reussis, 0);
}

TEST_F(ImportFuzz, AMemberBeyondTheSizeBoundIsNotWritten) {
  auto m = contenus;
  m["ENORME.DOC"] = std::string(65u << 20, '\0');
  Verifie(Archive(m), "65 MB member");
  EXPECT_EQ(refuses, 1);
}

// A work folder that cannot take the members is no fault of the archive:
// the message blames the folder and says why, and nothing is imported.
TEST_F(ImportFuzz, AFullWorkFolderIsNotBlamedOnTheArchive) {
  struct Cas {
    const char* nom;
    OutputFault panne;
    long long place;
    const char* cause;
  };
  const Cas cas[] = {
      {"full at the first byte", OutputFault::NoSpace, 0, "le disque est plein"},
      {"full midway", OutputFault::NoSpace, 300, "le disque est plein"},
      {"read-only", OutputFault::ReadOnly, 0, "protégé en écriture"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    SetOutputFault(c.panne, c.place);
    ScriptedHostForTest hote("");
    const int r = ImporteDossier(saine, "AB0000401", 1);
    SetOutputFault(OutputFault::None);
    EXPECT_NE(r, 0);
    std::string erreurs;
    for (const std::string& m : hote.Commands())
      if (m.rfind("ERREUR,", 0) == 0) erreurs += m + "\n";
    EXPECT_NE(erreurs.find("Le dossier de travail"), std::string::npos) << erreurs;
    EXPECT_NE(erreurs.find(c.cause), std::string::npos) << erreurs;
    EXPECT_NE(erreurs.find("l'archive n'est pas en cause"), std::string::npos) << erreurs;
    EXPECT_EQ(InstantaneBase(), avant);
    EXPECT_TRUE(MatchingEntries(dossiers / "travail", "*").empty());
  }
}

TEST_F(ImportFuzz, TheSoundArchiveImports) {
  Verifie(saine, "sound");
  EXPECT_EQ(reussis, 1);
}

}  // namespace
}  // namespace velmora
