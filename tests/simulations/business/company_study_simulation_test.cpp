#include "simulations/business/company_study_simulation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "simulations/business/goodwill_transfer_duty.h"

namespace velmora {
namespace {

TEST(GoodwillTransferDuty, StateScaleWithLocalAdditionsFromAugust2008) {
  struct Cas {
    const char* date;
    double prix, droits;
  };
  const Cas cas[] = {
      {"20250101", 23000, 0},
      {"20250101", 20000, 0},
      {"20250101", 123000, 0.03 * 100000},
      {"20250101", 200000, 0.03 * 177000},
      {"20250101", 300000, 0.03 * 177000 + 0.05 * 100000},  // 10 310
      {"20080806", 123000, 3000},
      // Before the law of 4 August 2008: 5 % above 23 000.
      {"20080805", 123000, 5000},
      {"2007", 300000, 0.05 * 277000},
      {"20000101", 23000, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.date) + " " + std::to_string(c.prix));
    EXPECT_NEAR(GoodwillTransferDuty(c.date, c.prix), c.droits, 0.001);
  }
}

// The duties of the sale to the company are those of the whole price, the
// clientele or goodwill with the equipment sold with it (CGI art. 719, the
// state's scale with the local additions), whatever the study stored: the
// SELARL's 110 000 on 1 January 2025, 3 % x 87 000 = 2 610; the SARL's
// goodwill 250 000 and fittings 30 000, 3 % x 177 000 + 5 % x 80 000 =
// 9 310 (7 810 on the goodwill alone); before 6 August 2008, 5 % above 23 000.
TEST(DroitsEnregistrementVente, TheWholePriceWithItsEquipment) {
  struct Cas {
    const char* date;
    float prix, stockes;
    double droits;
  };
  const Cas cas[] = {
      {"20250101", 110000, 0, 2610},
      {"20250101", 280000, 7810, 9310},
      {"20070101", 280000, 7810, 12850},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.prix);
    RSimSel s{};
    s.Entete.DateDebut.Set(c.date);
    s.PrixCession.Set(c.prix - 30000);
    s.ValeurCorporels.Set(30000);
    s.PrixTotal.Set(c.prix);
    s.DroitsEnregistrement.Set(c.stockes);
    EXPECT_NEAR(DroitsEnregistrementVente(s), c.droits, 0.01);
  }
}

// Needs (price, duties, set-up, working capital) against resources (capital,
// loan, vendor credit): the credit is the part of the price the capital and
// the loan leave unpaid, so both sides balance. Set-up 2 000, working capital
// 5 000, 2025.
TEST(CalculeFinancementVente, TheVendorCreditPaysWhatTheCapitalAndTheLoanLeave) {
  struct Cas {
    float prix, capital, emprunt;
    double droits, credit, paye, aFinancer, excedent, total;
  };
  const Cas cas[] = {
      // 105 000 - 9 610 = 95 390 paid at once, 14 610 left owing: 119 610.
      {110000, 5000, 100000, 2610, 14610, 95390, 0, 0, 119610},
      // The SARL: 210 000 - (9 310 + 2 000 + 5 000) = 193 690 paid, 86 310
      // owed: 296 310.
      {280000, 10000, 200000, 9310, 86310, 193690, 0, 0, 296310},
      // 150 000 pays the price whole and leaves 30 390: 150 000.
      {110000, 50000, 100000, 2610, 0, 110000, 0, 30390, 150000},
      // The capital alone does not meet the other needs: the whole price
      // owed, 4 610 of needs still to finance: 119 610.
      {110000, 5000, 0, 2610, 110000, 0, 4610, 0, 119610},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.prix + c.capital + c.emprunt);
    EtudeVenteSel v;
    v.Etude.Entete.DateDebut.Set("20250101");
    v.Etude.PrixTotal.Set(c.prix);
    v.Etude.CapitalSocial.Set(c.capital);
    v.Etude.CapitalEmprunte.Set(c.emprunt);
    v.Etude.FraisSociete.Set(2000);
    v.Etude.CreditVendeur.Set(10000);  // as stored: not what the company owes
    v.Detail.BesoinFondsRoulement.Set(5000);
    const FinancementVenteSel f = CalculeFinancementVente(v);
    EXPECT_NEAR(f.Droits, c.droits, 0.01);
    EXPECT_NEAR(f.CreditVendeur, c.credit, 0.01);
    EXPECT_NEAR(f.Paye, c.paye, 0.01);
    EXPECT_NEAR(f.AFinancer, c.aFinancer, 0.01);
    EXPECT_NEAR(f.Excedent, c.excedent, 0.01);
    EXPECT_NEAR(f.TotalEmplois(), c.total, 0.01);
    EXPECT_NEAR(f.TotalFinancement(), c.total, 0.01);
    // Every euro of the price is paid now or owed to the seller.
    EXPECT_NEAR(f.Paye + f.CreditVendeur, c.prix, 0.01);
  }
}

// CGI art. 732 ter (law of 4 August 2008, sales from 6 August 2008): 300 000
// off the price of a business sold to a spouse, partner, descendant, brother
// or sister, or an employee of two years, when a business the seller bought
// was held more than two years and the buyer commits to run it five; the rest
// by the scale. 300 000 on 1 January 2025: nothing; 450 000: 150 000 by the
// scale, 3 % x (150 000 - 23 000) = 3 810; the whole 450 000 is
// 3 % x 177 000 + 5 % x 250 000 = 17 810. Each case misses one condition.
TEST(DroitsCessionFondsProche, AllowanceWhenEveryConditionHolds) {
  using L = LienAcquereur;
  struct Cas {
    const char* date;
    double prix;
    L lien;
    const char* acquisition;
    bool engagement;
    double droits;
    const char* motif;  // empty: the allowance applies
  };
  const Cas cas[] = {
      {"20250101", 300000, L::Descendant, "19980901", true, 0, ""},
      {"20250101", 450000, L::Salarie, "", true, 3810, ""},
      {"20250101", 450000, L::Conjoint, "20221231", true, 3810, ""},
      {"20080806", 450000, L::FrereSoeur, "", true, 3810, ""},
      {"20250101", 450000, L::Aucun, "", true, 17810, "ni proche"},
      // Bought on 1 January 2023: held exactly two years, not more.
      {"20250101", 450000, L::Descendant, "20230101", true, 17810, "deux ans au plus"},
      {"20250101", 450000, L::Descendant, "", false, 17810, "cinq ans"},
      // Before the law: 5 % above 23 000 on the whole price.
      {"20080805", 450000, L::Descendant, "", true, 0.05 * 427000, "antérieure"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.date) + " " + std::to_string(c.prix));
    const DroitsCessionProche d =
        DroitsCessionFondsProche({c.date, c.prix, c.lien, c.acquisition, c.engagement});
    EXPECT_NEAR(d.droits, c.droits, 0.001);
    EXPECT_EQ(d.abattement, std::string(c.motif).empty());
    EXPECT_NE(d.mention.find(d.abattement ? "appliqué" : c.motif), std::string::npos) << d.mention;
    EXPECT_EQ(d.mention.find(','), std::string::npos) << "the mention is one cell";
  }
}

// CGI art. 151 septies: a business run five years or more is exempt whole
// under the lower threshold of its receipts, not at all above the upper one,
// in a straight line between: services 90 000 / 126 000, sales 250 000 /
// 350 000. Receipts 120 000 of services: (126 000 - 120 000) / 36 000 = 1/6
// (a gain of 90 000 then bears 30 % on 75 000: 22 500); sales of 300 000:
// (350 000 - 300 000) / 100 000 = 1/2.
TEST(PartExonereePlusValueVente, ReceiptsThresholdsAfterFiveYearsOfActivity) {
  struct Cas {
    const char* installation;
    const char* debut;  // the move into the company
    float recettes;
    RegimeEtudeSel regime;
    double part;
  };
  const Cas cas[] = {
      {"20000901", "20250101", 120000, RegimeEtudeSel::Liberal, 1.0 / 6},
      {"20000901", "20250101", 80000, RegimeEtudeSel::Liberal, 1},
      {"20000901", "20250101", 126000, RegimeEtudeSel::Liberal, 0},
      {"20000901", "20250101", 130000, RegimeEtudeSel::Liberal, 0},
      // The fifth anniversary on the move's day opens it; a day later, not.
      {"20200101", "20250101", 120000, RegimeEtudeSel::Liberal, 1.0 / 6},
      {"20200102", "20250101", 120000, RegimeEtudeSel::Liberal, 0},
      {"", "20250101", 80000, RegimeEtudeSel::Liberal, 0},
      {"19900101", "20250101", 300000, RegimeEtudeSel::Commercant, 0.5},
      {"19900101", "20250101", 900000, RegimeEtudeSel::Commercant, 0},
      // Before the thresholds of 2006 the study keeps no exemption.
      {"19900101", "20050601", 80000, RegimeEtudeSel::Liberal, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.installation) + " " + c.debut + " " + std::to_string(c.recettes));
    RSimSel s;
    std::memset(&s, 0, sizeof s);
    RSimSelDetail d;
    std::memset(&d, 0, sizeof d);
    s.Entete.DateInstallation.Set(c.installation);
    s.Entete.DateDebut.Set(c.debut);
    d.Entreprise[0].ChiffreAffaires.Set(c.recettes);
    EXPECT_NEAR(PartExonereePlusValueVente(s, d, c.regime), c.part, 1e-9);
  }
}

// Contributions of 10 % of the base, no tax of the scale; the social-charges
// records handed over are kept.
struct EnginsEtude {
  std::vector<RChargesSociales> charges;

  MoteursEtudeSel Moteurs() {
    MoteursEtudeSel m;
    m.Individuel.ChargesSociales = [this](RChargesSociales& r) {
      charges.push_back(r);
      return 0.1 * r.RevenuN1.Get();
    };
    m.Individuel.ImpotBrut = [](const std::string&, int, double) { return 0.0; };
    m.Societe.ChargesSociales = m.Individuel.ChargesSociales;
    m.Societe.ImpotBrut = [](const std::string&, int, const RCalculImpot&, double) { return 0.0; };
    m.Societe.TauxPFU = [](int) { return 0.128; };
    return m;
  }
};

void RemplitEntete(EnteteEtudeSel& t, const std::string& debut) {
  t.Dossier.Set("060000011");
  t.DateDebut.Set(debut);
  t.CodeClient.Set("060000011SOCIETE1");
  t.RevenuN1.Set(80000);
  t.RevenuN2.Set(70000);
  t.DateInstallation.Set("20000101");
  t.CodProf.Set("10003");
  t.ProfessionCharges.Set("DENTIS");
  t.ClasseRetraite.Set(3);
  t.ClassePrevoyance.Set(2);
}

// Every year of both sides filled, so that the rows past the study show
// whether they were read.
template <class Etude>
void AnneesRemplies(Etude& s, AnneeEntrepriseSel (&entreprise)[kAnneesEtudeSel]) {
  for (int e = 0; e < kAnneesEtudeSel; ++e) {
    entreprise[e].ChiffreAffaires.Set(200000);
    entreprise[e].ChargesExploitation.Set(50000);
    entreprise[e].CotisationMadelin.Set(1000);
    AnneeSocieteSel& a = *s.AnneeSociete(e);
    a.ChargesExploitation.Set(50000);
    a.Remuneration.Set(80000);
    a.RemboursementCreditVendeur.Set(5000);
    a.Dividende.Set(10000);
  }
}

EtudeVenteSel EtudeVenteRemplie(int annees) {
  EtudeVenteSel v;
  RemplitEntete(v.Etude.Entete, "20250101");
  v.Etude.AdhesionCGA.Set(2);
  v.Etude.PrixTotal.Set(123000);
  v.Etude.FraisSociete.Set(2000);
  v.Etude.CapitalSocial.Set(100000);
  v.Etude.CapitalEmprunte.Set(16000);
  v.Detail.Charges.TaxeVehicules.Set(1000);
  v.Detail.Charges.EconomieTaxeProfessionnelle.Set(300);
  v.Detail.Charges.AutresFrais.Set(500);
  AnneesRemplies(v.Detail, v.Detail.Entreprise);
  v.Annees = annees;
  return v;
}

TEST(SimuleResultatsSelVente, BothSidesFromTheStudyAndTheCompanysFiguresWrittenBack) {
  EnginsEtude engins;
  EtudeVenteSel v = EtudeVenteRemplie(3);
  const ResultatsEtudeSel r = SimuleResultatsSelVente(v, engins.Moteurs());
  ASSERT_EQ(r.Annees, 3);
  ASSERT_EQ(r.Individuel.size(), 61u);
  ASSERT_EQ(r.Societe.size(), 61u);

  // The practice's first year starts from the income before the study.
  ASSERT_FALSE(engins.charges.empty());
  const RChargesSociales& premier = engins.charges.front();
  EXPECT_FLOAT_EQ(premier.RevenuN1.Get(), 81000);
  EXPECT_FLOAT_EQ(premier.RevenuN2.Get(), 71000);
  EXPECT_EQ(premier.CodeDossier.Get(), "060000011");
  EXPECT_EQ(premier.CodeProfession.Get(), "DENTIS");
  EXPECT_EQ(premier.CodeRegime.Get(), "10003");
  EXPECT_EQ(premier.Retraite.Classe.Get(), 3);
  EXPECT_EQ(premier.Prevoyance.Classe.Get(), 2);
  EXPECT_EQ(r.Individuel[0].Annee, 2025);
  EXPECT_FLOAT_EQ(r.Individuel[2].ChiffreAffaires, 200000);
  // Entries past the study are handed over, and not computed.
  EXPECT_FLOAT_EQ(r.Individuel[40].ChiffreAffaires, 200000);
  EXPECT_EQ(r.Individuel[41].ChiffreAffaires, 0.f);
  EXPECT_EQ(r.Individuel[3].Annee, 0);

  // Company: the yearly charges (1 000 - 300 + 500) on every year, the
  // set-up cost and the duties of a 123 000 sale in 2025 on the first.
  EXPECT_FLOAT_EQ(r.Societe[1].ChargesExploitation, 51200);
  EXPECT_NEAR(r.Societe[0].ChargesExploitation, 51200 + 2000 + 3000, 0.01);
  EXPECT_FLOAT_EQ(r.Societe[0].CotisationsMadelin, 1000);
  EXPECT_EQ(r.Societe[3].Annee, 0);
  // The vendor credit: what the capital and the loan leave of the price,
  // 123 000 - (116 000 - 3 000 - 2 000) = 12 000; 5 000 asked a year.
  const float rembourse[] = {5000, 5000, 2000};
  for (int e = 0; e < 3; ++e) {
    SCOPED_TRACE(e);
    EXPECT_FLOAT_EQ(r.Societe[e].RemboursementCreditVendeur, rembourse[e]);
    EXPECT_FLOAT_EQ(v.Detail.AnneeSociete(e)->RemboursementCreditVendeur.Get(), rembourse[e]);
    EXPECT_FLOAT_EQ(v.Detail.AnneeSociete(e)->Dividende.Get(), r.Societe[e].Dividendes);
  }
  EXPECT_FLOAT_EQ(v.Detail.AnneeSociete(3)->RemboursementCreditVendeur.Get(), 5000);
}

TEST(SimuleResultatsSelVente, LastYearFlagPaysOutTheWholeDistributableAmount) {
  EnginsEtude engins;
  EtudeVenteSel v = EtudeVenteRemplie(3);
  v.Detail.DistribueReserveFinale = 1;
  const ResultatsEtudeSel r = SimuleResultatsSelVente(v, engins.Moteurs());
  EXPECT_GT(r.Societe[2].Dividendes, 10000);
  EXPECT_LT(r.Societe[2].Dividendes, 2000000);
  EXPECT_EQ(r.Societe[2].Reserves, 0.f);
  EXPECT_FLOAT_EQ(v.Detail.AnneeSociete(2)->Dividende.Get(), r.Societe[2].Dividendes);
}

TEST(SimuleResultatsSelVente, NoYearsNoRows) {
  EnginsEtude engins;
  EtudeVenteSel v = EtudeVenteRemplie(0);
  const ResultatsEtudeSel r = SimuleResultatsSelVente(v, engins.Moteurs());
  EXPECT_EQ(r.Annees, 0);
  EXPECT_TRUE(engins.charges.empty());
  EXPECT_EQ(r.Societe[0].Annee, 0);
  EXPECT_FLOAT_EQ(v.Detail.AnneeSociete(0)->Dividende.Get(), 10000);
}

TEST(SimuleResultatsSelApport, ContributionGainsByFifthsOrTaxedAtOnce) {
  struct Cas {
    uint8_t immediat;
    const char* apport;
    float quotePart, revenuDisponible0;
    const char* phrase;
  };
  // Gains 1 000 + 2 000 + 3 000 depreciable, 4 000 + 5 000 long-term, 600
  // and 400 deducted when taxed at once: (9 000 - 1 000) x 30 % = 2 400, and
  // the company takes (1 000 + 2 000 + 3 000) / 5 = 1 200 a year. Spread:
  // 15 000 / 5 = 3 000. The option exists for contributions from 1 January
  // 1995 (loi 94-1163, art. 24): one made on 31 December 1994 spreads the
  // whole gain though the box is ticked.
  const Cas cas[] = {
      {0, "20250101", 3000, 0, "L'imposition immédiate n'a pas été retenue."},
      {1, "20250101", 1200, -2400, "L'apporteur a choisi cette option."},
      {1, "19950101", 1200, -2400, "L'apporteur a choisi cette option."},
      {1, "19941231", 3000, 0,
       "L'option n'est ouverte qu'aux apports réalisés depuis le 1er janvier 1995."},
      {0, "19941231", 3000, 0, "L'imposition immédiate n'a pas été retenue."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.immediat) + " " + c.apport);
    EnginsEtude engins;
    MoteursEtudeSel m = engins.Moteurs();
    m.Societe.TauxForfaitaireIR = 0.128;
    m.Societe.TauxCapital = {0.092, 0.005, 0.075};
    EtudeApportSel a;
    RemplitEntete(a.Etude.Entete, c.apport);
    a.Etude.ValeurEconomique.Set(300000);
    a.Etude.FraisConstitution.Set(1500);
    a.Etude.ImpositionImmediateLT = c.immediat;
    EXPECT_EQ(OptionImpositionImmediate(a.Etude), c.phrase);
    a.Etude.Report151Octies.Set("1");
    const float elements[][2] = {{30, 1000}, {33, 2000}, {34, 3000}, {40, 4000},
                                 {41, 5000}, {54, 600},  {55, 400}};
    for (const auto& e : elements) a.Etude.Elements[int(e[0])].Set(e[1]);
    AnneesRemplies(a.Etude, a.Etude.Entreprise);
    a.Annees = 2;
    const ResultatsEtudeSel r = SimuleResultatsSelApport(a, m);
    ASSERT_EQ(r.Annees, 2);
    EXPECT_FLOAT_EQ(r.Societe[0].QuotePartPlusValue, c.quotePart);
    EXPECT_FLOAT_EQ(r.Societe[0].ChargesExploitation, 51500);
    EXPECT_FLOAT_EQ(r.Societe[1].ChargesExploitation, 50000);
    EXPECT_EQ(r.Societe[0].RemboursementCreditVendeur, 0.f);
    // What the first year leaves, beyond what the second leaves, is the tax
    // on the gain taxed at once.
    EXPECT_NEAR(r.Societe[0].RevenuDisponible - r.Societe[1].RevenuDisponible +
                    (r.Societe[0].ImpotRevenu - r.Societe[1].ImpotRevenu) -
                    (r.Societe[0].Dividendes - r.Societe[1].Dividendes),
                c.revenuDisponible0, 0.5);
    EXPECT_FLOAT_EQ(a.Etude.AnneeSociete(0)->Dividende.Get(), r.Societe[0].Dividendes);
  }
}

TEST(SimuleResultatsSelApport, ContributedItemsStayOutsideTheCompanyWithoutTheDeferral) {
  struct Cas {
    const char* option;
    RegimeEtudeSel regime;
    float quotePart;
  };
  // Gains 1 000 + 2 000 + 3 000 depreciable and 4 000 + 5 000 long-term,
  // none taxed at once: under the deferral of CGI art. 151 octies the company
  // takes 15 000 / 5 = 3 000 a year; without it the contributor was taxed on
  // them in his last year and the company takes nothing, whatever his trade.
  const Cas cas[] = {
      {"1", RegimeEtudeSel::Liberal, 3000},   {"1", RegimeEtudeSel::Commercant, 3000},
      {"2", RegimeEtudeSel::Liberal, 0},      {"2", RegimeEtudeSel::Commercant, 0},
      {"", RegimeEtudeSel::Liberal, 0},       {"", RegimeEtudeSel::Commercant, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string("option '") + c.option + "' " +
                 (c.regime == RegimeEtudeSel::Liberal ? "liberal" : "trader"));
    EnginsEtude engins;
    EtudeApportSel a;
    RemplitEntete(a.Etude.Entete, "20250101");
    a.Etude.ValeurEconomique.Set(300000);
    a.Etude.Report151Octies.Set(c.option);
    const float elements[][2] = {{30, 1000}, {33, 2000}, {34, 3000}, {40, 4000}, {41, 5000}};
    for (const auto& e : elements) a.Etude.Elements[int(e[0])].Set(e[1]);
    AnneesRemplies(a.Etude, a.Etude.Entreprise);
    a.Annees = 6;
    const ResultatsEtudeSel r = SimuleResultatsSelApport(a, engins.Moteurs(), c.regime);
    for (int e = 0; e < 5; ++e) EXPECT_FLOAT_EQ(r.Societe[e].QuotePartPlusValue, c.quotePart) << e;
    EXPECT_EQ(r.Societe[5].QuotePartPlusValue, 0.f);
    // The study's own balance sheet is left as entered.
    EXPECT_FLOAT_EQ(a.Etude.Elements[40].Get(), 4000);
  }
}

}  // namespace
}  // namespace velmora
