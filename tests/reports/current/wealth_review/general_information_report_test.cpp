// The general information on small dossiers: the methods chosen by edition
// and flags, the cover texts, the logo of the parameter file, the family
// page, the contact details and the OkapiWealthCo opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "calc/record_access.h"
#include "common/scratch_folder.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/settings/edition.h"
#include "foundation/text/dates.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"
#include "reports/current/wealth_review/general_information_report.h"
#include "reports/current/wealth_review/register.h"
#include "reports/older/wealth_review/general_information_report.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// A CLIENT record of household DU<numero>: the person digit and its items.
std::string GeneClient(const std::string& numero, const char* personne,
                       const std::string& items) {
  return "records CLIENT\n  record\n    1 = DU\n    2 = " + numero + "\n    3 = " + personne +
         "\n" + items;
}

// A married couple, Jean (1) and Marie (2) MARTIN.
std::string GeneCouple(const std::string& numero, const char* lettre = "M",
                       const char* civilite2 = "2", const std::string& plus2 = "") {
  return GeneClient(numero, "1",
                    std::string("    4 = MARTIN\n    6 = Jean\n    13 = ") + lettre +
                        "\n    14 = 1\n    15 = 19700515\n    67 = Jean\n") +
         GeneClient(numero, "2",
                    std::string("    4 = MARTIN\n    6 = Marie\n    13 = ") + lettre +
                        "\n    14 = " + civilite2 + "\n    15 = 19720220\n    67 = Marie\n" + plus2);
}

class GeneralInformation : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    installation_ = InstallFolder();
    SetInstallFolder(dossier_ / "PROG");
    std::filesystem::create_directories(dossier_ / "PROG");
  }
  void TearDown() override {
    SetInstallFolder(installation_);
    ReinitialiseDateSimulation();
    testing::ReportHarness::TearDown();
  }
  // Opens household DU<numero> with these records and prints the job.
  void Lance(const std::string& numero, const std::string& fixture,
             const std::string& options = "IMPGENE,1") {
    CodeDossierCourant = "DU" + numero + "1";
    Charge(fixture + "rows\n  IWTYPIMP 0 0 | " + options + "\n");
    Imprime<Timp_gene_V2>("IMPGENE");
  }
  void Parametres(const std::string& texte) { dossier_.Write("FIC01/PARAM.DTA", texte); }

  // The text lines drawn, one per page line, runs joined in x order.
  std::vector<std::string> Lignes() const {
    std::vector<std::string> r;
    for (const CanvasPage& page : canevas.Pages()) {
      std::map<long, std::vector<const CanvasItem*>> parLigne;
      for (const CanvasItem& it : page.items)
        if (it.kind == CanvasItem::Kind::Text) parLigne[std::lround(it.y * 10)].push_back(&it);
      for (auto& [y, items] : parLigne) {
        std::stable_sort(items.begin(), items.end(),
                         [](const CanvasItem* a, const CanvasItem* b) { return a->x < b->x; });
        std::string l;
        for (const CanvasItem* it : items) l += it->text;
        r.push_back(l);
      }
    }
    return r;
  }
  bool ALigne(const std::string& texte) const {
    const auto l = Lignes();
    return std::find(l.begin(), l.end(), texte) != l.end();
  }
  // The first drawn text that begins with `debut`.
  const CanvasItem* Texte(const std::string& debut) const {
    for (const CanvasPage& page : canevas.Pages())
      for (const CanvasItem& it : page.items)
        if (it.kind == CanvasItem::Kind::Text && it.text.rfind(debut, 0) == 0) return &it;
    return nullptr;
  }
  // The fields of the first element of that keyword, from 1.
  std::vector<std::string> Champs(const std::string& motCle) const {
    for (const std::string& e : trace.elements) {
      if (e.rfind(motCle + "|", 0) != 0) continue;
      std::vector<std::string> r{""};
      std::string champ;
      for (char c : e.substr(motCle.size() + 1)) {
        if (c == ';') {
          r.push_back(champ);
          champ.clear();
        } else {
          champ += c;
        }
      }
      return r;
    }
    return {};
  }

  testing::ScratchFolder dossier_;
  std::string installation_;
};

// ---- The item of three texts --------------------------------------------------

TEST_F(GeneralInformation, ThreeTextsOfAnItemSitEvery71Bytes) {
  Charge("records ADRESSES\n  record\n    1 = DU\n    2 = 000001\n    3 = 001\n"
         "    4 = texts(70): 12 rue Haute,Bâtiment B,Escalier 3\n");
  HLitRecherche("ADRESSES", "CODADR", "DU000001001");
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(LigneTexteTriple("ADRESSES", 4, 1), "12 rue Haute");
  EXPECT_EQ(LigneTexteTriple("ADRESSES", 4, 2), "Bâtiment B");
  EXPECT_EQ(LigneTexteTriple("ADRESSES", 4, 3), "Escalier 3");

  EcritLigneTexteTriple("UTILISAT", 18, 1, "Un");
  EcritLigneTexteTriple("UTILISAT", 18, 2, std::string(80, 'x'));  // cut to its 70
  EcritLigneTexteTriple("UTILISAT", 18, 3, "Trois");
  EXPECT_EQ(ItemSubText("UTILISAT", 18, 0, 70), "Un");
  EXPECT_EQ(ItemSubText("UTILISAT", 18, 71, 70), std::string(70, 'x'));
  EXPECT_EQ(ItemSubText("UTILISAT", 18, 142, 70), "Trois");
  const struct {
    int ligne;
    const char* attendu;
  } cas[] = {{1, "Un"}, {3, "Trois"}, {0, ""}, {4, ""}};
  for (const auto& c : cas)
    EXPECT_EQ(LigneTexteTriple("UTILISAT", 18, c.ligne), c.attendu) << c.ligne;
}

// ---- Driver and divider ---------------------------------------------------------

TEST_F(GeneralInformation, EveryMethodNotSetToNRunsAndNumbersItsOutlineEntry) {
  const struct {
    const char* numero;
    const char* options;
    std::vector<std::string> signets;
  } cas[] = {
      {"100001", "IMPGENE,1,O,O,O,O",
       {"IMP_Informations générales", "Page de garde;IMPGENE;1", "Entête de chapitre;IMPGENE;2",
        "Famille;IMPGENE;3", "Les coordonnées;IMPGENE;4"}},
      // Only "N" leaves a method out: no fields at all run them all.
      {"100002", "IMPGENE,1",
       {"IMP_Informations générales", "Page de garde;IMPGENE;1", "Entête de chapitre;IMPGENE;2",
        "Famille;IMPGENE;3", "Les coordonnées;IMPGENE;4"}},
      {"100003", "IMPGENE,1,N,N,O,O",
       {"IMP_Informations générales", "Famille;IMPGENE;1", "Les coordonnées;IMPGENE;2"}},
      {"100004", "IMPGENE,1,N,N,N,N", {"IMP_Informations générales"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.options);
    Recommence();
    Lance(c.numero, GeneCouple(c.numero), c.options);
    EXPECT_EQ(signets, c.signets);
  }
}

TEST_F(GeneralInformation, TheWizardFindsTheClassByItsPrintCode) {
  RegisterWealthReviewReports();
  CodeDossierCourant = "DU0000011";
  Charge(GeneCouple("000001") + "rows\n  IWTYPIMP 0 0 | IMPGENE,1,N,N,O,N\n");
  EXPECT_EQ(ImprimeParCode("IMPGENE"), "Timp_gene_V2");
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Informations générales", "Famille;IMPGENE;1"}));
}

TEST_F(GeneralInformation, TheEditionChoosesItsMethodsAndTheDividerItsSections) {
  const struct {
    const char* numero;
    const char* edition;
    const char* options;
    std::vector<std::string> signets;
    const char* intercalaire;
  } cas[] = {
      {"110001", "", "IMPGENE,1,O,O,N,O",
       {"IMP_Informations générales", "Page de garde;IMPGENE;1", "Entête de chapitre;IMPGENE;2",
        "Les coordonnées;IMPGENE;3"},
       "INTERCALAIRE|DIVUVA;Informations générales;Jean MARTIN;Les coordonnées;"},
      {"110002", "TALMO", "IMPGENE,1,O,O,O,N",
       {"IMP_Informations générales", "Page de garde;IMPGENE;1", "Entête de chapitre;IMPGENE;2",
        "Famille;IMPGENE;3"},
       "INTERCALAIRE|DIVUVA;Informations générales;Jean MARTIN;La famille;"},
      {"110003", "OKAPIWEALTHCO", "IMPGENE,1",
       {"IMP_Informations générales", "Page de garde;IMPGENE;1",
        "Planification financière;IMPGENE;2", "Entête de chapitre;IMPGENE;3",
        "Famille;IMPGENE;4", "Les coordonnées;IMPGENE;5"},
       "INTERCALAIRE|DIVUVA;Informations générales;Jean MARTIN;La famille;Les coordonnées;"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.edition);
    Recommence();
    CodeEdition = c.edition;
    TitreProduit = "KORVANE IV";
    Lance(c.numero, GeneCouple(c.numero), c.options);
    EXPECT_EQ(signets, c.signets);
    const auto e = std::find_if(trace.elements.begin(), trace.elements.end(), [](const std::string& x) {
      return x.rfind("INTERCALAIRE|", 0) == 0;
    });
    ASSERT_NE(e, trace.elements.end());
    EXPECT_EQ(*e, c.intercalaire);
  }
}

// ---- Cover page ---------------------------------------------------------------------

TEST_F(GeneralInformation, CoverFieldsComeFromTheDossierTheAdviserAndTheWorkDate) {
  DateSimulation = "20240101";
  std::filesystem::create_directories(dossier_ / "FIC01");
  dossier_.Write("PROG/x.bmp", "BM");
  Parametres("[COMPOSANTS]\r\nLOGO=..\\images\\ancien.bmp,0\r\nLOGO=x.bmp,1\r\n");
  // An adviser without printed name: his name and personal address.
  Lance("120001", GeneCouple("120001") + R"(
records UTILISAT
  record
    1 = DU
    2 = DURAND
    3 = Paul
    4 = 3 place Bellecour
    5 = BP 12
    6 = 69002
    7 = LYON
    8 = 0478000000
    28 = paul@example.fr
)", "IMPGENE,1,O,N,N,N");
  const std::vector<std::string> f = Champs("GARDE");
  ASSERT_GE(f.size(), 16u);
  EXPECT_EQ(f[1], "DOSSIER PATRIMONIAL");
  EXPECT_EQ(f[2], "Monsieur et Madame MARTIN");
  EXPECT_EQ(f[3], "Etude réalisée le 07/03/2024, par Paul DURAND");
  EXPECT_EQ(f[4], "3 place Bellecour");
  EXPECT_EQ(f[5], "BP 12");
  EXPECT_EQ(f[6], "69002 LYON");
  EXPECT_EQ(f[7], "Tél : 0478000000") << "no fax stored: no label";
  EXPECT_EQ(f[8], "E-Mail : paul@example.fr");
  // A study is made on a day: 1 January too.
  EXPECT_EQ(f[9], "Données chiffrées au 01/01/2024");
  EXPECT_EQ(f[10], "DIVUVA");
  EXPECT_EQ(f[11], "x.bmp");
  EXPECT_EQ(f[12], "DU000001");
  EXPECT_EQ(f[13], "01/01/2024");
  EXPECT_EQ(f[14], "01/01/2024");
  EXPECT_EQ(f[15], "Paul DURAND");
  EXPECT_EQ(f.size(), 16u);
  EcritPdf("general_information_cover");
}

TEST_F(GeneralInformation, TheCoverPrintsTheWorkDayWhateverTheDay) {
  const struct {
    const char* date;
    const char* imprime;
  } cas[] = {{"20240101", "01/01/2024"}, {"20240315", "15/03/2024"}, {"20241231", "31/12/2024"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.date);
    Recommence();
    DateSimulation = c.date;
    Lance("120003", GeneCouple("120003"), "IMPGENE,1,O,N,N,N");
    const std::vector<std::string> f = Champs("GARDE");
    ASSERT_GE(f.size(), 16u);
    EXPECT_EQ(f[9], std::string("Données chiffrées au ") + c.imprime);
    EXPECT_EQ(f[13], c.imprime);
    EXPECT_EQ(f[14], c.imprime);
  }
}

TEST_F(GeneralInformation, TalmoPlacesTheDatesAfterFourEmptyFields) {
  DateSimulation = "20240101";
  CodeEdition = "TALMO";
  Lance("120002", GeneCouple("120002"), "IMPGENE,1,O,N,N,N");
  const std::vector<std::string> f = Champs("GARDE");
  ASSERT_EQ(f.size(), 20u);
  for (int i = 13; i <= 16; ++i) EXPECT_EQ(f[i], "") << i;
  EXPECT_EQ(f[17], "01/01/2024");
  EXPECT_EQ(f[18], "01/01/2024");
  EXPECT_EQ(f[3], "") << "no adviser record";
  EXPECT_EQ(f[7], "") << "nothing stored: no labels";
  EXPECT_EQ(f[11], kLogoParDefaut) << "no PARAM.DTA";
}

TEST_F(GeneralInformation, TheAddresseeFollowsTheStatusAndTheCivilities) {
  const struct {
    const char* numero;
    std::string fixture;
    const char* element;
    const char* destinataire;
    const char* titre;
  } cas[] = {
      {"130001", GeneCouple("130001"), "GARDE", "Monsieur et Madame MARTIN", "DOSSIER PATRIMONIAL"},
      {"130002", GeneCouple("130002", "M", "1"), "GARDE",
       "Monsieur Jean MARTIN et Monsieur Marie MARTIN", "DOSSIER PATRIMONIAL"},
      {"130003", GeneCouple("130003", "P"), "GARDE",
       "Monsieur Jean MARTIN et Madame Marie MARTIN", "DOSSIER PATRIMONIAL"},
      {"130004", GeneClient("130004", "1", "    4 = (1)LEROY\n    6 = Anne\n    13 = C\n    14 = 2\n"),
       "GARDE2", "Madame Anne LEROY", "RESTRUCTURATION DU PATRIMOINE"},
      // Person 2 missing: an empty other person.
      {"130005", GeneClient("130005", "1", "    4 = BRUN\n    6 = Luc\n    13 = N\n    14 = 1\n"),
       "GARDE", "Monsieur Luc BRUN et   ", "DOSSIER PATRIMONIAL"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.numero);
    Recommence();
    Lance(c.numero, c.fixture, "IMPGENE,1,O,N,N,N");
    const std::vector<std::string> f = Champs(c.element);
    ASSERT_GE(f.size(), 3u);
    EXPECT_EQ(f[2], c.destinataire);
    EXPECT_EQ(f[1], c.titre);
  }
}

TEST_F(GeneralInformation, TheLogoIsALocalFileOfTheProgramFolderOrTheDefault) {
  dossier_.Write("PROG/logos/cabinet.bmp", "BM");
  const struct {
    const char* parametres;  // empty: no file
    const char* logo;
  } cas[] = {
      {"LOGO=logos\\cabinet.bmp,1\r\n", "logos\\cabinet.bmp"},
      {"LOGO=LOGOS\\CABINET.BMP,1\r\n", "LOGOS\\CABINET.BMP"},  // any case, as on Windows
      {"LOGO=logos\\absent.bmp,1\r\n", kLogoParDefaut},
      {"LOGO=http://example.com/logo.bmp,1\r\n", kLogoParDefaut},
      {"LOGO=\\\\serveur\\partage\\logo.bmp,1\r\n", kLogoParDefaut},
      {"LOGO=logos\\cabinet.bmp\r\n", ""},  // no comma: no logo
      {"TITRE=Cabinet\r\n", kLogoParDefaut},
      {"", kLogoParDefaut},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.parametres);
    std::filesystem::remove(dossier_ / "FIC01/PARAM.DTA");
    if (*c.parametres) Parametres(c.parametres);
    EXPECT_EQ(LogoPageGarde(), c.logo);
  }
}

TEST_F(GeneralInformation, ACoverPageLeavesTheCurrentFolderAlone) {
  Parametres("LOGO=x.bmp,1\r\n");
  const std::filesystem::path avant = std::filesystem::current_path();
  Lance("140001", GeneCouple("140001"), "IMPGENE,1,O,N,N,N");
  ASSERT_FALSE(Champs("GARDE").empty());
  EXPECT_EQ(std::filesystem::current_path(), avant);
}

// ---- Family ------------------------------------------------------------------------------

// A child of household DU<numero>: parent digit, sequence and items.
std::string GeneEnfant(const std::string& numero, const char* parent, const char* sequence,
                       const std::string& items) {
  return "records ENFANT\n  record\n    1 = DU" + numero + parent + "\n    2 = " + sequence +
         "\n" + items;
}

const char kGeneAnnexes[] = R"(
records ANNEXE
  record
    1 = 30
    2 = 001
    3 = Communauté réduite aux acquêts
  record
    1 = 30
    2 = 005
    3 = Séparation de biens
  record
    1 = 30
    2 = 002
    3 = Communauté universelle
records PROFES
  record
    1 = 01
    2 = 002
    8 = Médecin
    9 = Médecin
  record
    1 = 01
    2 = 003
    8 = Avocat
    9 = Avocate
)";

// Persons 1 and 2 of household DU<numero> with their letters and civilities;
// person 2 holds the union's items.
std::string GeneUnion(const std::string& numero, const char* lettre1, const char* civilite1,
                      const char* lettre2, const char* civilite2, const std::string& union2) {
  return GeneClient(numero, "1",
                    std::string("    4 = MARTIN\n    6 = Claude\n    13 = ") + lettre1 +
                        "\n    14 = " + civilite1 + "\n    15 = 19700515\n    67 = Claude\n") +
         GeneClient(numero, "2",
                    std::string("    4 = ROUX\n    6 = Dominique\n    13 = ") + lettre2 +
                        "\n    14 = " + civilite2 + "\n    15 = 19720220\n    16 = 20150624\n    67 = Dominique\n" +
                        union2);
}

TEST_F(GeneralInformation, TheFamilyPageNamesTheHouseholdThePersonsAndTheChildren) {
  const std::string n = "200001";
  Lance(n,
        std::string(kGeneAnnexes) +
            GeneCouple(n, "M", "2", "    16 = 19950624\n    23 = 30001\n    18 = 01003\n") +
            GeneEnfant(n, "1", "001", "    3 = Paul\n    4 = MARTIN\n    7 = 1\n    8 = 20000310\n") +
            GeneEnfant(n, "1", "002",
                       "    3 = Léa\n    4 = MARTIN\n    7 = 2\n    8 = 20020405\n    14 = O\n"
                       "    15 = 20200612\n") +
            GeneEnfant(n, "3", "003", "    3 = Zoé\n    4 = MARTIN\n    7 = 2\n    8 = 20100101\n") +
            "records ADRESSES\n  record\n    1 = DU\n    2 = " + n +
            "\n    3 = 001\n    4 = texts(70): 12 rue Haute,,\n    5 = 69002\n    6 = LYON\n"
            "    7 = 0478000000\n",
        "IMPGENE,1,N,N,O,N");
  const std::vector<std::string> attendu = {
      "INFORMATIONS GENERALES ",
      "La famille",
      "Monsieur et Madame Jean MARTIN",
      "12 rue Haute",
      "69002 LYON",
      "Téléphone : 0478000000",
      "Monsieur Jean MARTIN, vous êtes né  le 15 mai 1970 (53 ans).",
      "Madame Marie MARTIN, vous êtes née  le 20 février 1972 (52 ans).",
      // A blank profession with a known code: the label by civility.
      "Vous êtes actuellement Avocate",
      "Jean et Marie vous êtes mariés depuis  le 24 juin 1995.",
      "Votre régime matrimonial actuel est la communauté réduite aux acquêts",
      "Monsieur Jean MARTIN, vous avez 3 enfants : ",
      "            -  Paul MARTIN, né  le 10 mars 2000   (23 ans).",
      "            -  Léa MARTIN, née  le 5 avril 2002   (décédée  le 12 juin 2020).",
      "            -  Zoé MARTIN, née  en 2010   (14 ans).",
      "Madame Marie MARTIN, vous avez 1 enfant : ",
      "            -  Zoé MARTIN, née  en 2010   (14 ans).",
      "Le jeudi 7 mars 2024",
  };
  std::vector<std::string> l = Lignes();
  ASSERT_GE(l.size(), attendu.size());
  l.resize(attendu.size());  // the footer follows
  EXPECT_EQ(l, attendu);
  const CanvasItem* date = Texte("Le jeudi 7 mars 2024");
  ASSERT_NE(date, nullptr);
  EXPECT_GE(date->y, 265);
  EXPECT_EQ(date->justify, Justify::Right);
  EXPECT_TRUE(date->font.italic);
  EXPECT_EQ(signets.back(), "Famille;IMPGENE;1");
  EcritPdf("general_information_family");
}

TEST_F(GeneralInformation, TheUnionIsWordedByStatusCivilitiesRegimeAndClauses) {
  const std::string annexes = R"(
records ANNEXE
  record
    1 = 30
    2 = 001
    3 = Communauté réduite aux acquêts
  record
    1 = 30
    2 = 002
    3 = Communauté universelle
  record
    1 = 30
    2 = 004
    3 = Communauté meubles et acquêts
  record
    1 = 30
    2 = 006
    3 = Aménagement de la communauté
  record
    1 = 30
    2 = 007
    3 = Égalité de partage
)";
  const struct {
    const char* numero;
    const char* l1;
    const char* c1;
    const char* l2;
    const char* c2;
    const char* union2;
    std::vector<std::string> lignes;  // present, in this order
    const char* absent;               // no line holds it
  } cas[] = {
      {"210001", "P", "2", "P", "2", "    23 = 30001\n",
       {"Claude et Dominique vous êtes pacsées depuis  24 juin 2015."}, "mariés"},
      {"210002", "P", "1", "P", "2", "    23 = 30001\n",
       {"Claude et Dominique vous êtes pacsés depuis  24 juin 2015."}, "pacsées"},
      {"210003", "N", "2", "N", "2", "    23 = 30001\n",
       {"Claude et Dominique vous êtes concubines depuis  24 juin 2015."}, "pacs"},
      {"210004", "n", "1", "N", "2", "    23 = 30001\n    39 = O\n",
       {"Claude et Dominique vous êtes concubins depuis  24 juin 2015.Vous bénéficiez d'une "
        "donation entre concubins."},
       "mariés"},
      {"210005", "M", "1", "M", "2", "    23 = 30006\n",
       {"Votre régime matrimonial actuel est l'aménagement de la communauté"}, "la aménagement"},
      {"210006", "M", "1", "M", "2", "    23 = 30007\n",
       {"Votre régime matrimonial actuel est la égalité de partage"}, "Égalité"},
      {"210007", "M", "1", "M", "2", "    23 = 30002\n    41 = O\n",
       {"Votre régime matrimonial actuel est la communauté universelle avec clause d'attribution "
        "au dernier vivant."},
       "donation"},
      {"210008", "M", "1", "M", "2", "    23 = 30004\n    42 = 34003\n    39 = O\n",
       {"Votre régime matrimonial actuel est la communauté meubles et acquêts avec clause de "
        "partage inégal intégral."},
       "donation"},
      // Person 2's letter says no couple while person 1's does: person 1's wording.
      {"210009", "M", "1", "C", "2", "    23 = 30001\n",
       {"Claude et Dominique vous êtes mariés depuis  le 24 juin 2015."}, "pacs"},
      // No regime: both persons, no union text.
      {"210010", "M", "1", "M", "2", "",
       {"Monsieur Claude MARTIN, vous êtes né  le 15 mai 1970 (53 ans).",
        "Madame Dominique ROUX, vous êtes née  le 20 février 1972 (52 ans)."},
       "vous êtes mariés"},
      // A single person: one paragraph, no union.
      {"210011", "C", "1", "C", "2", "    23 = 30001\n",
       {"Monsieur Claude MARTIN", "Monsieur Claude MARTIN, vous êtes né  le 15 mai 1970 (53 ans)."},
       "Dominique"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.numero);
    Recommence();
    Lance(c.numero, annexes + GeneUnion(c.numero, c.l1, c.c1, c.l2, c.c2, c.union2),
          "IMPGENE,1,N,N,O,N");
    const std::vector<std::string> l = Lignes();
    auto depuis = l.begin();
    for (const std::string& attendu : c.lignes) {
      const auto trouve = std::find(depuis, l.end(), attendu);
      EXPECT_NE(trouve, l.end()) << attendu;
      if (trouve != l.end()) depuis = trouve + 1;
    }
    for (const std::string& ligne : l) EXPECT_EQ(ligne.find(c.absent), std::string::npos) << ligne;
  }
}

TEST_F(GeneralInformation, ADossierWithoutRecordsPrintsEveryPageEmpty) {
  for (const char* edition : {"", "TALMO", "OKAPIWEALTHCO"}) {
    SCOPED_TRACE(edition);
    Recommence();
    CodeEdition = edition;
    TitreProduit = "KORVANE IV";
    Lance("290001", "", "IMPGENE,1");
    EXPECT_GE(signets.size(), 5u);
    EXPECT_FALSE(Lignes().empty());
  }
}

// ---- Contact details ---------------------------------------------------------------

// An address of household DU<numero> under its number ("001".."004").
std::string GeneAdresse(const std::string& numero, const char* code, const std::string& items) {
  return "records ADRESSES\n  record\n    1 = DU\n    2 = " + numero + "\n    3 = " + code + "\n" +
         items;
}

// The CLIPART record of person `chiffre` of household DU<numero>.
std::string GeneClipart(const std::string& numero, const char* chiffre, const std::string& items) {
  return "records CLIPART\n  record\n    1 = DU" + numero + chiffre + "\n" + items;
}

TEST_F(GeneralInformation, OnePersonalAddressStandsAloneBelowTheTitleLine) {
  const std::string n = "300001";
  Lance(n,
        GeneCouple(n) + GeneAdresse(n, "001",
                                    "    4 = texts(70): 12 rue Haute,,\n    5 = 69002\n"
                                    "    6 = LYON\n    7 = 0478000000\n    12 = a@example.fr\n"),
        "IMPGENE,1,N,N,N,O");
  const CanvasItem* titre = Texte("Adresse personnelle");
  ASSERT_NE(titre, nullptr);
  EXPECT_GE(titre->y, 85);
  for (const char* l : {"12 rue Haute", "69002 LYON", "0478000000", "a@example.fr"})
    EXPECT_TRUE(ALigne(l)) << l;
  EXPECT_EQ(Texte("Téléphone"), nullptr);
  EXPECT_EQ(signets.back(), "Les coordonnées;IMPGENE;1");
}

TEST_F(GeneralInformation, TwoPersonalAddressesStandSideBySide) {
  const std::string n = "300002";
  Lance(n,
        GeneCouple(n) +
            GeneAdresse(n, "001", "    4 = texts(70): 12 rue Haute,,\n    7 = 0478000000\n") +
            // An address whose only line is its third still counts.
            GeneAdresse(n, "002", "    4 = texts(70): ,,Chalet Les Pins\n    7 = 0450000000\n"),
        "IMPGENE,1,N,N,N,O");
  ASSERT_NE(Texte("Adresses personnelles"), nullptr);
  const CanvasItem* gauche = Texte("12 rue Haute");
  const CanvasItem* droite = Texte("Chalet Les Pins");
  ASSERT_NE(gauche, nullptr);
  ASSERT_NE(droite, nullptr);
  EXPECT_LT(gauche->x, 100);
  EXPECT_GT(droite->x, 100);
  EXPECT_NE(Texte("0478000000"), nullptr) << "the left block without labels";
  const CanvasItem* tel = Texte("Téléphone : 0450000000");
  ASSERT_NE(tel, nullptr);
  EXPECT_GT(tel->x, 100);
}

TEST_F(GeneralInformation, ProfessionalAddressesAreTitledByTheirPerson) {
  const struct {
    const char* numero;
    const char* lettre;
    const char* personne;
    const char* titre;
  } cas[] = {
      {"310001", "M", "3", "Adresse professionnelle commune"},
      {"310002", "M", "2", "Adresse professionnelle de Madame"},
      {"310003", "P", "2", "Adresse professionnelle de Madame MARTIN"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.numero);
    Recommence();
    Lance(c.numero,
          GeneCouple(c.numero, c.lettre) +
              GeneAdresse(c.numero, "003",
                          std::string("    4 = texts(70): 1 quai Sud,,\n    10 = ") + c.personne + "\n"),
          "IMPGENE,1,N,N,N,O");
    EXPECT_TRUE(ALigne(c.titre));
    EXPECT_TRUE(ALigne("1 quai Sud"));
  }
}

TEST_F(GeneralInformation, TheLawyerIsPerson1sAdviserAndTheNotaryPerson2s) {
  const struct {
    const char* numero;
    const char* conseil1;  // empty: none
    const char* conseil2;
    std::vector<std::string> titres;
  } cas[] = {
      {"320001", "", "Me Notaire", {"Notaire"}},
      {"320002", "Me Avocat", "", {"Avocat"}},
      {"320003", "Me Avocat", "Me Notaire", {"Avocat", "Notaire"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.numero);
    Recommence();
    Lance(c.numero,
          GeneCouple(c.numero) +
              GeneClipart(c.numero, "1", std::string("    36 = ") + c.conseil1 + "\n    37 = 0101\n") +
              GeneClipart(c.numero, "2", std::string("    36 = ") + c.conseil2 + "\n"),
          "IMPGENE,1,N,N,N,O");
    std::vector<std::string> titres;
    for (const std::string& l : Lignes())
      if (l == "Avocat" || l == "Notaire" || l == "AvocatNotaire") titres.push_back(l);
    if (c.titres.size() == 2) {
      const CanvasItem* avocat = Texte("Avocat");
      const CanvasItem* notaire = Texte("Notaire");
      ASSERT_NE(avocat, nullptr);
      ASSERT_NE(notaire, nullptr);
      EXPECT_LT(avocat->x, notaire->x);
      EXPECT_NEAR(avocat->y, notaire->y, 0.01);
    } else {
      EXPECT_EQ(titres, c.titres);
    }
    EXPECT_EQ(ALigne("Téléphone : 0101"), *c.conseil1 != 0);
  }
}

TEST_F(GeneralInformation, MobilesAndAccountantPrintWhenFilled) {
  const std::string n = "330001";
  Lance(n,
        GeneCouple(n, "M", "2", "    61 = 0611223344\n") +
            GeneClipart(n, "2", "    32 = Cabinet Chiffres\n    41 = Expert associé\n    33 = 0472\n"),
        "IMPGENE,1,N,N,N,O");
  EXPECT_TRUE(ALigne("Marie MARTIN"));
  EXPECT_TRUE(ALigne("Portable : 0611223344"));
  EXPECT_FALSE(ALigne("Jean MARTIN")) << "no mobile: no line for person 1";
  for (const char* l : {"Expert comptable", "Expert associé", "Cabinet Chiffres", "Téléphone : 0472"})
    EXPECT_TRUE(ALigne(l)) << l;
}

TEST_F(GeneralInformation, RecordTextsReachTheRtfAsText) {
  const std::string n = "340001";
  const std::string piege = "{\\field{\\*\\fldinst INCLUDEPICTURE \"http://x\"}}";
  Lance(n,
        GeneClient(n, "1", "    4 = MARTIN\n    6 = {\\field{\\*\\fldinst}}\n    13 = C\n    14 = 1\n") +
            GeneAdresse(n, "001", "    4 = texts(70): " + piege + ",,\n    12 = " + piege + "\n"),
        "IMPGENE,1,O,N,O,O");
  const std::string rtf = Rtf();
  EXPECT_EQ(rtf.find("{\\field"), std::string::npos);
  EXPECT_EQ(rtf.find("{\\*\\fldinst"), std::string::npos);
  EXPECT_NE(rtf.find("\\{\\\\field\\{\\\\*\\\\fldinst INCLUDEPICTURE"), std::string::npos);
  EXPECT_TRUE(ALigne(piege)) << "drawn as it stands";
}

// ---- OkapiWealthCo opening --------------------------------------------------------

class GeneralInformationOkapi : public GeneralInformation {
 protected:
  void SetUp() override {
    GeneralInformation::SetUp();
    CodeEdition = "OKAPIWEALTHCO";
    TitreProduit = "KORVANE IV";
  }
  std::vector<std::vector<std::string>> Cellules(const std::string& style) const {
    std::vector<std::vector<std::string>> r;
    for (const auto& x : trace.RangeesDeStyle(style)) r.push_back(x.cellules);
    return r;
  }
};

const char kGeneConseiller[] = R"(
records UTILISAT
  record
    1 = DU
    10 = 0611111111
    14 = Conseiller en gestion de patrimoine
    15 = Paul DURAND
    16 = Directeur
    17 = Cabinet Durand
    18 = texts(70): 3 place Bellecour,,
    6 = 69002
    19 = LYON
    8 = 0478000000
    28 = paul@example.fr
)";

TEST_F(GeneralInformationOkapi, LongNamesMoveTheNameColumnLeft) {
  const struct {
    const char* numero;
    const char* prenom;
    const char* nom;
    double x;  // mm from the page's left margin (10 mm)
  } cas[] = {
      {"400001", "Jean-Christophe", "DELACROIX", 72},  // 25 characters
      {"400002", "Jean", "DURAND-LEMAIRE", 102},       // 19 characters
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.numero);
    Recommence();
    Lance(c.numero,
          GeneClient(c.numero, "1",
                     std::string("    4 = ") + c.nom + "\n    6 = " + c.prenom +
                         "\n    13 = C\n    14 = 1\n"),
          "IMPGENE,1,O,N,N,N,N");
    const CanvasItem* civilite = Texte("Monsieur");
    const CanvasItem* ligneNom = Texte(std::string(c.prenom) + " " + c.nom);
    ASSERT_NE(civilite, nullptr);
    ASSERT_NE(ligneNom, nullptr);
    EXPECT_EQ(civilite->text, "Monsieur") << "a single client: no \" & \"";
    EXPECT_NEAR(civilite->x, c.x + 10, 0.01);
    EXPECT_NEAR(ligneNom->x, c.x + 10, 0.01);
  }
}

TEST_F(GeneralInformationOkapi, TheContactTableStacksTheFilledSlots) {
  const std::string n = "410001";
  Lance(n,
        GeneCouple(n) + kGeneConseiller +
            GeneClipart(n, "1", "    32 = Cabinet Chiffres\n    33 = 0472\n    35 = c@example.fr\n"),
        "IMPGENE,1,O,N,N,N,N");
  const std::vector<std::vector<std::string>> lignes = Cellules("LB/15,60,20,60,15");
  ASSERT_EQ(lignes.size(), 7u);
  const std::vector<std::vector<std::string>> attendu = {
      {"", "Paul DURAND", "", "Cabinet Chiffres", ""},
      {"", "Portable : 0611111111", "", "Téléphone : 0472", ""},
      {"", "Mail : paul@example.fr", "", "Mail : c@example.fr", ""},
      {"", "", "", "", ""},
      {"", "", "", "", ""},
      {"", "", "", "", ""},
      {"", "", "", "", ""},
  };
  EXPECT_EQ(lignes, attendu);
  EXPECT_EQ(Cellules("LB/170/c"),
            (std::vector<std::vector<std::string>>{
                {"3 place Bellecour   69002 LYON Tél : 0478000000"}}));
  EXPECT_NE(Texte("Monsieur & Madame"), nullptr);
}

TEST_F(GeneralInformationOkapi, TheLetterSignsWithTheAdviser) {
  Lance("420001", GeneCouple("420001") + kGeneConseiller, "IMPGENE,1,N,O,N,N,N");
  EXPECT_EQ(signets.back(), "Planification financière;IMPGENE;1");
  EXPECT_EQ(Cellules("(L)(G100)(AG11)"),
            (std::vector<std::vector<std::string>>{
                {"", "Paul DURAND", "", "Cabinet Durand"},
                {"", "Conseiller en gestion de patrimoine", "", "Directeur"}}));
  EXPECT_EQ(Cellules("TB/15,70,20,70").size(), 1u);
  EXPECT_TRUE(ALigne("     - Une assistance téléphonique centralisée."));
}

// The letter of the older layout keeps that layout's own words; the current
// one its own.
TEST_F(GeneralInformationOkapi, TheOlderLettersWordsAreItsOwn) {
  // The texts drawn, joined and without blanks: a sentence reads whole
  // wherever its lines wrap.
  auto sansBlancs = [](std::string t) {
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t;
  };
  const std::string anciens[] = {
      "Elle tient compte des objectifs patrimoniaux que vous vous êtes fixés et que nous avons validés "
      "ensemble. Elle a pour but de vous aider à ",
      "parce que la conjoncture économique est mouvante, il est indispensable d'effectuer un bon suivi "
      "patrimonial prenant en compte toutes ces évolutions.",
      "sont nécessaires à l'accomplissement de notre mission de Conseil en Gestion de Patrimoine, et sont "
      "uniquement destinées à notre société et ses partenaires. Conformément à la loi",
  };
  for (bool ancien : {false, true}) {
    SCOPED_TRACE(ancien);
    Recommence();
    CodeDossierCourant = "DU4200041";
    Charge(GeneCouple("420004") + kGeneConseiller + "rows\n  IWTYPIMP 0 0 | IMPGENE,1,N,O,N,N,N\n");
    if (ancien)
      Imprime<Timp_gene>("IMPGENE");
    else
      Imprime<Timp_gene_V2>("IMPGENE");
    const std::string tout = sansBlancs(TexteJoint());
    for (const std::string& texte : anciens)
      EXPECT_EQ(tout.find(sansBlancs(Cp1252ToUtf8(texte))) != std::string::npos, ancien) << texte;
    EXPECT_EQ(tout.find(sansBlancs(Cp1252ToUtf8("que vous vous êtes fixés avec votre conseiller"))) !=
                  std::string::npos,
              !ancien);
  }
}

TEST_F(GeneralInformationOkapi, ABlankPrintedNameLeavesTheLineUnderItOut) {
  Lance("420002",
        GeneCouple("420002") +
            "records UTILISAT\n  record\n    1 = DU\n    14 = Conseiller\n    17 = Cabinet\n",
        "IMPGENE,1,N,O,N,N,N");
  EXPECT_EQ(Cellules("(L)(G100)(AG11)"),
            (std::vector<std::vector<std::string>>{{"", "", "", "Cabinet"}, {"", "", "", ""}}));
}

TEST_F(GeneralInformationOkapi, NoAdviserRecordNoAddressTableInTheLetter) {
  Lance("420003", GeneCouple("420003"), "IMPGENE,1,N,O,N,N,N");
  EXPECT_TRUE(Cellules("(L)(G100)(AG11)").empty());
  EXPECT_TRUE(Cellules("TB/15,70,20,70").empty());
  EXPECT_TRUE(ALigne("     - Une assistance téléphonique centralisée."));
}

}  // namespace
}  // namespace velmora
