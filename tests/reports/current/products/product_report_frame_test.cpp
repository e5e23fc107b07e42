// The frame of the retirement, provident and life-insurance reports: the
// classes created from their print codes, the chapters the option row
// chooses, the divider, the footers, the row readers and the open dossier
// given back whatever a chapter does.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/base/print_constants.h"
#include "foundation/database/current_dossier.h"
#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/products/partial_withdrawals_pp.h"
#include "reports/current/products/product_report_frame.h"
#include "reports/current/products/provident_review_report.h"
#include "reports/current/products/register.h"
#include "reports/support/report_harness.h"
#include "wizard/report_classes.h"

namespace velmora {
namespace {

// Every class of the family on its bare frame, then the classes drawn so far
// over them, as the program registers them.
void EnregistreCadresProduits() {
  ReinitialiseClassesImpression();
  for (const DescriptionRapportProduit& d : DescriptionsRapportsProduits()) {
    const DescriptionRapportProduit* description = &d;
    EnregistreClasseImpression(d.classe, [description](const ArgumentsDocument& a) {
      return std::unique_ptr<Timp_rtf_document>(new RapportProduit(
          *description, a.codeDocument, a.cleDossier, a.codeClient, a.signets, a.rich, a.rtf,
          a.canevas));
    });
  }
  RegisterProductReports();
}

class ProductFrame : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
  }
  void TearDown() override {
    ReinitialiseClassesImpression();
    ReinitialiseDeviseCourante();
    CodeEdition.clear();
    TitreProduit.clear();
    testing::ReportHarness::TearDown();
  }

  // Whether a footer line (below 270 mm) shows that text.
  bool PiedMontre(const std::string& texte) const {
    const std::string pages = Pages();
    size_t debut = 0;
    while (debut < pages.size()) {
      size_t fin = pages.find('\n', debut);
      if (fin == std::string::npos) fin = pages.size();
      const std::string ligne = pages.substr(debut, fin - debut);
      debut = fin + 1;
      const size_t barre = ligne.find(" | ");
      if (barre == std::string::npos || ligne.substr(barre + 3) != texte) continue;
      double page = 0, x = 0, y = 0;
      if (std::sscanf(ligne.c_str(), "%lf %lf %lf", &page, &x, &y) == 3 && y > 270) return true;
    }
    return false;
  }

  // The titles drawn, in order ("Titre" elements).
  std::vector<std::string> Titres() const {
    std::vector<std::string> t;
    for (const std::string& e : trace.elements)
      if (e.rfind("Titre|", 0) == 0) t.push_back(e.substr(6));
    return t;
  }
  std::string Intercalaire() const {
    for (const std::string& e : trace.elements)
      if (e.rfind("INTERCALAIRE", 0) == 0) return e;
    return "";
  }
  int PagesDessinees() const {
    int n = 0;
    for (const auto& page : canevas.Pages()) n += page.items.empty() ? 0 : 1;
    return n;
  }
};

TEST_F(ProductFrame, EveryPrintCodeCreatesItsClassWithItsDocumentCode) {
  EnregistreCadresProduits();
  ASSERT_EQ(DescriptionsRapportsProduits().size(), 24u);
  for (const DescriptionRapportProduit& d : DescriptionsRapportsProduits()) {
    SCOPED_TRACE(d.classe);
    Recommence();
    // The income top-up prints only where the household wishes an income.
    Charge(std::string(testing::kFoyerDupont) + "\nrows\n  IWPARAMPUPP 4 0 | DU0000011,12000\n");
    const std::string flags = std::string(d.codeImpression) + ",1,O,O";
    EXPECT_EQ(ImprimeParCode(d.codeImpression, flags), d.classe);
    ASSERT_FALSE(signets.empty());
    EXPECT_EQ(signets.front(), d.titreSignet);
    if (d.genre != GenreIntercalaire::NouvellePage) {
      ASSERT_GE(signets.size(), 2u);
      EXPECT_EQ(signets[1], d.libelleSignet + ";" + d.codeDocument + ";1");
    }
  }
  // The one class whose document code is not its print code.
  EXPECT_STREQ(DescriptionRapportProduitDeClasse("Timp_VerLibRtViag_V2")->codeDocument, "IMPVLIB");
}

TEST_F(ProductFrame, TheProgramRegistersTheClassesWhoseChaptersAreDrawn) {
  ReinitialiseClassesImpression();
  RegisterProductReports();
  EXPECT_EQ(ClassesImpressionEnregistrees(),
            (std::vector<std::string>{"Timp_AssVieN", "Timp_FiscaRetraitPU_V2", "Timp_ProjEvolPrev_V2",
                                      "Timp_RenViagPP_V2", "Timp_RenViagPU_V2", "Timp_RetPartPP_V2",
                                      "Timp_RetPartPU_V2", "Timp_SimKDCRevAut_V2", "Timp_SimKDCViag_V2",
                                      "Timp_SimMad_V2", "Timp_SimNewPER_V2", "Timp_SimPERP_V2",
                                      "Timp_SimTempDec_V2", "Timp_SimVieEntPPAuto_V2", "Timp_SimVieEntPP_V2",
                                      "Timp_SimVieEntPU_V2", "Timp_SortCapPP_V2", "Timp_SortCapPU_V2",
                                      "Timp_VerLibRtViag_V2", "Timp_VerRetLib_V2", "Timp_preco_V2",
                                      "Timp_prevo_V2", "Timp_pupp_V2", "Timp_retraite_V2"}));
}

TEST_F(ProductFrame, TheOptionRowChoosesTheDividerAndTheChapters) {
  EnregistreCadresProduits();
  const std::string titreCapi = "SIMULATION ASSURANCE-VIE ; Phase de capitalisation ;DIVUVA";
  const std::string titreConstants =
      "SIMULATION ASSURANCE-VIE ; Phase de retrait (€ constants) ;DIVUVA";
  struct Cas {
    const char* code;
    const char* ligneOptions;  // empty: no option row
    const char* flags;
    std::vector<std::string> titres;
    std::vector<std::string> signets;
    std::string intercalaire;
    int pages;
  } cas[] = {
      {"IMPPPRP", "IMPPPRP,1,N,O,N,O", "", {titreCapi, titreConstants},
       {"IMP_Retrait partiels à partir d'une PP", "Phase de capitalisation;IMPPPRP;2",
        "Phase de retrait (€ constants);IMPPPRP;4"},
       "", 2},
      {"IMPPPRP", "IMPPPRP,1,O,O,O,O", "",
       {titreCapi, "SIMULATION ASSURANCE-VIE ; Phase de retrait (€ courants) ;DIVUVA",
        titreConstants},
       {"IMP_Retrait partiels à partir d'une PP", "Entête de chapitre;IMPPPRP;1",
        "Phase de capitalisation;IMPPPRP;2", "Phase de retrait (€ courants);IMPPPRP;3",
        "Phase de retrait (€ constants);IMPPPRP;4"},
       "INTERCALAIRE+|DIVUVA;SIMULATION ASSURANCE-VIE;Jean DUPONT;Versements successifs "
       "programmés, sortie en retraits partiels;Phase de capitalisation;Phase de retrait (€ "
       "courants);Phase de retrait (€ constants);",
       4},
      // The single premium names the long currency word on its divider.
      {"IMPPURP", "IMPPURP,1,O,N,O,N,N", "",
       {"SIMULATION ASSURANCE-VIE ; Phase de retrait (euros courants) ;DIVUVA"},
       {"IMP_Retrait partiels à partir d'une PU", "Entête de chapitre;IMPPURP;1",
        "Phase de retrait (euros courants);IMPPURP;3"},
       "INTERCALAIRE+|DIVUVA;SIMULATION ASSURANCE-VIE;Jean DUPONT;Versement unique - Sortie en "
       "retraits partiels;Phase de retrait (euros courants);",
       2},
      // Lower case selects nothing; a study that prints no page stays out of
      // the outline.
      {"IMPPPRP", "IMPPPRP,1,o,o,o,o", "", {}, {}, "", 0},
      // No option row and no flags: nothing printed, no outline entry.
      {"IMPPPRP", "", "", {}, {}, "", 0},
      // The partial-surrender study reads four "O" after a missing row:
      // divider and its first two chapters.
      {"IMPRACH", "", "", {}, {}, "", 3},
      {"IMPPUPP", "IMPPUPP,1,N", "", {}, {}, "", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.code) + " " + c.ligneOptions);
    Recommence();
    std::string fixture = testing::kFoyerDupont;
    if (*c.ligneOptions) fixture += std::string("\nrows\n  IWTYPIMP 0 0 | ") + c.ligneOptions + "\n";
    Charge(fixture);
    ImprimeParCode(c.code, c.flags);
    EXPECT_EQ(PagesDessinees(), c.pages);
    if (std::string(c.code) == "IMPRACH") {
      EXPECT_EQ(Titres().size(), 2u);
      EXPECT_EQ(signets.size(), 4u);
      EXPECT_NE(Intercalaire(), "");
      continue;
    }
    EXPECT_EQ(Titres(), c.titres);
    EXPECT_EQ(signets, c.signets);
    EXPECT_EQ(Intercalaire(), c.intercalaire);
  }
}

TEST_F(ProductFrame, FooterModesFollowTheNumberingOption) {
  EnregistreCadresProduits();
  struct Cas {
    int type;
    std::string attendu;   // a footer text that must be there
    std::string absent;    // one that must not
  } cas[] = {
      {0, "| Jean DUPONT\n", "Page "},
      {3, "| Assurance-vie primes p\xC3\xA9riodiques sortie retraits partiels\n", " - "},
      {7, "| Assurance-vie primes p\xC3\xA9riodiques sortie retraits partiels - 1\n", "Page "},
      {4, "| Page 1/", "Jean DUPONT"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    Recommence();
    ReinitialiseConstantesImpression();
    ReglageNumerotation.Type = c.type;
    ReglageNumerotation.Libelle = "Dossier DUPONT";
    Charge(std::string(testing::kFoyerDupont) + "\nrows\n  IWTYPIMP 0 0 | IMPPPRP,1,N,N,N,O\n");
    ImprimeParCode("IMPPPRP");
    const std::string pages = Pages();
    EXPECT_NE(pages.find(c.attendu), std::string::npos) << pages;
    EXPECT_EQ(pages.find(c.absent), std::string::npos) << pages;
  }
}

// A class of the family whose every chapter draws its title only; one may
// fail instead.
class RapportProduitEssai : public RapportProduit {
 public:
  RapportProduitEssai(const char* classe, std::vector<std::string>* signets, Trtf_parseur* rtf,
               ReportCanvas* canevas, bool echoue = false)
      : RapportProduit(*DescriptionRapportProduitDeClasse(classe), "IMPESSAI",
                       testing::kCleRapport, "DU000001", signets, nullptr, rtf, canevas) {
    for (const ChapitreProduit& c : Description().chapitres)
      Remplace(c.corps, [this, echoue, m = NomChapitre(c)] {
        vu = CodeDossierCourant;
        appels.push_back(m + " " + std::to_string(NumeroChapitre));
        if (echoue) throw std::runtime_error(m);
        Tsimpression s(this);
        OuvreChapitreProduit(s, "ESSAI;" + m + ";DIVUVA", m + ";IMPESSAI;2");
        FermeChapitre();
      });
  }
  // The provident chapters by name, any other by its field.
  static std::string NomChapitre(const ChapitreProduit& c) {
    if (c.corps == Corps<&Timp_prevo_V2::ImprimePrevoyanceClient>)
      return "ImprimePrevoyanceClient";
    if (c.corps == Corps<&Timp_prevo_V2::ImprimePrevoyanceConjoint>)
      return "ImprimePrevoyanceConjoint";
    return "Chapitre" + std::to_string(c.champ);
  }
  std::string vu;
  std::vector<std::string> appels;  // chapter and outline level
};

TEST_F(ProductFrame, ThePartnersChapterFollowsTheHouseholdsStatus) {
  struct Cas {
    uint8_t situation;
    std::vector<std::string> appels;
  } cas[] = {{3, {"ImprimePrevoyanceClient 2"}},
             {1, {"ImprimePrevoyanceClient 2", "ImprimePrevoyanceConjoint 3"}},
             {0, {"ImprimePrevoyanceClient 2"}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.situation));
    Recommence();
    Charge(std::string(testing::kFoyerDupont) + "\nrows\n  IWTYPIMP 0 0 | IMPPREVO,1,O,O,O\n");
    SituationCouple = c.situation;
    RapportProduitEssai r("Timp_prevo_V2", &signets, &rtf, &canevas);
    r.Imprime("");
    EXPECT_EQ(r.appels, c.appels);
    // Status "N" still lists the partner on the divider.
    const std::string bande = Intercalaire();
    size_t personnes = 0;
    for (size_t p = bande.find(";De "); p != std::string::npos; p = bande.find(";De ", p + 1))
      ++personnes;
    EXPECT_EQ(personnes, c.situation != 0 ? 2u : 1u) << bande;
  }
  SituationCouple = 0;
}

TEST_F(ProductFrame, OneClassKeepsItsNameFooterUnderTheOkapiEdition) {
  struct Cas {
    const char* classe;
    const char* edition;
    bool nom;     // the mention and the client's name at the foot
    bool notice;  // the edition's own rule and dated notice instead
  } cas[] = {{"Timp_SimKDCRevAut_V2", "OKAPIWEALTHCO", true, false},
             {"Timp_RetPartPP_V2", "OKAPIWEALTHCO", false, true},
             {"Timp_SimTempDec_V2", "OKAPIWEALTHCO", false, true},
             {"Timp_RetPartPP_V2", "", true, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.edition);
    Recommence();
    CodeEdition = c.edition;
    TitreProduit = "KORVANE IV";
    Charge(std::string(testing::kFoyerDupont) + "\nrows\n  IWTYPIMP 0 0 | X,1,N,O\n");
    RapportProduitEssai r(c.classe, &signets, &rtf, &canevas);
    r.Imprime("");
    EXPECT_EQ(PiedMontre("Jean DUPONT"), c.nom) << Pages();
    EXPECT_EQ(Pages().find(Cp1252ToUtf8("Ce document a été rédigé")) != std::string::npos,
              c.notice);
  }
}

TEST_F(ProductFrame, TheOpenDossierComesBackWhenAChapterThrows) {
  Charge(std::string(testing::kFoyerDupont) + R"(
  record
    1 = DU
    2 = 000001
    3 = 2
    4 = DUPONT
    6 = Marie
    20 = 64
rows
  IWTYPIMP 0 0 | IMPMADEL,1,N,O
  IWNUMCLI 0 0 | DU0000012,20240615
)");
  RapportProduitEssai r("Timp_SimMad_V2", &signets, &rtf, &canevas, true);
  EXPECT_THROW(r.Imprime(""), std::runtime_error);
  EXPECT_EQ(r.vu, "DU0000012");
  EXPECT_EQ(r.ChiffrePersonne, "2");
  EXPECT_EQ(r.AgeRetraite, 64);
  EXPECT_EQ(CodeDossierCourant, "DU0000011");
}

TEST_F(ProductFrame, APersonOfAnotherDossierIsNeverStudied) {
  Charge(std::string(testing::kFoyerDupont) + R"(
rows
  IWTYPIMP 0 0 | IMPMADEL,1,N,O
  IWNUMCLI 0 0 | ZZ0000092,20240615
)");
  RapportProduitEssai r("Timp_SimMad_V2", &signets, &rtf, &canevas, true);
  EXPECT_THROW(r.Imprime(""), std::runtime_error);
  EXPECT_EQ(r.vu, "DU0000011");
}

TEST_F(ProductFrame, ReadersTakeOnlyTheirOwnCode) {
  Charge(R"(
rows
  IWPARAMPPCT 1 0 | DU0000011,12
  IWPARAMPPCTX 1 0 | DU0000011,99
  IWPARAVLIBRV 1 0 | DU0000011, 7 ,  a  b
  IWREINV_AVR1 1 0 | 5
  IWREINV_AV1 1 0 | 4
  IWEVOL1PPRP 1 0 | 60,1
  IWEVOL1PPRP 2 0 | 61,2
  IWEVOL1PPRQ 1 0 | 99,9
)");
  const std::string cle = testing::kCleRapport;
  EXPECT_EQ(LitLigneProduit(cle, "IWPARAMPPCT", 1).cellules[1], "12");
  EXPECT_EQ(LitLigneProduit(cle, "IWPARAVLIBRV", 1).texte, "DU0000011, 7 , a b");
  EXPECT_EQ(LitLigneProduit(cle, "IWPARAVLIBRV", 1).cellules[1], " 7 ");
  EXPECT_EQ(PremiereLigneProduit(cle, "IWREINV_AV1").texte, "4");
  EXPECT_EQ(PremiereLigneProduit(cle, "IWREINV_AVR1").texte, "5");
  const std::vector<LigneProduit> annees = LignesProduit(cle, "IWEVOL1PPRP");
  ASSERT_EQ(annees.size(), 2u);
  EXPECT_EQ(annees[1].numero, 2);
  EXPECT_EQ(annees[1].cellules[0], "61");
  // A missing row: empty text, empty cells, not found.
  for (const LigneProduit& l : {LitLigneProduit(cle, "IWPARAMPPCT", 2),
                                LitLigneProduit(cle, "IWPARAMPPC", 1),
                                LitLigneProduit("", "IWPARAMPPCT", 1)}) {
    EXPECT_FALSE(l.trouvee);
    EXPECT_EQ(l.texte, "");
    EXPECT_EQ(l.cellules[1], "");
  }
  EXPECT_TRUE(LignesProduit(cle, "IWEVOL3PPRP").empty());
}

TEST_F(ProductFrame, AClientCodeFromARowCountsOnlyForTheOpenDossier) {
  Charge(R"(
rows
  IWNUMCLI 0 0 | DU0000012,20240615
  IWRACHAT 0 0 | ZZ0000011001
)");
  const std::string cle = testing::kCleRapport;
  EXPECT_EQ(CodeClientDeLigne(cle, "IWNUMCLI", true, 9, "DU000001"), "DU0000012");
  EXPECT_EQ(CodeClientDeLigne(cle, "IWNUMCLI", true, 9, "ZZ000001"), "");
  EXPECT_EQ(CodeClientDeLigne(cle, "IWNUMCLI", true, 9, ""), "");
  EXPECT_EQ(CodeClientDeLigne(cle, "IWRACHAT", false, 12, "DU000001"), "");
  EXPECT_EQ(CodeClientDeLigne(cle, "IWRACHAT", false, 12, "ZZ000001"), "ZZ0000011001");
}

TEST_F(ProductFrame, TaxOptionComesFromTheStudysContextRow) {
  struct Cas {
    const char* ligne;
    const char* attendu;
  } cas[] = {{"1,N,N", " Imposition à l'IR"},
             {"2,N,N", " Le plus favorable entre l'IR et le PL"},
             {"0,N,N", " Imposition au prélèvement libératoire"},
             {"3,O,N", " Imposition au prélèvement libératoire"},
             {nullptr, " Imposition au prélèvement libératoire"}};
  for (const Cas& c : cas) {
    Recommence();
    Charge(c.ligne ? std::string("rows\n  IWCTXPRODUIT 0 0 | ") + c.ligne + "\n" : "");
    EXPECT_EQ(LibelleOptionFiscale(OptionFiscaleEtude(testing::kCleRapport)), c.attendu);
  }
}

}  // namespace
}  // namespace velmora
