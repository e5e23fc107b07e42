#include "simulations/disposal/sole_proprietorship_sale_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/settings/rates.h"
#include "foundation/text/dates.h"
#include "simulations/disposal/business_buildings_tab.h"
#include "simulations/disposal/business_gain_rules.h"
#include "simulations/products/product_fixture.h"
#include "simulations/realestate/own_use_property.h"

namespace velmora::testing {
namespace {

constexpr const char* kJob = "20250101100000";
const std::string kHolding = std::string(kDossierProduits) + "60010001";
const std::string kLocal = std::string(kDossierProduits) + "01002001";
const std::string kAtelier = std::string(kDossierProduits) + "01002002";

template <class T>
void Stocke(const char* fichier, const T& enreg) {
  HRaz(fichier);
  std::memcpy(TamponHF(fichier), &enreg, sizeof enreg);
  HAjoute(fichier);
}

void Entete(EnteteCessionEI& s, const char* type) {
  s.TypeSimulation.Set(type);
  s.SousCode.Set("");
  s.CodeDossier.Set(kDossierProduits);
  s.NumeroSimulation.Set("001");
}

// Michel GARNIER's hardware shop: goodwill bought 80 000 in 1998 sold
// 300 000, sales receipts of 320 000 a year, the premises bought 150 000 in
// 2010 (25 years' depreciation, 90 000 so far) worth 240 000 and kept.
class SoleProprietorshipRows : public ProduitsTest {
 protected:
  void SetUp() override {
    ProduitsTest::SetUp();
    CodeDossierCourant = kDossierProduits;
    ReinitialiseCessionEI();
  }
  void TearDown() override {
    ReinitialiseCessionEI();
    ReinitialiseCodeDossierCourant();
    ProduitsTest::TearDown();
  }

  static RParticip Holding() {
    RParticip p{};
    p.CODEPERS.Set(kDossierProduits);
    p.CODERUB.Set("60010");
    p.NUMORDRE.Set("001");
    p.LIBELLE.Set("Quincaillerie Garnier");
    p.MONTANT.Set(300000);
    p.MONTANT3.Set(300000);
    p.COEFF.Set(1);
    p.NUMFAM.Set("1");
    p.VENTE.Set(320000);
    p.DATEDEB.Set("19980101");
    p.FRMJUR.Set("01006");
    p.CLEIMOENT.Set(Cle("KELPWO_1"));
    return p;
  }
  static RBiensImmobiliersEntreprise Immeubles() {
    RBiensImmobiliersEntreprise b{};
    b.Type.Set("KELPWO_1");
    b.Dossier.Set(kDossierProduits);
    b.Sequence.Set("001");
    Immeuble(b, 0, kLocal, "Local commercial, rue Neuve", 150000, 90000, 240000);
    return b;
  }
  static void Immeuble(RBiensImmobiliersEntreprise& b, int i, const std::string& cle,
                       const char* libelle, float valeur, float amorti, float actuelle) {
    b.CodClef[i].Set(cle);
    b.Libelle[i].Set(libelle);
    b.DateAcquisition[i].Set("20100101");
    b.Valeur[i].Set(valeur);
    b.DureeAmortissement[i].Set(25);
    b.Amortissement[i].Set(amorti);
    b.ValeurNetteComptable[i].Set(valeur - amorti);
    b.ValeurActuelle[i].Set(actuelle);
  }
  static RSimCessionEIOnereuse Vente() {
    RSimCessionEIOnereuse v{};
    EnteteCessionEI& s = v.e;
    Entete(s, "SIMCEEI");
    s.Designation.Set("Vente de la quincaillerie, rue Neuve");
    s.CleParticipation.Set(kHolding);
    s.CodeClient.Set("01000001");
    s.ValeurEconomiqueActifs.Set(300000);
    s.PVBruteLongTerme.Set(220000);
    s.TMICedant.Set(30);
    s.FraisCession.Set(5000);
    s.SoldeAReinvestir.Set(100000);
    s.CleImmeuble[0].Set(kLocal);
    s.SortImmeuble[0].Set("1");
    return v;
  }
  static RSimCessionEIDetailEnreg Detail(const char* type) {
    RSimCessionEIDetailEnreg d{};
    d.Type.Set(type);
    d.Dossier.Set(kDossierProduits);
    d.Sequence.Set("001");
    d.ValeurOrigine[2].Set(80000);
    d.PrixCession[2].Set(300000);
    d.PVLongTermeElement[2].Set(220000);
    return d;
  }
  static std::string Cle(const char* type) { return CleSimulation(type, "001"); }
  static void Vide() {
    SupprimeParPrefixe("PRODUITS", "CLEFPROD", "SIMCEEI");
    SupprimeParPrefixe("PRODUITS", "CLEFPROD", "KELPWO_1");
    SupprimeParPrefixe("PARTICIP", "CODCLEF", kDossierProduits);
  }

  void ImprimeVente(const RSimCessionEIOnereuse& v, const RParticip& holding,
                    const RBiensImmobiliersEntreprise& immeubles) {
    Stocke("PRODUITS", v);
    Stocke("PRODUITS", Detail("SIMCEEIT"));
    Stocke("PRODUITS", immeubles);
    Stocke("PARTICIP", holding);
    PrepareImpCessEI(Cle("SIMCEEI"), kJob);
  }
  static std::string Texte(const std::string& code, int n) {
    const std::string debut = code + "|" + (n == 0 ? "" : FormateEntier(n, 5)) + "|";
    for (const std::string& l : LignesInterfa(kJob))
      if (l.rfind(debut, 0) == 0) return l.substr(l.find('|', debut.size()) + 1);
    return "<absent>";
  }
  static int Nombre(const std::string& code) {
    int n = 0;
    for (const std::string& l : LignesInterfa(kJob)) n += l.rfind(code + "|", 0) == 0;
    return n;
  }
};

TEST_F(SoleProprietorshipRows, GarnierSaleTakesTheValueExemptionOnTheGoodwillOnly) {
  ImprimeVente(Vente(), Holding(), Immeubles());
  const RResultatExonerationCessEI& r = ResultatExonerationCessEI;
  EXPECT_EQ(r.RegimeExoneration, 4);
  EXPECT_FLOAT_EQ(r.ChiffreAffairesVente, 320000);
  EXPECT_FLOAT_EQ(r.TauxExoIRFonds, 100);
  EXPECT_FLOAT_EQ(r.TauxExoIRImmobilier, 0);
  const EnteteCessionEI& s = RSimCessionEI.e;
  // The premises: 90 000 of depreciation taken back short term, the rest of
  // the gain held 15 years and wholly allowed.
  EXPECT_FLOAT_EQ(s.PVCourtTermeImmeubles.Get(), 90000);
  EXPECT_FLOAT_EQ(s.PVLongTermeImmeubles.Get(), 90000);
  EXPECT_FLOAT_EQ(s.PVLongTermeImmeublesImposable.Get(), 0);
  EXPECT_FLOAT_EQ(s.BaseImpotLongTerme.Get(), 0);
  EXPECT_FLOAT_EQ(s.BaseImpotCourtTerme.Get(), 90000);
  const double courtTerme = 90000 * (0.3 + DonneTauxCSGActiviteCourant() + DonneTauxCRDSCourant());
  EXPECT_NEAR(s.TotalImpots.Get(), courtTerme, 0.5);

  EXPECT_EQ(Texte("IWTYPIMP", 0), "IMPCESSEI,1,O,O,O,O,O,O,O");
  EXPECT_EQ(Texte("IWSIMCEEIV1", 4), "010000011,Chiffre d'affaires vente, ,320000");
  EXPECT_EQ(Texte("IWSIMCEEIV3", 6),
            "010000011,Immobilier transféré dans le patrimoine privé,,240000");
  EXPECT_EQ(Texte("IWSIMCEEIV3", 8),
            "010000011,Solde net de cession," +
                FormateReel(1, 0, 540000 - (240000 + 5000 + static_cast<double>(s.TotalImpots.Get()))));
  EXPECT_EQ(Texte("IWSIMCEEIF0", 4),
            "Exonération totale des PV (Art 238 quindecies du CGI). Les PS sur les PV à court terme "
            "restent dus.");
  EXPECT_EQ(Texte("IWSIMCEEIF0", 6),
            "Il y a exonération totale de la plus-value lorsque la valeur de l'entreprise "
            "additionnée des stocks et créances est inférieure à 500 000 €.");
  EXPECT_EQ(Texte("IWSIMCEEIF0", 7), "L'immobilier ne bénéficie pas de cette exonération.");
  EXPECT_EQ(Texte("IWSIMCEEIP1", 1), "010000011,#NON CEDES");
  EXPECT_EQ(Texte("IWSIMCEEIP1", 2),
            "010000011,Local commercial  rue Neuve,180000,90000,90000,0," +
                FormateReel(1, 0, courtTerme) + ",0," + FormateReel(1, 0, courtTerme));
  EXPECT_EQ(Nombre("IWSIMCEEIF0"), 33);
  for (int n = 1; n <= 33; ++n)
    EXPECT_EQ(Texte("IWSIMCEEIF0", n).find(','), std::string::npos) << n;
}

std::string Dump() {
  std::string t;
  for (const std::string& l : LignesInterfa(kJob)) t += l + "\n";
  return t;
}
std::string Golden(const char* nom) {
  return std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/disposal/golden/" + nom;
}

TEST_F(SoleProprietorshipRows, GarnierSaleMatchesItsGoldenDump) {
  ImprimeVente(Vente(), Holding(), Immeubles());
  CompareAuGolden(Golden("garnier_sale.txt"), Dump());
}

TEST_F(SoleProprietorshipRows, GeneralitiesAndLeaseRowsOfTheSale) {
  RSimCessionEIOnereuse v = Vente();
  v.e.MVCourtTerme.Set(1500);
  v.e.PremiereRedevance.Set(80000);
  ImprimeVente(v, Holding(), Immeubles());
  EXPECT_EQ(Texte("IWSIMCEEIV1", 8), "010000011,Moins-values à court terme, ,-1500");
  EXPECT_EQ(Texte("IWSIMCEEIL0", 1), "010000011,O,O");

  const struct {
    float annee4, annee5;
    const char* verdict;
  } cas[] = {
      {90000, 90000, "La location-gérance ne permet pas l'exonération."},
      {89999.4f, 89999.4f, "Résultat en faveur de la location-gérance."},
  };
  for (const auto& c : cas) {
    RSimCessionEIDetailEnreg d = Detail("SIMCEEIT");
    d.RedevanceTTC[3].Set(c.annee4);
    d.RedevanceTTC[4].Set(c.annee5);
    RSimCessionEIDetail = d;
    EcritLocationGeranceEI(EtudeVenteEI(), kJob);
    const std::vector<std::string> lignes = Lignes(kJob, "IWSIMCEEILT");
    EXPECT_EQ(lignes.back(), std::string("IWSIMCEEILT|00001||010000011,") + c.verdict) << c.annee4;
  }
}

TEST_F(SoleProprietorshipRows, BuildingsAreMatchedByKeyAndAllowedByHoldingPeriod) {
  // The kept building's entry was removed and the table closed up: the sold
  // workshop sits first while the study names it second.
  RSimCessionEIOnereuse v = Vente();
  v.e.CleImmeuble[1].Set(kAtelier);
  v.e.SortImmeuble[1].Set("2");
  RBiensImmobiliersEntreprise b{};
  b.Type.Set("KELPWO_1");
  b.Dossier.Set(kDossierProduits);
  b.Sequence.Set("001");
  Immeuble(b, 0, kAtelier, "Atelier", 100000, 0, 130000);
  ImprimeVente(v, Holding(), b);
  EXPECT_EQ(Texte("IWSIMCEEIP1", 1), "010000011,#CEDES");
  EXPECT_EQ(Texte("IWSIMCEEIP1", 2), "010000011,Atelier,30000,0,30000,0,0,0,0");
  EXPECT_EQ(Nombre("IWSIMCEEIP1"), 2);
  EXPECT_EQ(Texte("IWSIMCEEIV3", 6),
            "010000011,Immobilier transféré dans le patrimoine privé,,0");

}

TEST_F(SoleProprietorshipRows, BuildingsLongTermGainIsAllowedTenPercentAYearBeyondTheFifth) {
  const struct {
    const char* date;
    const char* apresAbattement;
  } cas[] = {{"20200101", "90000"}, {"20150101", "45000"}, {"20100101", "0"}};
  for (const auto& c : cas) {
    RBiensImmobiliersEntreprise b = Immeubles();
    b.DateAcquisition[0].Set(c.date);
    Vide();
    ImprimeVente(Vente(), Holding(), b);
    EXPECT_EQ(Texte("IWSIMCEEIV2", 5),
              std::string("010000011,Plus-value à long terme après abattement, ,") +
                  c.apresAbattement)
        << c.date;
  }
}

TEST_F(SoleProprietorshipRows, ReinvestmentShareOfTheSellerAndItsRest) {
  RSimCessionEIOnereuse v = Vente();
  v.PctReinvestissement[0][0].Set("50");
  v.PctReinvestissement[0][1].Set("30");
  v.TauxRendementReinvestissement[0][0].Set("2");
  RParticip h = Holding();
  h.COEFF.Set(0.5f);
  ImprimeVente(v, h, Immeubles());
  // The balance is the sale's own, not the 100 000 stored with it: 300 000
  // less 5 000 of fees, the 220 000 gain exempt (a business worth under
  // 500 000, art. 238 quindecies): 295 000; × 0.5 of which 80 % placed:
  // 29 500 left.
  const std::vector<std::string> lignes = Lignes(kJob, "IWSIMCESREIN");
  ASSERT_EQ(lignes.size(), 14u);
  EXPECT_NE(lignes[0].find("29 500 €"), std::string::npos) << lignes[0];
  EXPECT_EQ(Texte("IWSIMCEEIR2", 0), "010000011,0,295000");
}

TEST_F(SoleProprietorshipRows, NothingIsWrittenForAMissingStudy) {
  PrepareImpCessEI(Cle("SIMCEEI"), kJob);
  PrepareImpCessEIG(Cle("SIMCEEI"), kJob);
  EXPECT_TRUE(LignesInterfa(kJob).empty());
}

class SoleProprietorshipDonation : public SoleProprietorshipRows {
 protected:
  static RSimCessionEIGratuiteEnreg Donation() {
    RSimCessionEIGratuiteEnreg g{};
    EnteteCessionEI& s = g.e;
    Entete(s, "SIMCEEI");
    s.DateTransmission.Set("20250101");
    s.Designation.Set("Donation de la quincaillerie à Lucie");
    s.CleParticipation.Set(kHolding);
    s.CodeClient.Set("01000001");
    s.PVBruteLongTerme.Set(220000);
    s.TMICedant.Set(30);
    s.PersonneCedante = '1';
    s.CleImmeuble[0].Set(kLocal);
    s.SortImmeuble[0].Set("2");
    g.Option787C.Set("O");
    g.Option41.Set("N");
    g.CodeBeneficiaire[0].Set("0100000110001");
    g.PartBeneficiaire[0].Set(60);
    g.DroitsDonationBeneficiaire[0].Set(12000);
    g.CodeBeneficiaire[2].Set("0100000110002");
    g.PartBeneficiaire[2].Set(40);
    g.DroitsDonationBeneficiaire[2].Set(3000);
    return g;
  }
  void Imprime(const RSimCessionEIGratuiteEnreg& g, bool holding = true) {
    Stocke("PRODUITS", g);
    Stocke("PRODUITS", Detail("SIMCEEIT"));
    Stocke("PRODUITS", Immeubles());
    if (holding) Stocke("PARTICIP", Holding());
    PrepareImpCessEIG(Cle("SIMCEEI"), kJob);
  }
};

TEST_F(SoleProprietorshipDonation, EveryBeneficiaryIsCountedInTheTotal) {
  Imprime(Donation());
  EXPECT_EQ(Texte("IWSIMCEEITY", 0), "GRATUIT");
  EXPECT_EQ(Texte("CEEIART787C", 0), "O");
  EXPECT_EQ(Lignes(kJob, "IMPDONATION"),
            (std::vector<std::string>{"IMPDONATION|||12 000", "IMPDONATION|||3 000"}));
  EXPECT_EQ(Lignes(kJob, "IMPCODSUCCGR"),
            (std::vector<std::string>{"IMPCODSUCCGR|||0100000110001",
                                      "IMPCODSUCCGR|||0100000110002"}));
  const EnteteCessionEI& s = RSimCessionEIGratuite.e;
  EXPECT_EQ(Texte("IMPTOTAL", 0),
            SepareMilliers(FormateReel(1, 0, 15000 + static_cast<double>(s.TotalImpots.Get()) +
                                                  s.ImpotRevenusExploitation.Get())));
  // The premises given with the business.
  EXPECT_FLOAT_EQ(s.ValeurImmeublesTransmis.Get(), 240000);
  EXPECT_EQ(Texte("IWTYPIMP", 0), "IMPCESSEIG,1,O,O,O,O,O,O,O,O");
}

// The stored duties are one giver's: a business of the couple's is marked so
// that the page says both may give, each with an allowance; one spouse's is not.
TEST_F(SoleProprietorshipDonation, ACommonBusinessIsMarkedForThePage) {
  const struct {
    const char* proprietaire;
    size_t lignes;
  } cas[] = {{"1", 0}, {"2", 0}, {"3", 1}};
  for (const auto& c : cas) {
    Vide();
    RParticip p = Holding();
    p.NUMFAM.Set(c.proprietaire);
    Stocke("PARTICIP", p);
    Imprime(Donation(), false);
    EXPECT_EQ(Lignes(kJob, "CEEICOMMUN").size(), c.lignes) << c.proprietaire;
    if (c.lignes == 1) EXPECT_EQ(Texte("CEEICOMMUN", 0), "O");
  }
}

TEST_F(SoleProprietorshipDonation, GarnierDonationMatchesItsGoldenDump) {
  Imprime(Donation());
  CompareAuGolden(Golden("garnier_donation.txt"), Dump());
}

TEST_F(SoleProprietorshipDonation, DetailNamesTheRegimeAndExplainsItsRate) {
  Stocke("PARTICIP", Holding());
  RSimCessionEIGratuite = Donation();
  const struct {
    const char* cas;
    uint8_t regime;
    float ir, ps, services;
    std::vector<std::string> lignes;  // from line 1
  } cas[] = {
      {"services, whole", 1, 100, 100, 50000,
       {"Exonération totale des plus-values (Art 151 septies du CGI).", "",
        "Il y a exonération totale de la plus-value lorsque le montant du chiffre d'affaires (moyen "
        "HT des 2 exercices précédents) en prestation de services de l'entreprise est inférieure à "
        "90 000 €.",
        "", ""}},
      {"services, half, retiring", 1 | 8, 100, 50, 108000,
       {"Détail PV proportionnelles (Art.151 septies) + 151 septies A", "",
        "Il y a exonération partielle de la plus-value lorsque le montant du chiffre d'affaires "
        "(moyen HT des 2 exercices précédents) en prestation de services de l'entreprise est "
        "compris entre 90 000 € et 126 000 €.",
        "Le taux d'exonération se calcule comme suit : (126 000 - 108 000) / (126 000 - 90 000) = "
        "50.00 %",
        "",
        "De plus, compte tenu de l'application de l'article 151 septies A, le solde de la "
        "plus-value est exonéré en totalité, mais les prélèvements sociaux restent dus.",
        "", "Taux de taxation de la plus-value sur le fonds : 0.00 %"}},
      {"retiring only", 8, 100, 0, 0,
       {"Exonération totale des PV. Prélèvements sociaux exigibles (Art 151 septies A du CGI).", "",
        "L'application de l'article 151 septies A permet d'exonérer la plus-value  en totalité, "
        "mais les prélèvements sociaux restent dus.",
        "", "Taux de taxation de la plus-value sur le fonds : 0.00 %"}},
  };
  for (const auto& c : cas) {
    ResultatExonerationCessEI = {};
    ResultatExonerationCessEI.RegimeExoneration = c.regime;
    ResultatExonerationCessEI.TauxExoIRFonds = c.ir;
    ResultatExonerationCessEI.TauxExoPSFonds = c.ps;
    ResultatExonerationCessEI.ChiffreAffairesServices = c.services;
    ConstruitDetailCalculEI(EtudeDonationEI());
    for (size_t i = 0; i < c.lignes.size(); ++i)
      EXPECT_EQ(DetailCalculCessEI[i], c.lignes[i]) << c.cas << " line " << i + 1;
  }
}

TEST_F(SoleProprietorshipDonation, BuildingsAreHeldUntilTheDateOfTheGift) {
  // Bought 1 January 2010; the work date is 1 January 2025 whatever the gift's.
  const struct {
    const char* date;
    const char* apresAbattement;
  } cas[] = {{"20150101", "90000"}, {"20200101", "45000"}, {"20250101", "0"}, {"", "0"}};
  for (const auto& c : cas) {
    RSimCessionEIGratuiteEnreg g = Donation();
    g.e.DateTransmission.Set(c.date);
    Vide();
    Imprime(g);
    EXPECT_EQ(Texte("IWSIMCEEIV2", 5),
              std::string("010000011,Plus-value à long terme après abattement, ,") +
                  c.apresAbattement)
        << c.date;
    EXPECT_EQ(Texte("IWSIMCEEIP2", 2).rfind("010000011,Total,180000,90000,90000," +
                                                std::string(c.apresAbattement) + ",", 0),
              0u)
        << c.date << ": " << Texte("IWSIMCEEIP2", 2);
  }
}

TEST_F(SoleProprietorshipDonation, ALongTermLossIsDeductedAtFortyEightPercent) {
  RSimCessionEIGratuiteEnreg g = Donation();
  g.e.PVBruteLongTerme.Set(0);
  g.e.MVLongTerme.Set(10000);
  g.e.CleImmeuble[0].Set("");
  Imprime(g);
  EXPECT_FLOAT_EQ(RSimCessionEIGratuite.MVImputableRevenuGlobal.Get(), -4800);
  EXPECT_EQ(Texte("IWSIMCEEIV6", 4), "010000011,Moins-value imputable sur le revenu global, ,-4800");
}

TEST_F(SoleProprietorshipDonation, WithoutItsHoldingOnlyTheRetiringOwnersExemptionIsLeft) {
  for (const bool retraite : {false, true}) {
    RSimCessionEIGratuiteEnreg g = Donation();
    g.e.Option151SeptiesA.Set(retraite ? "O" : "N");
    Vide();
    Imprime(g, false);
    EXPECT_EQ(ResultatExonerationCessEI.RegimeExoneration, retraite ? 8 : 0) << retraite;
    EXPECT_EQ(Nombre("IWSIMCEEIF0"), 33);
    EXPECT_EQ(Texte("IWSIMCEEIF0", 4), "");
    EXPECT_EQ(Texte("IWTYPIMP", 0), "IMPCESSEIG,1,O,O,O,O,O,O,O,O");
  }
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// The sample installation's studies of GARNIER's shop, as its README works
// them by hand and as the printed run gets them: the dossier opened at its
// situation date, 1 January 2025, which is the sale's work date, and the
// buildings' list refreshed from the premises' own record.
class SoleProprietorshipSample : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    SetTestClock({2026, 12, 15, 10, 0, 0, 0});
    for (const char* f : {"CLIENT", "CLIPART", "IMMOBUSA", "PARTICIP", "PRODUITS", "RUBRIQUE"}) {
      std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures/" + f + ".txt");
      std::ostringstream texte;
      texte << in.rdbuf();
      std::string erreur;
      ASSERT_TRUE(ChargeFixture(f, texte.str(), &erreur)) << f << ": " << erreur;
    }
    CodeDossierCourant = "010000051";
    DateSimulation = "20250101";
    EnregistreServicesImmobilierUsage();
    ReinitialiseCessionEI();
  }
  void TearDown() override {
    ReinitialiseCessionEI();
    ImmobilierEntreprise = {};
    ReinitialiseDateSimulation();
    ReinitialiseCodeDossierCourant();
    UseRealClock();
    BaseHFTest::TearDown();
  }
  static std::string Cle(const char* sequence) {
    return std::string("SIMCEEI") + std::string(9, ' ') + "010000051" + sequence;
  }
  static std::string Texte(const std::string& code, int n) {
    const std::string debut = code + "|" + (n == 0 ? "" : FormateEntier(n, 5)) + "|";
    for (const std::string& l : LignesInterfa(kJob))
      if (l.rfind(debut, 0) == 0) return l.substr(l.find('|', debut.size()) + 1);
    return "<absent>";
  }
};

TEST_F(SoleProprietorshipSample, GarnierSaleAndDonationAsTheReadmeWorksThem) {
  // The premises bought 15 March 2010 for 150 000, worth 240 000: a gain of
  // 90 000, allowed 10 % a year held beyond the fifth. The goodwill's
  // 220 000 is wholly exempt by the business's value; the premises are not.
  const struct {
    const char* etude;
    const char* sequence;
    float imposable;      // the premises' long-term gain after the allowance
    const char* impots;   // "Impôt sur les plus-values long terme", levies, total
    const char* ps;
    const char* total;
  } cas[] = {
      // Sold at the work date, 14 years held: 90 % allowed, 9 000 taxed
      // 12.8 % (1 152) + 18.6 % (1 674: a long-term gain of 2025, an
      // income of assets, CSG 10.6 %).
      {"sale", "001", 9000, "1152", "1674", "2826"},
      // Given on 1 June 2025, 15 years held: wholly allowed.
      {"donation", "002", 0, "0", "0", "0"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.etude);
    SupprimeLignesInterfa(kJob);
    const bool vente = std::string(c.sequence) == "001";
    if (vente) PrepareImpCessEI(Cle(c.sequence), kJob);
    else PrepareImpCessEIG(Cle(c.sequence), kJob);
    const EnteteCessionEI& s = vente ? RSimCessionEI.e : RSimCessionEIGratuite.e;
    EXPECT_EQ(ResultatExonerationCessEI.RegimeExoneration, kRegime238Quindecies);
    EXPECT_FLOAT_EQ(ResultatExonerationCessEI.ChiffreAffairesVente, 320000);
    EXPECT_FLOAT_EQ(s.PVCourtTermeImmeubles.Get(), 0);
    EXPECT_FLOAT_EQ(s.PVLongTermeImmeubles.Get(), 90000);
    EXPECT_FLOAT_EQ(s.PVLongTermeImmeublesImposable.Get(), c.imposable);
    EXPECT_FLOAT_EQ(s.BaseImpotLongTerme.Get(), c.imposable);
    EXPECT_FLOAT_EQ(s.BasePSLongTerme.Get(), c.imposable);
    EXPECT_EQ(Texte("IWSIMCEEIV6", 10),
              std::string("010000051,Impôt sur les plus-values long terme, , ,") + c.impots);
    EXPECT_EQ(Texte("IWSIMCEEIV6", 12),
              std::string("010000051,Prélèvements sociaux sur les plus-values long terme, , ,") +
                  c.ps);
    EXPECT_EQ(Texte("IWSIMCEEIV7", 13), std::string("010000051, , , ,") + c.total);
  }
  // 300 000 + 240 000 - (240 000 of premises kept + 6 000 of costs + 2 826).
  PrepareImpCessEI(Cle("001"), kJob);
  EXPECT_EQ(Texte("IWSIMCEEIV3", 8), "010000051,Solde net de cession,291174");
  EXPECT_EQ(Texte("IWSIMCEEIR2", 0), "010000051,0,291174");

  PrepareImpCessEIG(Cle("002"), kJob);
  EXPECT_FLOAT_EQ(RSimCessionEIGratuite.e.ValeurImmeublesTransmis.Get(), 240000);
  EXPECT_EQ(Texte("CEEIART787C", 0), "O");
  EXPECT_EQ(Texte("IMPCODSUCCGR", 0), "0100000511001");
  // The shop is common: each spouse's half, 67 500 after the 75 % of art.
  // 787 C, is under his own 100 000 allowance, no duties.
  EXPECT_EQ(Texte("IMPTOTAL", 0), "0");
}

TEST_F(SoleProprietorshipSample, TheListsBatchPrintsEachStudyInItsOwnLayout) {
  // The wizard's steps for a ticked study of the kind, whatever its layout.
  const struct {
    const char* sequence;
    const char* options;
    const char* total;  // the donation's cost; none for a sale
  } cas[] = {{"001", "IMPCESSEI,1,O,O,O,O,O,O,O", "<absent>"},
             {"002", "IMPCESSEIG,1,O,O,O,O,O,O,O,O", "0"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.sequence);
    const std::string cle = Cle(c.sequence);
    ChargeSimulationCessionEI(cle);
    SupprimeLignesInterfa(kJob);
    for (auto ecrit : {EcritEnteteImpCessEI, EcritPlusValuesProCessEI, EcritElementsActifCessEI,
                       EcritLocationGeranceCessEI, EcritPlusValuesAmortissablesCessEI,
                       EcritReinvestissementCessEI, EcritImmeublesCessEI, EcritDetailCalculCessEI})
      ecrit(cle, kJob);
    EXPECT_EQ(Texte("IWTYPIMP", 0), c.options);
    EXPECT_EQ(Texte("IMPTOTAL", 0), c.total);
    // One study's rows only: the detail is written once.
    const std::vector<std::string> lignes = LignesInterfa(kJob);
    EXPECT_EQ(std::count_if(lignes.begin(), lignes.end(),
                            [](const std::string& l) { return l.rfind("IWSIMCEEIF0|", 0) == 0; }),
              33);
  }
}

}  // namespace
}  // namespace velmora::testing
