// The frame of the business family: the three flag tests, the reads of the
// job's rows, the footer forms in every numbering mode, the cover page's
// fields (adviser, logo, addressee, element) and the divider pages of the
// classes, those built from the job's rows included.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "document/base/print_constants.h"
#include "document/style/editions.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"
#include "reports/common/study_cover.h"
#include "reports/current/business/business_frame.h"
#include "reports/current/legal_form/legal_form_frame.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// Exercises the common base of the business reports piece by piece, without a full study.
// EssaiAffaires is a RapportAffaires built from the description of a named class, with a study
// body supplied by the test; Lance builds it on the harness's canvas, bookmarks and RTF parser,
// then prints it. The tests read the result as drawn lines through Pages, as page elements through
// trace, or as cover fields through ChampsAffaires, which keeps only fields closed by a semicolon.
// Loops that print several cases call Recommence before each one, so that its output is judged
// alone.
std::vector<std::string> ChampsAffaires(const std::string& texte) {
  std::vector<std::string> champs;
  size_t debut = 0;
  for (size_t p; (p = texte.find(';', debut)) != std::string::npos; debut = p + 1)
    champs.push_back(texte.substr(debut, p - debut));
  return champs;
}

TEST(BusinessFrame, FlagTests) {
  // Cut as the drivers cut them: blanks and NULs go, case stays.
  const ChampsOptions f = DecoupeOptions(std::string("X,1,N,O,o, O,,N\0O", 17));
  // Fields count from 0, so field 2 is "N", 3 is "O", 4 is "o" and 6 is empty. Oui wants exactly
  // "O". SaufNon refuses "N" and therefore accepts the empty field 6 and even field 63, far past
  // the end of the line. NonVide takes whatever is not empty, "N" included.
  struct Cas {
    int champ;
    TestDrapeau test;
    bool attendu;
  } cas[] = {
      {3, TestDrapeau::Oui, true},      {4, TestDrapeau::Oui, false},  // "o" is not "O"
      {5, TestDrapeau::Oui, true},                                     // " O" is
      {6, TestDrapeau::Oui, false},     {2, TestDrapeau::Oui, false},
      {7, TestDrapeau::Oui, false},                                    // "N\0O" is "NO"
      {2, TestDrapeau::SaufNon, false}, {4, TestDrapeau::SaufNon, true},
      {6, TestDrapeau::SaufNon, true},  {63, TestDrapeau::SaufNon, true},
      {6, TestDrapeau::NonVide, false}, {2, TestDrapeau::NonVide, true},
      {4, TestDrapeau::NonVide, true},  {-1, TestDrapeau::Oui, true},  // a line always listed
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.champ);
    EXPECT_EQ(SectionChoisie(f, c.champ, c.test), c.attendu);
  }
}

TEST(BusinessFrame, EveryClassOfTheFamilyIsDescribedOnce) {
  // The two practice-to-company studies are the change-of-legal-form frame's.
  const auto& d = DescriptionsRapportsAffaires();
  EXPECT_EQ(d.size(), 11u);
  EXPECT_EQ(DescriptionRapportAffairesDeClasse("Timp_Sel_V2"), nullptr);
  // Addresses are compared, so the search must return the table's own entry. If two entries bore
  // the same class name, one of them would get the other's address and fail.
  for (const auto& x : d) EXPECT_EQ(DescriptionRapportAffairesDeClasse(x.classe), &x) << x.classe;
  EXPECT_EQ(DescriptionRapportAffairesDeClasse("Timp_gene_V2"), nullptr);
}

// A class of the family whose driver is given by the test.
class EssaiAffaires : public RapportAffaires {
 public:
  // The description is dereferenced at once, so classe must be a name the family's table holds;
  // for others, such as "Timp_Sel_V2", the search returns null.
  EssaiAffaires(const char* classe, std::vector<std::string>* signets, ReportCanvas* canevas,
        Trtf_parseur* rtf)
      : RapportAffaires(*DescriptionRapportAffairesDeClasse(classe), "X", testing::kCleRapport,
                        "DU000001", signets, nullptr, rtf, canevas) {}
  // Must be set before Imprime, because calling an empty std::function throws. Lance does it
  // between building the report and printing it.
  std::function<void(EssaiAffaires&)> etude;
  void ImprimeEtude(const std::string&) override { etude(*this); }
};

class BusinessFrameReport : public testing::ReportHarness {
 protected:
  // The numbering and the work date are globals; both are put back here so that a test may set
  // them and end at any point.
  void TearDown() override {
    ReglageNumerotation = {};
    ReinitialiseDateSimulation();
    testing::ReportHarness::TearDown();
  }
  // The report lives only during this call. A test that needs something from it must copy it out
  // inside etude, or read the harness's canvas, trace and bookmarks afterwards.
  void Lance(const char* classe, const std::function<void(EssaiAffaires&)>& etude) {
    EssaiAffaires r(classe, &signets, &canevas, &rtf);
    r.etude = etude;
    r.Imprime("");
  }
  // The lines drawn on the pages, "y | text", UTF-8.
  std::vector<std::string> Lignes() const {
    std::vector<std::string> r;
    const std::string p = Pages();
    for (size_t debut = 0, fin; debut < p.size(); debut = fin + 1) {
      fin = p.find('\n', debut);
      // A last line without a newline ends with the text; debut then passes the size and the loop
      // stops.
      if (fin == std::string::npos) fin = p.size();
      r.push_back(p.substr(debut, fin - debut));
    }
    return r;
  }
  // Pages gives UTF-8 while the argument is taken as code page 1252, where an accented letter is
  // one byte instead of two. Without the conversion no accented text would be found.
  bool Montre(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
};

// ---- Reading the job's rows ---------------------------------------------------

TEST_F(BusinessFrameReport, ReadsKeepToTheJobAndTheCodeAsked) {
  Charge(std::string(testing::kFoyerDupont) + R"(
rows
  IWSIMREP 0 0 | court
  IWSIMREPR1 1 0 | Jean,DUPONT
  IWSIMREPR1 1 0 | second,du même numéro
  IWSIMREPR1 3 0 | Paul,MARTIN
  IWSIMREPR10 1 0 | voisin
)");
  const LecteurAffaires l(testing::kCleRapport);
  // Three rows: two numbered 1 and one numbered 3. The rows of IWSIMREP and IWSIMREPR10 stay out
  // although their codes begin alike.
  EXPECT_EQ(l.Groupe("IWSIMREPR1").size(), 3u);
  // Two rows bear the number 1 and the first one answers. Cells count from 0, so cell 1 of
  // "Jean,DUPONT" is the surname; Numerotees, below, gives both rows.
  EXPECT_EQ(l.Ligne("IWSIMREPR1", 1).cellules[1], "DUPONT");
  EXPECT_EQ(l.Ligne("IWSIMREPR1", 3).texte, "Paul,MARTIN");
  EXPECT_FALSE(l.Ligne("IWSIMREPR1", 2).trouvee) << "no row of that number: none, not the next";
  EXPECT_FALSE(l.Ligne("IWSIMREPR").trouvee) << "a code's neighbours do not answer for it";
  EXPECT_FALSE(l.Ligne("IWSIMREPR2", 1).trouvee);
  EXPECT_EQ(l.Numerotees("IWSIMREPR1", 1).size(), 2u);
  EXPECT_TRUE(LecteurAffaires("20240307140510").Groupe("IWSIMREPR1").empty())
      << "another job's rows";
  int vus = 0;
  // The visitor's result says whether to go on: true after the first row, false after the second,
  // so the third is not visited.
  l.Parcours("IWSIMREPR1", [&](const LigneAffaires&) { return ++vus < 2; });
  EXPECT_EQ(vus, 2);
  // The part up to the underscore is dropped, the semicolon becomes a space and the carriage
  // return goes.
  EXPECT_EQ(LibelleDeDonnees("FLAG_Vente;totale\r"), "Vente totale");
}

// ---- Footers ------------------------------------------------------------------

TEST_F(BusinessFrameReport, FootersOfEachFormInEveryNumberingMode) {
  // Both sentences are converted once, since they are searched for in the UTF-8 text of Pages.
  const std::string mention = Cp1252ToUtf8(MentionPiedPage());
  const std::string phrase = Cp1252ToUtf8(kMentionPiedTransformation);
  struct Cas {
    const char* classe;
    int type;             // numbering type
    const char* modes;    // as the section asks
    std::vector<std::string> montre;
    std::vector<std::string> cache;
  } cas[] = {
      // Form A: numbered throughout (type 4), a chapter page says its page
      // (mode 21), a cover or divider page nothing (mode 22), even after
      // the first page.
      {"Timp_SimCess_V2", 4, "1,1", {mention, "Page 2/"}, {"Dossier Dupont"}},
      {"Timp_SimCess_V2", 4, "1,2", {}, {mention, "Page"}},
      {"Timp_SimCess_V2", 0, "1,1", {mention, "Jean DUPONT"}, {"Page"}},
      {"Timp_SimCess_V2", 0, "1,2", {}, {mention, "Jean DUPONT"}},
      // Form B as A; form C pages every mode but 1 and 2.
      {"Timp_PayDiffere_V2", 4, "1,2", {}, {mention, "Page"}},
      {"Timp_ReprPP_V2", 4, "1,2", {mention, "Page 2/"}, {}},
      {"Timp_ReprPP_V2", 3, "1,1", {mention, "Page 2/"}, {"Dossier Dupont"}},
      {"Timp_ReprPP_V2", 0, "1,1", {"Jean DUPONT"}, {mention}},
      {"TImp_Synth_SimCess_V2", 0, "1,1", {mention, "Jean DUPONT"}, {}},
  };
  verifieMiseEnPage = false;  // pages holding only their footer, on purpose
  Charge(testing::kFoyerDupont);
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe) + " " + std::to_string(c.type) + " " + c.modes);
    Recommence();
    // Set before Lance, because the footers are composed from this global while the report prints.
    ReglageNumerotation = {c.type, "Dossier Dupont", "Cession", "5"};
    Lance(c.classe, [&](EssaiAffaires& r) {
      Tsimpression s(&r);
      // Two pages are opened and the mode is asked for on the second, which is the page that the
      // "Page 2/" texts look for.
      LayoutReport::NouvellePageChapitre(s);
      r.EcritTexte("Corps");
      LayoutReport::NouvellePageChapitre(s);
      s.EcritEntetePied(c.modes);
      // A page with its footer alone is left out: the chapter says something.
      r.EcritTexte("Corps");
    });
    for (const std::string& t : c.montre) EXPECT_NE(Pages().find(t), std::string::npos) << t;
    // The hidden texts are searched for in the whole output, so they must be missing from the
    // first page as well.
    for (const std::string& t : c.cache) EXPECT_EQ(Pages().find(t), std::string::npos) << t;
  }
}

TEST_F(BusinessFrameReport, ModeElevenPutsTheChapterAndRunningNumberFiveMillimetresLower) {
  verifieMiseEnPage = false;
  Charge(testing::kFoyerDupont);
  // The expected "Cession - 6" comes from these values: the chapter's name, then one more than the
  // "5" given here, on the report's only page.
  ReglageNumerotation = {7, "Dossier Dupont", "Cession", "5"};
  Lance("Timp_SimCess_V2", [](EssaiAffaires& r) {
    Tsimpression s(&r);
    LayoutReport::NouvellePageChapitre(s);
    // The footer is asked for directly by its mode number, not through a section's "1,1" style of
    // request as in the test above.
    r.ImprimePied(11);
  });
  // -1 marks a line not found. Only yMention is asserted, but a missing dossier or chapter line
  // still fails the two comparisons after it, as -1 can neither equal a position that is zero or
  // more nor lie 5 mm below it.
  double yMention = -1, yDossier = -1, yChapitre = -1;
  for (const std::string& l : Lignes()) {
    const size_t barre = l.find(" | ");
    if (barre == std::string::npos) continue;
    // The two nested searches find the second space of the line, and the number after it is the
    // height: in "2 165.0 249.0 Calibri 8" stod reads 249.0 and stops at the next space.
    const double y = std::stod(l.substr(l.find(' ', l.find(' ') + 1) + 1));
    const std::string texte = l.substr(barre + 3);
    if (texte == Cp1252ToUtf8(MentionPiedPage())) yMention = y;
    if (texte == "Dossier Dupont") yDossier = y;
    if (texte == "Cession - 6") yChapitre = y;
  }
  ASSERT_GE(yMention, 0);
  EXPECT_DOUBLE_EQ(yDossier, yMention);
  // The positions are read back from text with one decimal, so the gap is compared with a small
  // tolerance instead of exactly.
  EXPECT_NEAR(yChapitre - yDossier, 5.0, 0.051) << Pages();
}

TEST_F(BusinessFrameReport, TransformationMode1KeepsItsFixedSentenceInEveryEdition) {
  verifieMiseEnPage = false;
  Charge(testing::kFoyerDupont);
  // Derives from RapportTransformation because the business family has no description for
  // "Timp_Sel_V2", so Lance could not build it.
  class Sel : public RapportTransformation {
   public:
    using RapportTransformation::RapportTransformation;
    void ImprimeChapitres(const std::string&) override {
      Tsimpression s(this);
      NouvellePageChapitre(s);
      s.EcritEntetePied("1,1");
    }
  };
  Sel r("Timp_Sel_V2", "IMPSELARL", testing::kCleRapport, "DU000001", &signets, nullptr, &rtf,
        &canevas);
  r.Imprime("");
  EXPECT_TRUE(Montre("il ne saurait pas avoir valeur d'expertise."));
}

// ---- Cover page ----------------------------------------------------------------

// Jean DUPONT, married to Marie; the adviser's user record (number "DU")
// with the given items.
std::string FoyerAffaires(const std::string& nomClient, const std::string& etat,
                  const std::string& conseiller) {
  // The pieces are pasted in as they are. The adviser's items come last, so conseiller must hold
  // complete, indented item lines; an empty one leaves a record with nothing but its number.
  return R"(
records CLIENT
  record
    1 = DU
    2 = 000001
    3 = 1
    4 = )" + nomClient + R"(
    6 = Jean
    13 = )" + etat + R"(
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

TEST_F(BusinessFrameReport, CoverFieldsOfTheSaleAndTakeoverForms) {
  const std::filesystem::path dossier = std::filesystem::current_path();
  struct Cas {
    const char* classe;
    const char* nom;
    const char* etat;
    const char* element;
    // Empty means that the addressee is not checked for this case, not that the field must be
    // empty. The same holds for an empty list of bookmarks.
    const char* destinataire;
    std::vector<std::string> signets;
  } cas[] = {
      {"Timp_SimCess_V2", "DUPONT", "M", "GARDE",
       "Madame Marie DUPONT et Monsieur Jean DUPONT",
       {"IMP_Simulation de Cession", "Page de garde;X;2"}},
      {"Timp_SimCess_V2", "DUPONT", "N", "GARDE", "Monsieur Jean DUPONT",
       {"IMP_Simulation de Cession", "Page de garde;X;2"}},
      {"Timp_SimCess_V2", "(SCI) DUPONT", "U", "GARDE2", "", {}},
      {"Timp_SimCessEI_V2", "DUPONT", "M", "GARDE", "",
       {"IMP_Simulation Cession d'Ent. Ind.", "Page de garde;X;2"}},
      {"Timp_ReprPP_V2", "(SCI) DUPONT", "M", "GARDE", "PAR DES PERSONNES PHYSIQUES", {}},
      {"Timp_ReprH1_V2", "DUPONT", "M", "GARDE",
       "HOLDING DE REPRISE  (Régime d'intégration fiscale)", {}},
      {"Timp_ReprEI_V2", "DUPONT", "M", "GARDE", "ENTREPRISE INDIVIDUELLE",
       {"Page de garde;X;2"}},
  };
  // The adviser bears the client's name here: "Jean DUPONT" in fields 2 and 18 comes from the
  // UTILISAT record, not from CLIENT, whose name changes with the cases.
  Charge(FoyerAffaires("DUPONT", "M", "    2 = DUPONT\n    3 = Jean\n    8 = 0102030405\n"));
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.nom + " " + c.etat);
    Recommence();
    // The cover reads the client's record its driver left in the buffer.
    HLitRecherche("CLIENT", "CODCLI", "DU0000011");
    EcritTexteItemHF("CLIENT", items::client::Nom, c.nom);
    EcritTexteItemHF("CLIENT", items::client::SituationFamille, c.etat);
    std::string texte;
    Lance(c.classe, [&](EssaiAffaires& r) {
      // The sale form leaves the cover's page to its driver.
      if (r.Description().garde.formeVente) r.NouvellePageSection();
      r.ImprimePageDeGarde();
      // Taken inside the function because the report no longer exists once Lance returns.
      texte = r.TextePageDeGarde();
    });
    ASSERT_EQ(trace.elements.size(), 1u);
    // Keeps what stands before the first "|", the kind of element: "GARDE" or "GARDE2".
    EXPECT_EQ(trace.elements[0].substr(0, trace.elements[0].find('|')), c.element);
    const std::vector<std::string> f = ChampsAffaires(texte);
    ASSERT_EQ(f.size(), 19u);
    // The takeover classes are those with "Repr" in their name; the others count as sales, which
    // carry the dated figures line in field 8 and leave fields 14 and 15 empty.
    const bool vente = std::string(c.classe).find("Repr") == std::string::npos;
    if (*c.destinataire) {
      EXPECT_EQ(f[1], c.destinataire);
    }
    EXPECT_EQ(f[2], "Etude réalisée le 07/03/2024, par Jean DUPONT")
        << "a blank document name: the adviser's own names";
    EXPECT_EQ(f[6], "Tél : 0102030405") << "no fax stored: no label";
    EXPECT_EQ(f[8], vente ? "Données chiffrées au 07/03/2024" : "");
    // Two empty fields joined by a comma give "," alone, so one comparison covers both forms.
    EXPECT_EQ(f[14] + "," + f[15], vente ? "," : "10000,850");
    EXPECT_EQ(f[18], "Jean DUPONT");
    if (!c.signets.empty()) {
      EXPECT_EQ(signets, c.signets);
    }
  }
  EXPECT_EQ(std::filesystem::current_path(), dossier);
}

TEST_F(BusinessFrameReport, TheFormsOfAddressNameTheCoupleThenTheClient) {
  Charge(FoyerAffaires("DUPONT", "M", ""));
  std::string texte;
  Lance("Timp_SimCessEI_V2", [&](EssaiAffaires& r) { texte = r.TextePageDeGarde(); });
  // Asserted because the next line dereferences it. The two forms of address are then taken from
  // this object instead of being written out, so the test bears on the order: client, spouse, then
  // the client's name.
  ASSERT_TRUE(DetailClientCourant);
  const TDetailClient& d = *DetailClientCourant;
  EXPECT_EQ(ChampsAffaires(texte)[1],
            d.DonneDesignation() + " et " + d.DonneDesignationConjoint() + " Jean DUPONT");
}

TEST_F(BusinessFrameReport, TheLogoComesFromTheLastLogoLineAndMustBeAPicture) {
  testing::ScratchFolder suite;
  const std::string avant = InstallFolder();
  SetInstallFolder(suite / "PROG");
  // "BM" is the signature that opens a BMP file. The second file has the right extension but not
  // those two bytes, so it tests the content and not the name.
  suite.Write("PROG/logos/cabinet.bmp", "BM....");
  suite.Write("PROG/logos/texte.bmp", "pas une image");
  // The name ends at the comma of the last LOGO line. The fourth and fifth cases use the same two
  // kinds of line in opposite orders: a last line without a comma gives an empty logo, not the
  // default one, while an earlier line without a comma does no harm.
  const struct {
    const char* lignes;
    const char* logo;
  } cas[] = {
      {"[COMPOSANTS]\r\nLOGO=logos\\cabinet.bmp,1\r\n", "logos\\cabinet.bmp"},
      {"LOGO=C:\\img\\l.bmp,1\r\n", kLogoParDefaut},  // a missing file
      {"LOGO=logos\\texte.bmp,1\r\n", kLogoParDefaut},  // no picture's signature
      {"LOGO=logos\\cabinet.bmp,1\r\nLOGO=logos\\cabinet.bmp\r\n", ""},  // the last: no comma
      {"LOGO=logos\\cabinet.bmp\r\nLOGO=logos\\cabinet.bmp,2\r\n", "logos\\cabinet.bmp"},
      {"LOGO=//serveur/logos/cabinet.bmp,1\r\n", kLogoParDefaut},
  };
  const std::filesystem::path dossier = std::filesystem::current_path();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.lignes);
    // The parameters are rewritten for each case and sit in FIC01, beside the install folder PROG.
    // LogoPageGarde must read them again on each call, or the later cases would get the first
    // answer.
    suite.Write("FIC01/PARAM.DTA", c.lignes);
    EXPECT_EQ(LogoPageGarde(), c.logo);
  }
  EXPECT_EQ(std::filesystem::current_path(), dossier);
  SetInstallFolder(avant);
}

// ---- Divider pages ------------------------------------------------------------

TEST_F(BusinessFrameReport, AnEmptyFieldThreePrintsOnlyTheDividersOfTheNTest) {
  Charge(testing::kFoyerDupont);
  // Field 2 "O" for the two classes that test it; field 3 empty for all.
  const ChampsOptions f = DecoupeOptions("X,1,O,,O,O,O,O");
  // Cases marked false belong to classes that want "O" in field 3, where an empty field counts as
  // no. Those marked true refuse only "N", so the empty field lets the divider print.
  struct Cas {
    const char* classe;
    bool imprime;
  } cas[] = {{"Timp_SimCess_V2", false},       {"Timp_SimCessEI_V2", false},
             {"Timp_ReprPP_V2", true},         {"Timp_ReprFam_V2", true},
             {"Timp_ReprEI_V2", true},         {"Timp_PayDiffere_V2", true},
             {"TImp_Synth_SimCess_V2", true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe);
    Recommence();
    Lance(c.classe, [&](EssaiAffaires& r) { r.ImprimeIntercalaire(f, "Jean DUPONT"); });
    EXPECT_EQ(trace.elements.size(), c.imprime ? 1u : 0u);
  }
}

TEST_F(BusinessFrameReport, DividerTextsOfTheClasses) {
  // The rows test the cleaning of names. "Paul,MARTIN,40" must give "Paul MARTIN", without the
  // outer blanks or the third cell; the semicolon in "Luc;Anne" becomes a space; IW_SIMREPR2 has a
  // row 2 but no row 1 and so adds no line.
  const std::string lignes = R"(
rows
  IW_SIMREPR1 1 0 |  Paul,MARTIN,40 
  IW_SIMREPR3 1 0 | Luc;Anne,BRUN
  IW_SIMREPR2 2 0 | pas la première ligne,X
  IWSIMCEEIT 0 0 |  Donation  
)";
  Charge(testing::kFoyerDupont);
  struct Cas {
    const char* classe;
    const char* drapeaux;
    // Passed by the caller, it decides the title. The word in "Détail de la donation" comes from
    // the IWSIMCEEIT row instead, which is why one case has false here, a sale in its title and a
    // donation in its detail.
    bool donation;
    // Null means that no divider may print, as when field 3 is "N" for Timp_ReprPP_V2.
    const char* texte;
  } cas[] = {
      {"Timp_SimCess_V2", "X,1,N,O,O,N,O,O", false,
       "DIVUVA; PATRIMOINE PROFESSIONNEL ;Jean DUPONT;Paramètres de la cession;Ventilation;"
       "Réinvestissement;"},
      {"Timp_ReprPP_V2", "X,1,O,N", false, nullptr},
      {"Timp_ReprPP_V2", "X,1,O,,,O,O,O,O", false,
       "DIVUVA;Reprise de société à l'IS (personne physique);Jean DUPONT;Informations "
       "générales;Paul MARTIN;Luc Anne BRUN;"},
      {"Timp_SimCessEI_V2", "X,1,O,O,N,N,N,N,O,O", false,
       "DIVUVA;CESSION D'ENTREPRISE INDIVIDUELLE ;Jean DUPONT;Détail de la donation;"
       "Réinvestissement;"},
      {"Timp_SimCessEI_V2", "X,1,O,O,N,N,N,N,N,O", true,
       "DIVUVA;DONATION DE L'ENTREPRISE INDIVIDUELLE ;Jean DUPONT;Coût global de la donation;"},
      {"TImp_Synth_SimCess_V2", "X,1,O,,X", false,
       "DIVUVA; PATRIMOINE PROFESSIONNEL ;Jean DUPONT;Synthèse budgétaire;"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.drapeaux);
    Recommence();
    // Loaded again for each case, after Recommence and before Lance, since the divider's names and
    // kind of transfer are read from these rows.
    Charge(lignes);
    Lance(c.classe, [&](EssaiAffaires& r) {
      r.ImprimeIntercalaire(DecoupeOptions(c.drapeaux), "Jean DUPONT", c.donation);
    });
    if (!c.texte) {
      EXPECT_TRUE(trace.elements.empty());
      continue;
    }
    ASSERT_EQ(trace.elements.size(), 1u);
    EXPECT_EQ(trace.elements[0], std::string("INTERCALAIRE|") + c.texte);
  }
}

TEST_F(BusinessFrameReport, AKindOfTransferMissingIsASale) {
  Charge(testing::kFoyerDupont);
  // No rows are loaded, so the kind of transfer is missing and the detail line falls back to
  // "vente". Field 8 is the last "O" of the options, and it brings the only line listed.
  Lance("Timp_SimCessEI_V2", [&](EssaiAffaires& r) {
    r.ImprimeIntercalaire(DecoupeOptions("X,1,O,O,N,N,N,N,O"), "JEAN DUPONT");
  });
  ASSERT_EQ(trace.elements.size(), 1u);
  EXPECT_EQ(trace.elements[0],
            "INTERCALAIRE|DIVUVA;CESSION D'ENTREPRISE INDIVIDUELLE ;JEAN DUPONT;Détail de la vente;");
  // The whole list is compared: a divider printed alone adds its own chapter bookmark and no
  // "IMP_" title.
  EXPECT_EQ(signets, std::vector<std::string>{"Entête de chapitre...;X;3"});
}

}  // namespace
}  // namespace velmora
