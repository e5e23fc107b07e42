// The stored studies of every family checked before they are printed or
// imported: hostile values in each family's fields, and the sample's own
// studies, which are all sound.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/database/stored_values.h"
#include "simulations/business/company_stored_values.h"
#include "simulations/business/company_study_record.h"
#include "simulations/business/dismembered_shares.h"
#include "simulations/business/takeover_record.h"
#include "simulations/business/takeover_stored_values.h"
#include "simulations/disposal/partnership_sale_record.h"
#include "simulations/disposal/property_sale_record.h"
#include "simulations/disposal/share_sale_record.h"
#include "simulations/disposal/share_sale_stored_values.h"
#include "simulations/disposal/sole_proprietorship_record.h"
#include "simulations/disposal/sole_proprietorship_stored_values.h"
#include "simulations/furnished/company_property_split.h"
#include "simulations/furnished/furnished_record.h"
#include "simulations/furnished/furnished_stored_values.h"
#include "simulations/furnished/professional_furnished_record.h"
#include "simulations/furnished/property_company_record.h"
#include "simulations/products/capital_products_record.h"
#include "simulations/products/free_payments_record.h"
#include "simulations/products/new_per_record.h"
#include "simulations/products/partial_surrenders_record.h"
#include "simulations/products/perp_record.h"
#include "simulations/products/product_stored_values.h"
#include "simulations/products/savings_record.h"
#include "simulations/products/withdrawal_products_record.h"
#include "simulations/realestate/rental_stored_values.h"
#include "simulations/realestate/rental_study_record.h"
#include "simulations/tax_ceiling/tax_ceiling.h"
#include "simulations/tax_ceiling/tax_ceiling_stored_values.h"
#include "simulations/wealth_review/ifi_analysis_stored_values.h"

namespace velmora {
namespace {

class ValeursEtudesTest : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    EnregistreValeursEtudesLocatives();
    EnregistreValeursEtudesMeublees();
    EnregistreValeursEtudesProduits();
    EnregistreValeursEtudesSocietes();
    EnregistreValeursEtudesCession();
    EnregistreValeursEtudesEntrepriseIndividuelle();
    EnregistreValeursEtudesReprises();
    EnregistreValeursPlafonnement();
    EnregistreValeursAnalyseIfi();
    const auto charge = [](const char* fichier) {
      std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures/" + fichier + ".txt");
      std::ostringstream texte;
      texte << in.rdbuf();
      std::string erreur;
      EXPECT_TRUE(ChargeFixture(fichier, texte.str(), &erreur)) << erreur;
    };
    charge("PRODUITS");
    charge("RACHPART");
    const size_t taille = static_cast<size_t>(TrouveFichierHF("PRODUITS")->tailleMemoire);
    for (HLitPremier("PRODUITS", "CLEFPROD"); !HEnDehors(); HLitSuivant("PRODUITS", "CLEFPROD")) {
      const uint8_t* t = TamponHF("PRODUITS");
      std::string type(reinterpret_cast<const char*>(t + 1), std::min<size_t>(t[0], 8));
      type.resize(8, ' ');
      echantillon.emplace_back(t, t + taille);
      premiers.emplace(type, echantillon.size() - 1);
    }
    // The studies kept in files of their own, under the file's name.
    for (const char* fichier : {"RACHPART"}) {
      const size_t n = static_cast<size_t>(TrouveFichierHF(fichier)->tailleMemoire);
      for (HLitPremier(fichier, "CODPROD"); !HEnDehors(); HLitSuivant(fichier, "CODPROD")) {
        const uint8_t* t = TamponHF(fichier);
        autres.push_back({fichier, std::vector<uint8_t>(t, t + n)});
        premiers.emplace(AjusteType(fichier), echantillon.size() + autres.size() - 1);
      }
    }
  }
  void TearDown() override {
    ReinitialiseValeursEtudes();
    BaseHFTest::TearDown();
  }

  static std::string AjusteType(std::string type) {
    type.resize(std::max<size_t>(type.size(), 8), ' ');
    return type;
  }

  // The sample's first study of that kind, or a blank record of it when the
  // sample stores none (the product studies are entered by the scenarios).
  std::vector<uint8_t> Etude(std::string type) const {
    type = AjusteType(type);
    const auto it = premiers.find(type);
    if (it != premiers.end())
      return it->second < echantillon.size() ? echantillon[it->second]
                                             : autres[it->second - echantillon.size()].second;
    std::vector<uint8_t> r(static_cast<size_t>(TrouveFichierHF("PRODUITS")->tailleMemoire), 0);
    r[0] = 8;
    std::memcpy(&r[1], type.data(), 8);
    return r;
  }

  std::vector<std::vector<uint8_t>> echantillon;  // PRODUITS
  std::vector<std::pair<std::string, std::vector<uint8_t>>> autres;  // file, record
  std::multimap<std::string, size_t> premiers;
};

// Every study the sample stores, of every kind, is one an entry could have
// made: none is refused.
TEST_F(ValeursEtudesTest, TheSamplesStudiesAreAllSound) {
  ASSERT_GT(echantillon.size(), 40u);
  for (const std::vector<uint8_t>& r : echantillon) {
    const std::optional<EtudeImpossible> refus = ValeurEtudeImpossible(r.data(), r.size());
    EXPECT_FALSE(refus.has_value()) << (refus ? refus->etude + " : " + refus->valeur.champ : "");
  }
  ASSERT_FALSE(autres.empty());
  for (const auto& [fichier, r] : autres) {
    const std::optional<EtudeImpossible> refus = ValeurEnregistrementImpossible(fichier, r.data(), r.size());
    EXPECT_FALSE(refus.has_value()) << (refus ? refus->etude + " : " + refus->valeur.champ : "");
  }
}

enum class Genre { Simple, Double };

struct Champ {
  const char* type;  // or the file a study of that kind is kept in
  size_t offset;
  Genre genre;
  const char* champ;  // as the adviser is told it, Windows-1252
  const char* etude;  // the study's name
};

// One field of each kind of study of each family. Each gets every hostile
// value: not a number, either infinity, and the largest value its item holds
// (3.4e38 in a single, 1e300 in a double), of either sign.
TEST_F(ValeursEtudesTest, EachFamilysStudyWithAHostileValueIsRefusedByField) {
  const Champ champs[] = {
      {"VELMOR00", offsetof(RSimAcquisImmoNv, VALACQ), Genre::Simple, "prix d'acquisition",
       "d'investissement locatif"},
      {"VELMOR00", offsetof(RSimAcquisImmoNv, REVENUS) + 4 * 4, Genre::Simple, "loyers (ann\xE9" "e 5)",
       "d'investissement locatif"},
      {"VELMOR01", offsetof(REmpruntEtude, TAUXEMP), Genre::Simple, "taux de l'emprunt",
       "d'emprunt d'investissement locatif"},
      {"VELMIR00", offsetof(RSimAcquisImmo, VALFIN), Genre::Simple, "valeur de revente",
       "d'investissement locatif"},
      {"SIMNLM00", offsetof(RSimNLMP, ValeurMobilier), Genre::Simple, "valeur du mobilier",
       "de location meubl\xE9" "e"},
      {"SIMNLM01", offsetof(REmpruntSim, Montant), Genre::Simple, "montant de l'emprunt",
       "d'emprunt de location meubl\xE9" "e"},
      {"SIMLMP00", offsetof(RSimLMP, Charges), Genre::Simple, "charges (ann\xE9" "e 1)",
       "de location meubl\xE9" "e professionnelle"},
      {"SIMSCI00", offsetof(RSimSCI, PrixCession), Genre::Simple, "prix de cession", "de SCI"},
      {"SIMSCI01", offsetof(RSimSCIComplement, FraisCession), Genre::Simple, "frais de cession",
       "de SCI"},
      {"SIM_SEL1", offsetof(RSimSel, PrixCession), Genre::Simple, "prix de cession",
       "de cession \xE0 une soci\xE9t\xE9"},
      {"SIM_SEL1", offsetof(RSimSel, TauxReserves), Genre::Double, "taux de mise en r\xE9serve",
       "de cession \xE0 une soci\xE9t\xE9"},
      {"SIM_SEL2", offsetof(RSimSelDetail, Entreprise) + 3 * sizeof(AnneeEntrepriseSel) +
                       offsetof(AnneeEntrepriseSel, ChiffreAffaires),
       Genre::Simple, "chiffre d'affaires de l'entreprise (ann\xE9" "e 3)",
       "de cession \xE0 une soci\xE9t\xE9"},
      {"SIM_BIC", offsetof(RSimSelApport, ValeurEconomique), Genre::Simple, "valeur \xE9" "conomique",
       "d'apport \xE0 une soci\xE9t\xE9"},
      {"SIMCES00", sim_cession::ValeurEntreprise, Genre::Double, "valeur de l'entreprise",
       "de cession"},
      {"DETVALAC", detail_valeurs::PrixUnitaireLot(2, 3), Genre::Simple,
       "prix unitaire du lot 3 (personne 2)", "de cession"},
      {"SIMCEEI", offsetof(EnteteCessionEI, ValeurEconomiqueActifs), Genre::Simple,
       "valeur \xE9" "conomique des actifs", "de cession d'entreprise individuelle"},
      {"SIMCEEIT", offsetof(RSimCessionEIDetailEnreg, PrixCession) + 4, Genre::Simple,
       "prix de cession (\xE9l\xE9ment 2)", "de cession d'entreprise individuelle"},
      {"ASSUVIEN", offsetof(RSimAssuranceVie, Versements) + 4, Genre::Simple,
       "versements (ann\xE9" "e 2)", "d'assurance vie"},
      {"NEWPER", offsetof(RSimPER, RendementEuro), Genre::Simple, "rendement en euros", "de PER"},
      {"PURACPAR", offsetof(RSimRetraitsPartiels, Prime), Genre::Simple, "prime",
       "de retraits partiels"},
      {"PERP", offsetof(RSimPERP, Versement), Genre::Simple, "versement", "de PERP"},
      {"PUVIEENT", offsetof(RSimPrimeUnique, Prime), Genre::Simple, "prime", "de vie enti\xE8re"},
      {"PUVIEAUT", offsetof(RSimPrimeUnique, TauxRendement), Genre::Simple, "rendement",
       "de vie enti\xE8re"},
      {"VERSREPR", offsetof(RSimVersementsLibres, Versements) + 4, Genre::Simple,
       "versements (ann\xE9" "e 2)", "de versements libres"},
      {"CESSIMMO", offsetof(RSimCessImmo, ValeurCession), Genre::Simple, "valeur de cession",
       "de cession immobili\xE8re"},
      {"CESSIMMO", offsetof(RSimCessImmo, MontantReinvestissement) + 4 * 11, Genre::Simple,
       "r\xE9investissement (ligne 12)", "de cession immobili\xE8re"},
      {"SIMCFD00", sim_cession::ValeurEntreprise, Genre::Double, "valeur de l'entreprise",
       "de cession du fonds d'un associ\xE9"},
      {"SIMCFD00", sim_cession_fonds::ImpotCourtTerme + 4, Genre::Simple,
       "imp\xF4t \xE0 court terme (personne 2)", "de cession du fonds d'un associ\xE9"},
      {"SIMCIR00", kCessionParts.ValeurEntreprisePersonne(1), Genre::Simple,
       "valeur de l'entreprise d\xE9tenue (personne 1)", "de cession des parts d'un associ\xE9"},
      {"REPREN", sim_repr::ValeurCible, Genre::Simple, "valeur de la cible",
       "de reprise de soci\xE9t\xE9"},
      {"REPREN", sim_repr::TauxEmprunt(11), Genre::Simple, "taux de l'emprunt (emprunt 11)",
       "de reprise de soci\xE9t\xE9"},
      {"REPREN2", sim_repr_ei::Charges(2), Genre::Simple, "charges (ann\xE9" "e 3)",
       "de reprise d'entreprise individuelle"},
      {"SIMMIS00", offsetof(RSimMIS, ValeurCession), Genre::Simple, "valeur de cession",
       "de sortie d'immeuble"},
      {"PUDEMEMB", offsetof(RSimDemembrement, Valeur), Genre::Simple,
       "valeur en pleine propri\xE9t\xE9", "de d\xE9membrement"},
      {"RACHPART", offsetof(RRachpart, Versement), Genre::Simple, "versement",
       "de retraits partiels"},
      {"SIMULPNF", offsetof(RSimPNF, Annees) + 2 * sizeof(EntreeAnnuellePNF) + 8, Genre::Simple,
       "r\xE9" "duction d\xE9" "clar\xE9" "e outre-mer (ann\xE9" "e 3)", "de plafonnement des niches"},
      {"ANAISFAN", analyse_ifi::MontantsAbsents + 4 * 2, Genre::Simple,
       "montant du bien absent de l'assiette (bien 3)", "d'analyse de l'I.F.I."},
      {"ANAISFAN", analyse_ifi::ValeurBiensProExoneres, Genre::Simple,
       "valeur des biens professionnels exon\xE9r\xE9s", "d'analyse de l'I.F.I."},
      {"ANAISFAN", analyse_ifi::IFIAvecBiensAbsents, Genre::Simple, "I.F.I. avec les biens absents",
       "d'analyse de l'I.F.I."},
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double simple;
    double double_;
  } hostiles[] = {{nan, nan}, {inf, inf}, {-inf, -inf}, {3.4e38, 1e300}, {-3.4e38, -1e300}};
  for (const Champ& c : champs) {
    for (const auto& h : hostiles) {
      const double x = c.genre == Genre::Simple ? h.simple : h.double_;
      SCOPED_TRACE(std::string(c.type) + " " + c.champ + " = " + std::to_string(x));
      std::vector<uint8_t> r = Etude(c.type);
      const std::string fichier = TrouveFichierHF(c.type) != nullptr ? c.type : "PRODUITS";
      ASSERT_FALSE(ValeurEnregistrementImpossible(fichier, r.data(), r.size()).has_value());
      if (c.genre == Genre::Simple) {
        const float f = static_cast<float>(x);
        std::memcpy(&r[c.offset], &f, 4);
      } else {
        std::memcpy(&r[c.offset], &x, 8);
      }
      const std::optional<EtudeImpossible> refus =
          ValeurEnregistrementImpossible(fichier, r.data(), r.size());
      ASSERT_TRUE(refus.has_value());
      EXPECT_EQ(refus->valeur.champ, c.champ);
      EXPECT_EQ(refus->etude.substr(0, std::strlen(c.etude) + 1), std::string(c.etude) + " ");
      const double stockee = c.genre == Genre::Simple ? static_cast<float>(x) : x;
      EXPECT_TRUE(std::isnan(x) ? std::isnan(refus->valeur.x) : refus->valeur.x == stockee);
    }
  }
}

// A furnished study holds what its window admits, whether typed or read
// from the store: a value the window refuses is refused on reading too, by
// field; its bounds themselves pass.
TEST_F(ValeursEtudesTest, AFurnishedStudyStoredBeyondWhatItsWindowAdmitsIsRefused) {
  enum class Item { Simple, Court };
  struct Cas {
    const char* type;
    size_t offset;
    Item item;
    double valeur;
    const char* champ;  // null: the value passes
  };
  const Cas cas[] = {
      {"SIMNLM00", offsetof(RSimNLMP, ValeurImmeuble), Item::Simple, -150000,
       "valeur de l'immeuble"},
      {"SIMNLM00", offsetof(RSimNLMP, ValeurMobilier), Item::Simple, -10000, "valeur du mobilier"},
      {"SIMNLM00", offsetof(RSimNLMP, ValeurMobilier), Item::Simple, 0, nullptr},
      {"SIMNLM00", offsetof(RSimNLMP, PrixRevient), Item::Simple, 1e10 + 1e4, "prix de revient"},
      {"SIMNLM00", offsetof(RSimNLMP, Duree), Item::Court, 0, "dur\xE9" "e de l'\xE9tude"},
      {"SIMNLM00", offsetof(RSimNLMP, Duree), Item::Court, 31, "dur\xE9" "e de l'\xE9tude"},
      {"SIMNLM00", offsetof(RSimNLMP, Duree), Item::Court, 30, nullptr},
      {"SIMNLM00", offsetof(RSimNLMP, DureeAmortImmeuble), Item::Court, 32767,
       "dur\xE9" "e d'amortissement de l'immeuble"},
      {"SIMNLM00", offsetof(RSimNLMP, DureeAmortMobilier), Item::Court, -1,
       "dur\xE9" "e d'amortissement du mobilier"},
      {"SIMNLM00", offsetof(RSimNLMP, DureeAmortFrais), Item::Court, 99, nullptr},
      {"SIMNLM01", offsetof(REmpruntSim, Taux), Item::Simple, 100.5, "taux de l'emprunt"},
      {"SIMNLM01", offsetof(REmpruntSim, Taux), Item::Simple, 100, nullptr},
      {"SIMNLM01", offsetof(REmpruntSim, TauxAssurance), Item::Simple, -0.5, "taux de l'assurance"},
      {"SIMNLM01", offsetof(REmpruntSim, Montant), Item::Simple, -1, "montant de l'emprunt"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.offset) + " = " +
                 std::to_string(c.valeur));
    std::vector<uint8_t> r = Etude(c.type);
    ASSERT_FALSE(ValeurEtudeImpossible(r.data(), r.size()).has_value());
    if (c.item == Item::Simple) {
      const float f = static_cast<float>(c.valeur);
      std::memcpy(&r[c.offset], &f, 4);
    } else {
      const int16_t n = static_cast<int16_t>(c.valeur);
      std::memcpy(&r[c.offset], &n, 2);
    }
    const std::optional<EtudeImpossible> refus = ValeurEtudeImpossible(r.data(), r.size());
    ASSERT_EQ(refus.has_value(), c.champ != nullptr);
    if (refus) {
      EXPECT_EQ(refus->valeur.champ, c.champ);
      EXPECT_EQ(refus->valeur.x, static_cast<float>(c.valeur));
    }
  }
}

// The IFI chapter reads the household's analysis from the dossier, under
// the couple's code: a hostile amount there is found from any of the
// household's codes; a dossier without an analysis passes.
TEST_F(ValeursEtudesTest, TheReviewJudgesTheHouseholdsIfiAnalysis) {
  for (const char* dossier : {"010000051", "010000052", "010000053", "010000061", "010000021"})
    EXPECT_TRUE(AnalyseIfiImprimable(dossier)) << dossier;
  const struct {
    size_t offset;
    float x;
  } hostiles[] = {{analyse_ifi::ValeurBiensProExoneres, std::numeric_limits<float>::quiet_NaN()},
                  {analyse_ifi::IFIActuel, -std::numeric_limits<float>::infinity()},
                  {analyse_ifi::MontantsAbsents, 2e12f}};
  for (const auto& h : hostiles) {
    SCOPED_TRACE(h.offset);
    ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD", "ANAISFAN        010000053001"));
    const uint8_t* t = TamponHF("PRODUITS");
    float avant;
    std::memcpy(&avant, t + h.offset, 4);
    std::memcpy(TamponHF("PRODUITS") + h.offset, &h.x, 4);
    HModifie("PRODUITS");
    EXPECT_FALSE(AnalyseIfiImprimable("010000051"));
    EXPECT_FALSE(AnalyseIfiImprimable("010000053"));
    // Another household's dossier is not concerned.
    EXPECT_TRUE(AnalyseIfiImprimable("010000061"));
    ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD", "ANAISFAN        010000053001"));
    std::memcpy(TamponHF("PRODUITS") + h.offset, &avant, 4);
    HModifie("PRODUITS");
    EXPECT_TRUE(AnalyseIfiImprimable("010000051"));
  }
}

}  // namespace
}  // namespace velmora
