#include "simulations/business/selarl_rows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "calc/pensions/pension_fixture.h"
#include "common/scripted_host_support.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"
#include "reports/common/legal_form_rows.h"
#include "simulations/print_rows_support.h"
#include "simulations/business/company_study_rows.h"
#include "simulations/business/selarl_sale_store.h"

namespace velmora {
namespace {

using namespace velmora::testing;

constexpr char kClient[] = "010000051";
constexpr char kAutre[] = "010000061";
constexpr char kSociete[] = "SELARL01";
constexpr char kJob[] = "SELARL00000001";

std::string CleVente(const std::string& client = kClient) {
  return "SIM_SEL1        " + client + "001";
}
std::string CleApport(const std::string& client = kClient) {
  return "SIM_SEL3        " + client + "001";
}

void VideProduits() {
  for (HLitPremier("PRODUITS", "CLEFPROD"); !HEnDehors(); HLitPremier("PRODUITS", "CLEFPROD"))
    HSupprime("PRODUITS");
}

template <class R>
void Stocke(const std::string& cle, const R& r) {
  HRaz("PRODUITS");
  std::memcpy(TamponHF("PRODUITS"), &r, sizeof r);
  RProduits.Type.Set(cle.substr(0, 8));
  RProduits.SousCode.Set(cle.substr(8, 8));
  RProduits.Dossier.Set(cle.substr(16, 9));
  RProduits.Sequence.Set(cle.substr(25, 3));
  HAjoute("PRODUITS");
}

void Entete(EnteteEtudeSel& t, const std::string& client, int16_t etape) {
  t.DateDebut.Set("20240101");
  t.CodeClient.Set(client + kSociete);
  t.Etape.Set(etape);
  t.RevenuN1.Set(80000);
  t.RevenuN2.Set(70000);
  t.CodProf.Set("30001");
  t.ProfessionCharges.Set("AUXMED");
}

template <class Etude>
void Annees(Etude& s, AnneeEntrepriseSel (&e)[kAnneesEtudeSel]) {
  for (int i = 0; i < kAnneesEtudeSel; ++i) {
    e[i].Annee.Set(std::to_string(2024 + i));
    e[i].ChiffreAffaires.Set(200000);
    e[i].ChargesExploitation.Set(60000);
    s.AnneeSociete(i)->ChargesExploitation.Set(60000);
    s.AnneeSociete(i)->Remuneration.Set(90000);
  }
}

RSimSel EtudeVente(int16_t etape, int16_t periodicite = 1, int16_t echeances = 24) {
  RSimSel s;
  std::memset(&s, 0, sizeof s);
  Entete(s.Entete, kClient, etape);
  s.CapitalSocial.Set(10000);
  s.CapitalEmprunte.Set(120000);
  s.NombreEcheances.Set(echeances);
  s.Periodicite.Set(periodicite);
  s.TauxEmprunt.Set(3);
  s.TauxAssuranceEmprunt.Set(0.3f);
  s.DateEmprunt.Set("20241101");
  s.PrixTotal.Set(130000);
  return s;
}

RSimSelDetail DetailVente() {
  RSimSelDetail d;
  std::memset(&d, 0, sizeof d);
  Annees(d, d.Entreprise);
  return d;
}

RSimSelApport EtudeApport(const std::string& client, const std::string& report) {
  RSimSelApport s;
  std::memset(&s, 0, sizeof s);
  Entete(s.Entete, client, 7);
  s.ValeurEconomique.Set(150000);
  s.Report151Octies.Set(report);
  s.Elements[30].Set(10000);  // depreciable items' gain
  Annees(s, s.Entreprise);
  return s;
}

// Contributions of 10 % of the base, no income tax; the tax records each
// study asks for are noted.
struct EnginsSelarl {
  std::vector<std::string> impots;

  void Installe() {
    FixeMoteursEtudesSelarl(
        [] {
          MoteursEtudeSel m;
          m.Individuel.ChargesSociales = [](RChargesSociales& r) {
            r.Retraite.Base.Total.Set(0.05 * r.RevenuN1.Get());
            r.Retraite.Total.Set(0.05 * r.RevenuN1.Get());
            return 0.1 * r.RevenuN1.Get();
          };
          m.Individuel.ImpotBrut = [](const std::string&, int, double) { return 0.0; };
          m.Societe.ChargesSociales = m.Individuel.ChargesSociales;
          m.Societe.ImpotBrut = [](const std::string&, int, const RCalculImpot&, double) {
            return 0.0;
          };
          m.Societe.TauxPFU = [](int) { return 0.128; };
          return m;
        },
        [this](const std::string& client, int annee) {
          impots.push_back(client + "/" + std::to_string(annee));
          return RCalculImpot{};
        });
  }
};

std::vector<std::string> Code(const std::vector<std::string>& lignes, const std::string& code) {
  std::vector<std::string> r;
  for (const std::string& l : lignes)
    if (l.rfind(code + "|", 0) == 0) r.push_back(l);
  return r;
}

std::vector<std::string> ContenuFichier(const char* fichier, const char* cle) {
  std::vector<std::string> lignes;
  const int taille = TrouveFichierHF(fichier)->tailleMemoire;
  HLitPremier(fichier, cle);
  while (!HEnDehors()) {
    lignes.emplace_back(reinterpret_cast<const char*>(TamponHF(fichier)), taille);
    HLitSuivant(fichier, cle);
  }
  return lignes;
}

class EtudesSelarl : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    // Born in 1970, retiring at 65: twelve years from 2024.
    AjouteClient({.code = kClient, .naissance = "19700301", .civilite = "2", .ageRetraite = 65});
    AjouteRevenu(kClient, "40015", "001", 900000, "A");
    AjouteRevenu(kClient, "40014", "002", 50000);
    FixeDevise("Euros");
    engins.Installe();
  }
  void TearDown() override {
    ReinitialiseMoteursEtudesSelarl();
    ReinitialiseDeviseCourante();
    DossierTest::TearDown();
  }
  void StockeVente(const RSimSel& s) {
    Stocke(CleVente(), s);
    Stocke("SIM_SEL2        " + std::string(kClient) + "001", DetailVente());
  }
  EnginsSelarl engins;
};

TEST_F(EtudesSelarl, ChapterFlagsFollowTheEntryStep) {
  struct Cas {
    int16_t etape;
    const char* drapeaux;
  };
  const Cas cas[] = {
      {0, "O,O,N,N,N,N,N,N,N,N,N,N,N,N,N,N"},
      {1, "O,O,N,N,N,N,N,N,N,N,N,N,N,N,N,N"},
      {2, "O,O,O,O,N,N,N,N,N,N,N,N,N,N,N,N"},
      {3, "O,O,O,O,O,N,N,N,N,N,N,N,N,N,N,N"},
      {7, "O,O,O,O,O,O,O,O,O,O,O,O,O,O"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.etape);
    RSimSel s = EtudeVente(c.etape);
    s.Rubriques[0].Set("07001");  // a contract is only looked for above step 7
    VideProduits();
    StockeVente(s);
    EcritEnteteImpSelarl(CleVente(), kJob);
    const auto lignes = LignesInterfa(kJob);
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0], std::string("IWTYPIMP|||IMPSELARL,1,") + c.drapeaux + ",O,O,O,O,O,O,O,O,O");
    EXPECT_EQ(lignes[1], "IW_SIMSELEXC|00001||True,1,30001,");
    SupprimeLignesInterfa(kJob);
  }
  RSimSel s = EtudeVente(8);
  s.Rubriques[0].Set("07002");
  VideProduits();
  StockeVente(s);
  EcritEnteteImpSelarl(CleVente(), kJob);
  EXPECT_EQ(LignesInterfa(kJob)[1], "IW_SIMSELEXC|00001||False,1,30001,");
}

TEST_F(EtudesSelarl, OneScheduleRowPerInstalment) {
  struct Cas {
    int16_t periodicite;
    int16_t echeances;
    std::vector<std::string> mois;  // the first rows' labels
  };
  const Cas cas[] = {
      {1, 24, {"  11-2024", "  12-2024", "  01-2025"}},
      {2, 8, {"  11-2024", "  02-2025", "  05-2025"}},
      {3, 5, {"  11-2024", "  11-2025", "  11-2026"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.periodicite);
    VideProduits();
    StockeVente(EtudeVente(7, c.periodicite, c.echeances));
    EcritEnteteImpSelarl(CleVente(), kJob);
    EcritConstitutionSelarl(CleVente(), kJob);
    const auto lignes = Code(LignesInterfa(kJob), "IW_SIMSEL2");
    std::vector<std::string> echeances;
    for (const std::string& l : lignes) {
      const int numero = std::stoi("0" + l.substr(11, 5));
      if (numero > 6) echeances.push_back(l);
    }
    ASSERT_EQ(echeances.size(), static_cast<size_t>(c.echeances));
    for (size_t k = 0; k < c.mois.size(); ++k) {
      EXPECT_EQ(echeances[k].substr(0, 17), "IW_SIMSEL2|" + std::string(5 - std::to_string(7 + k).size(), '0') + std::to_string(7 + k) + "|");
      EXPECT_EQ(echeances[k].substr(18, 9), c.mois[k]);
    }
    SupprimeLignesInterfa(kJob);
  }
}

// The company's loan of the sale study costs it interest, insurance and the
// capital repaid, year by year from the move, and all three leave its cash.
// 100 000 at 3.5 % over 84 months from 1 January 2025: r = 0.035 / 12,
// instalment 100 000 r / (1 - (1 + r)^-84) = 1 343.99; after twelve of them
// 100 000 (1 + r)^12 - 1 343.99 ((1 + r)^12 - 1) / r = 87 167.63 is owed,
// so 2025 repays 12 832.37 and pays 12 x 1 343.99 - 12 832.37 = 3 295.45
// of interest; after 24, 73 878.84: 2026 repays 13 288.78. Insurance
// 0.3 % x 100 000 = 300 a year.
TEST(EmpruntSocieteSelarl, CapitalRepaidEachYearFromTheSchedule) {
  EtudeVenteSel e;
  std::memset(&e.Etude, 0, sizeof e.Etude);
  std::memset(&e.Detail, 0, sizeof e.Detail);
  e.Etude.Entete.DateDebut.Set("20250101");
  e.Etude.CapitalEmprunte.Set(100000);
  e.Etude.NombreEcheances.Set(84);
  e.Etude.Periodicite.Set(1);
  e.Etude.TauxEmprunt.Set(3.5f);
  e.Etude.TauxAssuranceEmprunt.Set(0.3f);
  e.Etude.DateEmprunt.Set("20250101");
  e.Annees = 9;
  CalculeEmpruntSocieteSelarl(e);
  const AnneeSocieteSel& a2025 = *e.Detail.AnneeSociete(0);
  const AnneeSocieteSel& a2026 = *e.Detail.AnneeSociete(1);
  EXPECT_NEAR(a2025.CapitalRembourse.Get(), 12832.37, 0.05);
  EXPECT_NEAR(a2025.InteretsEmprunt.Get(), 3295.45, 0.05);
  EXPECT_NEAR(a2025.AssuranceEmprunt.Get(), 300, 0.05);
  EXPECT_NEAR(a2026.CapitalRembourse.Get(), 13288.78, 0.05);
  // Seven years repay the whole loan, and nothing is left to repay after.
  double total = 0;
  for (int i = 0; i < 9; ++i) total += e.Detail.AnneeSociete(i)->CapitalRembourse.Get();
  EXPECT_NEAR(total, 100000, 0.5);
  EXPECT_EQ(e.Detail.AnneeSociete(7)->CapitalRembourse.Get(), 0.f);

  // The company's outflows carry it.
  EnginsSelarl engins;
  engins.Installe();
  const ResultatsEtudeSel r = SimuleResultatsSelVente(e, MoteursEtudesSelarl());
  ReinitialiseMoteursEtudesSelarl();
  EXPECT_FLOAT_EQ(r.Societe[0].RemboursementEmprunt, a2025.CapitalRembourse.Get());
  const RResultatAnnuelSociete& x = r.Societe[1];
  EXPECT_NEAR(x.Decaissements, x.ChargesExploitation + x.CotisationsSociales + x.InteretsEmprunt +
                                   x.RemboursementEmprunt + x.AssuranceEmprunt + x.CSGDeductible +
                                   x.Remuneration + x.CotisationsMadelin + x.CSGNonDeductible +
                                   x.DeficitReporte,
              0.5);
  EXPECT_NEAR(x.RemboursementEmprunt, 13288.78, 0.05);
}

// The annexes' statements of contributions charge each year under its own
// rates and ceiling, as the yearly results do, not under the first year's.
TEST(ChargesAnnexeSel, EachYearUnderItsOwnYear) {
  RSimSel s;
  std::memset(&s, 0, sizeof s);
  s.Entete.DateDebut.Set("20250101");
  ResultatsEtudeSel r;
  r.Annees = 3;
  r.Individuel.assign(kLignesResultatsSel, {});
  r.Societe.assign(kLignesResultatsSel, {});
  const lignes_sel::AnneesSel a{r, {"2025", "2026", "2027"}};
  MoteursEtudeSel m;
  m.Individuel.ChargesSociales = [](RChargesSociales& c) { return double(c.Annee.Get()); };
  for (const auto& charges : {lignes_sel::ChargesIndividuelles(s.Entete, 0, a, m),
                              lignes_sel::ChargesSociete(s.Entete, 0, 10000, a, m)}) {
    ASSERT_EQ(charges.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(charges[i].total, 2025.0 + double(i));
  }
}

// The cells of a row without its key parts.
std::vector<std::string> CellulesLigne(const std::string& ligne) {
  std::vector<std::string> c;
  std::string reste = ligne.substr(ligne.rfind('|') + 1);
  for (size_t p; (p = reste.find(',')) != std::string::npos; reste.erase(0, p + 1))
    c.push_back(reste.substr(0, p));
  return c;
}

// Digits only: an amount with its blanks and currency sign taken off.
std::string Chiffres(const std::string& montant) {
  std::string r;
  for (char ch : montant)
    if (ch >= '0' && ch <= '9') r += ch;
  return r;
}

// The company's needs and resources balance: the seller leaves owing, as
// vendor credit, what the capital and the loan leave unpaid of the price,
// whatever credit the screens stored. Capital 5 000, loan 100 000, set-up
// 2 000, working capital 5 000, sale in 2024: duties (CGI art. 719 and the
// local additions since August 2008) 3 % of the price above 23 000 up to
// 200 000, 5 % beyond.
//  - price 110 000: duties 3 % x 87 000 = 2 610; needs 2 610 + 2 000 +
//    5 000 = 9 610; available 105 000 - 9 610 = 95 390, paid to the seller;
//    the credit 110 000 - 95 390 = 14 610; both totals 110 000 + 9 610 =
//    119 610 = 5 000 + 100 000 + 14 610. A stored credit of 10 000 or
//    20 000 changes none of it.
//  - price 300 000: duties 3 % x 177 000 + 5 % x 100 000 = 10 310; needs
//    17 310; available 87 690; credit 212 310; totals 317 310.
//  - price 80 000: duties 3 % x 57 000 = 1 710; available 105 000 - 8 710 =
//    96 290, the price paid whole, no credit, 16 290 left over; totals
//    105 000.
TEST_F(EtudesSelarl, FinancingNeedsAndResourcesBalanceWithTheVendorCredit) {
  struct Cas {
    float prix, creditStocke;
    const char* droits;
    const char* disponible;
    const char* manque;
    const char* credit;
    const char* excedent;
    const char* total;
    const char* paye;
  };
  // A nil amount is an empty cell.
  const Cas cas[] = {
      {110000, 10000, "2610", "95390", "14610", "14610", "", "119610", "95390"},
      {110000, 20000, "2610", "95390", "14610", "14610", "", "119610", "95390"},
      {300000, 10000, "10310", "87690", "212310", "212310", "", "317310", "87690"},
      {80000, 10000, "1710", "96290", "", "", "16290", "105000", "80000"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.prix + c.creditStocke);
    RSimSel s = EtudeVente(7);
    s.CapitalSocial.Set(5000);
    s.CapitalEmprunte.Set(100000);
    s.FraisSociete.Set(2000);
    s.PrixTotal.Set(c.prix);
    s.CreditVendeur.Set(c.creditStocke);
    RSimSelDetail d = DetailVente();
    d.BesoinFondsRoulement.Set(5000);
    VideProduits();
    Stocke(CleVente(), s);
    Stocke("SIM_SEL2        " + std::string(kClient) + "001", d);
    EcritEnteteImpSelarl(CleVente(), kJob);
    EcritConstitutionSelarl(CleVente(), kJob);
    EcritSituationVendeurSelarl(CleVente(), kJob);
    const auto lignes = LignesInterfa(kJob);
    std::vector<std::string> besoins, recap, vendeur;
    for (const std::string& l : lignes) {
      if (l.rfind("IW_SIMSEL2|00004|", 0) == 0) besoins = CellulesLigne(l);
      if (l.rfind("IW_SIMSEL2|00005|", 0) == 0) recap = CellulesLigne(l);
      if (l.rfind("IW_SIMSEL3|00001|", 0) == 0) vendeur = CellulesLigne(l);
    }
    ASSERT_EQ(besoins.size(), 12u);
    EXPECT_EQ(Chiffres(besoins[0]), c.droits);
    EXPECT_EQ(Chiffres(besoins[5]), c.disponible);
    EXPECT_EQ(Chiffres(besoins[6]), c.manque);
    EXPECT_EQ(Chiffres(besoins[9]), c.credit);
    EXPECT_EQ(Chiffres(besoins[10]), "");  // nothing left to finance
    EXPECT_EQ(Chiffres(besoins[11]), c.excedent);
    ASSERT_EQ(recap.size(), 11u);
    EXPECT_EQ(Chiffres(recap[1]), c.droits);
    EXPECT_EQ(Chiffres(recap[4]), c.total);
    EXPECT_EQ(Chiffres(recap[7]), c.credit);
    EXPECT_EQ(Chiffres(recap[8]), c.total);
    // The seller receives the price less the credit he leaves.
    ASSERT_FALSE(vendeur.empty());
    EXPECT_EQ(Chiffres(vendeur[0]), c.paye);
    EXPECT_EQ(Chiffres(vendeur[9]), c.credit);
    SupprimeLignesInterfa(kJob);
  }
}

TEST_F(EtudesSelarl, PremiumsOnlyAboveAGapOfTen) {
  ResultatsEtudeSel r;
  r.Annees = 2;
  r.Individuel.resize(61);
  r.Societe.resize(61);
  const lignes_sel::AnneesSel a{r, {"2024", "2025"}};
  EnteteEtudeSel t{};
  ParametresPrimesSel p;
  p.dossier = kClient;
  p.dateDebut = "20240101";
  const lignes_sel::CodesRetraite codes{"IW_SimSel14A", "IW_SimSel14B", "IW_SimSel14C",
                                        "IW_SimSel14D"};
  for (float perte : {10.f, 10.5f}) {
    SCOPED_TRACE(perte);
    RetraitesSel ret;
    ret.Individuel[0].Pension = 1000 + perte;
    ret.Societe[0].Pension = 1000;
    lignes_sel::EcritRetraite(kJob, codes, ret, t, p, a, {{}, {}}, {{}, {}});
    const auto lignes = LignesInterfa(kJob);
    EXPECT_EQ(Code(lignes, "IW_SIMSEL14A").size(), 3u);
    const size_t attendu = perte > 10 ? 1 : 0;
    EXPECT_EQ(Code(lignes, "IW_SIMSEL14D").size(), attendu);
    EXPECT_EQ(Code(lignes, "IW_SIMSEL14C").size(), attendu);
    EXPECT_EQ(Code(lignes, "IW_SIMSEL14B").size(), 2 * attendu);
    SupprimeLignesInterfa(kJob);
  }
}

TEST_F(EtudesSelarl, MissingPeriodGivesZeroPensionsAndNoPremiums) {
  StockeVente(EtudeVente(7));
  EcritEnteteImpSelarl(CleVente(), kJob);
  EcritRetraiteSelarl(CleVente(), kJob);
  const auto lignes = LignesInterfa(kJob);
  const auto pensions = Code(lignes, "IW_SIMSEL14A");
  ASSERT_EQ(pensions.size(), 3u);
  EXPECT_EQ(pensions[0], "IW_SIMSEL14A|||Base,0.00,0.00,0.00,0.00,0.00,0.00,");
  EXPECT_TRUE(Code(lignes, "IW_SIMSEL14D").empty());
  EXPECT_TRUE(Code(lignes, "IW_SIMSEL14B").empty());
  const RetraitesSel r = EstimeRetraitesSel(EtudeVente(7).Entete, ResultatsEtudeSel{});
  EXPECT_EQ(r.Message, kMessageRetraiteIncomplete);
}

TEST_F(EtudesSelarl, ContributionBalanceSheetOnlyWithTheDeferral) {
  for (const char* report : {"1", "0"}) {
    SCOPED_TRACE(report);
    VideProduits();
    Stocke(CleApport(), EtudeApport(kClient, report));
    PrepareImpSelarl2(CleApport(), kJob);
    const auto lignes = LignesInterfa(kJob);
    const bool avec = std::string(report) == "1";
    EXPECT_EQ(Code(lignes, "IW_SIMSEL2").size(), avec ? 2u : 1u);
    // The depreciable gain joins the company's result by fifths.
    const auto bilan = Code(lignes, "IW_SIMSEL10A");
    ASSERT_EQ(bilan.size(), 1u);
    const auto cellules = LigneTransformationDeTexte(bilan[0].substr(15), 0);
    EXPECT_EQ(cellules.Cellule(5), avec ? "10 000" : "") << bilan[0];
    // The company's annex: 10 000 / 5 = 2 000 of gain taken in each of the
    // first five years, in the cell the annex reads as the gain carried.
    const auto annexe = Code(lignes, "IW_SIMSEL9A");
    ASSERT_FALSE(annexe.empty());
    const auto premiere = LigneTransformationDeTexte(annexe[0].substr(annexe[0].rfind('|') + 1), 0);
    EXPECT_EQ(premiere.Cellule(24), avec ? "2 000" : "") << annexe[0];
    EXPECT_EQ(lignes[0], "IWTYPIMP|||IMPSELARL2,1,O,O,O,O,O,O,O,O,O,O,O,O,O,O,N,N,N,N,N,N,N,N,N,N,N,N");
    SupprimeLignesInterfa(kJob);
  }
}

TEST_F(EtudesSelarl, ContributionTaxRecordsAreThoseOfItsOwnHousehold) {
  AjouteClient({.code = kAutre, .naissance = "19700301", .civilite = "1", .ageRetraite = 65});
  Stocke(CleApport(kAutre), EtudeApport(kAutre, "1"));
  Stocke(CleApport(), EtudeApport(kClient, "1"));
  PrepareImpSelarl2(CleApport(kAutre), kJob);
  engins.impots.clear();
  PrepareImpSelarl2(CleApport(), kJob);
  ASSERT_FALSE(engins.impots.empty());
  EXPECT_EQ(engins.impots.front(), "010000051/2024");
  for (const std::string& i : engins.impots) EXPECT_EQ(i.substr(0, 9), "010000051") << i;
}

TEST_F(EtudesSelarl, StoredIncomesUnchangedByEveryProducer) {
  AjouteProfession({.client = kClient, .profession = "30001", .societe = kSociete});
  AjoutePeriode(kClient, "30001", "20000101", "", "O", kSociete);
  AjouteProfes("30001", "1", "2", "2");
  StockeVente(EtudeVente(8));
  Stocke(CleApport(), EtudeApport(kClient, "1"));
  const auto revenus = ContenuFichier("REVENUS", "CODCLEF");
  const std::string date = DateSimulation;
  PrepareImpSelarl(CleVente(), kJob);
  EXPECT_EQ(ContenuFichier("REVENUS", "CODCLEF"), revenus);
  PrepareImpSelarl2(CleApport(), kJob);
  EXPECT_EQ(ContenuFichier("REVENUS", "CODCLEF"), revenus);
  EXPECT_EQ(DateSimulation, date);
  EXPECT_FALSE(Code(LignesInterfa(kJob), "IW_SIMSEL11A").empty());
}

// Cells 5 to 9 of the synthesis: the sale's proceeds by kind of placement,
// a contract at what it holds at the end of the study as computed (here no
// fees, no yield, no shortfall drawn: its payment), not the value the
// screens stored with the study.
TEST_F(EtudesSelarl, SynthesisSortsTheProceedsByKindOfPlacement) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<const char*, float>> placements;
    float valeurContrat;
    std::vector<std::string> cellules;  // life insurance, capitalisation, securities, own use, rental
  };
  const Cas cas[] = {
      {"04000 itself counts nowhere, 04999 in securities",
       {{"04000", 1000}, {"04999", 2000}, {"01500", 300}, {"02001", 400}},
       0,
       {"0", "0", "2 000", "300", "400"}},
      {"life insurance: the contract's value, the capitalisation's own total",
       {{"07001", 20000}, {"07002", 5000}},
       21000,
       {"20 000", "5 000", "0", "0", "0"}},
      {"capitalisation alone: the contract's value",
       {{"07002", 5000}},
       5600,
       {"0", "5 000", "0", "0", "0"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    VideProduits();
    RSimSel s = EtudeVente(7);
    for (size_t i = 0; i < c.placements.size(); ++i) {
      s.Rubriques[i].Set(c.placements[i].first);
      s.MontantsPlacement[i].Set(c.placements[i].second);
    }
    RSimSelDetail d = DetailVente();
    d.ValeurContratFinale.Set(c.valeurContrat);
    Stocke(CleVente(), s);
    Stocke("SIM_SEL2        " + std::string(kClient) + "001", d);
    Stocke(CleApport(), EtudeApport(kClient, "1"));
    PrepareImpSelarl3(CleVente(), kJob);
    const auto lignes = LignesInterfa(kJob);
    ASSERT_GE(lignes.size(), 4u);
    EXPECT_EQ(lignes[0], "IWTYPIMP|||IMPSELARL3,1,O,O,O");
    EXPECT_EQ(lignes[1], "IW_SIMSEL|00001||1,");
    const auto synthese = LigneTransformationDeTexte(Code(lignes, "IW_SIMSEL1")[0].substr(17), 1);
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(SupprimeBlancs(synthese.Cellule(5 + k), 3), c.cellules[k]) << k;
    // One chart row a year of the contribution study, the first unnumbered.
    const auto graphe = Code(lignes, "IW_SIMSEL7C");
    ASSERT_EQ(graphe.size(), 12u);
    EXPECT_EQ(graphe[0].substr(0, 17), "IW_SIMSEL7C|||202");
    SupprimeLignesInterfa(kJob);
  }
}

TEST_F(EtudesSelarl, SynthesisWithoutItsContributionStudyWritesNothing) {
  StockeVente(EtudeVente(7));
  EcritLigneInterfa(kJob, "IW_SIMSEL1", 1, 0, "earlier,");
  ScriptedHostForTest hote("");
  PrepareImpSelarl3(CleVente(), kJob);
  EXPECT_EQ(hote.Commands(),
            std::vector<std::string>{"ERREUR,L'étude SIM_SEL3 010000051001 est introuvable : la "
                                     "synthèse n'est pas imprimée."});
  EXPECT_EQ(LignesInterfa(kJob), std::vector<std::string>{"IW_SIMSEL1|00001||earlier,"});
}

TEST_F(EtudesSelarl, NothingWrittenForAStudyNotStored) {
  PrepareImpSelarl(CleVente(), kJob);
  PrepareImpSelarl2(CleApport(), kJob);
  EXPECT_TRUE(LignesInterfa(kJob).empty());
}

}  // namespace
}  // namespace velmora
