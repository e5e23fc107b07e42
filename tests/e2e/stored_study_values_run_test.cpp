// The sample's rental study stored with an amount no entry could have made,
// as an archive or a damaged disk would leave it, printed from its list:
// the adviser is told the study and the field, nothing is written, and the
// run's status says the print failed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/program_run.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/impots.h"
#include "foundation/database/operations.h"
#include "simulations/business/dismembered_shares.h"
#include "simulations/business/takeover_record.h"
#include "simulations/disposal/partnership_sale_record.h"
#include "simulations/disposal/property_sale_record.h"
#include "simulations/furnished/company_property_split.h"
#include "simulations/furnished/property_company_record.h"
#include "simulations/products/capital_products_record.h"
#include "simulations/products/perp_record.h"
#include "simulations/products/withdrawal_products_record.h"
#include "simulations/realestate/rental_study_record.h"
#include "simulations/tax_ceiling/tax_ceiling.h"

namespace velmora {
namespace {

using testing::ScratchFolder;

// Writes a number (a single, a 16-bit whole number) into a stored study
// straight in the installation's database.
template <class T>
void AbimeEtude(const std::string& installation, const std::string& cle, size_t offset, T x) {
  ReinitialiseHF();
  HSubstRep("D:\\KORVAN", installation + "/BASE/");
  ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD", cle)) << cle;
  std::memcpy(TamponHF("PRODUITS") + offset, &x, sizeof x);
  HModifie("PRODUITS");
  ASSERT_EQ(HErreur(), 0);
  HFerme("");
  ReinitialiseHF();
}

// The social levies of MARTIN's stored income-tax return.
void AbimePrelevements(const std::string& installation, float x) {
  ReinitialiseHF();
  HSubstRep("D:\\KORVAN", installation + "/BASE/");
  ASSERT_TRUE(LitEnregistrementExact("IMPOTS", "CODCLEF", "01000001351001001"));
  EcritReelItemHF("IMPOTS", items::impots::Montants, x, items::impots::kPrelevementsSociaux);
  HModifie("IMPOTS");
  ASSERT_EQ(HErreur(), 0);
  HFerme("");
  ReinitialiseHF();
}

// The situation date of MARTIN's dossier, as a damaged disk could leave it.
void AbimeDateSituation(const std::string& installation, const std::string& date) {
  ReinitialiseHF();
  HSubstRep("D:\\KORVAN", installation + "/BASE/");
  ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", "010000011"));
  EcritTexteItemHF("CLIPART", 53, "");
  EcritTexteItemHF("CLIPART", 53, date);
  HModifie("CLIPART");
  ASSERT_EQ(HErreur(), 0);
  HFerme("");
  ReinitialiseHF();
}

void AbimePrix(const std::string& installation, float prix) {
  AbimeEtude(installation, "VELMOR00        010000013001", offsetof(RSimAcquisImmoNv, VALACQ), prix);
}

// Opens the dossier, prints the study by its code and key over ../etude.pdf
// (the adviser agreeing to replace it), then leaves.
std::string ScenarioParCode(const std::string& nom, const std::string& dossier,
                            const std::string& code, const std::string& cle) {
  return "window AFFRGPD\n  key TF0\nwindow MENUIM\n  key A01\nwindow CHERCHCL\n  set NOM = " + nom +
         "\n  key TF0\nwindow LSTCLI2\n  set CODCLI = " + dossier + "\n  key RET\n" +
         // MARTIN's real assets, beside the simulation of the list.
         (nom == "MAR" ? "window LSTSIMUL\n  key RET\n" : "") +
         "window CLIENTIM\n  key RET\nwindow MENUIM\n  key E02\nwindow IMPCODE\n  set CODE = " + code +
         "\n  set CLE = \"" + cle +
         "\"\n  key TF0\nform Impression\n  click sb_mail\nform Assistant Connexion Internet\n"
         "  click Button_Annuler\nform Impression\n  set EDTNomPDF = ../etude.pdf\n"
         "  click EncartaButton11\nyes\n  click SBN_quitter\nwindow MENUIM\n  key ESC\nyes\n";
}

TEST(StoredStudyValuesRun, ARentalStudyWithAnImpossiblePriceIsNotPrinted) {
  struct Cas {
    const char* nom;
    float prix;
    const char* valeur;  // UTF-8, as the transcript has it
  };
  const Cas cas[] = {
      {"NaN", std::nanf(""), "n'est pas un nombre"},
      {"infinity", INFINITY, "est infinie"},
      {"1e20", 1e20f, "(1 \xC3\x97 10^20) est hors des limites admises (de 0 \xC3\xA0 999 999 936)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ScratchFolder install;
    testing::InstalleEchantillon(install.path());
    AbimePrix(install.path(), c.prix);
    EXPECT_EQ(testing::LanceScenario(install.path(), "rental-study.txt"), 1);
    const std::string t = ScratchFolder::Read(install / "transcript.txt");
    EXPECT_NE(t.find(std::string("> ERREUR,L'\xC3\xA9tude d'investissement locatif VELMOR00 "
                                 "010000013001 n'est pas imprim\xC3\xA9" "e : la valeur "
                                 "enregistr\xC3\xA9" "e pour \xC2\xAB prix d'acquisition \xC2\xBB ") +
                     c.valeur + ".\n"),
              std::string::npos)
        << t;
    EXPECT_FALSE(std::filesystem::exists(install / "rental-study.pdf")) << t;
  }
}

// MARTIN's stored return with levies that are no amount: every study of the
// dossier prints, as the warning before each preview promises, and prints
// as if the levies were 0 (blank, out of every total): the wealth review
// with its IFI cap and estates, the four projections and their budgets in
// both layouts. Said once a print; no NAN, INF or absurd figure anywhere.
TEST(StoredStudyValuesRun, LeviesThatAreNoAmountPrintEveryStudyAsIfNone) {
  struct Cas {
    const char* nom;
    float prelevements;
  };
  const Cas cas[] = {
      {"NaN", std::nanf("")},
      {"infinity", INFINITY},
      {"-3.4e38", -3.4e38f},
  };
  struct Scenario {
    const char* fichier;
    int impressions;  // studies it previews and prints
  };
  const Scenario scenarios[] = {{"demo.txt", 1}, {"projections.txt", 8}};
  const std::string avertissement =
      "! L'enregistrement IMPOTS 01000001351001001 contient un montant qui n'est pas un nombre "
      "valable (rubrique 20) : l'\xC3\xA9tude l'imprime vide et ses totaux l'omettent. "
      "Corrigez-le dans le dossier.\n";
  // The PDFs' texts by name, printed from the installation.
  const auto textes = [](const ScratchFolder& install) {
    std::map<std::string, std::string> t;
    for (const auto& e : std::filesystem::directory_iterator(install.path()))
      if (e.path().extension() == ".pdf")
        t[e.path().filename().string()] =
            testing::RunCommand("pdftotext -layout '" + e.path().string() + "' - 2>/dev/null");
    return t;
  };
  for (const Scenario& sc : scenarios) {
    SCOPED_TRACE(sc.fichier);
    ScratchFolder reference;
    testing::InstalleEchantillon(reference.path());
    AbimePrelevements(reference.path(), 0);
    ASSERT_EQ(testing::LanceScenario(reference.path(), sc.fichier), 0);
    const std::map<std::string, std::string> attendus = textes(reference);
    ASSERT_FALSE(attendus.empty());
    for (const Cas& c : cas) {
      SCOPED_TRACE(c.nom);
      ScratchFolder install;
      testing::InstalleEchantillon(install.path());
      AbimePrelevements(install.path(), c.prelevements);
      EXPECT_EQ(testing::LanceScenario(install.path(), sc.fichier), 0);
      const std::string t = ScratchFolder::Read(install / "transcript.txt");
      EXPECT_EQ(testing::LignesErreur(t), "") << t;
      size_t avertissements = 0;
      for (size_t p = t.find(avertissement); p != std::string::npos;
           p = t.find(avertissement, p + 1))
        ++avertissements;
      EXPECT_EQ(avertissements, static_cast<size_t>(sc.impressions)) << t;
      const std::map<std::string, std::string> imprimes = textes(install);
      EXPECT_EQ(imprimes.size(), attendus.size());
      for (const auto& [nom, texte] : imprimes) {
        SCOPED_TRACE(nom);
        EXPECT_FALSE(std::regex_search(texte, std::regex(R"(\b(NAN|INF)\b|\d{13})")));
        const auto a = attendus.find(nom);
        ASSERT_NE(a, attendus.end());
        EXPECT_TRUE(texte == a->second) << "the print differs from the one with no levies";
      }
    }
  }
}

// The wealth review from the menu reads the dossier as its print by code
// does: a garbled situation date or levies below 0 refuse it, the record and
// the field named, no file saved and the run's status 1 (it printed ages of
// "-1975 ans" and a tax debt in each estate).
TEST(StoredStudyValuesRun, TheReviewFromTheMenuRefusesTheDossiersImpossibleValues) {
  struct Cas {
    const char* nom;
    const char* date;  // null: as stored
    float prelevements;
    const char* erreur;  // UTF-8, as the transcript has it
  };
  const Cas cas[] = {
      {"a garbled date", "2O25O1O1", 0,
       "> ERREUR,L'\xC3\xA9tude n'est pas imprim\xC3\xA9" "e : l'enregistrement CLIPART 010000011 "
       "porte la date de situation \xC2\xAB 2O25O1O1 \xC2\xBB, qui n'est pas une date valable. "
       "Corrigez-le dans le dossier.\n"},
      {"levies below 0", nullptr, -1000000,
       "> ERREUR,L'\xC3\xA9tude n'est pas imprim\xC3\xA9" "e : l'enregistrement IMPOTS "
       "01000001351001001 porte des pr\xC3\xA9l\xC3\xA8vements sociaux qui sont n\xC3\xA9gatifs "
       "(-1000000), qu'aucune d\xC3\xA9" "claration ne peut avoir. Corrigez-le dans le dossier.\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ScratchFolder install;
    testing::InstalleEchantillon(install.path());
    if (c.date != nullptr) AbimeDateSituation(install.path(), c.date);
    if (c.prelevements != 0) AbimePrelevements(install.path(), c.prelevements);
    EXPECT_EQ(testing::LanceScenario(install.path(), "demo.txt"), 1);
    const std::string t = ScratchFolder::Read(install / "transcript.txt");
    EXPECT_NE(t.find(c.erreur), std::string::npos) << t;
    EXPECT_EQ(t.find("a \xC3\xA9t\xC3\xA9 enregistr\xC3\xA9" "e"), std::string::npos) << t;
    EXPECT_FALSE(std::filesystem::exists(install / "etude_patrimoniale.pdf")) << t;
  }
}

// The studies of the suite's own screens, printed by their code over a PDF
// of the same name made earlier: each with one impossible value is refused
// by study and field, the earlier file kept, the run's status 1.
TEST(StoredStudyValuesRun, EachStudyPrintedByItsCodeWithAnImpossibleValueKeepsTheEarlierFile) {
  struct Cas {
    const char* code;
    const char* nom;  // the dossier's name as searched, and its code
    const char* dossier;
    const char* cle;
    size_t offset;
    float x;
    const char* message;  // UTF-8, as the transcript has it
  };
  const Cas cas[] = {
      {"IMPCEIMM3", "MAR", "010000011", "CESSIMMO        010000011001",
       offsetof(RSimCessImmo, ValeurCession), std::nanf(""),
       "de cession immobili\xC3\xA8re CESSIMMO 010000011001 n'est pas imprim\xC3\xA9" "e : la valeur "
       "enregistr\xC3\xA9" "e pour \xC2\xAB valeur de cession \xC2\xBB n'est pas un nombre."},
      {"IMPPERP", "MAR", "010000011", "PERP            010000012001", offsetof(RSimPERP, Versement),
       1e20f,
       "de PERP PERP 010000012001 n'est pas imprim\xC3\xA9" "e : la valeur enregistr\xC3\xA9" "e pour "
       "\xC2\xAB versement \xC2\xBB (1 \xC3\x97 10^20) est hors des limites admises"
       " (de 0 \xC3\xA0 1 000 000 000 000)."},
      {"IMPPUVE", "MAR", "010000011", "PUVIEENT        010000011001", offsetof(RSimPrimeUnique, Prime),
       -INFINITY,
       "de vie enti\xC3\xA8re PUVIEENT 010000011001 n'est pas imprim\xC3\xA9" "e : la valeur "
       "enregistr\xC3\xA9" "e pour \xC2\xAB prime \xC2\xBB est infinie."},
      {"IMPSIMPNF", "MAR", "010000011", "SIMULPNF        010000013001", offsetof(RSimPNF, RNGI),
       INFINITY,
       "de plafonnement des niches SIMULPNF 010000013001 n'est pas imprim\xC3\xA9" "e : la valeur "
       "enregistr\xC3\xA9" "e pour \xC2\xAB revenu net global imposable \xC2\xBB est infinie."},
      {"IMPSIMMIS", "DUR", "010000021", "SIMMIS00        010000021001",
       offsetof(RSimMIS, ValeurCession), INFINITY,
       "de sortie d'immeuble SIMMIS00 010000021001 n'est pas imprim\xC3\xA9" "e : la valeur "
       "enregistr\xC3\xA9" "e pour \xC2\xAB valeur de cession \xC2\xBB est infinie."},
      {"IMPSIMPP", "GAR", "010000051", "REPREN          010000051001", sim_repr::ValeurCible,
       std::nanf(""),
       "de reprise de soci\xC3\xA9t\xC3\xA9 REPREN 010000051001 n'est pas imprim\xC3\xA9" "e : la "
       "valeur enregistr\xC3\xA9" "e pour \xC2\xAB valeur de la cible \xC2\xBB n'est pas un nombre."},
      {"IMPSIMEI", "GAR", "010000051", "REPREN2         010000051001", sim_repr_ei::ValeurEntreprise,
       -1e20f,
       "de reprise d'entreprise individuelle REPREN2 010000051001 n'est pas imprim\xC3\xA9" "e : la "
       "valeur enregistr\xC3\xA9" "e pour \xC2\xAB valeur de l'entreprise \xC2\xBB (-1 \xC3\x97 10^20) est hors "
       "des limites admises (de -1 000 000 000 000 \xC3\xA0 1 000 000 000 000)."},
      {"IMPSIMCFD", "GAR", "010000051", "SIMCFD00        010000051001",
       kCessionFonds.ValeurEntreprisePersonne(2), INFINITY,
       "de cession du fonds d'un associ\xC3\xA9 SIMCFD00 010000051001 n'est pas imprim\xC3\xA9" "e : "
       "la valeur enregistr\xC3\xA9" "e pour \xC2\xAB valeur de l'entreprise d\xC3\xA9tenue "
       "(personne 2) \xC2\xBB est infinie."},
      {"IMPSIMCIR", "GAR", "010000051", "SIMCIR00        010000051001",
       kCessionParts.ValeurAcquisitionCedee(1), std::nanf(""),
       "de cession des parts d'un associ\xC3\xA9 SIMCIR00 010000051001 n'est pas imprim\xC3\xA9" "e : "
       "la valeur enregistr\xC3\xA9" "e pour \xC2\xAB valeur d'acquisition c\xC3\xA9" "d\xC3\xA9" "e "
       "(personne 1) \xC2\xBB n'est pas un nombre."},
      {"IMPSELDEMBR", "GAR", "010000051", "PUDEMEMB        010000051001",
       offsetof(RSimDemembrement, Valeur), 1e20f,
       "de d\xC3\xA9membrement PUDEMEMB 010000051001 n'est pas imprim\xC3\xA9" "e : la valeur "
       "enregistr\xC3\xA9" "e pour \xC2\xAB valeur en pleine propri\xC3\xA9t\xC3\xA9 \xC2\xBB "
       "(1 \xC3\x97 10^20) est hors des limites admises (de -1 000 000 000 000 \xC3\xA0 1 000 000 000 000)."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    ScratchFolder install;
    testing::InstalleEchantillon(install.path());
    AbimeEtude(install.path(), c.cle, c.offset, c.x);
    install.Write("etude.pdf", "the earlier study");
    install.Write("scenarios/refus.txt", ScenarioParCode(c.nom, c.dossier, c.code, c.cle));
    EXPECT_EQ(testing::LanceScenario(install.path(), "refus.txt"), 1);
    const std::string t = ScratchFolder::Read(install / "transcript.txt");
    EXPECT_NE(t.find(std::string("> ERREUR,L'\xC3\xA9tude ") + c.message + "\n"), std::string::npos)
        << t;
    EXPECT_NE(t.find("etude.pdf n'est pas enregistr\xC3\xA9"), std::string::npos) << t;
    EXPECT_EQ(ScratchFolder::Read(install / "etude.pdf"), "the earlier study");
  }
}

// The synthesis of two SCI studies, the second holding an impossible
// price: refused by study and field before any row is written, the run's
// status 1, no file.
TEST(StoredStudyValuesRun, ASciSynthesisNamingAStudyWithAnImpossibleValueIsRefused) {
  ScratchFolder install;
  testing::InstalleEchantillon(install.path());
  AbimeEtude(install.path(), "SIMSCI00        010000021002", offsetof(RSimSCI, PrixCession), INFINITY);
  install.Write("scenarios/refus.txt",
                "window AFFRGPD\n  key TF0\nwindow MENUIM\n  key A01\nwindow CHERCHCL\n"
                "  set NOM = DUR\n  key TF0\nwindow LSTCLI2\n  set CODCLI = 010000021\n  key RET\n"
                "window CLIENTIM\n  key RET\nwindow MENUIM\n  key E02\nwindow IMPCODE\n"
                "  set CODE = IMPSYNSCI\n"
                "  set CLE = \"SIMSCI00        010000021001,SIMSCI00        010000021002\"\n"
                "  key TF0\nwindow MENUIM\n  key ESC\nyes\n");
  EXPECT_EQ(testing::LanceScenario(install.path(), "refus.txt"), 1);
  const std::string t = ScratchFolder::Read(install / "transcript.txt");
  EXPECT_EQ(testing::LignesErreur(t),
            "> ERREUR,L'\xC3\xA9tude de SCI SIMSCI00 010000021002 n'est pas imprim\xC3\xA9" "e : la "
            "valeur enregistr\xC3\xA9" "e pour \xC2\xAB prix de cession \xC2\xBB est infinie.\n")
      << t;
  for (const auto& e : std::filesystem::directory_iterator(install.path()))
    EXPECT_NE(e.path().extension(), ".pdf") << e.path();
}

// A study's code with a key that names no stored study: refused before the
// wizard opens, the earlier file kept and the run's status 1.
TEST(StoredStudyValuesRun, AStudyPrintedByItsCodeUnderAKeyOfNoStudyKeepsTheEarlierFile) {
  const struct {
    const char* code;
    const char* nom;
    const char* dossier;
    const char* cle;
  } cas[] = {
      {"IMPSIMMIS", "DUR", "010000021", "SIMMIS00        010000021009"},
      {"IMPCEIMM3", "MAR", "010000011", "CESSIMMO        010000011009"},
      {"IMPPERP", "MAR", "010000011", "PERP            010000012009"},
      {"IMPSIMPP", "GAR", "010000051", "REPREN          010000051009"},
      {"IMPSELDEMBR", "GAR", "010000051", "PUDEMEMB        010000051009"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.code);
    ScratchFolder install;
    testing::InstalleEchantillon(install.path());
    install.Write("etude.pdf", "the earlier study");
    std::string scenario = ScenarioParCode(c.nom, c.dossier, c.code, c.cle);
    scenario = scenario.substr(0, scenario.find("form Impression")) + "window MENUIM\n  key ESC\nyes\n";
    install.Write("scenarios/vide.txt", scenario);
    EXPECT_EQ(testing::LanceScenario(install.path(), "vide.txt"), 1);
    const std::string t = ScratchFolder::Read(install / "transcript.txt");
    EXPECT_NE(t.find(std::string("> ERREUR,Aucune \xC3\xA9tude enregistr\xC3\xA9" "e ne porte la cl\xC3\xA9 ") +
                     c.cle + " : l'impression " + c.code + " n'est pas faite."),
              std::string::npos)
        << t;
    EXPECT_EQ(ScratchFolder::Read(install / "etude.pdf"), "the earlier study");
  }
}

// A study its producer will not compute (a savings duration no entry
// makes), ticked with the household's other product studies in the wizard:
// named as left out, with the reason, and no PDF saved short of it; the
// run's status says an output failed. A stored rental duration outside the
// study's years is refused the same way, never brought to 10 or 30 years.
TEST(StoredStudyValuesRun, AStudyLeftOutOfAPrintIsNamedAndTheRunFails) {
  struct Cas {
    const char* scenario;
    const char* pdf;
    const char* cle;
    size_t offset;
    int16_t valeur;
    const char* etude;  // UTF-8, as the transcript says it
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"products.txt", "produits.pdf", "PURACPAR        010000011001",
       offsetof(RSimRetraitsPartiels, Duree), -7, "PURACPAR 010000011001",
       "dur\xC3\xA9" "e d'\xC3\xA9pargne (-7 ans)"},
      {"products.txt", "produits.pdf", "PURACPAR        010000011001",
       offsetof(RSimRetraitsPartiels, Duree), 32767, "PURACPAR 010000011001",
       "dur\xC3\xA9" "e d'\xC3\xA9pargne (32767 ans)"},
      {"rental-study.txt", "rental-study.pdf", "VELMOR00        010000013001",
       offsetof(RSimAcquisImmoNv, DUREE), 0, "VELMOR00 010000013001",
       "(0) est hors des limites admises (de 1 \xC3\xA0 30)"},
      {"rental-study.txt", "rental-study.pdf", "VELMOR00        010000013001",
       offsetof(RSimAcquisImmoNv, DUREE), 32767, "VELMOR00 010000013001",
       "(32 767) est hors des limites admises (de 1 \xC3\xA0 30)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.etude) + " " + std::to_string(c.valeur));
    ScratchFolder install;
    testing::InstalleEchantillon(install.path());
    AbimeEtude(install.path(), c.cle, c.offset, c.valeur);
    EXPECT_EQ(testing::LanceScenario(install.path(), c.scenario), 1);
    const std::string t = ScratchFolder::Read(install / "transcript.txt");
    const size_t refus = t.find(std::string(c.etude) + " n'est pas imprim\xC3\xA9" "e");
    ASSERT_NE(refus, std::string::npos) << t;
    EXPECT_NE(t.find(c.pourquoi, refus), std::string::npos) << t.substr(refus, 300);
    EXPECT_EQ(t.find("ramen\xC3\xA9" "e \xC3\xA0"), std::string::npos) << t;
    EXPECT_EQ(t.find("Votre \xC3\xA9tude a \xC3\xA9t\xC3\xA9 enregistr\xC3\xA9" "e"), std::string::npos)
        << t;
    EXPECT_FALSE(std::filesystem::exists(install / c.pdf));
  }
}

}  // namespace
}  // namespace velmora
