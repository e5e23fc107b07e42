#include <gtest/gtest.h>

#include <cstring>

#include "calc/dossier/client_codes.h"
#include "foundation/database/current_dossier.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/zip.h"
#include "shell/archives/archive_fixture.h"
#include "shell/archives/export_engine.h"
#include "shell/archives/import_engine.h"

namespace velmora {
namespace {

using namespace velmora::testing;

// The other installation's household: a married couple, two asset
// simulations, a company named by an income, a participation, a property
// whose owners are listed, a stored simulation and an address.
void CreeMenage() {
  AjouteClient({"AB0000101", "MARTIN", "Paul", "19600412", "M"});
  AjouteClient({"AB0000102", "MARTIN", "Anne", "19620930", "M"});
  AjouteClient({"AB1000011", "(MARTIN", "Paul", "19600412", "M"});
  AjouteClient({"AB1000021", "(MARTIN", "Paul", "19600412", "M"});
  AjouteSimulation("AB0000101", "AB1000011");
  AjouteSimulation("AB0000101", "AB1000021");
  AjouteLigne("REVENUS", "AB0000101", "10001", "001", 4, 52000.f);
  EcritTexteItemHF("REVENUS", 13, "AB0000102RRRRR001");
  EcritTexteItemHF("REVENUS", 14, "AB000900");
  HModifie("REVENUS");
  AjouteLigne("REVENUS", "AB1000011", "10001", "001", 4, 61000.f);
  HRaz("SOCIETE");
  EcritTexteItemHF("SOCIETE", 1, "AB");
  EcritTexteItemHF("SOCIETE", 2, "000900");
  EcritTexteItemHF("SOCIETE", 3, "Cabinet Martin");
  HAjoute("SOCIETE");
  AjouteLigne("IMMOBUSA", "AB0000101", "20001", "001", 4, 350000.f);
  // Owners: 3 texts of 17 characters side by side.
  uint8_t* p = TamponHF("IMMOBUSA") + TrouveFichierHF("IMMOBUSA")->items[18].offset;
  WriteRecordText(p, 17, "AB000010120001001");
  WriteRecordText(p + 18, 17, "AB000010220001001");
  HModifie("IMMOBUSA");
  AjouteLigne("PARTICIP", "AB0000101", "60001", "001", 4, 1000.f);
  EcritTexteItemHF("PARTICIP", 16, "AB000900");
  EcritTexteItemHF("PARTICIP", 87, "SIM_SEL1AB000900AB0000101001");
  HModifie("PARTICIP");
  HRaz("PRODUITS");
  EcritTexteItemHF("PRODUITS", 1, "SIM_SEL1");
  EcritTexteItemHF("PRODUITS", 2, "AB000900");
  EcritTexteItemHF("PRODUITS", 3, "AB0000101");
  EcritTexteItemHF("PRODUITS", 4, "001");
  WriteRecordText(TamponHF("PRODUITS") + 145, 17, "AB000010220001001");
  WriteRecordText(TamponHF("PRODUITS") + 958, 18, "AB0000101AB0000102");
  HAjoute("PRODUITS");
  HRaz("ADRESSES");
  EcritTexteItemHF("ADRESSES", 1, "AB");
  EcritTexteItemHF("ADRESSES", 2, "000010");
  EcritTexteItemHF("ADRESSES", 3, "001");
  EcritTexteItemHF("ADRESSES", 5, "75011");
  HAjoute("ADRESSES");
}

// The members of an archive extracted into a fresh folder.
std::string Membre(const std::string& archive, const std::string& nom) {
  ScratchFolder dir;
  std::string e;
  EXPECT_EQ(ZipExtract(archive, dir.path(), [&](const std::string& n) { return n == nom; }, {},
                       {}, nullptr, &e),
            ZipExtractStatus::Ok)
      << e;
  return ScratchFolder::Read(dir / nom);
}

std::vector<std::string> CodesClients(const std::string& pxt) {
  std::vector<std::string> codes;
  const FichierHF* f = TrouveFichierHF("CLIENT");
  for (size_t o = 2; o + 887 <= pxt.size(); o += 887) {
    const uint8_t* r = reinterpret_cast<const uint8_t*>(pxt.data()) + o + 1;
    codes.push_back(ReadRecordText(r + f->items[0].offset, 2) + ReadRecordText(r + f->items[1].offset, 6) +
                    ReadRecordText(r + f->items[2].offset, 1));
  }
  return codes;
}

class ExportImport : public ArchiveTest {
 protected:
  // Exports the other installation's household into a user's file.
  std::string ExporteMenage(std::string& code) {
    VersAutre();
    CreeMenage();
    EnvironnementArchives().repertoireDonnees = autre;
    const std::string fichier = dossiers / "sortie/MARTIN Paul.ZXT";
    code = "AB0000101";
    EXPECT_EQ(ExporteDossier(fichier, code, 1), 0);
    EnvironnementArchives().repertoireDonnees = local;
    VersLocal();
    return fichier;
  }
};

TEST_F(ExportImport, ExportOfAHouseholdWithTwoSimulations) {
  ScriptedHostForTest hote("");
  std::string code;
  const std::string fichier = ExporteMenage(code);
  EXPECT_EQ(code, "AB0000101");
  ASSERT_TRUE(RegularFileExists(fichier));
  EXPECT_EQ(std::system(("unzip -tq '" + fichier + "' >/dev/null").c_str()), 0);

  const std::vector<std::string> membres = ZipMemberNames(fichier);
  EXPECT_EQ(std::count(membres.begin(), membres.end(), "ENFANT.PXT"), 0);
  // The list file names the table files first, in the directory's order.
  for (const char* t : {"CLIENT.PXT", "SIMULPAT.PXT", "REVENUS.PXT", "SOCIETE.PXT",
                        "IMMOBUSA.PXT", "PARTICIP.PXT", "PRODUITS.PXT", "ADRESSES.PXT"})
    EXPECT_EQ(std::count(membres.begin(), membres.end(), t), 1) << t;
  EXPECT_TRUE(std::is_sorted(membres.begin(), membres.end()));

  const std::string client = Membre(fichier, "CLIENT.PXT");
  ASSERT_GE(client.size(), 2u);
  EXPECT_EQ(static_cast<uint8_t>(client[0]), 0x77);
  EXPECT_EQ(static_cast<uint8_t>(client[1]), 0x03);
  EXPECT_EQ((client.size() - 2) % 887, 0u);
  EXPECT_EQ(CodesClients(client),
            (std::vector<std::string>{"AB0000101", "AB0000102", "AB1000011", "AB1000021"}));
  // Only the client's own income names a company; one company record.
  EXPECT_EQ(Membre(fichier, "SOCIETE.PXT").size(), 2u + TailleEnregistrement("SOCIETE") + 1);
  // The work folder is left empty.
  EXPECT_TRUE(MatchingEntries(dossiers / "travail", "*").empty());
}

TEST_F(ExportImport, ImportIntoAnEmptyStoreGivesNewCodesAndTheMark) {
  ScriptedHostForTest hote("");
  std::string code;
  const std::string fichier = ExporteMenage(code);
  ASSERT_EQ(ImporteDossier(fichier, "AB0000401", 1), 0);

  // The client takes the code given; the partner keeps its eight
  // characters; each simulation gets a new number with its mark.
  for (const char* c : {"AB0000401", "AB0000402", "AB1005001", "AB1005011"}) {
    ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", c)) << c;
    EXPECT_EQ(TexteItemHF("CLIENT", 62), "1") << c;
  }
  EXPECT_EQ(NombreEnregistrements("CLIENT"), 4);
  EXPECT_EQ(codesDonnes.size(), 2u);
  HLitRecherche("SIMULPAT", "CODSIM", "AB000040");
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(TexteItemHF("SIMULPAT", 2), "AB1005001");
  // Codes inside the records follow.
  HLitRecherche("REVENUS", "CODCLEF", "AB0000401");
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(TexteItemHF("REVENUS", 13), "AB0000402RRRRR001");
  EXPECT_EQ(TexteItemHF("REVENUS", 14), "AB000700");
  const uint8_t* b22 = TamponHF("REVENUS") + TrouveFichierHF("REVENUS")->items[21].offset;
  EXPECT_EQ(b22[0] | (b22[1] << 8), 49);
  HLitRecherche("IMMOBUSA", "CODCLEF", "AB0000401");
  ASSERT_FALSE(HEnDehors());
  const uint8_t* p = TamponHF("IMMOBUSA") + TrouveFichierHF("IMMOBUSA")->items[18].offset;
  EXPECT_EQ(ReadRecordText(p, 17), "AB000040120001001");
  EXPECT_EQ(ReadRecordText(p + 18, 17), "AB000040220001001");
  EXPECT_EQ(ReadRecordText(p + 36, 17), "");
  HLitRecherche("PARTICIP", "CODCLEF", "AB0000401");
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(TexteItemHF("PARTICIP", 16), "AB000700");
  EXPECT_EQ(TexteItemHF("PARTICIP", 87), "SIM_SEL1AB000700AB0000401001");
  // The company's data reach the participation (item 74 is not 1001-1999).
  EXPECT_EQ(TexteItemHF("PARTICIP", 82), "Cabinet Martin");
  HLitRecherche("PRODUITS", "CLIPROD", "AB0000401");
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(TexteItemHF("PRODUITS", 2), "AB000700");
  EXPECT_EQ(ReadRecordText(TamponHF("PRODUITS") + 145, 17), "AB000040220001001");
  EXPECT_EQ(ReadRecordText(TamponHF("PRODUITS") + 958, 18), "AB0000401AB0000402");
  HLitRecherche("ADRESSES", "CODADR", "AB000040");
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(TexteItemHF("ADRESSES", 5), "75011");
  // Companies are not stored.
  EXPECT_EQ(NombreEnregistrements("SOCIETE"), 0);
  EXPECT_TRUE(MatchingEntries(dossiers / "travail", "*").empty());
}

// Export, import, export again: every byte of every record is the same but
// for the codes the import rewrites and the marks it sets.
TEST_F(ExportImport, ARoundTripChangesOnlyCodesAndMarks) {
  ScriptedHostForTest hote("");
  std::string code;
  const std::string premier = ExporteMenage(code);
  ASSERT_EQ(ImporteDossier(premier, "AB0000401", 1), 0);
  std::string nouveau = "AB0000401";
  const std::string second = dossiers / "sortie/second.ZXT";
  ASSERT_EQ(ExporteDossier(second, nouveau, 1), 0);

  std::vector<std::string> membres = ZipMemberNames(premier);
  // Companies are not stored by the import, so they do not travel back.
  membres.erase(std::remove(membres.begin(), membres.end(), "SOCIETE.PXT"), membres.end());
  ASSERT_EQ(membres, ZipMemberNames(second));
  for (const std::string& m : membres) {
    const std::string table = m.substr(0, m.size() - 4);
    const std::string a = Membre(premier, m);
    const std::string b = Membre(second, m);
    SCOPED_TRACE(m);
    ASSERT_EQ(a.size(), b.size());
    const FichierHF* f = TrouveFichierHF(table);
    const TableArchive* t = TrouveTableArchive(table);
    std::vector<bool> libre(static_cast<size_t>(f->longueurExportee + 1), false);
    auto masque = [&](int item) {
      const ItemHF& it = f->items[static_cast<size_t>(item - 1)];
      for (int i = 0; i < it.octets; ++i) libre[static_cast<size_t>(1 + it.offset + i)] = true;
    };
    for (const ReecritureArchive& w : t->reecritures) masque(w.item);
    if (table == "CLIENT") {
      for (const int i : {1, 2, 3, 62}) masque(i);
    } else if (table == "ADRESSES") {
      masque(1);
      masque(2);
    } else if (table == "REVENUS") {
      masque(22);  // marked as imported
    } else if (table == "PARTICIP") {
      // The link and the company's data copied in.
      for (const int i : {5, 15, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 87}) masque(i);
    } else if (table == "PRODUITS") {
      for (int i = 145; i < 145 + 18; ++i) libre[static_cast<size_t>(1 + i)] = true;
      for (int i = 958; i < 958 + 19 * 5; ++i) libre[static_cast<size_t>(1 + i)] = true;
    }
    int differences = 0;
    for (size_t i = 2; i < a.size(); ++i)
      if (a[i] != b[i] && !libre[(i - 2) % libre.size()]) ++differences;
    EXPECT_EQ(differences, 0);
  }
}

// The Word documents and the tax-return exchange files of each dossier come
// after the table files, dossier by dossier, in the order of the list file,
// and reach the importing installation under the new codes.
TEST_F(ExportImport, DocumentsAndExchangeFilesFollowTheTablesDossierByDossier) {
  ScriptedHostForTest hote("");
  VersAutre();
  CreeMenage();
  const ScratchFolder& d = dossiers;
  d.Write("autre/AB000010.DOC", std::string(9000, 'w'));
  d.Write("autre/AB100002.DOC", std::string(12000, 'w'));
  for (const char* f : {"IMP_AB0000101_2044.csv", "IMP_AB0000101_2042.csv",
                        "IMP_AB0000102_2725.csv", "R_AB000010_2042_001.csv",
                        "Z_AB000010_DATA_SIM.bz2", "D_AB000010_2042_001.csv",
                        "D_AB100001_2044_001.csv"})
    d.Write(std::string("autre/DECLARATIONS/") + f, f);
  EnvironnementArchives().repertoireDonnees = autre;
  const std::string fichier = dossiers / "sortie/MARTIN Paul.ZXT";
  std::string code = "AB0000101";
  ASSERT_EQ(ExporteDossier(fichier, code, 1), 0);
  EnvironnementArchives().repertoireDonnees = local;
  VersLocal();

  std::vector<std::string> membres = ZipMemberNames(fichier);
  const auto tables = std::find_if(membres.begin(), membres.end(), [](const std::string& m) {
    return m.size() < 4 || m.substr(m.size() - 4) != ".PXT";
  });
  EXPECT_TRUE(std::is_sorted(membres.begin(), tables));
  EXPECT_EQ(std::vector<std::string>(tables, membres.end()),
            (std::vector<std::string>{"AB000010.DOC", "IMP_AB0000101_2042.csv",
                                      "IMP_AB0000101_2044.csv", "IMP_AB0000102_2725.csv",
                                      "D_AB000010_2042_001.csv", "Z_AB000010_DATA_SIM.bz2",
                                      "R_AB000010_2042_001.csv", "D_AB100001_2044_001.csv",
                                      "AB100002.DOC"}));
  const std::string avertissement =
      "ERREUR,Attention : Le Fichier Word AB000010.DOC ne contient que 9000 octets. Ce fichier "
      "est peut être endommagé. Contactez le service technique.";
  auto avertissements = [&] {
    const auto c = hote.Commands();
    return std::count(c.begin(), c.end(), avertissement);
  };
  EXPECT_EQ(avertissements(), 1);

  ASSERT_EQ(ImporteDossier(fichier, "AB0000401", 1), 0);
  EXPECT_EQ(avertissements(), 2);
  EXPECT_EQ(ScratchFolder::Read(dossiers / "local/AB000040.DOC"), std::string(9000, 'w'));
  EXPECT_EQ(ScratchFolder::Read(dossiers / "local/AB100501.DOC").size(), 12000u);
  for (const char* f : {"IMP_AB0000401_2042.csv", "IMP_AB0000402_2725.csv",
                        "Z_AB000040_DATA_SIM.bz2", "D_AB100500_2044_001.csv"})
    EXPECT_TRUE(RegularFileExists(dossiers / (std::string("local/DECLARATIONS/") + f))) << f;
  EXPECT_TRUE(MatchingEntries(dossiers / "travail", "*").empty());
}

TEST_F(ExportImport, AnOlderProductLayoutFillsItsIndicator) {
  ScriptedHostForTest hote("");
  // An archive of one client and one stored simulation in the older 3223-byte layout.
  ScratchFolder source;
  {
    FichierTableEcrit w;
    AjouteClient({"CD0000301", "DURAND", "Luc", "19700101", "C"});
    ASSERT_EQ(w.Cree(source.path() + "/", "CLIENT"), 0);
    ASSERT_EQ(w.EcritEnregistrement(TamponHF("CLIENT")), 0);
    HSupprime("CLIENT");
  }
  std::string produit(3223, '\0');
  produit[0] = ' ';
  const FichierHF* f = TrouveFichierHF("PRODUITS");
  auto met = [&](int item, const std::string& v) {
    uint8_t* r = reinterpret_cast<uint8_t*>(produit.data()) + 1;
    WriteRecordText(r + f->items[static_cast<size_t>(item - 1)].offset,
               f->items[static_cast<size_t>(item - 1)].taille, v);
  };
  met(1, "SIMASSU1");
  met(3, "CD0000301");
  met(4, "001");
  produit[3093] = 1;
  produit[3094] = 'O';
  source.Write("PRODUITS.PXT", std::string("\x97\x0C", 2) + produit);
  const std::string archive = dossiers / "sortie/ancien.ZXT";
  ASSERT_EQ(ZipCreate(archive,
                      {{source / "CLIENT.PXT", "CLIENT.PXT"}, {source / "PRODUITS.PXT", "PRODUITS.PXT"}},
                      {}, nullptr),
            0);
  ASSERT_EQ(ImporteDossier(archive, "AB0000601", 1), 0);
  HLitRecherche("PRODUITS", "CLIPROD", "AB0000601");
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(TexteItemHF("PRODUITS", 13), "O");
  EXPECT_EQ(TamponHF("PRODUITS")[3092], 0);
  EXPECT_EQ(TamponHF("PRODUITS")[3093], 0);
}

TEST_F(ExportImport, AClientInFrancsAsksForTheConversion) {
  ScriptedHostForTest hote("");
  VersAutre();
  AjouteClient({"CD0000301", "DURAND", "Luc", "19700101", "C", "", "F"});
  EnvironnementArchives().repertoireDonnees = autre;
  std::string code = "CD0000301";
  const std::string fichier = dossiers / "sortie/durand.ZXT";
  ASSERT_EQ(ExporteDossier(fichier, code, 1), 0);
  EnvironnementArchives().repertoireDonnees = local;
  VersLocal();
  EXPECT_FALSE(ConversionMonnaieDemandee);
  ASSERT_EQ(ImporteDossier(fichier, "AB0000601", 1), 0);
  EXPECT_TRUE(ConversionMonnaieDemandee);
}

// The household of the archive's first client becomes the one worked on.
TEST_F(ExportImport, TheImportSetsTheHouseholdOfItsFirstClient) {
  ScriptedHostForTest hote("");
  const struct {
    const char* situation;
    int couple;
  } cas[] = {{"M", 1}, {"p", 2}, {"N", 3}, {"C", 0}, {"", 0}};
  int numero = 301;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.situation);
    VersAutre();
    const std::string code = "CD000" + std::to_string(numero++) + "1";
    AjouteClient({code, "DURAND", "Luc", "19700101", c.situation});
    EnvironnementArchives().repertoireDonnees = autre;
    std::string exporte = code;
    const std::string fichier = dossiers / "sortie/durand.ZXT";
    ASSERT_EQ(ExporteDossier(fichier, exporte, 1), 0);
    EnvironnementArchives().repertoireDonnees = local;
    VersLocal();
    SituationCouple = 9;
    ASSERT_EQ(ImporteDossier(fichier, "AB000" + std::to_string(numero) + "1", 1), 0);
    EXPECT_EQ(SituationCouple, c.couple);
  }
  // A refused archive leaves it alone.
  SituationCouple = 9;
  const std::string mauvaise = dossiers / "sortie/mauvaise.ZXT";
  std::ofstream(mauvaise) << "pas une archive";
  EXPECT_NE(ImporteDossier(mauvaise, "AB0000901", 1), 0);
  EXPECT_EQ(SituationCouple, 9);
}

// An archive refused once its simulations had drawn new numbers (its company
// code is not one): the adviser's numbering is as it was, and so is the rest.
TEST_F(ExportImport, ARefusedImportGivesItsNumbersBack) {
  ScriptedHostForTest hote("");
  std::string code;
  const std::string saine = ExporteMenage(code);
  const std::string archive = dossiers / "sortie/societe.ZXT";
  ArchiveModifiee(saine, archive, "SOCIETE.PXT", [](std::string& societe) {
    WriteRecordText(reinterpret_cast<uint8_t*>(societe.data()) + 3 +
                   TrouveFichierHF("SOCIETE")->items[0].offset,
               2, "A/");
  });

  RoutinesArchives().nouveauCodeClient = NouveauCodeClient;
  HRaz("UTILISAT");
  EcritTexteItemHF("UTILISAT", 1, "AB");
  EcritTexteItemHF("UTILISAT", 23, "000040");
  HAjoute("UTILISAT");
  const auto avant = InstantaneBase();
  EXPECT_EQ(ImporteDossier(archive, "AB0000301", 1), kImportArchiveInvalide);
  EXPECT_EQ(InstantaneBase(), avant);
  ASSERT_TRUE(LitEnregistrementExact("UTILISAT", "NUMCOMMER", "AB"));
  EXPECT_EQ(TexteItemHF("UTILISAT", 23), "000040");
  const auto c = hote.Commands();
  EXPECT_NE(std::find(c.begin(), c.end(),
                      "ERREUR,La société A/000900 de l'archive n'a pas un code valide. Le "
                      "dossier n'est pas importé."),
            c.end());
  // The sound archive takes the numbers that were given back.
  ASSERT_EQ(ImporteDossier(saine, "AB0000301", 1), 0);
  EXPECT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "AB1000411"));
  EXPECT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "AB1000421"));
}

// Records an archive holds for a dossier it does not carry (no client record
// of its own) never reach the store: they would land in a local dossier.
TEST_F(ExportImport, RecordsOfADossierTheArchiveDoesNotCarryAreLeftOut) {
  ScriptedHostForTest hote("");
  AjouteClient({"AB0000051", "BERNARD", "Marc"});
  const auto avant = InstantaneBase();
  VersAutre();
  AjouteClient({"CD0000301", "DURAND", "Luc"});
  AjouteLigne("REVENUS", "CD0000301", "10001", "001", 4, 1000.f);
  AjouteLigne("REVENUS", "AB0000051", "10001", "002", 4, 666.f);
  ScratchFolder source;
  FichierTableEcrit w;
  LitEnregistrementExact("CLIENT", "CODCLI", "CD0000301");
  ASSERT_EQ(w.Cree(source.path() + "/", "CLIENT"), 0);
  ASSERT_EQ(w.EcritEnregistrement(TamponHF("CLIENT")), 0);
  ASSERT_EQ(w.Cree(source.path() + "/", "REVENUS"), 0);
  for (const char* c : {"CD0000301", "AB0000051"}) {
    HLitRecherche("REVENUS", "CODCLEF", c);
    ASSERT_FALSE(HEnDehors());
    ASSERT_EQ(w.EcritEnregistrement(TamponHF("REVENUS")), 0);
  }
  ASSERT_EQ(w.Ferme(), 0);
  VersLocal();
  const std::string archive = dossiers / "sortie/injecte.ZXT";
  ASSERT_EQ(ZipCreate(archive, {{source / "CLIENT.PXT", "CLIENT.PXT"},
                                {source / "REVENUS.PXT", "REVENUS.PXT"}},
                      {}, nullptr),
            0);
  ASSERT_EQ(ImporteDossier(archive, "AB0000601", 1), 0);
  HLitRecherche("REVENUS", "CODCLEF", "AB0000601");
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(ReelItemHF("REVENUS", 4), 1000.f);
  HLitRecherche("REVENUS", "CODCLEF", "AB0000051");
  EXPECT_TRUE(HEnDehors() || TexteItemHF("REVENUS", 1) != "AB0000051");
  auto apres = InstantaneBase();
  EXPECT_EQ(apres["REVENUS"].size(), avant.count("REVENUS") ? avant.at("REVENUS").size() + 1 : 1u);
  EXPECT_NE(ScratchFolder::Read(dossiers / "PATDEBUG.TXT").find("Enregistrement REVENUS AB0000051"),
            std::string::npos);

  // An archive without its clients is refused outright.
  const std::string sansClient = dossiers / "sortie/sansclient.ZXT";
  ASSERT_EQ(ZipCreate(sansClient, {{source / "REVENUS.PXT", "REVENUS.PXT"}}, {}, nullptr), 0);
  const auto avantRefus = InstantaneBase();
  EXPECT_EQ(ImporteDossier(sansClient, "AB0000701", 1), kImportArchiveInvalide);
  EXPECT_EQ(InstantaneBase(), avantRefus);
}

TEST_F(ExportImport, ImportOntoATakenCodeGoesUnderANewOne) {
  ScriptedHostForTest hote("");
  std::string code;
  const std::string fichier = ExporteMenage(code);
  AjouteClient({"AB0000401", "ANCIEN", "Client"});
  AjouteLigne("ENFANT", "AB0000401", "001", "", 0);
  ASSERT_EQ(ImporteDossier(fichier, "AB0000401", 1), 0);
  // The code was taken: the archive's client goes under a new one.
  EXPECT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "AB0000401"));
  EXPECT_EQ(TexteItemHF("CLIENT", 4), "ANCIEN");
  EXPECT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "AB0005001"));
  EXPECT_EQ(TexteItemHF("CLIENT", 4), "MARTIN");
}

TEST_F(ExportImport, ModeZeroOverAnArchiveWithoutIndexRecordIsRefused) {
  ScriptedHostForTest hote("");
  AjouteClient({"AB0000101", "MARTIN", "Paul"});
  const std::string transfert = dossiers / "transfert/";
  std::filesystem::create_directories(transfert + "AB");
  const std::string present = transfert + "AB/AB000010.ZXT";
  std::ofstream(present) << "ancienne archive";
  std::string code = "AB0000101";
  EXPECT_EQ(ExporteDossier(transfert, code, 0), 1999);
  EXPECT_EQ(ScratchFolder::Read(present), "ancienne archive");
  // Back on the local database.
  EXPECT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "AB0000101"));
}

TEST_F(ExportImport, ModeZeroWritesTheArchiveAndItsIndexRecord) {
  ScriptedHostForTest hote("");
  AjouteClient({"AB0000101", "MARTIN", "Paul"});
  const std::string transfert = dossiers / "transfert/";
  std::filesystem::create_directories(transfert);
  std::string code = "AB0000101";
  ASSERT_EQ(ExporteDossier(transfert, code, 0), 0);
  EXPECT_GT(ZipCountMembers(transfert + "AB/AB000010.ZXT", nullptr), 0);
  HFerme("");
  HSubstRep("D:\\KORVAN", transfert);
  ASSERT_TRUE(LitEnregistrementExact("DOSSIER", "CODCLI", "AB0000101"));
  EXPECT_EQ(TexteItemHF("DOSSIER", 4), "MARTIN");
  EXPECT_EQ(TexteItemHF("DOSSIER", 6), "N");
  EXPECT_EQ(TexteItemHF("DOSSIER", 10), "20250301");
}

TEST_F(ExportImport, ADossierImportedForAnotherAdviserIsNotExported) {
  ScriptedHostForTest hote("no\nyes\n");
  AjouteClient({"AB0000101", "MARTIN", "Paul", "19600412", "M", "4"});
  std::string code = "AB0000101";
  const std::string fichier = dossiers / "sortie/x.ZXT";
  EXPECT_EQ(ExporteDossier(fichier, code, 1), 999);
  EXPECT_EQ(ExporteDossier(fichier, code, 1), 0);
  EXPECT_FALSE(RegularFileExists(fichier));
  const auto lignes = hote.Lines();
  EXPECT_EQ(std::count_if(lignes.begin(), lignes.end(),
                          [](const std::string& l) { return l.rfind("> OUINON,", 0) == 0; }),
            2);
  EXPECT_EQ(std::count_if(lignes.begin(), lignes.end(),
                          [](const std::string& l) { return l.rfind("> ", 0) == 0; }),
            2);
}

}  // namespace
}  // namespace velmora
