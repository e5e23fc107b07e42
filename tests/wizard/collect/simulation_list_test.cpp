#include "wizard/collect/simulation_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/records.h"
#include "foundation/text/print_keys.h"
#include "foundation/text/wording.h"
#include "platform/clock.h"
#include "wizard/collect/recording_producers.h"

namespace velmora {
namespace {

const std::string kDossier = "AB1234561";

void AjouteClient(const std::string& code, const std::string& civilite, const std::string& nom) {
  HRaz("CLIENT");
  EcritTexteItemHF("CLIENT", 1, code.substr(0, 2));
  EcritTexteItemHF("CLIENT", 2, code.substr(2, 6));
  EcritTexteItemHF("CLIENT", 3, code.substr(8, 1));
  EcritTexteItemHF("CLIENT", 4, nom);
  EcritTexteItemHF("CLIENT", 14, civilite);
  HAjoute("CLIENT");
}

// A stored study: the PRODUITS head, then items put at their byte positions.
class EtudeListee {
 public:
  EtudeListee(const std::string& type, const std::string& dossier, const std::string& sequence) {
    HRaz("PRODUITS");
    RProduits.Type.Set(type);
    RProduits.Dossier.Set(dossier);
    RProduits.Sequence.Set(sequence);
  }
  EtudeListee& Texte(int position, const std::string& t) {
    WriteRecordText(TamponHF("PRODUITS") + position, static_cast<int>(t.size()), t);
    return *this;
  }
  template <class T>
  EtudeListee& Nombre(int position, T v) {
    std::memcpy(TamponHF("PRODUITS") + position, &v, sizeof v);
    return *this;
  }
  void Ajoute() { HAjoute("PRODUITS"); }
};

class ListeSimulationsTest : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    CodeDossierCourant = kDossier;
    FixeDevise("Euros");
    for (const char* f : {"CLIENT", "PRODUITS", "RACHPART", "INTERFA"}) HCreationSiInexistant(f);
    InstalleLibelleRegimeEtude(LibelleRegimeDeTest);
  }
  void TearDown() override {
    InstalleLibelleRegimeEtude(nullptr);
    CodeDossierCourant.clear();
    ReinitialiseDeviseCourante();
    UseRealClock();
    BaseHFTest::TearDown();
  }

  // The real-estate family's tables stand above the wizard: one letter per
  // kind stands in for them.
  static std::string LibelleRegimeDeTest(const std::string& nature, const std::string& lettre) {
    if (nature == "VELMIR" && lettre == "G") return "G - Malraux";
    if (nature == "VELMOR" && lettre == "U") return "U - Pinel / Denormandie";
    return "0 - Non désigné";
  }

  static std::vector<std::string> Textes(const ListeSimulations& l) {
    std::vector<std::string> t;
    for (const auto& ligne : l.lignes) t.push_back(ligne.texte);
    return t;
  }
};

TEST_F(ListeSimulationsTest, NoStudyLeavesOnlyTheBlankHeader) {
  const ListeSimulations l = RemplitListeSimulations();
  EXPECT_EQ(Textes(l), std::vector<std::string>{"# "});
  EXPECT_FALSE(l.groupeVisible);
  EXPECT_EQ(l.labelSim, "");
}

TEST_F(ListeSimulationsTest, LinesPerKindUnderTheirHeadersWithoutEmptyGroups) {
  AjouteClient(kDossier, "1", "DURAND");
  AjouteClient("AB1234562", "2", "DURAND");
  EtudeListee("VELMIR00", kDossier, "001").Texte(32, "Studio Lyon").Texte(93, "G").Nombre(115, 250000.0f).Ajoute();
  // a VELMOR of another dossier, never listed: the second group stays empty
  EtudeListee("VELMOR00", "ZZ9999991", "001").Texte(32, "Ailleurs").Ajoute();
  EtudeListee("PPRACPAR", kDossier, "001").Texte(32, "  Plan retraite ").Nombre<int16_t>(64, 5).Ajoute();
  EtudeListee("PPRACPAR", "AB1234562", "002").Texte(32, "Plan conjoint").Nombre<int16_t>(64, 12).Ajoute();
  EtudeListee("CAPDECES", kDossier, "001").Texte(32, "Prévoyance").Nombre(119, 12000.0f).Ajoute();
  EtudeListee("REVTEMPO", "AB1234562", "001")
      .Texte(32, "Revenus")
      .Nombre(106, 6000.0f)
      .Nombre<int32_t>(110, 10)
      .Ajoute();
  EtudeListee("SIMNLM00", kDossier, "004").Texte(32, "Meublé").Texte(95, "Z").Nombre(117, 90000.0f).Ajoute();
  // a takeover with both holding amounts: listed under two kinds
  EtudeListee("REPREN", "", "001").Ajoute();  // placeholder of another dossier
  {
    EtudeListee e("REPREN", kDossier, "002");
    e.Texte(3126, "Reprise SA").Nombre(3034, 500000.0f).Nombre(2848, 1.0f).Nombre(2852, 2.0f);
    e.Ajoute();
  }
  EtudeListee("REPREN2", kDossier, "001").Texte(45, "Boulangerie").Nombre(131, 80000.0f).Ajoute();
  EtudeListee("SIM_BIC", kDossier, "001").Texte(36, "Passage en SARL").Ajoute();
  HRaz("RACHPART");
  EcritTexteItemHF("RACHPART", 1, kDossier);
  EcritTexteItemHF("RACHPART", 2, "001");
  EcritTexteItemHF("RACHPART", 3, " Contrat PU ");
  int16_t duree = 8;
  std::memcpy(TamponHF("RACHPART") + 45, &duree, 2);
  EcritReelItemHF("RACHPART", 5, 15000.0f, 0);
  HAjoute("RACHPART");

  const ListeSimulations l = RemplitListeSimulations();
  const std::vector<std::string> attendu = {
      "#Anciennes simulations immobilières",
      "Studio Lyon  ( Type :  G - Malraux, Valeur :  250 000 €  ) ",
      "#Retraits partiels à partir d'une PP",
      "Plan retraite  ( Durée :  05, Souscription :  Monsieur )",
      "Plan conjoint  ( Durée :  12, Souscription :  Madame )",
      "#Fiscalité des retraits d'une PU",
      "Contrat PU  ( Durée :  08, Montant inv. :      15000 )",
      "#Loueurs Meublés",
      "Meublé  ( Type :  0 - Non désigné, Valeur :  90 000 €  ) ",
      "#Simulation temporaire décès",
      "Prévoyance  ( Rente annuelle :  12 000 €, Assuré(e) :  Monsieur  ) ",
      "#Constitution de revenus temporaires",
      "Revenus  ( Durée :  10, Revenu annuel :  6 000 €, Assuré(e) :  Madame  ) ",
      "#Simulations de reprises de société à l'IS",
      "Reprise SA  ( Valeur de la cible :  500 000 €, Souscription :  Un holding de reprise "
      "(intégrat° fiscale ) ",
      "Reprise SA  ( Valeur de la cible :  500 000 €, Souscription :  Un holding de reprise "
      "(régime mère-filiale ) ",
      "#Reprises d'entreprise individuelle",
      "Boulangerie  ( Valeur de l'entreprise :  80 000 €  ) ",
      // the BNC groups before were empty: their header is replaced
      "#Transformation BIC / SARL (apport en Sté)",
      "Passage en SARL",
      "# ",
  };
  EXPECT_EQ(Textes(l), attendu);
  EXPECT_EQ(l.nbSimulations, 11);
  EXPECT_EQ(l.labelSim, "Vous avez 11 simulations");
  EXPECT_EQ(l.labelSim2, "Aucune simulation n'a été sélectionnée");
  EXPECT_TRUE(l.groupeVisible);
  // keys: built for the rental studies, the stored key otherwise, the product code
  EXPECT_EQ(l.lignes[1].param->Cle, "VELMIR00        AB1234561001");
  EXPECT_EQ(l.lignes[1].param->Nature, "VELMIR");
  EXPECT_EQ(l.lignes[3].param->Nature, "PPRACPAR");
  EXPECT_EQ(l.lignes[3].param->Cle.substr(0, 8), "PPRACPAR");
  EXPECT_EQ(l.lignes[6].param->Cle, "AB1234561001");
  EXPECT_EQ(l.lignes[14].param->Nature, "REPREN2");
  EXPECT_EQ(l.lignes[15].param->Nature, "REPREN3");
  EXPECT_TRUE(l.lignes[0].entete);
  EXPECT_FALSE(l.lignes[0].param.has_value());
}

TEST_F(ListeSimulationsTest, OneStudySaysSo) {
  AjouteClient(kDossier, "2", "DURAND");
  EtudeListee("PUDEMEMB", kDossier, "001").Texte(32, "Démembrement").Ajoute();
  EtudeListee("PUDEMEMB", "CD0000011", "001").Texte(32, "Autre dossier").Ajoute();
  const ListeSimulations l = RemplitListeSimulations();
  EXPECT_EQ(Textes(l), (std::vector<std::string>{"#Démembrement éco. de propriété",
                                                  "Démembrement", "# "}));
  EXPECT_EQ(l.labelSim, "Vous avez une simulation");
}

// The dismemberment studies are read through the client's own products:
// both holders' studies, in the order of their study key (sub-code, then
// dossier, then sequence), whatever order they were stored in; another
// client's never.
TEST_F(ListeSimulationsTest, DismembermentStudiesComeFromTheClientsOwnProductsInKeyOrder) {
  AjouteClient(kDossier, "2", "DURAND");
  auto demembrement = [](const std::string& sousCode, const std::string& dossier,
                         const std::string& sequence, const std::string& libelle) {
    EtudeListee e("PUDEMEMB", dossier, sequence);
    RProduits.SousCode.Set(sousCode);
    e.Texte(32, libelle).Ajoute();
  };
  demembrement("B", "AB1234562", "001", "Conjoint B");
  demembrement("A", "AB1234563", "002", "Couple A2");
  demembrement("A", "AB1234561", "001", "Titulaire A");
  demembrement("", "AB1234563", "001", "Couple sans code");
  demembrement("", "AB1234571", "001", "Client voisin");
  demembrement("A", "ZZ9999991", "001", "Autre client");
  const ListeSimulations l = RemplitListeSimulations();
  EXPECT_EQ(Textes(l), (std::vector<std::string>{"#Démembrement éco. de propriété",
                                                  "Couple sans code", "Titulaire A", "Couple A2",
                                                  "Conjoint B", "# "}));
}

TEST_F(ListeSimulationsTest, LabelTablesFallBackToEntryZero) {
  EXPECT_EQ(LibelleRegime("VELMOR", "U"), "U - Pinel / Denormandie");
  EXPECT_EQ(LibelleRegime("VELMIR", "U"), "0 - Non désigné");
  InstalleLibelleRegimeEtude(nullptr);
  EXPECT_EQ(LibelleRegime("VELMIR", "G"), "0 - Non désigné");
  EXPECT_EQ(LibelleLocationMeublee("B"), "B - Loueur de meublés non professionnel");
}

TEST_F(ListeSimulationsTest, GroupTicksStopAtTheNextHeader) {
  std::vector<LigneSimulation> l = {{"#A", true, false, {}}, {"#B", true, false, {}}, {"b1", false, false, {}},
                                     {"b2", false, false, {}}, {"#C", true, false, {}}, {"c1", false, false, {}}};
  CocheGroupes(l, {0}, true);  // a header followed by a header ticks nothing
  for (const auto& x : l) EXPECT_FALSE(x.coche) << x.texte;
  CocheGroupes(l, {1}, true);
  EXPECT_TRUE(l[2].coche && l[3].coche);
  EXPECT_FALSE(l[5].coche);
  CocheToutesLignes(l, false);
  for (const auto& x : l) EXPECT_FALSE(x.coche);
}

TEST_F(ListeSimulationsTest, BatchGivesEachTickedStudyItsOwnKeyWithoutWaiting) {
  SetTestClock({2026, 12, 13, 16, 30, 0, 0});
  testing::RecordingView vue;
  testing::RecordingProducers producteurs(vue, {{"K1", "K1"}, {"K2", "K2"}});
  std::vector<LigneSimulation> lignes = {
      {"#Reprises", true, true, {}},  // a ticked header is skipped
      {"a", false, true, TSim_param{"REPRENEI", "K1"}},
      {"b", false, false, TSim_param{"REPRENEI", "K9"}},
      {"c", false, true, TSim_param{"REPRENEI", "K2"}},
      {"# ", true, false, {}},
  };
  std::vector<std::string> cles;
  std::string label = "avant";
  CollecteSimulationsCochees(lignes, cles, vue, label);
  ASSERT_EQ(cles.size(), 2u);
  EXPECT_NE(cles[0], cles[1]);
  EXPECT_EQ(cles[0], "20261213163000");
  EXPECT_EQ(cles[1], "20261213163001");
  EXPECT_EQ(ClockNow().second, 0);  // the clock did not move: nobody waited
  EXPECT_EQ(label, "2 simulations ont été sélectionnées");
  EXPECT_EQ(vue.trace.front(), "<attente>");
  EXPECT_EQ(vue.trace[1], "SupprimeLignesInterfa(20261213163000)");
  EXPECT_EQ(vue.trace[2], "EcritEnteteImpSimEI(K1,20261213163000)");
}

TEST_F(ListeSimulationsTest, BatchCountsKindsWithoutBranchAndLeavesAnEmptyListAlone) {
  testing::RecordingView vue;
  std::vector<std::string> cles;
  std::string label = "avant";
  CollecteSimulationsCochees({}, cles, vue, label);
  EXPECT_EQ(label, "avant");
  std::vector<LigneSimulation> lignes = {{"x", false, true, TSim_param{"INCONNU", "K"}}};
  CollecteSimulationsCochees(lignes, cles, vue, label);
  EXPECT_EQ(label, "Une simulation a été sélectionnée");
  EXPECT_TRUE(cles.empty());
  lignes[0].coche = false;
  CollecteSimulationsCochees(lignes, cles, vue, label);
  EXPECT_EQ(label, "Aucune simulation n'a été sélectionnée");
}

TEST_F(ListeSimulationsTest, StoredVelmorStudyPrintsThroughTheRentalProducers) {
  SetTestClock({2026, 12, 13, 17, 30, 0, 0});
  testing::RecordingView vue;
  testing::RecordingProducers producteurs(vue, {{"K", "K"}, {"20261213173000", "J"}});
  std::vector<LigneSimulation> lignes = {{"v", false, true, TSim_param{"VELMOR", "K"}},
                                         {"n", false, true, TSim_param{"IMPSIMNLMP", "K"}}};
  std::vector<std::string> cles;
  std::string label;
  CollecteSimulationsCochees(lignes, cles, vue, label);
  std::string trace;
  for (const auto& t : vue.trace) trace += t + " ";
  EXPECT_EQ(trace,
            "<attente> EcritEnteteImpSimAcquisImmoRF(K,1,J,OOOOOOOOO) @30 "
            "EcritParametresSimAcquisImmoRF(K,J) @60 EcritFiscaliteSimAcquisImmoRF(K,J) @90 "
            "PrepareImpSimNBIC(K,20261213173001) ");
}

}  // namespace
}  // namespace velmora
