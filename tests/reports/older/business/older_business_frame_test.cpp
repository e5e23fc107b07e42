// The frame of the older sale and takeover classes: the rows of the eleven
// classes, the flags (the sole-proprietorship sale's reshaping, an empty flag
// text against the same fields), the running outline numbers of the share
// sales, the footer groups, the takeovers' state and pages, and the cover's
// fields per member.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "document/base/print_constants.h"
#include "document/style/editions.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/settings/edition.h"
#include "foundation/text/dates.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"
#include "reports/common/study_cover.h"
#include "reports/older/business/business_frame.h"
#include "reports/older/business/share_sale_report.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

std::vector<std::string> ChampsTexte(const std::string& texte) {
  std::vector<std::string> champs;
  size_t debut = 0;
  for (size_t p; (p = texte.find(';', debut)) != std::string::npos; debut = p + 1)
    champs.push_back(texte.substr(debut, p - debut));
  return champs;
}

// A class of the family whose driver is given by the test.
class EssaiAncien : public RapportAffairesAncien {
 public:
  EssaiAncien(const char* classe, const char* code, std::vector<std::string>* signets,
              ReportCanvas* canevas, Trtf_parseur* rtf)
      : RapportAffairesAncien(classe, code, testing::kCleRapport, "DU000001", signets, nullptr, rtf,
                              canevas) {}
  std::function<void(EssaiAncien&, const std::string&)> etude;
  void ImprimeEtude(const std::string& flags) override { etude(*this, flags); }
};

class OlderBusinessFrame : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    EnregistreLignesAffairesAnciennes();
  }
  void TearDown() override {
    ReglageNumerotation = {};
    CodeEdition = "";
    TitreProduit = "";
    ImpressionsActuelles = true;
    ReinitialiseDateSimulation();
    ReinitialiseTablesAnciennes();
    testing::ReportHarness::TearDown();
  }
  void Lance(const char* classe, const std::function<void(EssaiAncien&, const std::string&)>& etude,
             const std::string& flags = "", const char* code = "X") {
    EssaiAncien r(classe, code, &signets, &canevas, &rtf);
    r.etude = etude;
    r.Imprime(flags);
  }
  bool Montre(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
};

TEST_F(OlderBusinessFrame, ElevenClassesEachARowOfTheOlderBase) {
  const auto& d = DescriptionsAffairesAnciennes();
  ASSERT_EQ(d.size(), 11u);
  for (const DescriptionAffairesAncienne& x : d) {
    SCOPED_TRACE(x.classe);
    EXPECT_EQ(DescriptionAffairesAncienneDeClasse(x.classe), &x);
    const ClasseAncienne* c = TrouveClasseAncienne(x.classe);
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->famille, "business");
    EXPECT_STREQ(c->codeImpression, x.codeImpression);
  }
  EXPECT_EQ(DescriptionAffairesAncienneDeClasse("Timp_SimCess_V2"), nullptr);
  // The share sales share their twins' divider.
  EXPECT_EQ(DescriptionAffairesAncienneDeClasse("Timp_SimCesF")->intercalaire.ouverture,
            "DIVUVA; PATRIMOINE PROFESSIONNEL ;");
  EXPECT_FALSE(DescriptionAffairesAncienneDeClasse("Timp_ReprH1")->aIntercalaire);
  EXPECT_FALSE(DescriptionAffairesAncienneDeClasse("Timp_SimCessImmo")->garde.presente);
}

// ---- Flags ------------------------------------------------------------------

TEST_F(OlderBusinessFrame, ASoleProprietorshipSaleHasNoFieldForItsGeneralChapter) {
  Charge(std::string(testing::kFoyerDupont) +
         "\nrows\n  IWTYPIMP 0 0 | IMPCESSEI,1,O,O,O,O,O,O,O\n");
  ChampsOptions vente;
  Lance("Timp_SimCessEI", [&](EssaiAncien& r, const std::string& f) {
    vente = r.DebutEtude(f);
    EXPECT_FALSE(r.CessionGratuite);
  });
  EXPECT_EQ((std::vector<std::string>(vente.begin() + 2, vente.begin() + 11)),
            (std::vector<std::string>{"O", "O", "N", "O", "O", "O", "O", "O", ""}));

  Recommence();
  Charge(
      "rows\n  IWTYPIMP 0 0 | IMPCESSEI,1,O,O,O,O,O,O,O\n  IWSIMCEEITY 0 0 "
      "| GRATUIT\n");
  ChampsOptions donation;
  Lance("Timp_SimCessEI", [&](EssaiAncien& r, const std::string& f) {
    donation = r.DebutEtude(f);
    EXPECT_TRUE(r.CessionGratuite);
  });
  EXPECT_EQ(donation[4], "O");
  EXPECT_EQ(donation[8], "O");
  EXPECT_EQ(donation[9], "");
}

TEST_F(OlderBusinessFrame, AnEmptyFlagTextAndTheSameFieldsGiveTheSameStudy) {
  Charge(std::string(testing::kFoyerDupont) + "\nrows\n  IWTYPIMP 0 0 | IMPSIMCES,1,O,O,N,O,O,N\n");
  std::vector<std::string> pages, elements, entrees;
  for (const char* flags : {"", "IMPSIMCES, 1, O, O, N, O, O, N"}) {
    SCOPED_TRACE(flags);
    Recommence();
    Charge("rows\n  IWTYPIMP 0 0 | IMPSIMCES,1,O,O,N,O,O,N\n");
    Timp_SimCess r("IMPSIMCES", testing::kCleRapport, "DU000001", &signets, &riche, &rtf, &canevas);
    r.Imprime(flags);
    pages.push_back(Pages());
    elements.push_back(trace.Texte());
    entrees.push_back(signets.empty() ? "" : signets.back());
  }
  EXPECT_EQ(pages[0], pages[1]);
  EXPECT_EQ(elements[0], elements[1]);
  EXPECT_EQ(entrees[0], entrees[1]);
  EXPECT_NE(elements[0].find("DIVUVA; PATRIMOINE PROFESSIONNEL ;Jean DUPONT;Plus-value de "
                             "cession d'actifs;Ventilation;"),
            std::string::npos)
      << elements[0];
}

TEST_F(OlderBusinessFrame, ShareSalesNumberTheirOutlineFromTwo) {
  struct Cas {
    const char* flags;
    std::vector<std::string> numeros;
  } cas[] = {
      {"IMPSIMCES,1,O,O,O,O,O,O", {"2", "3", "4", "5", "6", "7"}},
      {"IMPSIMCES,1,N,O,O,O,O,O", {"2", "3", "4", "5", "6"}},
  };
  // A job without rows: each chapter prints its title and empty tables.
  verifieMiseEnPage = false;
  Charge(testing::kFoyerDupont);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.flags);
    Recommence();
    Timp_SimCess r("IMPSIMCES", testing::kCleRapport, "DU000001", &signets, &riche, &rtf, &canevas);
    r.Imprime(c.flags);
    std::vector<std::string> numeros;
    for (const std::string& s : signets)
      if (s.rfind("IMP_", 0) != 0) numeros.push_back(s.substr(s.rfind(';') + 1));
    EXPECT_EQ(numeros, c.numeros) << ::testing::PrintToString(signets);
  }
}

// ---- Divider pages ----------------------------------------------------------

TEST_F(OlderBusinessFrame, DividerTextsOfTheOlderClasses) {
  Charge(testing::kFoyerDupont);
  struct Cas {
    const char* classe;
    const char* code;
    const char* drapeaux;
    const char* texte;  // null: no divider
    std::vector<std::string> signets;
  } cas[] = {
      // The property sale's last line follows its print code.
      {"Timp_SimCessImmo", "IMPCEIMM3", "X,1,O,O,N,O",
       "DIVUVA;SIMULATION DE CESSION IMMOBILIERE ;Jean DUPONT;Définition du bien;Comparatif "
       "assurance-vie;Comparaison des flux",
       {"IMP_Simulation Immobilière", "Entête de chapitre...;IMPCEIMM3;1"}},
      {"Timp_SimCessImmo", "IMPCEIMM2", "X,1,O,N,O,O",
       "DIVUVA;SIMULATION DE CESSION IMMOBILIERE ;Jean DUPONT;Calcul de la plus-value;"
       "Réinvestissement;",
       {"IMP_Simulation Immobilière", "Entête de chapitre...;IMPCEIMM2;1"}},
      {"Timp_SimCessImmo", "IMPCEIMM1", "X,1,N,O", nullptr, {"IMP_Simulation Immobilière"}},
      {"Timp_SimCessEI", "IMPCESSEI", "X,1,O,O,O",
       "DIVUVA;CESSION D'ENTREPRISE INDIVIDUELLE ;JEAN DUPONT;Généralités;",
       {"Entête de chapitre...;IMPCESSEI;3"}},
      {"Timp_ReprFam", "IMPSIMFAM", "X,1,O,,N,O",
       "DIVUVA;Reprise de société à l'IS (par le groupe familial);;Réinvestissement du "
       "crédit-vendeur;",
       {"Entête de chapitre;IMPSIMFAM;2"}},
      {"Timp_ReprH2", "IMPSIMH2", "X,1,O,O,O", nullptr, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.code);
    Recommence();
    Lance(
        c.classe,
        [&](EssaiAncien& r, const std::string&) {
          r.ImprimeIntercalaire(DecoupeOptions(c.drapeaux));
        },
        "", c.code);
    EXPECT_EQ(signets, c.signets);
    if (!c.texte) {
      EXPECT_TRUE(trace.elements.empty());
      continue;
    }
    ASSERT_EQ(trace.elements.size(), 1u);
    EXPECT_EQ(trace.elements[0], std::string("INTERCALAIRE|") + c.texte);
  }
}

// ---- Footers ----------------------------------------------------------------

TEST_F(OlderBusinessFrame, FooterGroupsInTheirModes) {
  verifieMiseEnPage = false;  // pages holding only their footer, on purpose
  const std::string mention = MentionPiedPage();
  struct Cas {
    const char* classe;
    const char* edition;
    int mode;
    std::vector<std::string> montre;
    std::vector<std::string> cache;
  } cas[] = {
      // Group A: mode 12 two empty lines; group B: the message and the page.
      {"Timp_SimCess", "", 12, {}, {mention, "Page"}},
      {"Timp_ReprPP", "", 12, {mention, "| Page 1/"}, {}},
      {"Timp_ReprPP", "", 11, {mention, "| Page 1/"}, {"Dossier Dupont"}},
      {"Timp_SimCess", "", 1, {mention, "Jean DUPONT"}, {}},
      {"Timp_ReprFam", "", 1, {"Jean DUPONT"}, {mention}},
      // The edition's foot line alone on group A's chapter pages, but the
      // synthesis's.
      {"Timp_SimCess", "OKAPIWEALTHCO", 1, {"rédigé sur la base"}, {"Jean DUPONT"}},
      {"TImp_Synth_SimCess", "OKAPIWEALTHCO", 1, {"Jean DUPONT"}, {"rédigé sur la base"}},
  };
  Charge(testing::kFoyerDupont);
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.edition + " " + std::to_string(c.mode));
    Recommence();
    CodeEdition = c.edition;
    TitreProduit = std::string(c.edition).empty() ? "" : "KORVANE IV";
    ImpressionsActuelles = false;
    ReglageNumerotation = {7, "Dossier Dupont", "Cession", "5"};
    Lance(c.classe, [&](EssaiAncien& r, const std::string&) {
      Tsimpression s(&r);
      LayoutReport::NouvellePageChapitre(s);
      r.ImprimePied(c.mode);
    });
    for (const std::string& t : c.montre)
      EXPECT_NE(Pages().find(Cp1252ToUtf8(t)), std::string::npos) << t << "\n" << Pages();
    for (const std::string& t : c.cache)
      EXPECT_EQ(Pages().find(Cp1252ToUtf8(t)), std::string::npos) << t;
  }
}

TEST_F(OlderBusinessFrame, ModeElevenPutsTheChapterFiveMillimetresLowerAndRestoresTheLimit) {
  verifieMiseEnPage = false;
  Charge(testing::kFoyerDupont);
  ReglageNumerotation = {7, "Dossier Dupont", "Cession", "5"};
  double limiteAvant = 0, limiteApres = -1;
  Lance("Timp_SimCesP", [&](EssaiAncien& r, const std::string&) {
    Tsimpression s(&r);
    LayoutReport::NouvellePageChapitre(s);
    limiteAvant = r.Canevas->SectionBottom();
    r.ImprimePied(11);
    limiteApres = r.Canevas->SectionBottom();
  });
  EXPECT_DOUBLE_EQ(limiteApres, limiteAvant);
  double yDossier = -1, yChapitre = -1;
  const std::string p = Pages();
  for (size_t debut = 0, fin; debut < p.size(); debut = fin + 1) {
    fin = p.find('\n', debut);
    if (fin == std::string::npos) fin = p.size();
    const std::string l = p.substr(debut, fin - debut);
    const size_t barre = l.find(" | ");
    if (barre == std::string::npos) continue;
    const double y = std::stod(l.substr(l.find(' ', l.find(' ') + 1) + 1));
    if (l.substr(barre + 3) == "Dossier Dupont") yDossier = y;
    if (l.substr(barre + 3) == "Cession - 6") yChapitre = y;
  }
  ASSERT_GE(yDossier, 0) << p;
  EXPECT_NEAR(yChapitre - yDossier, 5.0, 0.051) << p;
}

// ---- Takeovers --------------------------------------------------------------

TEST_F(OlderBusinessFrame, TheBuyersStateBelongsToEachReport) {
  Charge(std::string(testing::kFoyerDupont) +
         "\nrows\n  IW_SimRepEXC 0 0 | N,O,N\n  IW_PLIB2 0 0 | O\n");
  std::array<std::string, kAcquereursAnciens> premier{};
  bool plib = false;
  Lance("Timp_ReprPP", [&](EssaiAncien& r, const std::string& f) {
    r.DebutEtude(f);
    premier = r.EmpruntAcquereur;
    plib = r.PrelevementLiberatoire;
  });
  EXPECT_EQ(premier[1], "O");
  EXPECT_TRUE(plib);
  const std::vector<PageAcquereur> pages = PagesAcquereurs(premier);
  ASSERT_GE(pages.size(), 4u);
  EXPECT_EQ(pages[0].acquereur, 1);
  EXPECT_EQ(pages[1].champ, 6);
  EXPECT_EQ(pages[2].champ, 7);
  EXPECT_TRUE(pages[2].amortissement);
  EXPECT_EQ(pages[2].acquereur, 2);
  EXPECT_EQ(pages[3].champ, 8);
  EXPECT_EQ(pages[3].acquereur, 3);
  EXPECT_FALSE(pages[3].amortissement);

  // A second study of the same preview without borrowing buyer: no schedule.
  Recommence();
  Charge("rows\n  IW_SimRepEXC 0 0 | N,N,N\n");
  Lance("Timp_ReprPP", [&](EssaiAncien& r, const std::string& f) {
    r.DebutEtude(f);
    for (const std::string& e : r.EmpruntAcquereur) EXPECT_NE(e, "O");
    EXPECT_FALSE(r.PrelevementLiberatoire);
    for (const PageAcquereur& p : PagesAcquereurs(r.EmpruntAcquereur))
      EXPECT_FALSE(p.amortissement);
  });
}

TEST_F(OlderBusinessFrame, TheHoldingFooterNamesTheClientItRead) {
  verifieMiseEnPage = false;
  Charge(R"(
records CLIENT
  record
    1 = DU
    2 = 000001
    3 = 1
    4 = (SCI) DURAND
    6 =  Paul 
rows
  IW_OPTION 0 0 | 2 ,x
  IW_SOULTE 0 0 | O
)");
  Lance("Timp_ReprH1", [&](EssaiAncien& r, const std::string& f) {
    r.DebutEtude(f);
    EXPECT_EQ(r.OptionEtude, "2");
    EXPECT_EQ(r.AvecSoulte, "O");
    Tsimpression s(&r);
    LayoutReport::NouvellePageChapitre(s);
    r.ImprimePied(1);
  });
  // The name as the rule that moves a leading group leaves it.
  EXPECT_TRUE(Montre("| Paul ") && Montre("DURAND (SCI)")) << Pages();
}

// ---- Cover page -------------------------------------------------------------

// Jean DUPONT, married; the adviser's user record with the given items.
std::string FoyerConseiller(const std::string& nomClient, const std::string& conseiller) {
  return R"(
records CLIENT
  record
    1 = DU
    2 = 000001
    3 = 1
    4 = )" +
         nomClient + R"(
    6 = Jean
    13 = M
    14 = 1
  record
    1 = DU
    2 = 000001
    3 = 2
    4 = DUPONT
    6 = Marie
    14 = 2
records UTILISAT
  record
    1 = DU
)" + conseiller;
}

TEST_F(OlderBusinessFrame, CoverFieldsOfEachMember) {
  testing::ScratchFolder suite;
  const std::string avant = InstallFolder();
  SetInstallFolder(suite / "PROG");
  struct Cas {
    const char* classe;
    const char* nom;
    const char* element;
    size_t champs;
    std::vector<std::string> signets;
  } cas[] = {
      {"Timp_SimCess",
       "(SCI) DUPONT",
       "GARDE2",
       19,
       {"IMP_Simulation de Cession", "Page de garde;X;2"}},
      {"Timp_SimCesF", "DUPONT", "GARDE", 21, {"IMP_Simulation de Cession", "Page de garde;X;2"}},
      {"Timp_SimCessEI",
       "DUPONT",
       "GARDE",
       19,
       {"IMP_Simulation Cession d'Ent. Ind.", "Page de garde;X;2"}},
      {"Timp_ReprPP",
       "(SCI) DUPONT",
       "GARDE",
       23,
       {"IMP_Simulation : Reprise", "Page de garde;X;1"}},
      {"Timp_ReprEI", "DUPONT", "GARDE", 23, {"IMP_Simulation : Reprise", "Page de garde;X;2"}},
  };
  // No signature: first name and name sign, the adviser's own address.
  Charge(FoyerConseiller("DUPONT",
                         "    2 = MAR;TIN\n    3 = Luc\n    4 = 1 rue A\n"
                         "    5 = Bât B\n    7 = Lyon\n    6 = 69001\n"));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe);
    Recommence();
    HLitRecherche("CLIENT", "CODCLI", "DU0000011");
    EcritTexteItemHF("CLIENT", items::client::Nom, c.nom);
    std::string texte;
    Lance(c.classe, [&](EssaiAncien& r, const std::string&) {
      if (r.Description().garde.formeVente) {
        r.NouvellePageSection();
        r.ImprimePageDeGarde();
      } else {
        r.ImprimeDebutReprise(DecoupeOptions("X,1,"));
      }
      texte = r.TextePageDeGarde();
    });
    ASSERT_EQ(trace.elements.size(), 1u);
    EXPECT_EQ(trace.elements[0].substr(0, trace.elements[0].find('|')), c.element);
    EXPECT_EQ(signets, c.signets);
    const std::vector<std::string> f = ChampsTexte(texte);
    ASSERT_EQ(f.size(), c.champs);
    EXPECT_EQ(f[2], "Etude réalisée le 07/03/2024, par Luc MAR TIN")
        << "a \";\" of the adviser's name cannot shift the fields";
    EXPECT_EQ(f[3], "1 rue A");
    EXPECT_EQ(f[5], "69001 Lyon");
    EXPECT_EQ(f[10], "") << "no parameter file: no logo";
    // No work date: the figures' date and the study's are today's.
    EXPECT_EQ(f[c.champs - 3], "07/03/2024");
    EXPECT_EQ(f[c.champs - 2], "");
    EXPECT_EQ(f[8], c.champs == 23 ? "" : "Données chiffrées au 07/03/2024");
    EXPECT_EQ(f.back(), "Luc MAR TIN");
  }
  SetInstallFolder(avant);
}

TEST_F(OlderBusinessFrame, TheCoverLogoIsTheLastLogoLineOrNone) {
  testing::ScratchFolder suite;
  const std::string avant = InstallFolder();
  SetInstallFolder(suite / "PROG");
  suite.Write("PROG/logos/cabinet.bmp", "BM....");
  Charge(FoyerConseiller("DUPONT", ""));
  const struct {
    const char* lignes;
    const char* logo;
  } cas[] = {
      {"LOGO=logos\\autre.bmp,1\r\nLOGO=logos\\cabinet.bmp,1\r\n", "logos\\cabinet.bmp"},
      {"[COMPOSANTS]\r\n", kLogoParDefaut},
      {"LOGO=logos\\absent.bmp,1\r\n", ""},  // not a picture of the installation
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.lignes);
    Recommence();
    suite.Write("FIC01/PARAM.DTA", c.lignes);
    std::string texte;
    Lance("Timp_SimCess",
          [&](EssaiAncien& r, const std::string&) { texte = r.TextePageDeGarde(); });
    EXPECT_EQ(ChampsTexte(texte)[10], c.logo);
  }
  SetInstallFolder(avant);
}

}  // namespace
}  // namespace velmora
