#include "simulations/wealth_review/dossier_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/items/clipart_chapters.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/text/conversions.h"
#include "foundation/settings/edition.h"
#include "platform/clock.h"
#include "simulations/print_rows_support.h"
#include "simulations/succession/work_areas.h"
#include "wizard/collect/producer_table.h"
#include "wizard/collect/simulation_list.h"

namespace velmora {
namespace {

namespace octet = items::clipart_chapitres;

// Every producer replaced by a recorder: "name(arguments)" in call order.
class DossierPrint : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    SetTestClock({2026, 12, 14, 9, 0, 0, 0});
    ReinitialiseProducteurs();
    ReinitialiseEdition();
    CodeDossierCourant = "DU0000011";
    SituationCouple = 1;
    SimulationRestructurationChoisie.clear();
    CodeDossierOrigine = "99999999";
    auto& p = ProducteursDossierInstalles();
    p = {};
    auto parDrapeaux = [this](const char* nom) {
      return [this, nom](const std::string& d, int n, const std::string& f) {
        Note(std::string(nom) + "(" + d + "," + std::to_string(n) + "," + f + ")");
      };
    };
    p.PrepareImpSommaire = parDrapeaux("Sommaire");
    p.PrepareImpFisc = parDrapeaux("Fisc");
    p.PrepareImpGene = parDrapeaux("Gene");
    p.PrepareImpPat = parDrapeaux("Pat");
    p.PrepareImpRend = parDrapeaux("Rend");
    p.PrepareImpFlux = parDrapeaux("Flux");
    p.PrepareImpIrpp = parDrapeaux("Irpp");
    p.PrepareImpIsf = parDrapeaux("Isf");
    p.PrepareImpSimisf = parDrapeaux("Simisf");
    p.PrepareImpRetra = parDrapeaux("Retra");
    p.PrepareImpPrevo = parDrapeaux("Prevo");
    p.PrepareImpPreco = parDrapeaux("Preco");
    p.PrepareImpGeneralite = [this](const std::string& d, const std::string& f) {
      Note("Generalite(" + d + "," + f + ")");
    };
    p.PrepareImpBilan = [this](const std::string& d, const std::string& f) {
      Note("Bilan(" + d + "," + f + ")");
    };
    p.AlloueSimulationIFI = [this] { Note("Alloue"); };
    p.LibereSimulationIFI = [this] { Note("Libere"); };
    p.PrepareImpSucc = [this](const std::string& c, int n) {
      Note("Succ(" + c + "," + std::to_string(n) + (CalculSecondDeces ? ",second)" : ")"));
    };
    p.PrepareImpSucc2 = [this](const std::string& c, int n) {
      Note("Succ2(" + c + "," + std::to_string(n) + (CalculSecondDeces ? ",second)" : ")"));
    };
    p.PrepareImpEvol = [this](const std::string& o, const std::string& s, int n,
                              const std::string& f) {
      Note("Evol(" + o + "," + s + "," + std::to_string(n) + "," + f + ")");
    };
    p.PrepareImpSyfi = [this](const std::string& d, int n) {
      Note("Syfi(" + d + "," + std::to_string(n) + ")");
    };
    EnregistreProducteur("ImprimeComplementRevenu", [this](AppelProducteur& a) {
      Note("Complement(" + a.cle + "," + std::to_string(a.exemplaires) + ")");
    });
  }
  void TearDown() override {
    InstalleProducteursDossier();
    ReinitialiseProducteurs();
    ReinitialiseEdition();
    ReinitialiseCodeDossierCourant();
    ReinitialiseEtatMenage();
    CalculSecondDeces = false;
    SimulationRestructurationChoisie.clear();
    CodeDossierOrigine = "99999999";
    UseRealClock();
    BaseHFTest::TearDown();
  }
  void Note(const std::string& appel) { appels.push_back(appel); }

  // A new empty database for the next case of a table.
  void ResetDatabase() {
    ReinitialiseHF();
    bases.push_back(std::make_unique<DossierTemporaire>());
    HSubstRep("D:\\KORVAN", bases.back()->chemin());
  }

  // Every print row: "key|code|text".
  static std::vector<std::string> ToutesLignesInterfa() {
    std::vector<std::string> lignes;
    HLitPremier("INTERFA", "CODINT");
    while (!HEnDehors()) {
      lignes.push_back(TexteItemHF("INTERFA", 1) + "|" +
                       SupprimeBlancs(TexteItemHF("INTERFA", 2), 2) + "|" +
                       RInterfa.TexteComplet.Get());
      HLitSuivant("INTERFA", "CODINT");
    }
    return lignes;
  }

  // The dossier's CLIPART with its flag texts ("byte=text" lines).
  void Clipart(const std::vector<std::pair<int, std::string>>& drapeaux,
               const std::string& dossier = "DU0000011") {
    std::string texte = "record\n  1 = " + dossier + "\n  53 = 20261201\n";
    for (const auto& [octet, valeur] : drapeaux) {
      const int taille = octet == octet::Sommaire ? 64 : octet == octet::Evolution ? 15 : 10;
      texte += "  @" + std::to_string(octet) + " = text(" + std::to_string(taille) + "): " +
               valeur + "\n";
    }
    std::string erreur;
    ASSERT_TRUE(ChargeFixture("CLIPART", texte, &erreur)) << erreur;
  }

  std::vector<std::string> appels;
  std::vector<std::unique_ptr<DossierTemporaire>> bases;
};

TEST_F(DossierPrint, FlagPositionsAreItemsOfTheRecord) {
  // Writer and reader share the positions: each must start an item.
  for (int o : {octet::Sommaire, octet::Generalites, octet::Biens, octet::Rendement, octet::Flux,
                octet::ImpotRevenu, octet::Ifi, octet::Retraite, octet::Prevoyance,
                octet::Besoins, octet::DecesClientPremier, octet::DecesConjointPremier,
                octet::DecesClientSecond, octet::DecesConjointSecond, octet::ComplementRevenu,
                octet::Evolution, octet::SimulationRetenue, octet::SyntheseFiscale})
    EXPECT_NE(octet::ItemOctet("CLIPART", o), 0) << o;
  EXPECT_EQ(octet::ItemOctet("CLIPART", octet::DateSituation),
            static_cast<int>(items::clipart::DateSituation));
  EXPECT_EQ(octet::ItemOctet("CLIPART", 258), 0);
}

TEST_F(DossierPrint, TheChosenChaptersRunInTheirFixedOrder) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<int, std::string>> drapeaux;
    std::vector<std::string> attendus;
  };
  const Cas cas[] = {
      {"assets alone", {{octet::Biens, "OOOOOO"}, {octet::Generalites, "NNNNN"},
                        {octet::ImpotRevenu, "NNNNN"}, {octet::SyntheseFiscale, "NNN"}},
       {"Pat(DU0000011,1,OOOOOO)"}},
      {"IFI simulation alone runs inside its allocation", {{octet::Ifi, "NNO"}},
       {"Alloue", "Simisf(DU0000011,1,OOO)", "Libere"}},
      {"IFI alone", {{octet::Ifi, "OON"}}, {"Isf(DU0000011,1,OO)"}},
      {"one O among N selects", {{octet::Retraite, "NNNON"}}, {"Retra(DU0000011,1,NNNON)"}},
      {"every chapter, out of order in the record",
       {{octet::SyntheseFiscale, "OOO"}, {octet::DecesConjointSecond, "OOOOOO"},
        {octet::DecesClientSecond, "OOOOOO"}, {octet::DecesConjointPremier, "OOOOOOO"},
        {octet::DecesClientPremier, "OOOOOOO"}, {octet::Besoins, "OOO"},
        {octet::Prevoyance, "OOO"}, {octet::ComplementRevenu, "OO"}, {octet::Retraite, "OOOOO"},
        {octet::Ifi, "OOO"}, {octet::ImpotRevenu, "OOOO"}, {octet::Flux, "OOOO"},
        {octet::Rendement, "OO"}, {octet::Biens, "OOOOOO"}, {octet::Generalites, "OOOOO"},
        {octet::Sommaire, std::string(20, 'O') + std::string(10, 'O')}},
       {"Sommaire(DU0000011,1,O)", "Gene(DU0000011,1,OOOOO)", "Pat(DU0000011,1,OOOOOO)",
        "Rend(DU0000011,1,OO)", "Flux(DU0000011,1,OOOO)", "Fisc(DU0000011,1,OOOOOOOOOO)",
        "Irpp(DU0000011,1,OOOO)", "Isf(DU0000011,1,OO)", "Alloue", "Simisf(DU0000011,1,OOO)",
        "Libere", "Retra(DU0000011,1,OOOOO)", "Complement(DU0000011,1)",
        "Complement(DU0000012,1)", "Prevo(DU0000011,1,OOO)", "Preco(DU0000011,1,OOO)",
        "Succ(DU0000011,1)", "Succ(DU0000012,1)", "Succ2(DU0000011,1,second)",
        "Succ2(DU0000012,1,second)", "Syfi(DU0000011,1)"}},
      {"the tax analysis reads characters 21 to 30 only",
       {{octet::Sommaire, std::string(20, 'N') + "NNO"}}, {"Fisc(DU0000011,1,NNO)"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ResetDatabase();
    appels.clear();
    Clipart(c.drapeaux);
    testing::ScriptedHostForTest hote("");
    const int64_t avant = ClockMilliseconds();
    PrepareImpDossier("DU0000011");
    EXPECT_EQ(appels, c.attendus);
    EXPECT_FALSE(CalculSecondDeces);
    // Nothing waits between chapters: the wait window's text stays until the next one.
    EXPECT_EQ(ClockMilliseconds() - avant, 0);
  }
}

TEST_F(DossierPrint, ThePartnersComplementNeedsAPartner) {
  struct Cas {
    int situation;
    std::vector<std::string> attendus;
  };
  for (const Cas& c : {Cas{0, {"Complement(DU0000011,1)"}},
                       Cas{2, {"Complement(DU0000011,1)", "Complement(DU0000012,1)"}}}) {
    ResetDatabase();
    appels.clear();
    SituationCouple = static_cast<uint8_t>(c.situation);
    Clipart({{octet::ComplementRevenu, "OO"}});
    testing::ScriptedHostForTest hote("");
    PrepareImpDossier("DU0000011");
    EXPECT_EQ(appels, c.attendus);
    std::vector<std::string> multitaches;
    for (const std::string& l : hote.Commands())
      if (l == "MULTITACHE,5") multitaches.push_back(l);
    EXPECT_EQ(multitaches.size(), 2u);
  }
}

TEST_F(DossierPrint, TheEvolutionNeedsAChosenSimulation) {
  Clipart({{octet::Evolution, "OOOOOOO"}});
  testing::ScriptedHostForTest hote("");
  SimulationRestructurationChoisie = "         ";
  PrepareImpDossier("DU0000011");
  EXPECT_TRUE(appels.empty());
  SimulationRestructurationChoisie = "DU0000031";
  CodeDossierOrigine = "DU0000011";
  PrepareImpDossier("DU0000011");
  EXPECT_EQ(appels, std::vector<std::string>{"Evol(DU0000011,DU0000031,1,OOOOOOO)"});
}

TEST_F(DossierPrint, WithoutItsRecordOnlyTheWaitWindowOpensAndCloses) {
  Clipart({{octet::Biens, "OOOOOO"}}, "DU0000021");
  testing::ScriptedHostForTest hote("");
  PrepareImpDossier("DU0000011");
  EXPECT_TRUE(appels.empty());
  // The host's own log of each command aside.
  std::vector<std::string> commandes;
  for (const std::string& l : hote.Commands())
    if (l.rfind("EX", 0) != 0) commandes.push_back(l);
  EXPECT_EQ(commandes, (std::vector<std::string>{"OUVRE,ATTENTE3.WDW", "FERME"}));
}

TEST_F(DossierPrint, AMissingProducerIsReportedOnceAndTheOthersStillRun) {
  ProducteursDossierInstalles().PrepareImpSucc = nullptr;
  Clipart({{octet::DecesClientPremier, "OOOOOOO"}, {octet::DecesConjointPremier, "OOOOOOO"},
           {octet::SyntheseFiscale, "OOO"}});
  testing::ScriptedHostForTest hote("");
  PrepareImpDossier("DU0000011");
  EXPECT_EQ(appels, std::vector<std::string>{"Syfi(DU0000011,1)"});
  int erreurs = 0;
  for (const std::string& l : hote.Commands())
    if (l.rfind("ERREUR,", 0) == 0) {
      ++erreurs;
      EXPECT_NE(l.find("PrepareImpSucc"), std::string::npos) << l;
    }
  EXPECT_EQ(erreurs, 1);
}

TEST_F(DossierPrint, SecondDeathModeEndsWithTheSuccessionChapters) {
  ProducteursDossierInstalles().PrepareImpSucc2 = [](const std::string&, int) {
    throw std::runtime_error("calcul interrompu");
  };
  Clipart({{octet::DecesClientSecond, "OOOOOO"}});
  testing::ScriptedHostForTest hote("");
  EXPECT_THROW(PrepareImpDossier("DU0000011"), std::runtime_error);
  EXPECT_FALSE(CalculSecondDeces);
}

// The header-only chapters, with their real writers.
TEST_F(DossierPrint, HeaderChaptersWriteTheirOptionAndPersonRows) {
  InstalleProducteursDossier();
  struct Cas {
    const char* edition;
    std::vector<std::string> codes;  // the option rows written, in key order
  };
  for (const Cas& c : {Cas{"BRAVEL", {"IMPFISC,1,O,N", "IMPGENE,1,O,O,O,O,O", "IMPSOMM,1,O"}},
                       Cas{"USER", {"IMPGENE,1,O,O,O,O,O"}}}) {
    SCOPED_TRACE(c.edition);
    ResetDatabase();
    CodeEdition = c.edition;
    Clipart({{octet::Sommaire, "OOOOOOOOOOOOOOOOOOOOON"}, {octet::Generalites, "OOOOO"}});
    testing::ScriptedHostForTest hote("");
    PrepareImpDossier("DU0000011");
    std::vector<std::string> options;
    std::vector<std::string> personnes;
    std::vector<std::string> sommaires;
    for (const std::string& l : ToutesLignesInterfa()) {
      const std::string texte = l.substr(l.rfind('|') + 1);
      if (l.find("|IWTYPIMP|") != std::string::npos) options.push_back(texte);
      if (l.find("|IWNUMCLI|") != std::string::npos) personnes.push_back(texte);
      if (l.find("|IWSOMMAI|") != std::string::npos) sommaires.push_back(texte);
    }
    std::sort(options.begin(), options.end());
    EXPECT_EQ(options, c.codes);
    EXPECT_EQ(personnes, std::vector<std::string>(c.codes.size(), "DU0000011,20261201"));
    if (std::string(c.edition) == "BRAVEL") {
      EXPECT_EQ(sommaires, std::vector<std::string>{std::string(20, 'O')});
    }
  }
}

// With the real producers, the assets alone make one job, and only that one.
TEST_F(DossierPrint, TheAssetsAloneWriteOneAssetsJob) {
  InstalleProducteursDossier();
  ReinitialiseProducteurs();
  Clipart({{octet::Biens, "OOOOOO"}, {octet::Generalites, "NNNNN"}, {octet::ImpotRevenu, "NNNNN"},
           {octet::SyntheseFiscale, "NNN"}, {octet::Retraite, "NNNNN"}});
  testing::ScriptedHostForTest hote("");
  PrepareImpDossier("DU0000011");
  std::vector<std::string> options;
  for (const std::string& l : ToutesLignesInterfa())
    if (l.find("|IWTYPIMP|") != std::string::npos) options.push_back(l.substr(l.rfind('|') + 1));
  EXPECT_EQ(options, std::vector<std::string>{"IMPPAT,1,O,O,O,O,O,O"});
}

}  // namespace
}  // namespace velmora
